#!/usr/bin/env python3
"""Writes the picture fuzzer's seeds into fuzz/corpus/picture: one small picture for each kind
of chunk libpng handles for us (text, compressed text, profiles, palettes, transparency, gamma,
split image data, interlacing, 16-bit channels).

    make_picture_seeds.py [OUT_DIR]
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from png_chunks import SIGNATURE, chunk, idats, iend, ihdr, raw_rows  # noqa: E402

W = H = 8


def rgb_rows(width=W, height=H):
    return [[(x * 32) & 255 if c == 0 else (y * 32) & 255 if c == 1 else 90
             for x in range(width) for c in range(3)] for y in range(height)]


def picture(*extra, colour=2, depth=8, rows=None, pieces=1, interlace=0, after=()):
    rows = rgb_rows() if rows is None else rows
    data = zlib.compress(raw_rows(rows) if interlace == 0 else rows, 9)
    return (SIGNATURE + ihdr(W, H, depth, colour, interlace) + b"".join(extra) +
            idats(data, pieces) + b"".join(after) + iend())


def icc_profile():
    size = 132 + 12 + 12  # the header, one tag and its data
    header = struct.pack(">I4sI4s4s4s12s4s4sI4s4s8sI12s4s16s28s", size, b"none", 0x02100000,
                         b"mntr", b"RGB ", b"XYZ ", bytes(12), b"acsp", b"APPL", 0, b"none",
                         b"none", bytes(8), 0, struct.pack(">iii", 0xF6D6, 0x10000, 0xD32D),
                         b"none", bytes(16), bytes(28))
    tag = struct.pack(">I4sII", 1, b"wtpt", 144, 12)
    return header + tag + struct.pack(">iii", 0xF6D6, 0x10000, 0xD32D)


def adam7(width, height, pixel):
    """Interlaced filtered rows: seven passes, each row led by filter type 0."""
    out = b""
    for x0, y0, dx, dy in [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4),
                           (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]:
        for y in range(y0, height, dy):
            row = b"".join(pixel(x, y) for x in range(x0, width, dx))
            if row:
                out += b"\x00" + row
    return out


def seeds():
    palette = chunk("PLTE", bytes([0, 0, 0, 200, 30, 30, 30, 200, 30, 250, 250, 250]))
    palette_rows = [[((x + y) % 4) * 0x55 for x in range(W // 4)] for y in range(H)]
    rgba16 = [[v for x in range(W) for v in (x * 8000, y * 8000, 1234, 65535 if x % 2 else 0)]
              for y in range(H)]
    rows16 = [b"".join(struct.pack(">H", v) for v in row) for row in rgba16]
    return {
        "text.png": picture(chunk("tEXt", b"Title\x00a title")),
        "ztxt.png": picture(chunk("zTXt", b"Comment\x00\x00" + zlib.compress(b"a comment " * 20))),
        "itxt.png": picture(chunk("iTXt", b"Author\x00\x01\x00en\x00Author\x00" +
                                  zlib.compress(b"someone"))),
        # Stored, not packed: libpng wants more than 81 bytes in the chunk.
        "iccp.png": picture(chunk("iCCP", b"profile\x00\x00" + zlib.compress(icc_profile(), 0))),
        "splt.png": picture(chunk("sPLT", b"ramp\x00\x08" +
                                  b"".join(bytes([i, i, i, 255, 0, i]) for i in range(0, 256, 32)))),
        "trns.png": picture(chunk("tRNS", struct.pack(">HHH", 0, 32, 90))),
        "plte.png": picture(palette, colour=3, depth=2, rows=palette_rows),
        "plte_trns.png": picture(palette, chunk("tRNS", bytes([0, 255, 128])), colour=3, depth=2,
                                 rows=palette_rows),
        "gama.png": picture(chunk("gAMA", struct.pack(">I", 100000)),
                            chunk("cHRM", struct.pack(">8I", 31270, 32900, 64000, 33000, 30000,
                                                      60000, 15000, 6000))),
        "srgb_sbit_bkgd.png": picture(chunk("sRGB", b"\x00"), chunk("sBIT", b"\x05\x06\x05"),
                                      chunk("bKGD", struct.pack(">HHH", 1, 2, 3))),
        "idats.png": picture(pieces=5),
        "interlaced.png": picture(colour=6, interlace=1,
                                  rows=adam7(W, H, lambda x, y: bytes([x * 30, y * 30, 60,
                                                                       255 * ((x + y) % 2)]))),
        "rgba16.png": picture(colour=6, depth=16, rows=rows16),
        "text_after.png": picture(after=[chunk("tEXt", b"Comment\x00after the rows"),
                                         chunk("zTXt", b"Comment\x00\x00" + zlib.compress(b"x"))]),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "corpus", "picture")
    os.makedirs(out, exist_ok=True)
    for name, data in seeds().items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
