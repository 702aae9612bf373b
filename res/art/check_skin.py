#!/usr/bin/python3
"""Check the skin pictures against the catalogue of ids, sizes and colour types.

Run from anywhere:  /usr/bin/python3 res/art/check_skin.py [repo-root]

Prints one line per picture (id, size, colour type) and exits with status 1
if any file is missing, unexpected, malformed or of the wrong size or type.
It also checks the launcher picture's layout: the login opening is opaque
black, the frame is opaque under every launcher button, and the corners of
the picture are transparent. Needs only the Python standard library.
"""

import os
import struct
import sys
import zlib

RGB, RGBA = 2, 6

# id: (width, height, colour type)
CATALOGUE = {153: (1306, 839, RGBA), 150: (40, 40, RGBA)}
for _ids, _size in (((132, 133, 134, 135, 136, 137, 141, 142, 143), (71, 24)), ((138, 139, 140), (71, 22)),
                    ((144, 145, 146), (25, 25)), ((147, 148, 149), (39, 39)),
                    ((156, 157, 158, 159, 160, 161, 162, 163, 164, 177, 178, 184, 185), (15, 15)),
                    ((179, 180), (22, 22))):
    for _i in _ids:
        CATALOGUE[_i] = _size + (RGBA,)
for _i in range(165, 174):
    CATALOGUE[_i] = (22, 22, RGB)

ICON = (128, 128, RGBA)

# Launcher layout: the login page's area and the buttons drawn over the frame.
OPENING = (527, 279, 625, 355)
BUTTONS = [(621, 254, 71, 24), (751, 254, 71, 24), (880, 254, 71, 24), (1010, 254, 71, 22),
           (1139, 227, 25, 25), (1167, 233, 39, 39)]


# Picture groups whose brightness must rise from the first id to the last:
# disabled (or pressed) darkest, then normal, then hover.
BRIGHTNESS_ORDER = [(132, 133, 134), (135, 136, 137), (141, 142, 143), (138, 139, 140), (144, 145, 146),
                    (147, 148, 149), (160, 159, 161), (157, 156, 158), (163, 162, 164), (166, 165, 167),
                    (169, 168, 170), (172, 171, 173), (179, 180), (177, 178), (184, 185)]


class PngError(Exception):
    pass


def read_png(path):
    """Return (width, height, bit depth, colour type, interlace, raw rows)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise PngError("not a PNG file")
    pos = 8
    ihdr = None
    idat = []
    seen_end = False
    while pos < len(data):
        if pos + 8 > len(data):
            raise PngError("truncated chunk header")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc) != 4:
            raise PngError("truncated %r chunk" % kind)
        if struct.unpack(">I", crc)[0] != zlib.crc32(kind + body) & 0xFFFFFFFF:
            raise PngError("bad CRC in %r chunk" % kind)
        if ihdr is None and kind != b"IHDR":
            raise PngError("first chunk is not IHDR")
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            seen_end = True
            break
        pos += 12 + length
    if ihdr is None or not idat or not seen_end:
        raise PngError("missing IHDR, IDAT or IEND")
    w, h, depth, ctype, _comp, _filt, interlace = ihdr
    return w, h, depth, ctype, interlace, zlib.decompress(b"".join(idat))


def unfilter(raw, w, h, bpp):
    """Undo the per-row PNG filters; returns a list of row bytearrays."""
    stride = w * bpp
    if len(raw) != h * (stride + 1):
        raise PngError("image data has %d bytes, expected %d" % (len(raw), h * (stride + 1)))
    rows = []
    prev = bytearray(stride)
    for y in range(h):
        ftype = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if ftype == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 255
        elif ftype == 2:
            for i in range(stride):
                row[i] = (row[i] + prev[i]) & 255
        elif ftype == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 255
        elif ftype == 4:
            for i in range(stride):
                a = row[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + pred) & 255
        elif ftype != 0:
            raise PngError("unknown filter type %d" % ftype)
        rows.append(row)
        prev = row
    return rows


def check_launcher(rows, problems):
    def px(x, y):
        return tuple(rows[y][x * 4:x * 4 + 4])

    ox, oy, ow, oh = OPENING
    bad = 0
    for y in range(oy, oy + oh):
        row = rows[y]
        seg = row[ox * 4:(ox + ow) * 4]
        if seg != bytes([0, 0, 0, 255]) * ow:
            bad += 1
    if bad:
        problems.append("153: %d rows of the opening are not opaque black" % bad)
    for bx, by, bw, bh in BUTTONS:
        holes = sum(1 for y in range(by, by + bh) for x in range(bx, bx + bw) if px(x, y)[3] != 255)
        if holes:
            problems.append("153: %d pixels under the button at %d,%d are not opaque" % (holes, bx, by))
    # A ring just outside the opening must be frame, not background.
    for x in range(ox - 12, ox + ow + 12):
        for y in (oy - 12, oy + oh + 12):
            if px(x, y)[3] != 255:
                problems.append("153: frame not opaque at %d,%d" % (x, y))
                return
    w, h = len(rows[0]) // 4, len(rows)
    for x, y in ((0, 0), (w - 1, 0), (w - 1, h - 1), (600, 20), (1300, 800)):
        if px(x, y)[3] != 0:
            problems.append("153: expected transparency at %d,%d" % (x, y))


def brightness(rows, bpp):
    """Mean luma over the picture, counting transparent pixels as black."""
    total = 0.0
    count = 0
    for row in rows:
        for i in range(0, len(row), bpp):
            a = row[i + 3] if bpp == 4 else 255
            total += (0.299 * row[i] + 0.587 * row[i + 1] + 0.114 * row[i + 2]) * a / 255
            count += 1
    return total / max(1, count)


def check_file(path, label, expect, problems, launcher=False):
    """Check one file; returns its mean brightness, or None if unreadable."""
    try:
        w, h, depth, ctype, interlace, raw = read_png(path)
        bpp = {RGB: 3, RGBA: 4}.get(ctype)
        if bpp is None or depth != 8 or interlace:
            rows = None
        elif launcher or w * h <= 128 * 128:
            rows = unfilter(raw, w, h, bpp)
        else:
            rows = None
            if len(raw) != h * (w * bpp + 1):
                raise PngError("image data has the wrong length")
    except (OSError, PngError, zlib.error) as e:
        problems.append("%s: %s" % (label, e))
        print("%-8s unreadable" % label)
        return None
    print("%-8s %4d x %-4d colour type %d, %d-bit%s" % (label, w, h, ctype, depth,
                                                       ", interlaced" if interlace else ""))
    ew, eh, etype = expect
    if (w, h) != (ew, eh):
        problems.append("%s: %d x %d, expected %d x %d" % (label, w, h, ew, eh))
    if ctype != etype:
        problems.append("%s: colour type %d, expected %d" % (label, ctype, etype))
    if depth != 8:
        problems.append("%s: bit depth %d, expected 8" % (label, depth))
    if interlace:
        problems.append("%s: interlaced" % label)
    if rows is not None and (w, h, ctype) == expect and launcher:
        check_launcher(rows, problems)
    return brightness(rows, bpp) if rows is not None and not launcher else None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))
    png_dir = os.path.join(root, "res", "png")
    problems = []
    luma = {}
    for pid in sorted(CATALOGUE):
        path = os.path.join(png_dir, "%d.png" % pid)
        if not os.path.exists(path):
            problems.append("%d: missing (%s)" % (pid, path))
            print("%-8s missing" % pid)
            continue
        luma[pid] = check_file(path, str(pid), CATALOGUE[pid], problems, launcher=(pid == 153))
    for group in BRIGHTNESS_ORDER:
        values = [luma.get(i) for i in group]
        if None in values:
            continue
        if any(a >= b for a, b in zip(values, values[1:])):
            problems.append("brightness of %s should rise in that order, is %s"
                            % ("/".join(map(str, group)), "/".join("%.1f" % v for v in values)))
    extra = sorted(set(os.listdir(png_dir)) - {"%d.png" % i for i in CATALOGUE}) if os.path.isdir(png_dir) else []
    for name in extra:
        problems.append("unexpected file res/png/%s" % name)
    icon = os.path.join(root, "res", "icons", "128.png")
    if os.path.exists(icon):
        check_file(icon, "icon128", ICON, problems)
    else:
        problems.append("icon 128: missing (%s)" % icon)
    for p in problems:
        print("ERROR:", p)
    print("%d pictures checked, %d problems" % (len(CATALOGUE) + 1, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
