#!/usr/bin/python3
"""Checks the committed pictures against the rules the program relies on:
sizes, opaque faces, transparent borders and pivots of the hand pictures, the
frame's transparent edge, the icon file's entries. Exits 1 on the first
broken rule; prints one line per file otherwise."""

import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")


def decode_png(data):
    """8-bit RGBA (colour type 6) PNGs only: what the generator writes."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    assert (depth, colour_type, interlace) == (8, 6, 0), "expected 8-bit RGBA, not interlaced"
    raw = zlib.decompress(idat)
    stride = width * 4
    out = bytearray()
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        prev = line
    return width, height, bytes(out)


def load(rel):
    with open(os.path.join(ASSETS, rel), "rb") as f:
        return decode_png(f.read())


def fail(message):
    print("FAIL " + message)
    sys.exit(1)


def alpha_at(pic, x, y):
    w, _, px = pic
    return px[(y * w + x) * 4 + 3]


def check_size(rel, pic, size):
    if pic[:2] != size:
        fail("%s is %dx%d, expected %dx%d" % ((rel,) + pic[:2] + size))


def check_border(rel, pic):
    w, h, _ = pic
    for x in range(w):
        for y in (0, h - 1):
            if alpha_at(pic, x, y):
                fail("%s: pixel (%d, %d) on the border is not transparent" % (rel, x, y))
    for y in range(h):
        for x in (0, w - 1):
            if alpha_at(pic, x, y):
                fail("%s: pixel (%d, %d) on the border is not transparent" % (rel, x, y))


# The drawn scales and their folders, and the button strips, whose four
# pictures are each scaled alone (make_art.py and make_page_art.py).
SCALE_FOLDERS = {1.5: "1.5x", 2: "2x"}
STRIPS = ("speaker", "play", "power", "ring", "ring_bar", "cross", "ok")


def scaled(x, s):
    """The program's rule: s * x rounded half up."""
    return int(x * s + 0.5)


def check_scaled_sets():
    """Every picture of the 1.5x and 2x sets has the size the rule gives the
    1x one, is as opaque as it, and keeps a hand's clear border; the 2x frame
    is clear at its edge and opaque under the scaled clock."""
    for kind in ("face", "hands"):
        for folder, _, names in sorted(os.walk(os.path.join(ASSETS, kind))):
            rel_folder = os.path.relpath(folder, ASSETS)
            if any(part in SCALE_FOLDERS.values() for part in rel_folder.split(os.sep)):
                continue
            for name in sorted(n for n in names if n.endswith(".png")):
                rel = os.path.join(rel_folder, name)
                base = load(rel)
                for s, sub in SCALE_FOLDERS.items():
                    srel = os.path.join(kind, sub, os.path.relpath(rel, kind))
                    pic = load(srel)
                    check_size(srel, pic, (scaled(base[0], s), scaled(base[1], s)))
                    if kind == "hands":
                        check_border(srel, pic)
                    elif name.startswith("skin") and any(pic[2][k] != 255 for k in range(3, len(pic[2]), 4)):
                        fail(srel + " has pixels that are not opaque")
    # The page's and the message's pictures come from cairo's own encoder,
    # RGB or RGBA: their sizes only.
    for kind in ("page", "message"):
        for name in sorted(os.listdir(os.path.join(ASSETS, kind))):
            if not name.endswith(".png"):
                continue
            w, h = png_size(os.path.join(kind, name))
            stem = name[:-4]
            for s, sub in SCALE_FOLDERS.items():
                srel = os.path.join(kind, sub, name)
                expected = ((scaled(w // 4, s) * 4) if stem in STRIPS else scaled(w, s), scaled(h, s))
                if png_size(srel) != expected:
                    fail("%s is %dx%d, expected %dx%d" % ((srel,) + png_size(srel) + expected))
    print("ok the 1.5x and 2x sets: every picture at its scaled size, hands' borders clear")

    check_frame("frame/orm2x.pro", 2)


def check_frame(rel, s):
    """The frame image drawn for scale s: its size, a clear edge, and opaque
    under the clock, which lies at (22, 19) at 1x."""
    pic = load(rel)
    w, h = scaled(334, s), scaled(494, s)
    check_size(rel, pic, (w, h))
    check_border(rel, pic)
    left, top = scaled(22, s), scaled(19, s)
    for x, y in ((143, 224), (10, 224), (143, 5)):
        if alpha_at(pic, left + x * s, top + y * s) < 240:
            fail("%s is not opaque under the clock at (%d, %d)" % (rel, left + x * s, top + y * s))
    print("ok %s %dx%d, edge clear, opaque under the clock, %d bytes"
          % (rel, w, h, os.path.getsize(os.path.join(ASSETS, rel))))


def png_size(rel):
    with open(os.path.join(ASSETS, rel), "rb") as f:
        return struct.unpack(">II", f.read(24)[16:24])


def main():
    w, h, px = pic = load("face/black.png")
    check_size("face/black.png", pic, (286, 449))
    if px != bytes((0, 0, 0, 255)) * (w * h):
        fail("face/black.png is not all opaque black")
    print("ok face/black.png 286x449 opaque black")

    w, h, px = pic = load("face/panel.png")
    check_size("face/panel.png", pic, (200, 100))
    if px != bytes((255, 255, 255, 0)) * (w * h):
        fail("face/panel.png is not all white with alpha 0")
    print("ok face/panel.png 200x100 white, alpha 0")

    for i in range(10):
        rel = "face/skin%d.png" % i
        w, h, px = pic = load(rel)
        check_size(rel, pic, (286, 449))
        if any(px[k] != 255 for k in range(3, len(px), 4)):
            fail(rel + " has pixels that are not opaque")
        keyed = sum(1 for k in range(0, len(px), 4) if px[k:k + 3] == b"\xff\x00\xff")
        # The key colour belongs outside the case only: never near the centre.
        cx, cy = 142, 224
        if px[(cy * w + cx) * 4:(cy * w + cx) * 4 + 3] == b"\xff\x00\xff":
            fail(rel + " is keyed at the centre")
        print("ok %s 286x449 opaque, %d key-colour pixels outside the case" % (rel, keyed))

    hands = {
        "light": {"hour": ((22, 110), (11, 110)), "minute": ((16, 146), (8, 146)),
                  "second": ((10, 200), (5, 136))},
        "dark": {"hour": ((20, 125), (10, 96)), "minute": ((30, 160), (15, 132)),
                 "second": ((20, 160), (10, 136))},
    }
    for folder, kinds in hands.items():
        for kind, (size, pivot) in kinds.items():
            for name in (kind + "_shadow", kind):
                rel = "hands/%s/%s.png" % (folder, name)
                pic = load(rel)
                check_size(rel, pic, size)
                check_border(rel, pic)
                # The hand must reach above the pivot and be centred on it.
                w, h, px = pic
                cover = [y for y in range(h) if alpha_at(pic, w // 2, y) or alpha_at(pic, w // 2 - 1, y)]
                if not cover or min(cover) >= pivot[1] - 40:
                    fail(rel + " does not reach up from its pivot")
                left = sum(alpha_at(pic, x, y) for y in range(h) for x in range(w // 2))
                right = sum(alpha_at(pic, x, y) for y in range(h) for x in range(w - w // 2, w))
                if abs(left - right) > 0.02 * max(left, right):
                    fail("%s is not symmetric about its pivot column (%d vs %d)" % (rel, left, right))
                print("ok %s %dx%d, border clear, tip %d px above the pivot, %d rows below it covered"
                      % (rel, w, h, pivot[1] - min(cover), max(0, max(cover) + 1 - pivot[1])))
        rel = "hands/%s/cap.png" % folder
        pic = load(rel)
        check_size(rel, pic, (32, 32))
        check_border(rel, pic)
        print("ok %s 32x32, border clear" % rel)

    check_frame("frame/orm.pro", 1)

    check_scaled_sets()

    rel = "icon/tray16.png"
    pic = load(rel)
    check_size(rel, pic, (16, 16))
    print("ok %s 16x16" % rel)

    with open(os.path.join(ASSETS, "icon", "orlimo.ico"), "rb") as f:
        ico = f.read()
    reserved, kind, count = struct.unpack("<HHH", ico[:6])
    if (reserved, kind) != (0, 1):
        fail("orlimo.ico has a bad header")
    sizes = []
    for i in range(count):
        wb, hb, _, _, planes, bits, length, offset = struct.unpack("<BBBBHHII", ico[6 + 16 * i:22 + 16 * i])
        size = wb or 256
        blob = ico[offset:offset + length]
        if len(blob) != length or bits != 32 or planes != 1:
            fail("orlimo.ico entry %d is malformed" % i)
        if blob[:8] == b"\x89PNG\r\n\x1a\n":
            if decode_png(blob)[:2] != (size, size):
                fail("orlimo.ico PNG entry %d has the wrong size" % i)
        else:
            bi = struct.unpack("<IiiHH", blob[:16])
            if bi != (40, size, 2 * size, 1, 32):
                fail("orlimo.ico DIB entry %d has a bad header %r" % (i, bi))
        sizes.append(size)
    if sizes != [16, 20, 24, 32, 40, 48, 64, 256]:
        fail("orlimo.ico holds sizes %r" % sizes)
    print("ok icon/orlimo.ico sizes %r" % sizes)


if __name__ == "__main__":
    main()
