#!/usr/bin/env python3
"""Wraps PNG pictures into one .ico file, each picture an entry of its own size (PNG entries, as Windows reads them)."""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main(out_path, png_paths):
    pictures = [open(path, "rb").read() for path in png_paths]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, bodies = b"", b""
    for data in pictures:
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise SystemExit("an icon is at most 256 pixels wide and high")
        # 256 is written as 0; 32 bits per pixel.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset + len(bodies))
        bodies += data
    with open(out_path, "wb") as out:
        out.write(header + entries + bodies)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
