#!/usr/bin/python3
"""Draws the program's icon into assets/icon/: a small clock in the look of
the Blue skin (a polished silver case, a deep blue dial, light hands at 10:08
and the red second hand), as one .ico of every size the shell asks for, and
the installer's side picture built from it.

orlimo.ico  16, 20, 24, 32, 40, 48, 64 and 256 pixels: 32-bit DIB entries with
            alpha for the small sizes, a PNG entry for 256. The exe, the tray,
            the installer and the uninstaller all show it.
tray16.png  the 16-pixel picture alone.
installer-side.bmp
            164 x 314, 24-bit: the left side of the installer's welcome and
            finish pages, the clock on a deep blue ground.

Small sizes are simplified so they still read as a time: four marks and
thicker hands below 32 pixels, the second hand from 40, and at 16 the hands
set pixel by pixel. `--check` compares the committed files with a fresh
drawing; `--preview FILE` writes a sheet of every size, enlarged and at its
own size, for looking at.
"""

import argparse
import math
import os
import struct
import sys

import cairo

from make_art import (ASSETS, check_or_write, hexrgb, linear, metal_band, metal_bevel, mix, new_pic,
                      png_bytes, radial, rounded_rect, surface_rgba)

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
ICO = os.path.join(ASSETS, "icon", "orlimo.ico")
TRAY = os.path.join(ASSETS, "icon", "tray16.png")
SIDE = os.path.join(ASSETS, "icon", "installer-side.bmp")
# The size the installer's welcome and finish pages show, unscaled.
SIDE_W, SIDE_H = 164, 314

LIP = hexrgb("#121314")
PLATE = hexrgb("#081634")
DIAL = hexrgb("#1c4a94")
DIAL_EDGE = hexrgb("#0c2558")
MARKS = hexrgb("#f3f6fb")
HAND_LIT, HAND_BODY, HAND_EDGE = hexrgb("#ffffff"), hexrgb("#dfe1e4"), hexrgb("#3c4046")
RED = hexrgb("#d8221c")

# 10:08:30, the time every picture of the clock shows.
HOUR_DEG = (10 + 8.5 / 60) * 30
MINUTE_DEG = 8.5 * 6
SECOND_DEG = 30 * 6


def draw_case(ctx, size):
    """Dark lip, polished silver band, then the blue plate: the skins' case
    as a rounded square."""
    radius = size * 0.22
    rounded_rect(ctx, 0, 0, size, size, radius)
    ctx.set_source_rgb(*LIP)
    ctx.fill()
    lip = max(0.6, size / 80.0)
    rounded_rect(ctx, lip, lip, size - lip, size - lip, radius - lip)
    ctx.set_source(metal_band("silver", 0, 0, size, size))
    ctx.fill()
    inner = lip + max(1.0, size / 18.0)
    rounded_rect(ctx, inner, inner, size - inner, size - inner, radius - inner * 0.8)
    ctx.set_source(linear(0, 0, 0, size, [(0, mix(PLATE, (1, 1, 1), 0.10)), (0.5, PLATE),
                                          (1, mix(PLATE, (0, 0, 0), 0.18))]))
    ctx.fill()
    return inner


def draw_dial(ctx, c, r, bezel):
    ctx.arc(c, c, r + bezel, 0, 2 * math.pi)
    ctx.set_source(metal_bevel("silver", c - r, c - r, c + r, c + r))
    ctx.fill()
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.set_source(radial(c, c - r * 0.2, r * 0.1, c, c, r * 1.02, [
        (0.0, mix(DIAL, (1, 1, 1), 0.10)), (0.55, DIAL), (1.0, DIAL_EDGE)]))
    ctx.fill()


def point(c, radius, angle_deg):
    t = math.radians(angle_deg)
    return c + radius * math.sin(t), c - radius * math.cos(t)


def draw_marks(ctx, c, r, size):
    """Squares at 12, 3, 6 and 9; dots for the other hours once there is room."""
    track = r * 0.80
    for hour in range(12):
        if hour % 3 and size < 32:
            continue
        x, y = point(c, track, hour * 30)
        if hour % 3 == 0:
            half = max(0.75, r * 0.075)
            ctx.rectangle(x - half, y - half, 2 * half, 2 * half)
        else:
            ctx.new_sub_path()
            ctx.arc(x, y, max(0.6, r * 0.055), 0, 2 * math.pi)
    ctx.set_source_rgb(*MARKS)
    ctx.fill()


def hand_path(ctx, c, angle_deg, length, width_root, width_tip, tail=0.0):
    """A tapered bar from a little behind the centre to its tip."""
    t = math.radians(angle_deg)
    dx, dy = math.sin(t), -math.cos(t)
    nx, ny = -dy, dx
    x0, y0 = c - dx * tail, c - dy * tail
    x1, y1 = c + dx * length, c + dy * length
    ctx.move_to(x0 + nx * width_root / 2, y0 + ny * width_root / 2)
    ctx.line_to(x1 + nx * width_tip / 2, y1 + ny * width_tip / 2)
    ctx.line_to(x1 - nx * width_tip / 2, y1 - ny * width_tip / 2)
    ctx.line_to(x0 - nx * width_root / 2, y0 - ny * width_root / 2)
    ctx.close_path()


def draw_hands(ctx, c, r, size):
    # Below 32 pixels the hands are drawn thicker than in scale, so they stay
    # solid lines rather than grey smears.
    thick = 1.6 if size < 32 else 1.0
    hands = ((HOUR_DEG, r * 0.56, r * 0.17 * thick, r * 0.12 * thick),
             (MINUTE_DEG, r * 0.86, r * 0.13 * thick, r * 0.08 * thick))
    # The hands' shadow, down and to the right as on the clock.
    shadow = max(0.5, size / 64.0)
    for angle, length, root, tip in hands:
        ctx.save()
        ctx.translate(shadow, shadow)
        hand_path(ctx, c, angle, length, root, tip, r * 0.08)
        ctx.restore()
        ctx.set_source_rgba(0, 0, 0, 0.35)
        ctx.fill()
    for angle, length, root, tip in hands:
        hand_path(ctx, c, angle, length, root, tip, r * 0.08)
        ctx.set_source(linear(c - r, c - r, c + r, c + r, [(0, HAND_LIT), (1, HAND_BODY)]))
        ctx.fill_preserve()
        ctx.set_line_width(max(0.35, size / 128.0))
        ctx.set_source_rgba(*HAND_EDGE, 0.45)
        ctx.stroke()
    if size >= 40:
        hand_path(ctx, c, SECOND_DEG, r * 0.90, r * 0.045, r * 0.035, r * 0.25)
        ctx.set_source_rgb(*RED)
        ctx.fill()
    cap = max(0.9, r * 0.11)
    ctx.arc(c, c, cap, 0, 2 * math.pi)
    ctx.set_source(radial(c - cap * 0.3, c - cap * 0.4, 0.1, c, c, cap, [
        (0, hexrgb("#ffffff")), (0.5, hexrgb("#d5d8dc")), (1, hexrgb("#8c9198"))]))
    ctx.fill()


# Sixteen pixels: the hands as pixels over a hub (x, y, alpha), pointing to
# ten past ten from the centre pixels (7, 7)-(8, 8); the hour hand is kept
# clearly the shorter, so the two do not read as one tick mark.
HANDS_16 = ((7, 7, 1.0), (8, 7, 1.0), (7, 8, 1.0), (8, 8, 1.0),       # hub
            (9, 6, 1.0), (10, 5, 1.0), (11, 4, 1.0), (12, 3, 0.45),     # minute
            (6, 7, 1.0), (5, 6, 0.8))                                   # hour


def icon_16():
    surface, ctx = new_pic(16, 16)
    draw_case(ctx, 16)
    draw_dial(ctx, 8, 5.4, 0.8)
    for x, y in ((7.5, 2.6), (13.4, 8.0), (7.5, 12.4), (1.6, 8.0)):
        ctx.rectangle(round(x), round(y) - 0.5, 1, 1)
    ctx.set_source_rgba(*MARKS, 0.75)
    ctx.fill()
    for x, y, alpha in HANDS_16:
        ctx.rectangle(x, y, 1, 1)
        ctx.set_source_rgba(*HAND_LIT, alpha)
        ctx.fill()
    return surface


def icon(size):
    if size == 16:
        return icon_16()
    surface, ctx = new_pic(size, size)
    inner = draw_case(ctx, size)
    c = size / 2.0
    bezel = max(0.8, size / 40.0)
    r = c - inner - bezel - max(0.3, size / 64.0)
    draw_dial(ctx, c, r, bezel)
    draw_marks(ctx, c, r, size)
    draw_hands(ctx, c, r, size)
    return surface


def ico_bytes(images):
    """An .ico: 32-bit DIB entries with straight alpha (plus the AND mask
    older readers expect) below 256 pixels, a PNG entry at 256."""
    entries = []
    for size, rgba in images:
        if size >= 256:
            blob = png_bytes(size, size, rgba)
        else:
            mask_stride = ((size + 31) // 32) * 4
            header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                                 size * size * 4 + mask_stride * size, 0, 0, 0, 0)
            pixels, mask = bytearray(), bytearray()
            for y in range(size - 1, -1, -1):  # bottom row first
                row_mask = bytearray(mask_stride)
                for x in range(size):
                    i = (y * size + x) * 4
                    r, g, b, a = rgba[i:i + 4]
                    pixels += bytes((b, g, r, a))
                    if a == 0:
                        row_mask[x // 8] |= 0x80 >> (x % 8)
                mask += row_mask
            blob = header + bytes(pixels) + bytes(mask)
        entries.append((size, blob))
    offset = 6 + 16 * len(entries)
    head = struct.pack("<HHH", 0, 1, len(entries))
    for size, blob in entries:
        dim = 0 if size >= 256 else size
        head += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    return head + b"".join(blob for _, blob in entries)


def side_picture():
    """The clock, large, in the upper part of a deep blue ground that darkens
    downwards, with the case's silver as a thin rule on the right."""
    surface, ctx = new_pic(SIDE_W, SIDE_H)
    ctx.set_source(linear(0, 0, 0, SIDE_H, [(0, mix(PLATE, DIAL, 0.55)), (0.45, PLATE),
                                            (1, mix(PLATE, (0, 0, 0), 0.45))]))
    ctx.paint()
    ctx.set_source(radial(SIDE_W / 2, 96, 10, SIDE_W / 2, 96, 120, [
        (0, (*mix(DIAL, (1, 1, 1), 0.25), 0.55)), (1, (*DIAL, 0.0))]))
    ctx.paint()
    size = 120
    ctx.save()
    ctx.translate((SIDE_W - size) / 2, 36)
    ctx.scale(size / 256.0, size / 256.0)
    ctx.set_source_surface(icon(256), 0, 0)
    ctx.paint()
    ctx.restore()
    ctx.rectangle(SIDE_W - 2, 0, 2, SIDE_H)
    ctx.set_source(metal_band("silver", SIDE_W - 2, 0, SIDE_W, SIDE_H))
    ctx.fill()
    return surface


def bmp_bytes(width, height, rgba):
    """A bottom-up 24-bit BMP of opaque RGBA bytes, as the installer wants."""
    stride = (width * 3 + 3) & ~3
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            i = (y * width + x) * 4
            row += bytes((rgba[i + 2], rgba[i + 1], rgba[i]))
        rows += row + bytes(stride - len(row))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return head + info + bytes(rows)


def outputs():
    images = [(size, surface_rgba(icon(size), PLATE_FILL)) for size in SIZES]
    return {ICO: ico_bytes(images), TRAY: png_bytes(16, 16, images[0][1]),
            SIDE: bmp_bytes(SIDE_W, SIDE_H, surface_rgba(side_picture()))}


PLATE_FILL = tuple(int(round(v * 255)) for v in PLATE)


def write_preview(path):
    """Each size on a light and a dark ground, at its own size and enlarged
    four times without smoothing."""
    pad, zoom = 12, 4
    width = pad + sum((size * zoom if size < 256 else 256 * zoom // 2) + pad for size in SIZES)
    height = pad + 256 * zoom // 2 + pad + 2 * (64 + pad)
    sheet, ctx = new_pic(width, height)
    ctx.set_source_rgb(*hexrgb("#dfe3e8"))
    ctx.paint()
    ctx.rectangle(0, height - (64 + pad), width, 64 + pad)
    ctx.set_source_rgb(*hexrgb("#20252c"))
    ctx.fill()
    x = pad
    for size in SIZES:
        pic = icon(size)
        ctx.save()
        ctx.translate(x, pad)
        scale = zoom if size < 256 else zoom / 2
        ctx.scale(scale, scale)
        ctx.set_source_surface(pic, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_NEAREST)
        ctx.paint()
        ctx.restore()
        for top in (height - 2 * (64 + pad), height - (64 + pad) + pad // 2):
            shown = pic if size <= 64 else icon(64)
            ctx.set_source_surface(shown, x, top)
            ctx.paint()
        x += size * zoom + pad if size < 256 else 256 * zoom // 2 + pad
    sheet.write_to_png(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the committed files with a fresh drawing")
    parser.add_argument("--preview", metavar="FILE", help="also write a sheet of every size")
    args = parser.parse_args()

    if args.preview:
        write_preview(args.preview)
    return check_or_write(outputs(), args.check)


if __name__ == "__main__":
    sys.exit(main())
