#!/usr/bin/python3
"""Draws Orlimo's built-in pictures and the frame image into assets/ (the
icon is make_icon.py's).

Everything is vector drawing with pycairo plus a little per-pixel work in plain
Python, written through our own PNG encoder so the files keep exact straight
alpha (hand colours under alpha 0, the white transparent panel) and come out
byte for byte the same on every run. `--preview` also writes a contact sheet of
all ten skins with hands at 10:08:30 to build/art-preview.png.
"""

import argparse
import math
import os
import random
import struct
import sys
import zlib

import cairo

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")

# Clock image geometry: the hands turn about (142, 224.5), one pixel left of the
# image's middle, so the case is drawn 284 wide and its last two columns are key
# colour; that keeps case, dial and hands on one axis.
W, H = 286, 449
CX, CY = 142.0, 224.5
CASE = (0.0, 0.0, 284.0, 449.0)
CASE_RADIUS = 52.0
KEY = (255, 0, 255)

# Frame image: the clock lies at (22, 19) inside it.
FRAME_W, FRAME_H = 334, 494
FRAME_X, FRAME_Y = 22, 19

# Oval dial, the ellipse the hour marks sit on, and the info window below the
# centre that holds the panel's lines (43..243 x 264..364, text 268..356).
DIAL_A, DIAL_B = 121.0, 199.0
TRACK_A, TRACK_B = 104.0, 181.0
WINDOW_CX, WINDOW_CY, WINDOW_A, WINDOW_B = 142.0, 312.0, 74.0, 56.0

FONT = "Liberation Sans"

# The display scales drawn, with the folder each set goes to below its kind
# (assets/face/2x/skin0.png); the 1x set keeps its own paths.
SCALES = (1, 1.5, 2)
SCALE_FOLDERS = {1: "", 1.5: "1.5x", 2: "2x"}
# The frame image is drawn at 1x and 2x only; between them the program
# shrinks the 2x one.
FRAME_FILES = {1: "orm.pro", 2: "orm2x.pro"}


def px(x, s):
    """The program's rounding rule for whole-pixel places and sizes at scale s:
    s * x rounded half up, taken from the 96-DPI coordinate itself."""
    return int(math.floor(x * s + 0.5))


def scaled_path(kind, name, s):
    """assets/<kind>/<name> at 1x, assets/<kind>/<scale>/<name> otherwise."""
    return os.path.join(ASSETS, kind, SCALE_FOLDERS[s], name)


# ---------------------------------------------------------------- PNG output

def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filter_rows(width, height, rgba):
    """Per row, picks the cheapest of the None/Sub/Up/Paeth filters by sum of
    absolute residuals (the usual libpng heuristic)."""
    stride = width * 4
    out = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        sub = bytes((row[i] - (row[i - 4] if i >= 4 else 0)) & 255 for i in range(stride))
        up = bytes((row[i] - prev[i]) & 255 for i in range(stride))
        paeth = bytearray(stride)
        for i in range(stride):
            a = row[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            pred = a if (pa <= pb and pa <= pc) else (b if pb <= pc else c)
            paeth[i] = (row[i] - pred) & 255
        candidates = [(0, bytes(row)), (1, sub), (2, up), (4, bytes(paeth))]
        best = min(candidates, key=lambda fc: sum(v if v < 128 else 256 - v for v in fc[1]))
        out.append(best[0])
        out += best[1]
        prev = row
    return bytes(out)


def png_bytes(width, height, rgba):
    """8-bit RGBA, straight alpha, no ancillary chunks (so no dates)."""
    assert len(rgba) == width * height * 4
    raw = _filter_rows(width, height, rgba)
    return (b"\x89PNG\r\n\x1a\n"
            + _png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + _png_chunk(b"IDAT", zlib.compress(raw, 9))
            + _png_chunk(b"IEND", b""))


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_png(path, width, height, rgba):
    write_file(path, png_bytes(width, height, rgba))


def check_or_write(files, check):
    """Writes each file (path to bytes) or, with check, only compares it with
    the committed one. Returns the exit status: 1 when one differs."""
    stale = [path for path, data in files.items()
             if not os.path.exists(path) or open(path, "rb").read() != data]
    for path, data in files.items():
        name = os.path.relpath(path, ROOT)
        if check:
            print(name + (": differs from a fresh drawing" if path in stale else ": up to date"))
        else:
            write_file(path, data)
            print("wrote %s (%d bytes)" % (name, len(data)))
    return 1 if check and stale else 0


# ------------------------------------------------------------ cairo helpers

LITTLE = sys.byteorder == "little"


def surface_rgba(surface, fill_rgb=None):
    """Cairo's premultiplied native ARGB32 to straight RGBA bytes. Pixels with
    alpha 0 get `fill_rgb` (the picture's own colour) instead of black, so a
    sampler that blends straight colours never pulls in a dark fringe."""
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    out = bytearray(w * h * 4)
    o = 0
    for y in range(h):
        base = y * stride
        for x in range(w):
            i = base + x * 4
            if LITTLE:
                b, g, r, a = data[i], data[i + 1], data[i + 2], data[i + 3]
            else:
                a, r, g, b = data[i], data[i + 1], data[i + 2], data[i + 3]
            if a == 0:
                if fill_rgb is not None:
                    out[o], out[o + 1], out[o + 2] = fill_rgb
            elif a == 255:
                out[o], out[o + 1], out[o + 2], out[o + 3] = r, g, b, 255
            else:
                out[o] = min(255, (r * 255 + a // 2) // a)
                out[o + 1] = min(255, (g * 255 + a // 2) // a)
                out[o + 2] = min(255, (b * 255 + a // 2) // a)
                out[o + 3] = a
            o += 4
    return out


def hexrgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in range(0, 6, 2))


def mix(c1, c2, t):
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def rounded_rect(ctx, x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    ctx.new_sub_path()
    ctx.arc(x1 - r, y0 + r, r, -math.pi / 2, 0)
    ctx.arc(x1 - r, y1 - r, r, 0, math.pi / 2)
    ctx.arc(x0 + r, y1 - r, r, math.pi / 2, math.pi)
    ctx.arc(x0 + r, y0 + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def case_path(ctx, inset=0.0):
    x0, y0, x1, y1 = CASE
    rounded_rect(ctx, x0 + inset, y0 + inset, x1 - inset, y1 - inset, max(1.0, CASE_RADIUS - inset))


def ellipse(ctx, cx, cy, a, b):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(a, b)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def linear(x0, y0, x1, y1, stops):
    pat = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, colour in stops:
        if len(colour) == 4:
            pat.add_color_stop_rgba(offset, *colour)
        else:
            pat.add_color_stop_rgb(offset, *colour)
    return pat


def radial(cx0, cy0, r0, cx1, cy1, r1, stops):
    pat = cairo.RadialGradient(cx0, cy0, r0, cx1, cy1, r1)
    for offset, colour in stops:
        if len(colour) == 4:
            pat.add_color_stop_rgba(offset, *colour)
        else:
            pat.add_color_stop_rgb(offset, *colour)
    return pat


# ------------------------------------------------------------------ metals

METALS = {
    # highlight, body, shade, deep shade
    "silver": ("#fbfcfd", "#c3c7cc", "#868b92", "#4a4e55"),
    "steel": ("#d9dde2", "#9298a0", "#5c6168", "#2c2f34"),
    "gunmetal": ("#a9adb3", "#63676e", "#3a3d42", "#1a1b1e"),
    "champagne": ("#fbf3e1", "#d6c29b", "#9c8762", "#5a4a30"),
    "bronze": ("#f0dcb8", "#b8996a", "#7d6440", "#45361f"),
}


def metal_band(metal, x0, y0, x1, y1):
    """A polished band: two bright reflections and two dark ones along the
    diagonal, like a turned bezel under a soft box light."""
    hi, body, shade, deep = (hexrgb(c) for c in METALS[metal])
    return linear(x0, y0, x1, y1, [
        (0.00, body), (0.12, hi), (0.30, body), (0.46, shade),
        (0.58, body), (0.70, hi), (0.86, shade), (1.00, deep)])


def metal_bevel(metal, x0, y0, x1, y1, lit_first=True):
    hi, body, shade, deep = (hexrgb(c) for c in METALS[metal])
    stops = [(0.0, hi), (0.35, body), (0.7, shade), (1.0, deep)]
    if not lit_first:
        stops = [(1.0 - o, c) for o, c in reversed(stops)]
    return linear(x0, y0, x1, y1, stops)


# ------------------------------------------------------------------- skins

class Skin:
    def __init__(self, name, case, dial, dial_edge, window, marks, metal, finish,
                 dark_marks=False):
        self.name = name
        self.case = hexrgb(case)          # plate around the oval dial
        self.dial = hexrgb(dial)          # dial centre
        self.dial_edge = hexrgb(dial_edge)
        self.window = hexrgb(window)      # info window behind the panel text
        self.marks = hexrgb(marks)
        self.metal = metal
        self.finish = finish              # "sunburst", "matte", "carbon", "grain"
        self.dark_marks = dark_marks


SKINS = [
    Skin("Black", "#0b0b0c", "#34373b", "#1d1f22", "#0c0d0e", "#eceef0", "gunmetal", "sunburst"),
    Skin("Blue", "#081634", "#1c4a94", "#0c2558", "#06112a", "#f3f6fb", "silver", "sunburst"),
    Skin("Green", "#062a28", "#17625b", "#0a3a36", "#04201e", "#eef7f4", "silver", "sunburst"),
    Skin("Extra1", "#323c47", "#66788b", "#435161", "#1f262e", "#f1f4f7", "steel", "matte"),
    Skin("Extra2", "#23281a", "#505a33", "#343b21", "#171a10", "#f1ecd8", "bronze", "grain"),
    Skin("Extra3", "#0a0a0b", "#2a2b2d", "#141516", "#070708", "#e8eaec", "gunmetal", "carbon"),
    Skin("Light1", "#b1b3b7", "#e2e3e5", "#c6c8cb", "#2a2c30", "#202226", "silver", "matte", True),
    Skin("Light2", "#a9b7c6", "#e1e8ef", "#c3d0dc", "#243140", "#1b2633", "silver", "sunburst", True),
    Skin("Light3", "#a8cbb9", "#def1e6", "#bfdccc", "#22372d", "#1a2c23", "silver", "grain", True),
    Skin("Light4", "#d3c19f", "#f3ead7", "#e0d1b3", "#3a3024", "#2e251a", "champagne", "sunburst", True),
]


# -------------------------------------------------------------------- faces

def draw_case(ctx, skin):
    x0, y0, x1, y1 = CASE
    # Dark lip at the very edge: the frame image draws the same tone just
    # outside it, so the colour key's hard cut-out never shows a stair step.
    case_path(ctx)
    ctx.set_source_rgb(*hexrgb("#121314"))
    ctx.fill()
    case_path(ctx, 1.0)
    ctx.set_source(metal_bevel(skin.metal, x0, y0, x1 * 0.8, y1 * 0.7))
    ctx.fill()
    case_path(ctx, 2.5)
    ctx.set_source(metal_band(skin.metal, x0, y0, x1, y1))
    ctx.fill()
    case_path(ctx, 7.5)
    ctx.set_source(metal_bevel(skin.metal, x0, y0, x1, y1, lit_first=False))
    ctx.fill()
    case_path(ctx, 9.5)
    ctx.set_source_rgba(0, 0, 0, 0.85)
    ctx.fill()
    # The plate around the dial.
    case_path(ctx, 10.5)
    ctx.set_source(linear(0, y0, 0, y1, [
        (0.0, mix(skin.case, (1, 1, 1), 0.10)), (0.5, skin.case),
        (1.0, mix(skin.case, (0, 0, 0), 0.18))]))
    ctx.fill()
    # Inner shadow of the bezel on the plate.
    ctx.save()
    case_path(ctx, 10.5)
    ctx.clip()
    for width, alpha in ((7.0, 0.10), (4.0, 0.14), (2.0, 0.20)):
        case_path(ctx, 10.5)
        ctx.set_line_width(width)
        ctx.set_source_rgba(0, 0, 0, alpha)
        ctx.stroke()
    ctx.restore()


def sunburst(ctx, skin, a, b, rng):
    """Fine radial brushing with two broad light sectors, the finish of a
    sunray dial."""
    light = 0.11 if not skin.dark_marks else 0.20
    dark = 0.10 if not skin.dark_marks else 0.06
    steps = 1440
    r = max(a, b) * 1.2
    for i in range(steps):
        t0 = 2 * math.pi * i / steps
        t1 = 2 * math.pi * (i + 1) / steps
        sheen = 0.5 + 0.5 * math.cos(2 * (t0 - math.radians(-35)))
        jitter = rng.random()
        ctx.move_to(CX, CY)
        ctx.line_to(CX + r * math.sin(t0), CY - r * math.cos(t0))
        ctx.line_to(CX + r * math.sin(t1), CY - r * math.cos(t1))
        ctx.close_path()
        if sheen * 0.85 + jitter * 0.3 > 0.55:
            ctx.set_source_rgba(1, 1, 1, light * (0.35 + 0.65 * sheen) * (0.6 + 0.4 * jitter))
        else:
            ctx.set_source_rgba(0, 0, 0, dark * (1.0 - sheen) * (0.5 + 0.5 * jitter))
        ctx.fill()


def carbon_pattern(skin, s):
    """2x2 twill: every tow passes over two cells, and each row steps one cell
    on, so the weave runs in diagonal stairs. A tow is lit along its ridge and
    dips at both ends where it goes under its neighbours. The tile is drawn at
    the scale's own resolution, one tile pixel to one device pixel."""
    cell = 4
    tile = cairo.ImageSurface(cairo.FORMAT_ARGB32, px(cell * 4, s), px(cell * 4, s))
    c = cairo.Context(tile)
    if s != 1:
        c.scale(s, s)
    base = skin.dial
    lit = mix(base, (1, 1, 1), 0.20)
    shade = mix(base, (0, 0, 0), 0.60)
    for gy in range(4):
        for gx in range(4):
            horizontal = ((gx + gy) // 2) % 2 == 0
            x, y = gx * cell, gy * cell
            # Which half of its two-cell tow this cell is.
            first = (gx + gy) % 2 == 0
            if horizontal:
                across = linear(0, y, 0, y + cell, [(0, shade), (0.45, lit), (1, shade)])
                x0 = x if first else x - cell
                along = linear(x0, 0, x0 + 2 * cell, 0, [
                    (0, (0, 0, 0, 0.45)), (0.2, (0, 0, 0, 0)), (0.8, (0, 0, 0, 0)), (1, (0, 0, 0, 0.45))])
            else:
                across = linear(x, 0, x + cell, 0, [(0, shade), (0.45, lit), (1, shade)])
                y0 = y if first else y - cell
                along = linear(0, y0, 0, y0 + 2 * cell, [
                    (0, (0, 0, 0, 0.45)), (0.2, (0, 0, 0, 0)), (0.8, (0, 0, 0, 0)), (1, (0, 0, 0, 0.45))])
            c.rectangle(x, y, cell, cell)
            c.set_source(across)
            c.fill()
            c.rectangle(x, y, cell, cell)
            c.set_source(along)
            c.fill()
    pattern = cairo.SurfacePattern(tile)
    pattern.set_extend(cairo.EXTEND_REPEAT)
    pattern.set_filter(cairo.FILTER_NEAREST)
    if s != 1:
        pattern.set_matrix(cairo.Matrix(xx=s, yy=s))
    return pattern


def grain(ctx, skin, a, b, rng):
    """Fine vertical brushing."""
    x = CX - a
    while x < CX + a:
        w = 0.6 + rng.random() * 1.4
        alpha = rng.random() * (0.035 if skin.dark_marks else 0.07)
        ctx.rectangle(x, CY - b, w, 2 * b)
        if rng.random() < 0.5:
            ctx.set_source_rgba(1, 1, 1, alpha)
        else:
            ctx.set_source_rgba(0, 0, 0, alpha)
        ctx.fill()
        x += w


def draw_dial(ctx, skin, rng, s):
    a, b = DIAL_A, DIAL_B
    # Soft shadow of the plate's edge onto the bezel, then the polished oval
    # bezel: lit from the top left outside, the reverse on its inner slope.
    for grow, alpha in ((5.5, 0.10), (4.5, 0.16), (3.5, 0.22)):
        ellipse(ctx, CX + 0.7, CY + 1.2, a + grow, b + grow)
        ctx.set_source_rgba(0, 0, 0, alpha)
        ctx.fill()
    ellipse(ctx, CX, CY, a + 4.0, b + 4.0)
    ctx.set_source(metal_bevel(skin.metal, CX - a, CY - b, CX + a, CY + b))
    ctx.fill()
    ellipse(ctx, CX, CY, a + 2.0, b + 2.0)
    ctx.set_source(metal_bevel(skin.metal, CX - a, CY - b, CX + a, CY + b, lit_first=False))
    ctx.fill()

    ctx.save()
    ellipse(ctx, CX, CY, a, b)
    ctx.clip()
    if skin.finish == "carbon":
        ctx.set_source(carbon_pattern(skin, s))
        ctx.paint()
        ctx.set_source(radial(CX - 30, CY - 90, 10, CX, CY, b * 1.05, [
            (0.0, (1, 1, 1, 0.10)), (0.6, (0, 0, 0, 0.0)), (1.0, (0, 0, 0, 0.55))]))
        ctx.paint()
    else:
        ctx.set_source(radial(CX, CY - 20, 10, CX, CY, b * 1.02, [
            (0.0, mix(skin.dial, (1, 1, 1), 0.06)), (0.55, skin.dial), (1.0, skin.dial_edge)]))
        ctx.paint()
        if skin.finish == "sunburst":
            sunburst(ctx, skin, a, b, rng)
        elif skin.finish == "grain":
            grain(ctx, skin, a, b, rng)
    # Shadow cast by the bezel onto the dial, heavier at the top.
    ctx.set_source(linear(0, CY - b, 0, CY - b + 26, [(0, (0, 0, 0, 0.30)), (1, (0, 0, 0, 0.0))]))
    ctx.paint()
    for grow, alpha in ((0.0, 0.16), (-2.0, 0.08), (-4.0, 0.04)):
        ellipse(ctx, CX, CY, a + grow, b + grow)
        ctx.set_line_width(2.5)
        ctx.set_source_rgba(0, 0, 0, alpha)
        ctx.stroke()
    ctx.restore()


def draw_window(ctx, skin):
    """The recessed oval window under the centre that the info panel's lines
    are drawn on: dark on every skin, so both text greys read on it."""
    cx, cy, a, b = WINDOW_CX, WINDOW_CY, WINDOW_A, WINDOW_B
    ellipse(ctx, cx, cy, a + 2.6, b + 2.6)
    ctx.set_source(metal_bevel(skin.metal, cx - a, cy - b, cx + a, cy + b, lit_first=False))
    ctx.fill()
    ellipse(ctx, cx, cy, a + 1.0, b + 1.0)
    ctx.set_source(metal_bevel(skin.metal, cx - a, cy - b, cx + a, cy + b))
    ctx.fill()
    ctx.save()
    ellipse(ctx, cx, cy, a, b)
    ctx.clip()
    ctx.set_source(radial(cx, cy + 10, 5, cx, cy, a * 1.1, [
        (0.0, mix(skin.window, (1, 1, 1), 0.05)), (0.7, skin.window),
        (1.0, mix(skin.window, (0, 0, 0), 0.45))]))
    ctx.paint()
    ctx.set_source(linear(0, cy - b, 0, cy - b + 16, [(0, (0, 0, 0, 0.45)), (1, (0, 0, 0, 0.0))]))
    ctx.paint()
    ctx.restore()


def track_point(angle_deg):
    """Where the ray from the centre at this clock angle meets the marks' ellipse."""
    t = math.radians(angle_deg)
    dx, dy = math.sin(t), -math.cos(t)
    r = 1.0 / math.sqrt((dx / TRACK_A) ** 2 + (dy / TRACK_B) ** 2)
    return CX + r * dx, CY + r * dy


def mark_shape(ctx, hour, x, y, grow=0.0):
    if hour % 3 == 0:
        half = 5.5 + grow
        ctx.rectangle(x - half, y - half, 2 * half, 2 * half)
    else:
        ctx.new_sub_path()
        ctx.arc(x, y, 4.6 + grow, 0, 2 * math.pi)


def draw_marks(ctx, skin):
    points = [(h, ) + track_point(h * 30) for h in range(12)]
    # Applied indices: a soft shadow below right, then the mark with a faint
    # top-left sheen.
    for grow, alpha, off in ((1.6, 0.10, 1.6), (0.8, 0.16, 1.2), (0.0, 0.22, 0.9)):
        for h, x, y in points:
            mark_shape(ctx, h, x + off * 0.7, y + off, grow)
        ctx.set_source_rgba(0, 0, 0, alpha if not skin.dark_marks else alpha * 0.6)
        ctx.fill()
    for h, x, y in points:
        mark_shape(ctx, h, x, y)
        ctx.set_source(linear(x - 6, y - 6, x + 6, y + 6, [
            (0.0, mix(skin.marks, (1, 1, 1), 0.5)), (0.45, skin.marks),
            (1.0, mix(skin.marks, (0, 0, 0), 0.25))]))
        ctx.fill()

    # The numeral 12, in the same sans as the info panel.
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(34)
    ext = ctx.text_extents("12")
    top = points[0][2] + 14.0
    x = CX - ext.width / 2 - ext.x_bearing
    y = top - ext.y_bearing
    for off, alpha in ((1.5, 0.12), (1.0, 0.20)):
        ctx.move_to(x + off * 0.7, y + off)
        ctx.set_source_rgba(0, 0, 0, alpha if not skin.dark_marks else alpha * 0.6)
        ctx.show_text("12")
    ctx.move_to(x, y)
    lift = 0.12 if skin.dark_marks else 0.35
    ctx.set_source(linear(0, top, 0, top + ext.height, [
        (0.0, mix(skin.marks, (1, 1, 1), lift)), (1.0, skin.marks)]))
    ctx.show_text("12")


def draw_glass(ctx):
    """A faint reflection across the upper left of the dial."""
    ctx.save()
    ellipse(ctx, CX, CY, DIAL_A, DIAL_B)
    ctx.clip()
    ctx.new_path()
    ctx.move_to(CX - DIAL_A - 10, CY - DIAL_B - 10)
    ctx.line_to(CX + DIAL_A + 10, CY - DIAL_B - 10)
    ctx.curve_to(CX + 10, CY - 110, CX - 40, CY - 20, CX - DIAL_A - 10, CY + 40)
    ctx.close_path()
    ctx.set_source(linear(CX - 60, CY - 160, CX + 10, CY - 40, [
        (0.0, (1, 1, 1, 0.075)), (1.0, (1, 1, 1, 0.0))]))
    ctx.fill()
    ctx.restore()


def case_coverage(s):
    """Antialiased coverage of the case outline, 0..255 per pixel."""
    w, h = px(W, s), px(H, s)
    mask = cairo.ImageSurface(cairo.FORMAT_A8, w, h)
    c = cairo.Context(mask)
    if s != 1:
        c.scale(s, s)
    case_path(c)
    c.set_source_rgba(0, 0, 0, 1)
    c.fill()
    mask.flush()
    stride = mask.get_stride()
    data = bytes(mask.get_data())
    return [data[y * stride + x] for y in range(h) for x in range(w)]


def face_rgba(index, s):
    skin = SKINS[index]
    rng = random.Random(1000 + index)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, px(W, s), px(H, s))
    ctx = cairo.Context(surface)
    if s != 1:
        ctx.scale(s, s)
    ctx.set_source_rgb(*hexrgb("#121314"))
    ctx.paint()
    draw_case(ctx, skin)
    draw_dial(ctx, skin, rng, s)
    draw_window(ctx, skin)
    draw_marks(ctx, skin)
    draw_glass(ctx)
    rgba = surface_rgba(surface)
    # Outside the case the clock window must show the frame image through its
    # colour key; pixels less than half covered go to the key colour.
    for i, cov in enumerate(case_coverage(s)):
        if cov < 128:
            rgba[i * 4:i * 4 + 4] = bytes(KEY + (255,))
        else:
            rgba[i * 4 + 3] = 255
    return rgba


# -------------------------------------------------------------------- hands

def bar_path(ctx, x, y_top, y_bottom, width):
    r = width / 2
    ctx.new_sub_path()
    ctx.arc(x, y_top + r, r, math.pi, 2 * math.pi)
    ctx.arc(x, y_bottom - r, r, 0, math.pi)
    ctx.close_path()


def tapered_path(ctx, x, y_top, y_bottom, w_top, w_bottom):
    """A bar narrowing towards the tip, rounded at both ends."""
    rt, rb = w_top / 2, w_bottom / 2
    ctx.new_sub_path()
    ctx.arc(x, y_top + rt, rt, math.pi, 2 * math.pi)
    ctx.line_to(x + rb, y_bottom - rb)
    ctx.arc(x, y_bottom - rb, rb, 0, math.pi)
    ctx.line_to(x - rt, y_top + rt)
    ctx.close_path()


def new_pic(w, h, s=1):
    """A transparent picture of w x h 96-DPI pixels at scale s, drawn to in
    96-DPI units."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, px(w, s), px(h, s))
    ctx = cairo.Context(surface)
    if s != 1:
        ctx.scale(s, s)
    return surface, ctx


def shade_fill(ctx, x, half, lit, body, shade):
    """Two-facet shading across a hand: lit left flank, darker right flank."""
    ctx.set_source(linear(x - half, 0, x + half, 0, [
        (0.0, body), (0.2, lit), (0.48, mix(lit, body, 0.5)), (0.52, body), (1.0, shade)]))
    ctx.fill()


def soft_shadow(draw, w, h, s, colour=(0, 0, 0), alpha=1.0, spread=(0.9, 0.45)):
    """A hand's shadow: its shape, plus two faint wider outlines for a soft edge."""
    surface, ctx = new_pic(w, h, s)
    draw(ctx)
    ctx.set_source_rgba(*colour, alpha)
    ctx.fill_preserve()
    for width, a in zip((spread[0] * 2, spread[1] * 2), (0.35, 0.6)):
        ctx.set_line_width(width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgba(*colour, alpha * a)
        ctx.stroke_preserve()
    ctx.new_path()
    return surface


def light_hands(s):
    """Skins 0 to 5: light grey rounded bars, red second hand with a
    counterweight; pivots on the bottom edge (hour, minute) and 64 rows above
    it (second)."""
    lit, body, shade = hexrgb("#ffffff"), hexrgb("#dfe1e4"), hexrgb("#9ea3aa")
    pics = {}

    def hour(ctx):
        tapered_path(ctx, 11, 110 - 80, 108.0, 7.0, 9.0)

    def minute(ctx):
        tapered_path(ctx, 8, 146 - 116, 144.0, 5.0, 6.6)

    def second(ctx):
        ctx.new_sub_path()
        ctx.rectangle(5 - 0.8, 136 - 124, 1.6, 124 + 16)
        bar_path(ctx, 5, 136 + 13, 136 + 40, 4.6)

    for name, w, h, draw, half in (("hour", 22, 110, hour, 4.5), ("minute", 16, 146, minute, 3.3)):
        pics[name + "_shadow"] = (soft_shadow(draw, w, h, s), (0, 0, 0))
        surface, ctx = new_pic(w, h, s)
        draw(ctx)
        shade_fill(ctx, w / 2, half, lit, body, shade)
        # A fine dark edge keeps the bar crisp where it crosses the light marks:
        # a hairline of the display's own pixels, so at a larger scale it does
        # not widen into a soft rim.
        draw(ctx)
        ctx.set_line_width(0.7 / s)
        ctx.set_source_rgba(*hexrgb("#3c4046"), 0.45)
        ctx.stroke()
        pics[name] = (surface, body)

    red = hexrgb("#d8221c")
    pics["second_shadow"] = (soft_shadow(second, 10, 200, s, spread=(0.7, 0.35)), (0, 0, 0))
    surface, ctx = new_pic(10, 200, s)
    second(ctx)
    ctx.set_source(linear(3, 0, 7, 0, [(0, mix(red, (1, 1, 1), 0.15)), (1, mix(red, (0, 0, 0), 0.2))]))
    ctx.fill()
    pics["second"] = (surface, red)
    pics["cap"] = (cap(True, s), hexrgb("#d8dadd"))
    return pics


def dark_hands(s):
    """Skins 6 to 9: near-black bars with short tails, a narrow minute hand in a
    wide margin, a thin red second hand whose shadow is a see-through grey."""
    lit, body, shade = hexrgb("#4a4d52"), hexrgb("#232428"), hexrgb("#0c0c0e")
    pics = {}

    def hour(ctx):
        tapered_path(ctx, 10, 96 - 80, 96 + 22, 7.0, 9.0)

    def minute(ctx):
        tapered_path(ctx, 15, 132 - 116, 132 + 20, 4.6, 6.0)

    def second(ctx):
        ctx.new_sub_path()
        ctx.rectangle(10 - 0.8, 136 - 124, 1.6, 124 + 10)
        bar_path(ctx, 10, 136 + 6, 136 + 20, 3.6)

    for name, w, h, draw, half in (("hour", 20, 125, hour, 4.5), ("minute", 30, 160, minute, 3.0)):
        pics[name + "_shadow"] = (soft_shadow(draw, w, h, s, spread=(1.6, 0.8)), (0, 0, 0))
        surface, ctx = new_pic(w, h, s)
        draw(ctx)
        shade_fill(ctx, w / 2, half, lit, body, shade)
        pics[name] = (surface, body)

    red = hexrgb("#d8221c")
    grey = hexrgb("#3a3a3a")
    pics["second_shadow"] = (soft_shadow(second, 20, 160, s, colour=grey, alpha=0.7,
                                         spread=(1.4, 0.7)), grey)
    surface, ctx = new_pic(20, 160, s)
    second(ctx)
    ctx.set_source(linear(8, 0, 12, 0, [(0, mix(red, (1, 1, 1), 0.15)), (1, mix(red, (0, 0, 0), 0.2))]))
    ctx.fill()
    pics["second"] = (surface, red)
    pics["cap"] = (cap(False, s), hexrgb("#3a3c40"))
    return pics


CAP_PLACE = (126, 209)


def cap(light, s):
    """A shaded knob centred on the pivot: the cap lies at (126, 209) and the
    hands turn about (142, 224.5), so its centre is (16, 15.5). At a scale
    where the cap's place rounds to a whole pixel, the knob moves by what the
    rounding took, so it stays on the hands' axis."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, px(32, s), px(32, s))
    ctx = cairo.Context(surface)
    if s != 1:
        ctx.translate(*(c * s - px(c, s) for c in CAP_PLACE))
        ctx.scale(s, s)
    cx, cy, r = 16.0, 15.5, 11.0
    for grow, alpha in ((2.2, 0.10), (1.4, 0.16), (0.6, 0.24)):
        ctx.arc(cx + 0.6, cy + 1.1, r + grow, 0, 2 * math.pi)
        ctx.set_source_rgba(0, 0, 0, alpha)
        ctx.fill()
    if light:
        hi, body, edge, ring = "#ffffff", "#d5d8dc", "#8c9198", "#5d6168"
    else:
        hi, body, edge, ring = "#7b7f86", "#3a3c41", "#17181a", "#0a0a0b"
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source_rgb(*hexrgb(ring))
    ctx.fill()
    ctx.arc(cx, cy, r - 0.8, 0, 2 * math.pi)
    ctx.set_source(radial(cx - 3.5, cy - 4.0, 0.5, cx, cy, r, [
        (0.0, hexrgb(hi)), (0.45, hexrgb(body)), (1.0, hexrgb(edge))]))
    ctx.fill()
    # A turned ring and the centre pin.
    ctx.arc(cx, cy, r - 3.6, 0, 2 * math.pi)
    ctx.set_line_width(0.8)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.stroke()
    ctx.arc(cx, cy, 2.6, 0, 2 * math.pi)
    ctx.set_source(radial(cx - 0.8, cy - 0.9, 0.2, cx, cy, 2.6, [
        (0.0, hexrgb(hi)), (1.0, hexrgb(edge))]))
    ctx.fill()
    return surface


HAND_SIZES = {
    "light": {"hour": (22, 110), "minute": (16, 146), "second": (10, 200), "cap": (32, 32)},
    "dark": {"hour": (20, 125), "minute": (30, 160), "second": (20, 160), "cap": (32, 32)},
}

HAND_FILES = ("hour_shadow", "hour", "minute_shadow", "minute", "second_shadow", "second", "cap")


# -------------------------------------------------------------------- frame

def rounded_rect_sdf(px, py, x0, y0, x1, y1, r):
    """Signed distance to a rounded rectangle, negative inside."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def encode_for_grey_mask(alpha, rgb):
    """The loader turns a PNG alpha a below 240 into round(a * 255 / 240) and
    premultiplies, takes 240 and more as opaque, and leaves the colours of
    226..239 (which land on 240..254) un-premultiplied. Pick the stored pixel
    so the window shows `alpha` (0..1) of `rgb` (0..255) after that rule."""
    target = alpha * 255.0
    if target >= 254.5:
        return rgb + (255,)
    a = int(round(target * 240.0 / 255.0))
    if a == 0:
        return rgb + (0,)
    m = int(round(a * 255.0 / 240.0))
    if m >= 240:
        rgb = tuple(int(round(c * m / 255.0)) for c in rgb)
    return rgb + (a,)


def frame_rgba(s):
    """Soft dark outline hugging the case, a faint light rim just outside it,
    and a drop shadow below right; opaque under the clock, alpha 0 at the
    image's edges. At scale s the case lies where the program puts the clock
    image (its place rounded by the program's rule) and every width grows by
    s, except the case's own one-pixel antialiasing, which stays sharp."""
    frame_w, frame_h = px(FRAME_W, s), px(FRAME_H, s)
    x0, y0, x1, y1 = (c * s for c in CASE)
    x0 += px(FRAME_X, s)
    x1 += px(FRAME_X, s)
    y0 += px(FRAME_Y, s)
    y1 += px(FRAME_Y, s)
    radius = CASE_RADIUS * s
    edge_rgb = (18, 19, 20)
    shadow_dx, shadow_dy, sigma, shadow_alpha = 2.0 * s, 5.0 * s, 6.0 * s, 0.5
    out = bytearray(frame_w * frame_h * 4)
    for y in range(frame_h):
        for x in range(frame_w):
            cx, cy = x + 0.5, y + 0.5
            d = rounded_rect_sdf(cx, cy, x0, y0, x1, y1, radius)
            ds = rounded_rect_sdf(cx - shadow_dx, cy - shadow_dy, x0, y0, x1, y1, radius)
            # Layers, bottom up, as (alpha, colour 0..255): shadow, outline, body.
            sh = shadow_alpha * 0.5 * math.erfc((ds + 1.0) / (sigma * math.sqrt(2.0)))
            outline = 0.85 * min(1.0, max(0.0, 1.0 - (d - 0.2 * s) / (1.6 * s))) if d > -1 else 0.0
            body = min(1.0, max(0.0, 0.5 - d))
            a, r, g, b = 0.0, 0.0, 0.0, 0.0
            for la, lc in ((sh, (0, 0, 0)), (outline, edge_rgb), (body, edge_rgb)):
                r = lc[0] * la + r * (1 - la)
                g = lc[1] * la + g * (1 - la)
                b = lc[2] * la + b * (1 - la)
                a = la + a * (1 - la)
            # Fade to nothing over the last three pixels whatever the layers say.
            border = min(x, y, frame_w - 1 - x, frame_h - 1 - y)
            if border < 3 * s:
                a *= border / (3.0 * s)
            rgb = (0, 0, 0) if a <= 0 else tuple(int(round(min(255.0, c / a))) for c in (r, g, b))
            i = (y * frame_w + x) * 4
            out[i:i + 4] = bytes(encode_for_grey_mask(a, rgb))
    return out


def grey_mask_decode(rgba, w, h):
    """What the program makes of the frame image: premultiplied RGBA."""
    out = bytearray(len(rgba))
    for i in range(0, w * h * 4, 4):
        r, g, b, a = rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]
        m = 255 if a >= 240 else int(math.floor(a * 255 / 240 + 0.5))
        if m < 240:
            r, g, b = (min(255, int(math.floor(c * m / 255 + 0.5))) for c in (r, g, b))
        out[i:i + 4] = bytes((r, g, b, m))
    return out


# ------------------------------------------------------------------ preview

def preview(path):
    """Each skin on its frame over a desktop grey, hands at 10:08:30, shadows
    at master alpha 48 with the program's offsets, and sample panel lines."""
    frame = cairo.ImageSurface.create_from_png(os.path.join(ASSETS, "frame", "orm.pro"))
    premul = grey_mask_decode(surface_rgba(frame), FRAME_W, FRAME_H)
    cols, pad, label = 5, 16, 24
    sheet_w = cols * (FRAME_W + pad) + pad
    sheet_h = 2 * (FRAME_H + pad + label) + pad
    sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, sheet_w, sheet_h)
    sctx = cairo.Context(sheet)
    sctx.set_source(linear(0, 0, 0, sheet_h, [(0, hexrgb("#b4bcc6")), (1, hexrgb("#8c96a3"))]))
    sctx.paint()

    hour_deg = (10 + 8 / 60 + 30 / 3600) * 30
    minute_deg = (8 + 30 / 60) * 6
    second_deg = 30 * 6
    for index, skin in enumerate(SKINS):
        hand_dir = os.path.join(ASSETS, "hands", "light" if index < 6 else "dark")
        pics = {n: cairo.ImageSurface.create_from_png(os.path.join(hand_dir, n + ".png"))
                for n in HAND_FILES}
        face = cairo.ImageSurface.create_from_png(os.path.join(ASSETS, "face", "skin%d.png" % index))
        clock = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
        c = cairo.Context(clock)
        c.set_source_rgb(0, 0, 0)
        c.paint()
        c.set_source_surface(face, 0, 0)
        c.paint()
        draw_sample_panel(c, index)
        tail_rule = {"hour": 0, "minute": 0, "second": 64} if index < 6 else \
            {"hour": 29, "minute": 28, "second": 24}
        layers = (("hour_shadow", "hour", hour_deg, (145, 226.5), 48),
                  ("hour", "hour", hour_deg, (142, 224.5), 255),
                  ("minute_shadow", "minute", minute_deg, (145, 227.5), 48),
                  ("minute", "minute", minute_deg, (142, 224.5), 255),
                  ("second_shadow", "second", second_deg, (146, 228.5), 48),
                  ("second", "second", second_deg, (142, 224.5), 255))
        for name, kind, deg, pos, master in layers:
            pic = pics[name]
            pivot = (pic.get_width() / 2, pic.get_height() - tail_rule[kind])
            c.save()
            c.translate(*pos)
            c.rotate(math.radians(deg))
            c.set_source_surface(pic, -pivot[0], -pivot[1])
            c.get_source().set_filter(cairo.FILTER_BILINEAR)
            c.paint_with_alpha(master / 255.0)
            c.restore()
        c.set_source_surface(pics["cap"], 126, 209)
        c.paint()
        clock_rgba = surface_rgba(clock)

        # Frame window over the desktop, then the clock window with its key.
        ox = pad + (index % cols) * (FRAME_W + pad)
        oy = pad + (index // cols) * (FRAME_H + pad + label)
        tile = cairo.ImageSurface(cairo.FORMAT_ARGB32, FRAME_W, FRAME_H)
        stride = tile.get_stride()
        buf = bytearray(stride * FRAME_H)
        for y in range(FRAME_H):
            for x in range(FRAME_W):
                i = (y * FRAME_W + x) * 4
                r, g, b, a = premul[i:i + 4]
                cx, cy = x - FRAME_X, y - FRAME_Y
                if 0 <= cx < W and 0 <= cy < H:
                    j = (cy * W + cx) * 4
                    if tuple(clock_rgba[j:j + 3]) != KEY:
                        r, g, b, a = clock_rgba[j], clock_rgba[j + 1], clock_rgba[j + 2], 255
                k = y * stride + x * 4
                buf[k:k + 4] = bytes((b, g, r, a)) if LITTLE else bytes((a, r, g, b))
        tile.get_data()[:] = buf
        tile.mark_dirty()
        sctx.set_source_surface(tile, ox, oy)
        sctx.paint()
        sctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        sctx.set_font_size(14)
        sctx.set_source_rgb(0.1, 0.1, 0.12)
        sctx.move_to(ox + 22, oy + FRAME_H + 16)
        sctx.show_text("%d  %s" % (index, skin.name))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sheet.write_to_png(path)


def draw_sample_panel(ctx, index):
    grey = (128 / 255,) * 3 if index < 6 else (208 / 255,) * 3
    red = (192 / 255, 16 / 255, 16 / 255)
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(14 * 96 / 72)
    ascent = ctx.font_extents()[0]
    for text, top, colour in (("PM", 0, grey), ("Saturday", 25, red),
                              ("December 19", 50, grey), ("A 07:30", 75, grey)):
        w = int(round(ctx.text_extents(text).x_advance))
        ctx.move_to(43 + (200 - w) // 2, 264 + top + ascent)
        ctx.set_source_rgb(*colour)
        ctx.show_text(text)


# --------------------------------------------------------------------- main

def pictures(s):
    """Every picture at scale s, as output path to PNG bytes."""
    w, h = px(W, s), px(H, s)
    files = {
        scaled_path("face", "black.png", s): png_bytes(w, h, bytes((0, 0, 0, 255)) * (w * h)),
        scaled_path("face", "panel.png", s): png_bytes(
            px(200, s), px(100, s), bytes((255, 255, 255, 0)) * (px(200, s) * px(100, s))),
    }
    for index in range(len(SKINS)):
        files[scaled_path("face", "skin%d.png" % index, s)] = png_bytes(w, h, face_rgba(index, s))

    for folder, pics in (("light", light_hands(s)), ("dark", dark_hands(s))):
        for name in HAND_FILES:
            surface, colour = pics[name]
            fill = tuple(int(round(v * 255)) for v in colour)
            size = tuple(px(v, s) for v in HAND_SIZES[folder][name.replace("_shadow", "")])
            assert (surface.get_width(), surface.get_height()) == size, name
            files[scaled_path("hands", os.path.join(folder, name + ".png"), s)] = png_bytes(
                size[0], size[1], surface_rgba(surface, fill))

    if s in FRAME_FILES:
        files[os.path.join(ASSETS, "frame", FRAME_FILES[s])] = png_bytes(
            px(FRAME_W, s), px(FRAME_H, s), frame_rgba(s))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the committed pictures with a fresh drawing")
    parser.add_argument("--scale", type=float, action="append", choices=SCALES,
                        help="draw only this scale (repeatable; all of them by default)")
    parser.add_argument("--preview", action="store_true",
                        help="also write build/art-preview.png")
    parser.add_argument("--preview-only", action="store_true",
                        help="only write the preview from the committed assets")
    args = parser.parse_args()

    status = 0
    if not args.preview_only:
        files = {}
        for s in args.scale or SCALES:
            files.update(pictures(1 if s == 1 else s))
        status = check_or_write(files, args.check)

    if args.preview or args.preview_only:
        preview(os.path.join(ROOT, "build", "art-preview.png"))
    return status


if __name__ == "__main__":
    sys.exit(main())
