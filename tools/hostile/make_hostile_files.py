#!/usr/bin/env python3
"""Writes the damaged and hostile pictures the loader must survive into a folder.

    make_hostile_files.py OUT_DIR
    make_hostile_files.py --flood gama|unknown PICTURE...

The second form rewrites each picture in place, with as many chunks before its image data as
the 4 MiB a picture may have leave room for: copies of one gAMA chunk, or empty chunks of a
kind no decoder knows.

text_2g.png   141 bytes: a tEXt chunk declaring 2^31-1 bytes, and the file ends there
checker.png   4096 x 4096, alpha in a checkerboard of single pixels (about 100 KB)
checker_screen.png  the same at 1024 x 768, the largest a picture may be
bomb.png      60 x 60 whose image data inflates to 1 GiB (about 1 MB)
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from png_chunks import SIGNATURE, chunk, idats, iend, ihdr  # noqa: E402


def text_2g():
    head = SIGNATURE + ihdr(16, 16)
    body = chunk("tEXt", b"Comment\x00" + b"x" * 92, length=0x7FFFFFFF)
    return head + body[:141 - len(head)]


def checker(width, height):
    even = bytes([0, 0, 0, 255, 255, 255, 255, 0] * (width // 2))
    odd = bytes([255, 255, 255, 0, 0, 0, 0, 255] * (width // 2))
    z = zlib.compressobj(9)
    data = b""
    for y in range(height):
        data += z.compress(b"\x00" + (even if y % 2 == 0 else odd))
    data += z.flush()
    return SIGNATURE + ihdr(width, height, 8, 6) + idats(data, 4) + iend()


def bomb():
    # The 60 rows come first and are sound; what follows them is excess image data.
    z = zlib.compressobj(9)
    block = bytes(1 << 20)
    data = b"".join(z.compress(block) for _ in range(1024)) + z.flush()
    return SIGNATURE + ihdr(60, 60) + idats(data, 16) + iend()


MAX_PICTURE_BYTES = 4 << 20
FLOOD_CHUNKS = {"gama": chunk("gAMA", struct.pack(">I", 45455)), "unknown": chunk("flOd", b"")}


def flood(png, one):
    at = png.index(b"IDAT") - 4
    count = (MAX_PICTURE_BYTES - len(png)) // len(one)
    return png[:at] + one * count + png[at:]


def main():
    if sys.argv[1] == "--flood":
        one = FLOOD_CHUNKS[sys.argv[2]]
        for path in sys.argv[3:]:
            with open(path, "rb") as f:
                png = f.read()
            with open(path, "wb") as f:
                f.write(flood(png, one))
        return
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, make in [("text_2g.png", text_2g), ("checker.png", lambda: checker(4096, 4096)),
                       ("checker_screen.png", lambda: checker(1024, 768)), ("bomb.png", bomb)]:
        with open(os.path.join(out, name), "wb") as f:
            f.write(make())


if __name__ == "__main__":
    main()
