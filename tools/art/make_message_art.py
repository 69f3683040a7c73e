#!/usr/bin/python3
"""Draws the alarm message window's picture into assets/message/alarm.png.

A 200 by 150 opaque picture: a dark blue title strip with "Orlimo" in white,
and a light grey field framed in dark blue with ALARM in large dark blue
capitals across its lower half. The box at (64, 56, 81 by 22) above the word
is left plain: the program writes the alarm time there. The same picture
at 1.5x and 2x goes to assets/message/1.5x/ and assets/message/2x/.
`--check` compares the committed files with a fresh drawing instead of
writing them.
"""

import argparse
import os
import sys

import cairo

from make_art import SCALES, SCALE_FOLDERS, check_or_write, px

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "message")

W, H = 200, 150
STRIP_H = 22
FRAME = 2
TIME_BOX = (64, 56, 81, 22)  # left, top, width, height of the time label

DARK_BLUE = (0x0A / 255, 0x24 / 255, 0x6A / 255)
LIGHT_GREY = (0xD4 / 255, 0xD0 / 255, 0xC8 / 255)
WHITE = (1.0, 1.0, 1.0)

FONT = "Liberation Sans"  # Debian fonts-liberation; metric twin of Arial


def draw(s):
    # RGB24 is written as a PNG without alpha: the window is opaque.
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, px(W, s), px(H, s))
    ctx = cairo.Context(surface)
    if s != 1:
        ctx.scale(s, s)
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_NONE)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(opts)

    ctx.set_source_rgb(*DARK_BLUE)
    ctx.paint()
    ctx.set_source_rgb(*LIGHT_GREY)
    ctx.rectangle(FRAME, STRIP_H, W - 2 * FRAME, H - STRIP_H - FRAME)
    ctx.fill()

    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(13)
    ascent, descent = ctx.font_extents()[:2]
    ctx.set_source_rgb(*WHITE)
    ctx.move_to(8, round((STRIP_H + ascent - descent) / 2))
    ctx.show_text("Orlimo")

    # ALARM across the lower half of the field, centred, its capitals
    # standing between the time box and the bottom frame.
    ctx.set_font_size(44)
    x_bearing, y_bearing, width, height = ctx.text_extents("ALARM")[:4]
    field_top = TIME_BOX[1] + TIME_BOX[3]
    field_bottom = H - FRAME
    baseline = round((field_top + field_bottom + height) / 2)
    ctx.set_source_rgb(*DARK_BLUE)
    ctx.move_to(round((W - width) / 2 - x_bearing), baseline)
    ctx.show_text("ALARM")

    surface.flush()
    return surface


def png_bytes(surface):
    import io
    buffer = io.BytesIO()
    surface.write_to_png(buffer)
    return buffer.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the committed pictures with a fresh drawing")
    args = parser.parse_args()
    files = {os.path.join(OUT_DIR, SCALE_FOLDERS[s], "alarm.png"): png_bytes(draw(s)) for s in SCALES}
    return check_or_write(files, args.check)


if __name__ == "__main__":
    sys.exit(main())
