#!/usr/bin/python3
"""Draws the settings page's pictures into assets/page/.

background.png  800 x 600, opaque: the title band, the three column headings,
                every label on a light grey ground right of its control, and a
                light rounded box behind each edit box.
switch_off, switch_on .png  22 x 22 switch looks with alpha: a ring (off) and
                a dark blue disc (on);
switch_s, switch_m, switch_t, switch_w, switch_f .png  the disc with a
                weekday's capital (S for Sunday and Saturday, T for Tuesday
                and Thursday).
speaker, play, power, ring, ring_bar, cross .png  96 x 24 strips, ok.png
                372 x 31: the flat buttons' four states from left to right:
                normal, hot (mouse over), down, disabled.

Each is drawn at 1x into assets/page/ and at 1.5x and 2x into
assets/page/1.5x/ and assets/page/2x/ (sizes by the program's rounding rule;
a strip's pictures each start on a whole pixel).

The places below are the page's control table (src/settings/settings_page_layout.cpp);
change both together. `--check` compares the committed files with a fresh
drawing; `--preview FILE` also writes the page as it looks with a few
switches on, for looking at, not for committing.
"""

import argparse
import io
import math
import os
import sys

import cairo

from make_art import SCALES, SCALE_FOLDERS, check_or_write, px

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "page")

W, H = 800, 600
FONT = "Liberation Sans"  # Debian fonts-liberation; metric twin of Arial


def rgb(r, g, b):
    return (r / 255, g / 255, b / 255)


NAVY = rgb(12, 36, 92)
NAVY_LIGHT = rgb(28, 64, 138)
STEEL = rgb(36, 88, 128)        # the edit boxes' text colour
ACCENT = rgb(74, 136, 200)
PAGE_TOP = rgb(243, 245, 248)
PAGE_BOTTOM = rgb(229, 233, 239)
SHEET = rgb(255, 255, 255)
SHEET_EDGE = rgb(208, 214, 224)
DIVIDER = rgb(226, 230, 237)
LABEL_GROUND = rgb(232, 235, 240)
LABEL_TEXT = rgb(44, 52, 66)
EDIT_GROUND = rgb(236, 236, 236)  # the edit boxes' own colour, so they merge
EDIT_EDGE = rgb(190, 198, 210)
OFF_RING = rgb(128, 142, 162)
DISABLED = rgb(172, 178, 188)
WHITE = (1.0, 1.0, 1.0)

SWITCH = 22

# Switches: left, top, label.
OPTION_SWITCHES = [
    (59, 145, "Auto Run"), (59, 195, "Show red Hand"), (59, 245, "Show AM / PM"),
    (59, 295, "Hour Beeps"), (59, 345, "Show Date"), (59, 395, "Tell Hours"),
    (59, 445, "Show Alarm"), (59, 495, "Smooth Motion"),
]
RECURRENT_SWITCHES = [(298, 145, "Enable Alarm"), (298, 295, "Message"), (298, 345, "Sound")]
ONE_TIME_SWITCHES = [(567, 145, "Enable Alarm"), (567, 295, "Message"), (567, 345, "Sound")]
WEEKDAYS = [(298 + 25 * i, 245, letter) for i, letter in enumerate("SMTWTFS")]
# Edit boxes: left, top, width, height, label (None: a path box).
EDITS = [
    (301, 197, 42, 18, "Hour : Minute"), (570, 197, 42, 18, "Hour : Minute"),
    (570, 247, 42, 18, "Month / Day"),
    (302, 397, 169, 18, None), (302, 447, 169, 18, None),
    (571, 397, 169, 18, None), (571, 447, 169, 18, None),
]
# Columns: heading, heading's left, the right end of the label grounds.
COLUMNS = [("Options", 54, 262), ("Recurrent alarm", 293, 528), ("One-time alarm", 562, 784)]
# The white sheet the columns and the OK button stand on, and the lines
# between the columns, which end above the OK button.
SHEET_BOX = (8, 74, 784, 514)
DIVIDERS = (277, 544)
DIVIDER_SPAN = (94, 508)
TITLE_BAND = 62


def context_for(surface, s=1):
    """A context that draws in 96-DPI units on a picture of scale s."""
    ctx = cairo.Context(surface)
    if s != 1:
        ctx.scale(s, s)
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_NONE)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(opts)
    return ctx


def rounded(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def font(ctx, size, bold=False):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def text_centred_y(ctx, x, centre_y, text):
    """Writes text from x with its capitals centred on centre_y."""
    cap = ctx.text_extents("H")[3]
    ctx.move_to(x, round(centre_y + cap / 2))
    ctx.show_text(text)


def spaced_text(ctx, x, baseline, text, spacing):
    for ch in text:
        ctx.move_to(x, baseline)
        ctx.show_text(ch)
        x += ctx.text_extents(ch)[4] + spacing
    return x


# --- the background ------------------------------------------------------

def draw_clock_emblem(ctx, cx, cy, r):
    ctx.set_line_width(2.2)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.stroke()
    for i in range(12):
        a = i * math.pi / 6
        inner = r - (4.5 if i % 3 == 0 else 3)
        ctx.set_line_width(1.6 if i % 3 == 0 else 1)
        ctx.move_to(cx + inner * math.sin(a), cy - inner * math.cos(a))
        ctx.line_to(cx + (r - 1.6) * math.sin(a), cy - (r - 1.6) * math.cos(a))
        ctx.stroke()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(2.2)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + 0.55 * r * math.sin(math.radians(300)), cy - 0.55 * r * math.cos(math.radians(300)))
    ctx.stroke()
    ctx.set_line_width(1.6)
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy - 0.78 * r)
    ctx.stroke()
    ctx.set_source_rgb(*rgb(230, 70, 60))
    ctx.set_line_width(1)
    ctx.move_to(cx - 0.25 * r * math.sin(math.radians(130)), cy + 0.25 * r * math.cos(math.radians(130)))
    ctx.line_to(cx + 0.85 * r * math.sin(math.radians(130)), cy - 0.85 * r * math.cos(math.radians(130)))
    ctx.stroke()
    ctx.set_source_rgb(*WHITE)
    ctx.arc(cx, cy, 1.8, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)


def draw_title_band(ctx):
    band = cairo.LinearGradient(0, 0, 0, TITLE_BAND)
    band.add_color_stop_rgb(0, *NAVY_LIGHT)
    band.add_color_stop_rgb(1, *NAVY)
    ctx.set_source(band)
    ctx.rectangle(0, 0, W, TITLE_BAND)
    ctx.fill()
    # a faint sheen on the upper half and a light line under the band
    sheen = cairo.LinearGradient(0, 0, 0, TITLE_BAND / 2)
    sheen.add_color_stop_rgba(0, 1, 1, 1, 0.10)
    sheen.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    ctx.set_source(sheen)
    ctx.rectangle(0, 0, W, TITLE_BAND / 2)
    ctx.fill()
    ctx.set_source_rgb(*ACCENT)
    ctx.rectangle(0, TITLE_BAND, W, 2)
    ctx.fill()

    draw_clock_emblem(ctx, 38, TITLE_BAND / 2, 15)
    font(ctx, 24, bold=True)
    cap = ctx.text_extents("S")[3]
    ctx.set_source_rgb(*WHITE)
    spaced_text(ctx, 66, round(TITLE_BAND / 2 + cap / 2), "SETTINGS", 3)

    font(ctx, 13, bold=True)
    ctx.set_source_rgba(*rgb(176, 200, 236), 1)
    width = ctx.text_extents("Orlimo")[4]
    text_centred_y(ctx, W - 24 - width, TITLE_BAND / 2, "Orlimo")


def draw_sheet(ctx):
    x, y, w, h = SHEET_BOX
    for grow, alpha in ((4, 0.03), (3, 0.04), (2, 0.05), (1, 0.07)):
        rounded(ctx, x - grow, y - grow + 2, w + 2 * grow, h + 2 * grow, 10 + grow)
        ctx.set_source_rgba(*rgb(20, 40, 80), alpha)
        ctx.fill()
    rounded(ctx, x + 0.5, y + 0.5, w - 1, h - 1, 10)
    ctx.set_source_rgb(*SHEET)
    ctx.fill_preserve()
    ctx.set_source_rgb(*SHEET_EDGE)
    ctx.set_line_width(1)
    ctx.stroke()
    for dx in DIVIDERS:
        ctx.set_source_rgb(*DIVIDER)
        ctx.rectangle(dx, DIVIDER_SPAN[0], 1, DIVIDER_SPAN[1] - DIVIDER_SPAN[0])
        ctx.fill()


def draw_headings(ctx):
    font(ctx, 15, bold=True)
    for title, left, _ in COLUMNS:
        ctx.set_source_rgb(*NAVY)
        ctx.move_to(left, 118)
        ctx.show_text(title)
        width = ctx.text_extents(title)[4]
        ctx.set_source_rgb(*ACCENT)
        rounded(ctx, left, 124, width, 2.5, 1.25)
        ctx.fill()


def label_ground(ctx, left, top, right, height, radius):
    rounded(ctx, left, top, right - left, height, radius)
    ctx.set_source_rgb(*LABEL_GROUND)
    ctx.fill()


def column_right(x):
    for _, left, right in COLUMNS:
        if left - 10 <= x <= right:
            return right
    raise ValueError(x)


def draw_switch_rows(ctx):
    font(ctx, 13)
    for x, y, label in OPTION_SWITCHES + RECURRENT_SWITCHES + ONE_TIME_SWITCHES:
        label_ground(ctx, x - 5, y - 5, column_right(x), SWITCH + 10, (SWITCH + 10) / 2)
        ctx.set_source_rgb(*LABEL_TEXT)
        text_centred_y(ctx, x + SWITCH + 10, y + SWITCH / 2, label)


def draw_weekday_row(ctx):
    left, top = WEEKDAYS[0][0], WEEKDAYS[0][1]
    label_ground(ctx, left - 5, top - 5, column_right(left), SWITCH + 23, 12)
    font(ctx, 10, bold=True)
    ctx.set_source_rgb(*LABEL_TEXT)
    for x, y, letter in WEEKDAYS:
        ext = ctx.text_extents(letter)
        ctx.move_to(x + SWITCH / 2 - ext[4] / 2, y + SWITCH + 13)
        ctx.show_text(letter)


def draw_edit_rows(ctx):
    font(ctx, 13)
    for x, y, w, h, label in EDITS:
        if label:
            label_ground(ctx, x - 8, y - 7, column_right(x), h + 14, (h + 14) / 2)
            ctx.set_source_rgb(*LABEL_TEXT)
            text_centred_y(ctx, x + w + 13, y + h / 2, label)
        # the light rounded box the borderless edit box sits in
        rounded(ctx, x - 5.5, y - 4.5, w + 11, h + 9, 6)
        ctx.set_source_rgb(*EDIT_GROUND)
        ctx.fill_preserve()
        ctx.set_source_rgb(*EDIT_EDGE)
        ctx.set_line_width(1)
        ctx.stroke()


def draw_background(s):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, px(W, s), px(H, s))
    ctx = context_for(surface, s)
    page = cairo.LinearGradient(0, 0, 0, H)
    page.add_color_stop_rgb(0, *PAGE_TOP)
    page.add_color_stop_rgb(1, *PAGE_BOTTOM)
    ctx.set_source(page)
    ctx.paint()
    draw_title_band(ctx)
    draw_sheet(ctx)
    draw_headings(ctx)
    draw_switch_rows(ctx)
    draw_weekday_row(ctx)
    draw_edit_rows(ctx)
    surface.flush()
    return surface


# --- the switches --------------------------------------------------------

# Off, on, and on with a weekday's initial; the files are named after them.
SWITCH_KINDS = ("off", "on", "s", "m", "t", "w", "f")


def switch_file(kind):
    return "switch_" + kind + ".png"


def disc(ctx):
    c = SWITCH / 2
    body = cairo.RadialGradient(c - 3, c - 4, 1, c, c, 10.5)
    body.add_color_stop_rgb(0, *rgb(58, 108, 186))
    body.add_color_stop_rgb(1, *NAVY)
    ctx.arc(c, c, 10, 0, 2 * math.pi)
    ctx.set_source(body)
    ctx.fill()


def draw_switch(kind, s):
    """kind is "off", "on" or a weekday's initial."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, px(SWITCH, s), px(SWITCH, s))
    ctx = context_for(surface, s)
    c = SWITCH / 2
    if kind == "off":
        ctx.arc(c, c, 9, 0, 2 * math.pi)
        ctx.set_source_rgb(*WHITE)
        ctx.fill_preserve()
        ctx.set_source_rgb(*OFF_RING)
        ctx.set_line_width(2)
        ctx.stroke()
    else:
        disc(ctx)
        if kind == "on":
            ctx.arc(c, c, 3.5, 0, 2 * math.pi)
            ctx.set_source_rgba(1, 1, 1, 0.9)
            ctx.fill()
        else:
            font(ctx, 12, bold=True)
            letter = kind.upper()
            ext = ctx.text_extents(letter)
            ctx.set_source_rgb(*WHITE)
            ctx.move_to(c - ext[0] - ext[2] / 2, c - ext[1] - ext[3] / 2)
            ctx.show_text(letter)
    surface.flush()
    return surface


# --- the flat buttons ----------------------------------------------------

def glyph_speaker(ctx):
    ctx.move_to(4.5, 9.5)
    ctx.line_to(8, 9.5)
    ctx.line_to(12.5, 5.5)
    ctx.line_to(12.5, 18.5)
    ctx.line_to(8, 14.5)
    ctx.line_to(4.5, 14.5)
    ctx.close_path()
    ctx.fill()
    ctx.set_line_width(1.8)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for r in (3.6, 7):
        ctx.arc(12.8, 12, r, -math.pi / 3.3, math.pi / 3.3)
        ctx.stroke()


def glyph_play(ctx):
    ctx.move_to(7.5, 5)
    ctx.line_to(19.5, 12)
    ctx.line_to(7.5, 19)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(1.5)
    ctx.fill_preserve()
    ctx.stroke()


def glyph_power(ctx):
    ctx.set_line_width(2.2)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.arc(12, 12.8, 7, -math.pi / 2 + 0.72, 3 * math.pi / 2 - 0.72)
    ctx.stroke()
    ctx.move_to(12, 3.8)
    ctx.line_to(12, 11.5)
    ctx.stroke()


def glyph_ring(ctx):
    ctx.set_line_width(2.4)
    ctx.arc(12, 12, 7, 0, 2 * math.pi)
    ctx.stroke()


def glyph_ring_bar(ctx):
    glyph_ring(ctx)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(2.4)
    ctx.move_to(3, 12)
    ctx.line_to(21, 12)
    ctx.stroke()


def glyph_cross(ctx):
    ctx.set_line_width(2.6)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(6.5, 6.5)
    ctx.line_to(17.5, 17.5)
    ctx.move_to(17.5, 6.5)
    ctx.line_to(6.5, 17.5)
    ctx.stroke()


GLYPHS = {
    "speaker": glyph_speaker, "play": glyph_play, "power": glyph_power,
    "ring": glyph_ring, "ring_bar": glyph_ring_bar, "cross": glyph_cross,
}
STATES = ("normal", "hot", "down", "disabled")


def state_origin(ctx, i, width, s):
    """Starts the strip's i-th picture: whole device pixels from the strip's
    left, as the program cuts the strip, then the scale."""
    ctx.identity_matrix()
    ctx.translate(i * px(width, s), 0)
    if s != 1:
        ctx.scale(s, s)


def draw_small_button(glyph, s):
    size = 24
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, px(size, s) * 4, px(size, s))
    ctx = context_for(surface, s)
    for i, state in enumerate(STATES):
        ctx.save()
        state_origin(ctx, i, size, s)
        if state in ("hot", "down"):
            rounded(ctx, 0.5, 0.5, size - 1, size - 1, 5)
            ctx.set_source_rgb(*(rgb(222, 234, 248) if state == "hot" else rgb(190, 210, 236)))
            ctx.fill_preserve()
            ctx.set_source_rgb(*(rgb(146, 178, 218) if state == "hot" else rgb(104, 142, 196)))
            ctx.set_line_width(1)
            ctx.stroke()
        colour = {"normal": STEEL, "hot": NAVY_LIGHT, "down": NAVY, "disabled": DISABLED}[state]
        ctx.set_source_rgb(*colour)
        if state == "down":
            ctx.translate(0.5, 0.5)
        # the glyph a little smaller than the picture, inside the hot frame
        ctx.translate(12, 12)
        ctx.scale(0.86, 0.86)
        ctx.translate(-12, -12)
        GLYPHS[glyph](ctx)
        ctx.restore()
    surface.flush()
    return surface


def draw_ok_button(s):
    w, h = 93, 31
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, px(w, s) * 4, px(h, s))
    ctx = context_for(surface, s)
    faces = {
        "normal": (rgb(40, 84, 160), NAVY, WHITE),
        "hot": (rgb(64, 118, 204), rgb(24, 60, 134), WHITE),
        "down": (NAVY, rgb(34, 74, 146), rgb(220, 230, 246)),
        "disabled": (rgb(206, 210, 216), rgb(186, 190, 198), rgb(244, 245, 247)),
    }
    for i, state in enumerate(STATES):
        top_colour, bottom_colour, text_colour = faces[state]
        ctx.save()
        state_origin(ctx, i, w, s)
        rounded(ctx, 1, 1.5, w - 2, h - 2, 8)  # a soft shadow
        ctx.set_source_rgba(0, 0, 0.2, 0.18 if state != "disabled" else 0.08)
        ctx.fill()
        body = cairo.LinearGradient(0, 0, 0, h)
        body.add_color_stop_rgb(0, *top_colour)
        body.add_color_stop_rgb(1, *bottom_colour)
        rounded(ctx, 1, 0.5, w - 2, h - 2.5, 8)
        ctx.set_source(body)
        ctx.fill()
        if state != "down":
            rounded(ctx, 2, 1.5, w - 4, h / 2 - 2, 7)
            ctx.set_source_rgba(1, 1, 1, 0.12)
            ctx.fill()
        font(ctx, 15, bold=True)
        ext = ctx.text_extents("OK")
        shift = 1 if state == "down" else 0
        ctx.set_source_rgb(*text_colour)
        ctx.move_to(w / 2 - ext[0] - ext[2] / 2 + shift, (h - 2) / 2 - ext[1] - ext[3] / 2 + shift)
        ctx.show_text("OK")
        ctx.restore()
    surface.flush()
    return surface


# --- output --------------------------------------------------------------

def pictures(s=1):
    out = {"background.png": draw_background(s)}
    for kind in SWITCH_KINDS:
        out[switch_file(kind)] = draw_switch(kind, s)
    for glyph in GLYPHS:
        out[glyph + ".png"] = draw_small_button(glyph, s)
    out["ok.png"] = draw_ok_button(s)
    return out


def png_bytes(surface):
    buffer = io.BytesIO()
    surface.write_to_png(buffer)
    return buffer.getvalue()


# The button places, for the preview only: picture, left, top, width, height.
BUTTONS = [
    ("play", 480, 436, 39, 39), ("speaker", 480, 386, 39, 39), ("ok", 335, 520, 130, 48),
    ("speaker", 748, 386, 40, 39), ("play", 748, 436, 40, 39),
    ("power", 295, 470, 39, 40), ("ring", 335, 470, 39, 40), ("ring_bar", 375, 470, 40, 40),
    ("cross", 440, 470, 39, 40), ("power", 560, 470, 40, 40), ("ring", 600, 470, 39, 40),
    ("ring_bar", 640, 470, 39, 40), ("cross", 705, 470, 40, 40),
]


def write_preview(path, drawn):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, W, H)
    ctx = context_for(surface)
    ctx.set_source_surface(drawn["background.png"])
    ctx.paint()
    on = {1, 3, 4, 5, 6, 8}
    for i, (x, y, _) in enumerate(OPTION_SWITCHES):
        ctx.set_source_surface(drawn[switch_file("on" if i in on else "off")], x, y)
        ctx.paint()
    for x, y, _ in RECURRENT_SWITCHES + ONE_TIME_SWITCHES:
        ctx.set_source_surface(drawn[switch_file("on" if x < 400 else "off")], x, y)
        ctx.paint()
    for i, (x, y, letter) in enumerate(WEEKDAYS):
        name = switch_file(letter.lower() if 1 <= i <= 5 else "off")
        ctx.set_source_surface(drawn[name], x, y)
        ctx.paint()
    for i, (glyph, x, y, w, h) in enumerate(BUTTONS):
        strip = drawn[glyph + ".png"]
        pw, ph = strip.get_width() // 4, strip.get_height()
        state = 1 if i == 6 else 0
        left, top = x + (w - pw) // 2, y + (h - ph) // 2
        ctx.save()
        ctx.rectangle(left, top, pw, ph)
        ctx.clip()
        ctx.set_source_surface(strip, left - state * pw, top)
        ctx.paint()
        ctx.restore()
    font(ctx, 15, bold=True)
    ctx.set_source_rgb(*STEEL)
    for (x, y, w, h, _), text in zip(EDITS, ["07:30", "08:00", "12/25", "", "Hibernate",
                                               "C:\\Sounds\\birds.wav", ""]):
        ctx.move_to(x + 1, y + 14)
        ctx.show_text(text)
    surface.write_to_png(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the committed pictures with a fresh drawing")
    parser.add_argument("--preview", metavar="FILE", help="also write the page as it looks")
    args = parser.parse_args()

    drawn = pictures()
    if args.preview:
        write_preview(args.preview, drawn)
    files = {}
    for s in SCALES:
        for name, surface in (drawn if s == 1 else pictures(s)).items():
            files[os.path.join(OUT_DIR, SCALE_FOLDERS[s], name)] = png_bytes(surface)
    return check_or_write(files, args.check)


if __name__ == "__main__":
    sys.exit(main())
