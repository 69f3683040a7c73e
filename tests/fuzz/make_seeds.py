#!/usr/bin/env python3
"""Writes the small seed corpus in tests/fuzz/corpus/, one folder per
harness. The output is committed; run again after changing a seed here.
Inputs that fuzzing found (named found_*) sit beside the seeds and are kept.
Standard library only: the PNGs are packed by hand with zlib, so each colour
type, bit depth, interlacing and transparency is exactly what it says."""

import shutil
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
CORPUS = HERE / "corpus"


def write(harness, name, data):
    folder = CORPUS / harness
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode("latin-1"))


# orm.dat: 40 bytes, the byte fields at their offsets, two int32 places and
# the trailer 1234, all little-endian.
def settings_file(fields=None, left=0, top=0, trailer=1234):
    data = bytearray(40)
    defaults = {1: 1, 3: 1, 6: 1, 20: 1, 21: 1, 23: 1, 33: 1, 36: 1, 37: 1}
    for offset, value in {**defaults, **(fields or {})}.items():
        data[offset] = value
    struct.pack_into("<iiH", data, 12, left, top, 0)
    struct.pack_into("<H", data, 38, trailer)
    return bytes(data)


def settings_seeds():
    write("settings_file", "defaults.dat", settings_file(left=795, top=293))
    weekdays = {24 + day: 1 for day in range(1, 6)}
    write("settings_file", "weekday_alarm.dat",
          settings_file({4: 1, 5: 1, 7: 7, 8: 30, 10: 3, 22: 255, **weekdays,
                         31: 1, 34: 23, 35: 59, 36: 12, 37: 31}, left=100, top=200))
    write("settings_file", "every_limit_broken.dat",
          settings_file({7: 24, 8: 60, 10: 10, 11: 2, 22: 1, 34: 255, 35: 200, 36: 13, 37: 32},
                        left=-1, top=-2147483648))
    write("settings_file", "all_ff.dat", b"\xff" * 40)
    write("settings_file", "short.dat", settings_file()[:39])
    write("settings_file", "long.dat", settings_file() + b"\0")
    write("settings_file", "empty.dat", b"")


def path_seeds():
    write("path_file", "ansi.txt", "C:\\Sounds\\réveil.wav\r\nStand By\r\n\r\nC:\\Tools\\backup.exe\r\n")
    utf8 = "\ufeffC:\\Звуки\\будильник.wav\r\nHibernate\r\nD:\\音\\alarm.wav\r\nShut Down\r\n"
    write("path_file", "utf8_with_mark.txt", utf8.encode("utf-8"))
    write("path_file", "two_lines_lf.txt", "a.wav\nnotepad.exe")
    write("path_file", "extra_lines.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n")
    write("path_file", "carriage_returns.txt", "a\r\r\n\rb\r\n\r\n\r")
    write("path_file", "mark_only.txt", b"\xef\xbb\xbf")
    # A first text that spells the mark's three bytes in Latin-1.
    write("path_file", "spelled_mark.txt", "\ufeff\u00ef\u00bb\u00bfx\r\n\r\n\r\n\r\n".encode("utf-8"))
    write("path_file", "lone_lead_byte.txt", b"\xef\xbb\xbf\xc3\r\n\xe2\x82\r\n\x80\r\n\xff\r\n")
    write("path_file", "empty.txt", b"")


def page_text_seeds():
    texts = ["12:30", "7:5", " 9:05", "9 :05", "$0C:$1E", "0x0c:0x1e", "12:30:45", "23:60",
             "12/25", "0/0", "-1/x", "13/01", "2147483647", "-2147483648", "2147483648",
             "4294967308:30", "x7FFFFFFF", "-$80000000", "+0X1f", "  -0", ":", "1:", ""]
    for number, text in enumerate(texts):
        write("page_texts", f"text{number:02}", text)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def adam7_passes(width, height):
    for x0, y0, dx, dy in ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4),
                           (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)):
        xs = list(range(x0, width, dx))
        ys = list(range(y0, height, dy))
        if xs and ys:
            yield xs, ys


def pack_row(samples, depth):
    """Samples of one row (already flattened over channels) into bytes."""
    if depth == 8:
        return bytes(samples)
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    out, bits, filled = bytearray(), 0, 0
    for s in samples:
        bits = (bits << depth) | s
        filled += depth
        if filled == 8:
            out.append(bits)
            bits, filled = 0, 0
    if filled:
        out.append(bits << (8 - filled))
    return bytes(out)


CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def png(width, height, colour_type, depth, sample, interlaced=False, extra=b"", filters=(0,)):
    """sample(x, y) gives the pixel's channel values; rows use the filter
    types in turn (only None and Sub here, which are simple to write)."""
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 1 if interlaced else 0)
    passes = adam7_passes(width, height) if interlaced else [(list(range(width)), list(range(height)))]
    raw, row_number = bytearray(), 0
    bytes_per_pixel = max(1, CHANNELS[colour_type] * depth // 8)
    for xs, ys in passes:
        for y in ys:
            row = pack_row([v for x in xs for v in sample(x, y)], depth)
            kind = filters[row_number % len(filters)]
            row_number += 1
            if kind == 1:
                row = bytes((row[i] - (row[i - bytes_per_pixel] if i >= bytes_per_pixel else 0)) & 255
                            for i in range(len(row)))
            raw += bytes([kind]) + row
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def png_seeds():
    w, h = 11, 7  # odd sizes leave every Adam7 pass short
    top = lambda depth: (1 << depth) - 1
    for depth in (1, 2, 4, 8, 16):
        grey = lambda x, y, d=depth: [(x * 3 + y * 5) % (top(d) + 1)]
        write("frame_image", f"grey{depth}.png", png(w, h, 0, depth, grey))
        write("frame_image", f"grey{depth}_interlaced.png", png(w, h, 0, depth, grey, interlaced=True))
    trns_grey = chunk(b"tRNS", struct.pack(">H", 3))
    write("frame_image", "grey4_trns.png", png(w, h, 0, 4, lambda x, y: [(x + y) % 16], extra=trns_grey))
    for depth in (8, 16):
        ga = lambda x, y, d=depth: [x * top(d) // w, y * top(d) // h]
        write("frame_image", f"grey_alpha{depth}.png", png(w, h, 4, depth, ga, filters=(0, 1)))
        rgb = lambda x, y, d=depth: [x * top(d) // w, y * top(d) // h, (x * y) % (top(d) + 1)]
        write("frame_image", f"rgb{depth}.png", png(w, h, 2, depth, rgb, filters=(1, 0)))
        rgba = lambda x, y, d=depth: [x * top(d) // w, 0, y * top(d) // h, (x * 37 + y * 11) % (top(d) + 1)]
        write("frame_image", f"rgba{depth}.png", png(w, h, 6, depth, rgba))
        write("frame_image", f"rgba{depth}_interlaced.png", png(w, h, 6, depth, rgba, interlaced=True))
    trns_rgb = chunk(b"tRNS", struct.pack(">HHH", 0, 0, 0))
    write("frame_image", "rgb16_trns.png",
          png(w, h, 2, 16, lambda x, y: [0, 0, 0] if (x + y) % 3 == 0 else [65535, 30000, 1], extra=trns_rgb))
    for depth in (1, 2, 4, 8):
        colours = min(1 << depth, 12)
        palette = chunk(b"PLTE", b"".join(bytes([i * 20, 255 - i * 20, i * 7]) for i in range(colours)))
        alpha = chunk(b"tRNS", bytes(255 - i * 21 for i in range(colours - 1)))  # shorter than PLTE
        index = lambda x, y, c=colours: [(x + 2 * y) % c]
        write("frame_image", f"palette{depth}_trns.png", png(w, h, 3, depth, index, extra=palette + alpha))
        write("frame_image", f"palette{depth}_trns_interlaced.png",
              png(w, h, 3, depth, index, interlaced=True, extra=palette + alpha))
    # The largest picture the bounds allow, one bit deep (a few kilobytes
    # that decode to 32 MB), and one pixel past each bound.
    write("frame_image", "largest_allowed.png", png(4096, 2048, 0, 1, lambda x, y: [(x >> 9) & 1]))
    write("frame_image", "too_wide.png", png(4097, 1, 0, 1, lambda x, y: [0]))
    write("frame_image", "too_many_pixels.png", png(2049, 4096, 0, 1, lambda x, y: [0]))
    # Real pictures: the frame image itself and a few small built-in ones.
    for name in ("frame/orm.pro", "face/panel.png", "icon/tray16.png", "page/switch_off.png",
                 "message/alarm.png"):
        shutil.copyfile(ASSETS / name, CORPUS / "frame_image" / name.replace("/", "_"))


if __name__ == "__main__":
    settings_seeds()
    path_seeds()
    page_text_seeds()
    png_seeds()
