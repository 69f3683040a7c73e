#!/usr/bin/python3
"""Writes the portable zip: the given files in one folder, every entry dated
the same fixed moment and carrying no extra fields (no access or change
times, no owner), so the zip's bytes follow from the files' bytes alone.

Usage: make_zip.py ZIP FOLDER FILE...
"""

import os
import sys
import zipfile

MOMENT = (2026, 1, 1, 0, 0, 0)


def main(zip_path, folder, *files):
    staged = zip_path + ".part"
    with zipfile.ZipFile(staged, "w") as archive:
        for path in files:
            entry = zipfile.ZipInfo(f"{folder}/{os.path.basename(path)}", MOMENT)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            with open(path, "rb") as f:
                archive.writestr(entry, f.read(), compresslevel=9)
    os.replace(staged, zip_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
