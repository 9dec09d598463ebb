"""Writing PNG files chunk by chunk, for the fuzz seeds and the hostile-file set."""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, data, length=None):
    """One chunk with a correct checksum; `length` may lie about the data's size."""
    kind = kind.encode() if isinstance(kind, str) else kind
    declared = len(data) if length is None else length
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", declared) + kind + data + struct.pack(">I", crc)


def ihdr(width, height, depth=8, colour=2, interlace=0):
    return chunk("IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace))


def iend():
    return chunk("IEND", b"")


def idats(compressed, pieces=1):
    """The compressed rows cut into `pieces` IDAT chunks."""
    step = max(1, -(-len(compressed) // pieces))
    return b"".join(chunk("IDAT", compressed[i:i + step]) for i in range(0, len(compressed), step))


def raw_rows(rows):
    """Filter type 0 before each row of bytes."""
    return b"".join(b"\x00" + bytes(row) for row in rows)
