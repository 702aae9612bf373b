#!/usr/bin/python3
"""Draw the client's skin pictures.

Run from the repository root:  /usr/bin/python3 res/art/make_skin.py

Writes res/png/<id>.png and res/icons/128.png. The output depends only on
this script, pycairo and the installed fonts (see README.md): it uses no
clock and no randomness, so repeated runs give identical files.
"""

import math
import os
import struct
import sys
import zlib

import cairo

import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PNG_DIR = os.path.join(ROOT, "res", "png")
ICON_DIR = os.path.join(ROOT, "res", "icons")

CJK_SERIF = "Noto Serif CJK SC"
CJK_SANS = "Noto Sans CJK SC"
LATIN_SERIF = "P052"          # URW's Palatino-like face, ships with fonts-urw-base35
LATIN_SANS = "DejaVu Sans"


# ---------------------------------------------------------------------------
# PNG output. Cairo's own writer drops the alpha channel of pictures that
# happen to be opaque, so the colour type would not be under our control;
# this small writer always emits what it is asked for.

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _rows_rgba(surface):
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    little = sys.byteorder == "little"
    ib, ig, ir, ia = (0, 1, 2, 3) if little else (3, 2, 1, 0)
    for y in range(h):
        row = data[y * stride:y * stride + w * 4]
        out = bytearray(w * 4)
        out[0::4] = row[ir::4]
        out[1::4] = row[ig::4]
        out[2::4] = row[ib::4]
        alpha = row[ia::4]
        out[3::4] = alpha
        # Cairo stores premultiplied colour; PNG wants it straight.
        for x, a in enumerate(alpha):
            if a == 255:
                continue
            i = x * 4
            if a == 0:
                out[i] = out[i + 1] = out[i + 2] = 0
            else:
                half = a // 2
                out[i] = min(255, (out[i] * 255 + half) // a)
                out[i + 1] = min(255, (out[i + 1] * 255 + half) // a)
                out[i + 2] = min(255, (out[i + 2] * 255 + half) // a)
        yield bytes(out)


def _rows_rgb(surface):
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    little = sys.byteorder == "little"
    ib, ig, ir = (0, 1, 2) if little else (3, 2, 1)
    for y in range(h):
        row = data[y * stride:y * stride + w * 4]
        out = bytearray(w * 3)
        out[0::3] = row[ir::4]
        out[1::3] = row[ig::4]
        out[2::3] = row[ib::4]
        yield bytes(out)


def write_png(path, surface, alpha=True):
    """Write an 8-bit, non-interlaced PNG: RGBA (type 6) or RGB (type 2)."""
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    rows = _rows_rgba(surface) if alpha else _rows_rgb(surface)
    raw = b"".join(b"\x00" + r for r in rows)
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr)
           + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------------------
# Drawing helpers

def surface(w, h, alpha=True):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32 if alpha else cairo.FORMAT_RGB24, w, h)
    return s, cairo.Context(s)


def scale_rgb(c, k):
    return tuple(max(0.0, min(1.0, v * k)) for v in c)


def rounded_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def gradient(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for off, col in stops:
        if len(col) == 3:
            g.add_color_stop_rgb(off, *col)
        else:
            g.add_color_stop_rgba(off, *col)
    return g


def radial(cx, cy, r0, r1, stops, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    for off, col in stops:
        if len(col) == 3:
            g.add_color_stop_rgb(off, *col)
        else:
            g.add_color_stop_rgba(off, *col)
    return g


GOLD_DEEP = (0.36, 0.22, 0.07)
GOLD_DARK = (0.56, 0.38, 0.13)
GOLD = (0.86, 0.66, 0.30)
GOLD_LIGHT = (1.00, 0.89, 0.58)
GOLD_PALE = (1.00, 0.97, 0.82)


def gold(y0, y1, k=1.0, x0=0.0, x1=None):
    """A metallic gold ramp from y0 to y1 (or along x0..x1 / y0..y1 diagonal)."""
    if x1 is None:
        x1 = x0
    return gradient(x0, y0, x1, y1, [
        (0.00, scale_rgb(GOLD_LIGHT, k)),
        (0.30, scale_rgb(GOLD, k)),
        (0.48, scale_rgb(GOLD_PALE, k)),
        (0.56, scale_rgb(GOLD_LIGHT, k)),
        (0.80, scale_rgb(GOLD_DARK, k)),
        (1.00, scale_rgb(GOLD, k)),
    ])


def check_fonts():
    """Fail early if fontconfig would substitute another face for ours."""
    for family, style in ((CJK_SERIF, "Bold"), (CJK_SANS, "Bold"), (LATIN_SERIF, "Bold"), (LATIN_SANS, "Bold")):
        try:
            got = subprocess.run(["fc-match", "-f", "%{family}", family + ":" + style],
                                 capture_output=True, text=True, check=True).stdout
        except (OSError, subprocess.CalledProcessError):
            return  # no fc-match to ask; trust the installation
        if family not in got.split(","):
            sys.exit("make_skin: font %r is not installed (fontconfig offers %r)" % (family, got))


def text_path(ctx, text, family, size, bold=True, spacing=0.0, italic=False):
    """Add the outline of text to the path, its ink box starting at 0,0.

    Returns (width, height) of the ink, measured in the caller's units.
    """
    ctx.save()
    ctx.select_font_face(family, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    opts = cairo.FontOptions()
    opts.set_hint_style(cairo.HINT_STYLE_NONE)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(opts)
    ctx.new_path()
    x = 0.0
    for ch in text:
        ctx.move_to(x, size)
        ctx.text_path(ch)
        x += ctx.text_extents(ch).x_advance + spacing
    x0, y0, x1, y1 = ctx.path_extents()
    path = ctx.copy_path()
    ctx.new_path()
    ctx.translate(-x0, -y0)
    ctx.append_path(path)
    ctx.restore()
    return x1 - x0, y1 - y0


def centred_text_path(ctx, text, family, size, cx, cy, **kw):
    """Add text to the path with its ink box centred on cx,cy."""
    w, h = text_path(ctx, text, family, size, **kw)
    ctx.new_path()
    ctx.save()
    ctx.translate(cx - w / 2, cy - h / 2)
    text_path(ctx, text, family, size, **kw)
    ctx.restore()
    return w, h


def catmull(points, steps=12):
    """Sample a Catmull-Rom spline through points."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                       + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(len(p1))))
    out.append(tuple(points[-1]))
    return out


def tube(points, steps=12):
    """Outline of a tapered tube. points: (x, y, half_width). Returns (left, right, centre)."""
    c = catmull(points, steps)
    left, right = [], []
    for i, p in enumerate(c):
        a = c[max(0, i - 1)]
        b = c[min(len(c) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / n, dx / n
        left.append((p[0] + nx * p[2], p[1] + ny * p[2]))
        right.append((p[0] - nx * p[2], p[1] - ny * p[2]))
    return left, right, c


def poly(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth_poly(ctx, pts, close=True, steps=8):
    """A closed smooth curve through pts."""
    if close:
        ring = pts[-1:] + pts + pts[:2]
        c = catmull(ring, steps)
        c = c[steps:len(c) - steps]
    else:
        c = catmull(pts, steps)
    poly(ctx, c, close)


def curve(ctx, *segs):
    """Path from Bezier segments: first item is the start point, then 3-tuples of points."""
    ctx.move_to(*segs[0])
    for seg in segs[1:]:
        if len(seg) == 2 and isinstance(seg[0], (int, float)):
            ctx.line_to(*seg)
        else:
            ctx.curve_to(*seg[0], *seg[1], *seg[2])


# ---------------------------------------------------------------------------
# Launcher buttons. Three looks per button: "dim" (disabled and pressed),
# "normal" and "hover"; dim is the darkest, hover the brightest.

LOOK = {"dim": 0.55, "normal": 1.0, "hover": 1.28}


def text_button(text, w, h, look):
    s, ctx = surface(w, h)
    k = LOOK[look]
    rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 3.5)
    top, bottom = (0.19, 0.13, 0.09), (0.07, 0.05, 0.04)
    if look == "hover":
        top, bottom = (0.36, 0.23, 0.12), (0.15, 0.09, 0.05)
    elif look == "dim":
        top, bottom = (0.07, 0.05, 0.04), (0.03, 0.02, 0.02)
    ctx.set_source(gradient(0, 0, 0, h, [(0, top), (1, bottom)]))
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    ctx.set_source(gradient(0, 0, 0, h, [(0, scale_rgb(GOLD_LIGHT, k * 0.85)),
                                         (0.5, scale_rgb(GOLD_DARK, k)),
                                         (1, scale_rgb(GOLD, k * 0.8))]))
    ctx.stroke()
    # Inner bevel: a faint light line under the top edge.
    ctx.move_to(3.5, 1.5 + 0.5)
    ctx.line_to(w - 3.5, 1.5 + 0.5)
    ctx.set_source_rgba(1, 0.9, 0.6, 0.10 * k)
    ctx.stroke()
    if look == "hover":
        ctx.save()
        rounded_rect(ctx, 1, 1, w - 2, h - 2, 3)
        ctx.clip()
        ctx.set_source(radial(w / 2, h / 2, 0, w / 2, [(0, (1, 0.75, 0.35, 0.28)), (1, (1, 0.75, 0.35, 0))]))
        ctx.paint()
        ctx.restore()
    # Lettering, with a dark drop shadow to lift it off the plate.
    cy = h / 2
    ctx.save()
    ctx.translate(0.8, 0.9)
    centred_text_path(ctx, text, CJK_SANS, 12.5, w / 2, cy, bold=True, spacing=0.6)
    ctx.set_source_rgba(0, 0, 0, 0.85)
    ctx.fill()
    ctx.restore()
    centred_text_path(ctx, text, CJK_SANS, 12.5, w / 2, cy, bold=True, spacing=0.6)
    ctx.set_source(gradient(0, cy - 6, 0, cy + 6, [
        (0, scale_rgb(GOLD_PALE, k)), (0.45, scale_rgb(GOLD_LIGHT, k)),
        (0.55, scale_rgb(GOLD, k)), (1, scale_rgb(GOLD_DARK, k * 1.1))]))
    ctx.fill()
    return s


def minimise_disc(look):
    s, ctx = surface(25, 25)
    k = LOOK[look]
    c = 12.5
    ctx.arc(c, c, 11.6, 0, 2 * math.pi)
    ctx.set_source_rgba(0.02, 0.06, 0.02, 0.9)
    ctx.fill()
    ctx.arc(c, c, 10.6, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0.5, 11, [
        (0, scale_rgb((0.55, 0.92, 0.40), k)),
        (0.6, scale_rgb((0.22, 0.62, 0.16), k)),
        (1, scale_rgb((0.07, 0.30, 0.06), k))], fx=c - 3, fy=c - 4))
    ctx.fill()
    # Glossy cap.
    ctx.save()
    ctx.translate(c, c - 4.2)
    ctx.scale(7.0, 4.4)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(gradient(0, c - 9, 0, c - 1, [(0, (1, 1, 1, 0.45 * min(k, 1.1))), (1, (1, 1, 1, 0))]))
    ctx.fill()
    # The bar.
    rounded_rect(ctx, 6.5, 11.0, 12, 3.6, 1.4)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.save()
    ctx.translate(0, 0.8)
    rounded_rect(ctx, 6.5, 11.0, 12, 3.6, 1.4)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 6.5, 11.0, 12, 3.6, 1.4)
    ctx.set_source_rgb(*scale_rgb((0.05, 0.13, 0.04), 1.0))
    ctx.fill()
    return s


def close_ring(look):
    s, ctx = surface(39, 39)
    k = LOOK[look]
    c = 19.5
    # Dark backing disc so the cross reads on any ground.
    ctx.arc(c, c, 18.6, 0, 2 * math.pi)
    ctx.set_source_rgba(0.06, 0.03, 0.01, 0.92)
    ctx.fill()
    ring_out, ring_in = 17.6, 12.6
    ctx.arc(c, c, ring_out, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc_negative(c, c, ring_in, 2 * math.pi, 0)
    ctx.set_source(radial(c, c, ring_in, ring_out, [
        (0, scale_rgb((0.62, 0.24, 0.03), k)),
        (0.45, scale_rgb((1.0, 0.62, 0.16), k)),
        (0.7, scale_rgb((1.0, 0.78, 0.36), k)),
        (1, scale_rgb((0.55, 0.20, 0.02), k))]))
    ctx.fill()
    # Light from the top on the ring.
    ctx.arc(c, c, ring_out - 0.5, math.pi * 1.1, math.pi * 1.9)
    ctx.set_line_width(1.2)
    ctx.set_source_rgba(1, 0.95, 0.75, 0.55 * min(k, 1.1))
    ctx.stroke()
    ctx.arc(c, c, ring_in - 0.6, 0, 2 * math.pi)
    ctx.set_source(radial(c, c, 0, ring_in, [
        (0, scale_rgb((0.22, 0.10, 0.03), k)), (1, scale_rgb((0.09, 0.04, 0.01), k))]))
    ctx.fill()
    # The cross.
    d = 5.4
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for width, col in ((4.6, (0.10, 0.04, 0.0)), (3.0, scale_rgb((1.0, 0.70, 0.28), k))):
        ctx.move_to(c - d, c - d)
        ctx.line_to(c + d, c + d)
        ctx.move_to(c + d, c - d)
        ctx.line_to(c - d, c + d)
        ctx.set_line_width(width)
        ctx.set_source_rgb(*col)
        ctx.stroke()
    return s


LAUNCHER_BUTTONS = [
    # (normal, dim, hover, kind, argument, width, height)
    (133, 132, 134, "text", "官方网站", 71, 24),
    (136, 135, 137, "text", "充值中心", 71, 24),
    (142, 141, 143, "text", "客服中心", 71, 24),
    (139, 138, 140, "text", "游戏论坛", 71, 22),
    (145, 144, 146, "min", None, 25, 25),
    (148, 147, 149, "close", None, 39, 39),
]

# Where the launcher puts each button (left, top), same order as above.
LAUNCHER_BUTTON_POS = [(621, 254), (751, 254), (880, 254), (1010, 254), (1139, 227), (1167, 233)]


def launcher_button(kind, arg, w, h, look):
    if kind == "text":
        return text_button(arg, w, h, look)
    if kind == "min":
        return minimise_disc(look)
    return close_ring(look)


# ---------------------------------------------------------------------------
# Game window strip: 15 x 15 gold glyphs.

def glyph_colour(look):
    if look == "hover":
        return gradient(0, 1, 0, 14, [(0, (1.0, 0.97, 0.78)), (1, (1.0, 0.82, 0.42))])
    if look == "dim":
        return gradient(0, 1, 0, 14, [(0, (0.45, 0.40, 0.31)), (1, (0.34, 0.30, 0.23))])
    return gradient(0, 1, 0, 14, [(0, (0.98, 0.84, 0.50)), (1, (0.80, 0.58, 0.22))])


def glyph_refresh(ctx):
    c = 7.5
    r = 5.0
    a0, a1 = math.radians(-50), math.radians(245)
    ctx.arc(c, c, r, a0, a1)
    ctx.set_line_width(1.9)
    ctx.stroke()
    # Arrowhead at the start of the arc, pointing along it (clockwise).
    ex, ey = c + r * math.cos(a0), c + r * math.sin(a0)
    tx, ty = -math.sin(a0), math.cos(a0)          # tangent in the arc's direction
    nx, ny = math.cos(a0), math.sin(a0)
    ctx.move_to(ex - tx * 4.0 + nx * 0.2, ey - ty * 4.0 + ny * 0.2)
    ctx.line_to(ex + nx * 3.3 + tx * 0.8, ey + ny * 3.3 + ty * 0.8)
    ctx.line_to(ex - nx * 3.3 + tx * 0.8, ey - ny * 3.3 + ty * 0.8)
    ctx.close_path()
    ctx.fill()


def glyph_circled_r(ctx):
    ctx.arc(7.5, 7.5, 6.5, 0, 2 * math.pi)
    ctx.set_line_width(1.3)
    ctx.stroke()
    centred_text_path(ctx, "R", LATIN_SANS, 9.0, 7.6, 7.5, bold=True)
    ctx.fill()


def glyph_house(ctx):
    # Roof.
    poly(ctx, [(7.5, 1.2), (14.4, 7.6), (12.6, 7.6), (7.5, 3.0), (2.4, 7.6), (0.6, 7.6)])
    ctx.fill()
    # Chimney.
    ctx.rectangle(10.6, 2.0, 1.8, 3.0)
    ctx.fill()
    # Walls with a door.
    ctx.move_to(3.2, 7.2)
    ctx.line_to(7.5, 3.6)
    ctx.line_to(11.8, 7.2)
    ctx.line_to(11.8, 13.8)
    ctx.line_to(8.9, 13.8)
    ctx.line_to(8.9, 9.8)
    ctx.line_to(6.1, 9.8)
    ctx.line_to(6.1, 13.8)
    ctx.line_to(3.2, 13.8)
    ctx.close_path()
    ctx.fill()


def glyph_bust(ctx):
    ctx.arc(7.5, 4.6, 3.2, 0, 2 * math.pi)
    ctx.fill()
    ctx.move_to(1.3, 14.2)
    ctx.curve_to(1.3, 9.4, 4.0, 8.4, 7.5, 8.4)
    ctx.curve_to(11.0, 8.4, 13.7, 9.4, 13.7, 14.2)
    ctx.close_path()
    ctx.fill()


def glyph_broom(ctx):
    # Handle, top right to the binding.
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(13.6, 1.2)
    ctx.line_to(7.6, 7.2)
    ctx.set_line_width(1.6)
    ctx.stroke()
    # Binding.
    ctx.save()
    ctx.translate(7.0, 7.8)
    ctx.rotate(math.radians(45))
    ctx.rectangle(-2.6, -1.0, 5.2, 2.0)
    ctx.restore()
    ctx.fill()
    # Bristles fanning out to the lower left.
    ctx.move_to(4.9, 7.7)
    ctx.curve_to(3.5, 9.0, 1.6, 10.2, 0.8, 10.6)
    ctx.line_to(1.4, 12.0)
    ctx.line_to(1.0, 13.6)
    ctx.line_to(2.8, 13.4)
    ctx.line_to(4.4, 14.2)
    ctx.curve_to(4.8, 13.4, 6.0, 11.5, 7.3, 10.1)
    ctx.close_path()
    ctx.fill()


def small_glyph(draw, look):
    s, ctx = surface(15, 15)
    ctx.set_source(glyph_colour(look))
    draw(ctx)
    return s


# ---------------------------------------------------------------------------
# Game window strip: 22 x 22 window buttons, opaque.

def window_button(kind, look):
    s, ctx = surface(22, 22, alpha=False)
    if look == "hover":
        bg0, bg1, edge, ink = (0.34, 0.34, 0.36), (0.26, 0.26, 0.28), (0.50, 0.50, 0.52), (1, 1, 1)
        if kind == "close":
            bg0, bg1, edge = (0.86, 0.24, 0.16), (0.66, 0.12, 0.08), (0.95, 0.45, 0.36)
    elif look == "dim":
        bg0, bg1, edge, ink = (0.10, 0.10, 0.10), (0.08, 0.08, 0.08), (0.16, 0.16, 0.16), (0.38, 0.38, 0.38)
    else:
        bg0, bg1, edge, ink = (0.20, 0.20, 0.21), (0.13, 0.13, 0.14), (0.29, 0.29, 0.30), (0.95, 0.95, 0.95)
    ctx.set_source_rgb(0, 0, 0)
    ctx.paint()
    ctx.rectangle(0, 0, 22, 22)
    ctx.set_source(gradient(0, 0, 0, 22, [(0, bg0), (1, bg1)]))
    ctx.fill()
    ctx.rectangle(0.5, 0.5, 21, 21)
    ctx.set_line_width(1)
    ctx.set_source_rgb(*edge)
    ctx.stroke()
    ctx.set_source_rgb(*ink)
    if kind == "min":
        ctx.rectangle(6, 14, 10, 2)
        ctx.fill()
    elif kind == "max":
        # Back window, partly hidden by the front one.
        ctx.set_line_width(1)
        ctx.move_to(8.5, 7)
        ctx.line_to(8.5, 5.5)
        ctx.line_to(16.5, 5.5)
        ctx.line_to(16.5, 12.5)
        ctx.line_to(14, 12.5)
        ctx.stroke()
        ctx.rectangle(8, 5, 9, 2)
        ctx.fill()
        # Front window.
        ctx.rectangle(5.5, 9.5, 8, 7)
        ctx.stroke()
        ctx.rectangle(5, 9, 9, 2)
        ctx.fill()
    else:
        ctx.set_line_width(1.8)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.move_to(7, 7)
        ctx.line_to(15, 15)
        ctx.move_to(15, 7)
        ctx.line_to(7, 15)
        ctx.stroke()
    return s


def hide_arrow(look):
    s, ctx = surface(22, 22)
    if look == "hover":
        col = gradient(0, 3, 0, 19, [(0, (1.0, 0.93, 0.45)), (1, (1.0, 0.74, 0.10))])
    else:
        col = gradient(0, 3, 0, 19, [(0, (0.72, 0.72, 0.72)), (1, (0.52, 0.52, 0.52))])
    ctx.set_source(col)
    poly(ctx, [(9.3, 3.5), (12.7, 3.5), (12.7, 9.5), (16.3, 9.5), (11, 14.8), (5.7, 9.5), (9.3, 9.5)])
    ctx.fill()
    ctx.rectangle(4.5, 16.5, 13, 2.2)
    ctx.fill()
    return s


# ---------------------------------------------------------------------------
# Title lettering: 奥维尔 over ORVEL, in bevelled gold.

TITLE_CJK = "奥维尔"
TITLE_LATIN = "ORVEL"


def gold_text(ctx, make_path, y0, y1, scale, k=1.0, outline=True):
    """Fill the path made by make_path() in bevelled gold with a dark outline."""
    if outline:
        make_path()
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgba(0.07, 0.03, 0.01, 0.95)
        ctx.set_line_width(7.0 * scale)
        ctx.stroke()
        make_path()
        ctx.set_source(gold(y0, y1, 0.62 * k))
        ctx.set_line_width(3.4 * scale)
        ctx.stroke()
    make_path()
    ctx.set_source(gold(y0, y1, k))
    ctx.fill()
    # Bevel: a darker edge along the lower right and a bright one top left.
    ctx.save()
    make_path()
    ctx.clip()
    for dx, dy, col in ((1.2, 1.6, (0.25, 0.12, 0.02, 0.55)), (-0.9, -1.1, (1, 1, 0.9, 0.55))):
        ctx.save()
        ctx.translate(dx * scale, dy * scale)
        make_path()
        ctx.restore()
        ctx.set_source_rgba(*col)
        ctx.set_line_width(1.6 * scale)
        ctx.stroke()
    ctx.restore()


def draw_title(ctx, cx, top, size, k=1.0, latin=True, flourish=True):
    """The title centred on cx, its top at `top`; size is the CJK glyph size."""
    sc = size / 100.0
    w, h = text_path(ctx, TITLE_CJK, CJK_SERIF, size, bold=True, spacing=size * 0.06)
    ctx.new_path()

    def cjk():
        ctx.new_path()
        ctx.save()
        ctx.translate(cx - w / 2, top)
        text_path(ctx, TITLE_CJK, CJK_SERIF, size, bold=True, spacing=size * 0.06)
        ctx.restore()

    # Soft dark glow behind the lettering so it reads over anything.
    cjk()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for lw, a in ((22, 0.10), (15, 0.18), (10, 0.3)):
        cjk()
        ctx.set_source_rgba(0.05, 0.02, 0.0, a)
        ctx.set_line_width(lw * sc)
        ctx.stroke()
    gold_text(ctx, cjk, top, top + h, sc, k)
    bottom = top + h
    if latin:
        lsize = size * 0.34
        ly = bottom + size * 0.16
        lw_ = text_path(ctx, TITLE_LATIN, LATIN_SERIF, lsize, bold=True, spacing=lsize * 0.45)
        ctx.new_path()

        def lat():
            ctx.new_path()
            ctx.save()
            ctx.translate(cx - lw_[0] / 2, ly)
            text_path(ctx, TITLE_LATIN, LATIN_SERIF, lsize, bold=True, spacing=lsize * 0.45)
            ctx.restore()

        gold_text(ctx, lat, ly, ly + lsize * 0.75, sc * 0.55, k)
        if flourish:
            mid = ly + lw_[1] / 2
            for side in (-1, 1):
                x0 = cx + side * (lw_[0] / 2 + size * 0.12)
                x1 = cx + side * (w / 2 + size * 0.05)
                ctx.move_to(x0, mid)
                ctx.line_to(x1, mid)
                ctx.set_line_width(max(1.0, 2.0 * sc))
                ctx.set_source(gold(mid - 3, mid + 3, 0.9 * k))
                ctx.stroke()
                # A small diamond at each end of the rule.
                for x, r in ((x0, 4.2 * sc), (x1, 2.6 * sc)):
                    poly(ctx, [(x, mid - r), (x + r, mid), (x, mid + r), (x - r, mid)])
                    ctx.set_source(gold(mid - r, mid + r, k))
                    ctx.fill()
        bottom = ly + lw_[1]
    return w, bottom - top


# ---------------------------------------------------------------------------
# The dragon: a dark bronze beast with gold edges, perched and facing left.
# Local units: origin at the feet, y up is negative, about 260 x 250.

def _outline_tube(ctx, left, right):
    poly(ctx, left + right[::-1])


def _wing(ctx, shoulder, elbow, wrist, tips, dark, stroke_k):
    """Membrane wing: bones from the wrist to each tip, scalloped edges."""
    # Membrane: wrist -> tip0 -> (scallop) -> tip1 ... -> last tip -> back to shoulder.
    ctx.new_path()
    ctx.move_to(*wrist)
    ctx.line_to(*tips[0])
    for a, b in zip(tips, tips[1:]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        # Pull the edge toward the wrist to make the scallop.
        px, py = mx + (wrist[0] - mx) * 0.28, my + (wrist[1] - my) * 0.28
        ctx.curve_to(a[0] + (px - a[0]) * 0.6, a[1] + (py - a[1]) * 0.6,
                     b[0] + (px - b[0]) * 0.6, b[1] + (py - b[1]) * 0.6, b[0], b[1])
    last = tips[-1]
    ctx.curve_to(last[0] - 10, last[1] + 5, shoulder[0] + 25, shoulder[1] + 25, shoulder[0], shoulder[1])
    ctx.line_to(*elbow)
    ctx.close_path()
    x0, y0, x1, y1 = ctx.path_extents()
    g = radial(wrist[0], wrist[1], 5, max(x1 - x0, y1 - y0), [
        (0, scale_rgb((0.40, 0.12, 0.06), dark)), (0.6, scale_rgb((0.22, 0.06, 0.04), dark)),
        (1, scale_rgb((0.12, 0.03, 0.03), dark))])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source(gold(y0, y1, 0.75 * stroke_k))
    ctx.set_line_width(1.3)
    ctx.stroke()
    # Veins of the membrane, faint.
    ctx.set_line_width(0.8)
    for t in tips:
        for f in (0.35, 0.65):
            ctx.move_to(wrist[0] + (t[0] - wrist[0]) * f, wrist[1] + (t[1] - wrist[1]) * f)
            ctx.line_to(shoulder[0] + (t[0] - shoulder[0]) * 0.3, shoulder[1] + (t[1] - shoulder[1]) * 0.3)
    ctx.set_source_rgba(0.6, 0.35, 0.15, 0.18 * dark)
    ctx.stroke()
    # Bones.
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for a, b, wdt in [(shoulder, elbow, 6.5), (elbow, wrist, 5.5)] + [(wrist, t, 2.8) for t in tips]:
        ctx.move_to(*a)
        ctx.line_to(*b)
        ctx.set_line_width(wdt + 1.6)
        ctx.set_source_rgb(*scale_rgb((0.07, 0.04, 0.03), 1))
        ctx.stroke()
        ctx.move_to(*a)
        ctx.line_to(*b)
        ctx.set_line_width(wdt)
        ctx.set_source(gradient(a[0], a[1], b[0], b[1], [
            (0, scale_rgb((0.30, 0.20, 0.10), dark)), (1, scale_rgb((0.55, 0.38, 0.16), dark * stroke_k))]))
        ctx.stroke()
    # Thumb claw at the wrist.
    poly(ctx, [(wrist[0] - 3, wrist[1] + 2), (wrist[0] - 9, wrist[1] - 12), (wrist[0] + 3, wrist[1] - 2)])
    ctx.set_source(gold(wrist[1] - 12, wrist[1] + 2, 0.9 * stroke_k))
    ctx.fill()


def _bronze(y0, y1, k=1.0):
    return gradient(0, y0, 0, y1, [(0, scale_rgb((0.30, 0.21, 0.12), k)), (0.5, scale_rgb((0.16, 0.11, 0.07), k)),
                                   (1, scale_rgb((0.07, 0.05, 0.04), k))])


def _fill_edge(ctx, make, y0, y1, k=1.0, edge=1.2):
    make()
    ctx.set_source(_bronze(y0, y1, k))
    ctx.fill_preserve()
    ctx.set_source_rgba(0.05, 0.03, 0.02, 1)
    ctx.set_line_width(edge + 1.4)
    ctx.stroke()
    make()
    ctx.set_source(gold(y0, y1, 0.85))
    ctx.set_line_width(edge)
    ctx.stroke()


def _claws(ctx, x, y, direction=-1, n=3, size=7.0):
    """Curved talons hooking over the edge below y."""
    for i in range(n):
        bx = x + direction * i * size * 0.8
        ctx.move_to(bx - 3, y - 4)
        d = direction * size
        ctx.curve_to(bx + d * 0.7, y - 4, bx + d * 1.0, y + 1, bx + d * 0.8, y + size * 0.7)
        ctx.curve_to(bx + direction * size * 0.5, y + 1, bx + direction * size * 0.2, y - 1, bx + 3, y - 2)
        ctx.close_path()
        ctx.set_source(gold(y - 5, y + size, 1.0))
        ctx.fill_preserve()
        ctx.set_source_rgba(0.08, 0.04, 0.01, 0.9)
        ctx.set_line_width(0.7)
        ctx.stroke()


def draw_dragon(ctx):
    # Far wing, behind everything.
    _wing(ctx, (0, -118), (-12, -175), (-2, -232),
          [(-48, -216), (-64, -186), (-66, -150), (-52, -122)], 0.55, 0.7)
    # Tail, hanging down behind the perch and curling.
    tail = [(58, -34, 14), (92, -12, 10), (108, 26, 8), (100, 66, 6.5), (80, 100, 5), (86, 138, 3.6), (110, 160, 2.4),
            (128, 150, 1.5)]
    tl, tr, tc = tube(tail, 10)

    def tail_path():
        _outline_tube(ctx, tl, tr)
    _fill_edge(ctx, tail_path, -40, 160, 0.9)
    # Spade at the tip.
    tipx, tipy = tc[-1][:2]
    poly(ctx, [(tipx - 6, tipy + 3), (tipx + 8, tipy - 14), (tipx + 18, tipy + 2), (tipx + 6, tipy + 4),
               (tipx + 10, tipy + 14)])
    ctx.set_source(gold(tipy - 14, tipy + 14, 0.9))
    ctx.fill()
    # Near wing, raised high behind the body.
    _wing(ctx, (14, -112), (62, -168), (46, -238),
          [(118, -250), (150, -206), (156, -156), (134, -110), (96, -82)], 1.0, 1.0)
    # Hind leg: haunch and shin down to the foot.
    def haunch():
        ctx.new_path()
        ctx.save()
        ctx.translate(40, -42)
        ctx.rotate(-0.5)
        ctx.scale(36, 27)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
    shin = [(50, -30, 12), (58, -12, 9), (42, -4, 7), (22, -3, 6)]
    sl, sr, _ = tube(shin, 8)
    _fill_edge(ctx, lambda: _outline_tube(ctx, sl, sr), -40, 0, 0.95)
    _claws(ctx, 22, 0, -1, 3, 8)
    # Front leg, behind the chest, gripping the edge.
    arm = [(-4, -96, 10), (4, -66, 9), (-4, -36, 7.5), (-20, -14, 6.5), (-34, -4, 5.5)]
    al, ar_, _ = tube(arm, 8)
    _fill_edge(ctx, lambda: _outline_tube(ctx, al, ar_), -100, 0, 0.85)
    _claws(ctx, -34, 0, -1, 3, 8)
    # Body and neck in one sweep from the hips to the head.
    body = [(62, -40, 20), (40, -66, 30), (12, -94, 32), (-8, -120, 25), (-16, -146, 18), (-24, -170, 15),
            (-38, -186, 13), (-52, -192, 12)]
    bl, br, bc = tube(body, 12)
    _fill_edge(ctx, lambda: _outline_tube(ctx, bl, br), -190, 0, 1.0, 1.3)
    _fill_edge(ctx, haunch, -70, -15, 1.15)
    # Belly plates along the front (right side of the tube points forward/down).
    ctx.set_line_width(1.0)
    for i in range(14, len(bc) - 10, 5):
        a, b = bl[i], br[i]
        ctx.move_to(*b)
        ctx.line_to(b[0] + (a[0] - b[0]) * 0.38, b[1] + (a[1] - b[1]) * 0.38)
    ctx.set_source_rgba(0.85, 0.62, 0.28, 0.45)
    ctx.stroke()
    # Scales: small arcs over the flank, faint.
    ctx.save()
    _outline_tube(ctx, bl, br)
    ctx.clip()
    ctx.set_line_width(0.8)
    for row in range(16):
        for col in range(10):
            x = -40 + col * 11 + (row % 2) * 5.5
            y = -200 + row * 11
            ctx.new_path()
            ctx.arc(x, y, 5.5, 0.15 * math.pi, 0.85 * math.pi)
            ctx.set_source_rgba(0.85, 0.6, 0.3, 0.16)
            ctx.stroke()
    ctx.restore()
    # Back spines along the outer edge of neck and body.
    for i in range(6, len(bc) - 8, 6):
        p, q = bl[i], bl[i + 3]
        cx_, cy_ = bc[i + 1][:2]
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        nx, ny = mx - cx_, my - cy_
        n = math.hypot(nx, ny) or 1
        ln = 11 + 4 * math.sin(i)
        poly(ctx, [p, (mx + nx / n * ln + (q[0] - p[0]) * 0.5, my + ny / n * ln + (q[1] - p[1]) * 0.5), q])
        ctx.set_source(gold(my - ln, my + 2, 0.8))
        ctx.fill()
    # Horns sweeping back, behind the head.
    for base, tip, w in (((-50, -200), (4, -236), 6.0), ((-64, -202), (-22, -240), 4.2)):
        ctx.move_to(base[0] - w, base[1] + 3)
        ctx.curve_to(base[0] + 5, base[1] - 14, tip[0] - 18, tip[1] + 6, tip[0], tip[1])
        ctx.curve_to(tip[0] - 20, tip[1] + 13, base[0] + 10, base[1] - 2, base[0] + w, base[1] + 3)
        ctx.close_path()
        ctx.set_source(gold(tip[1], base[1], 0.95))
        ctx.fill_preserve()
        ctx.set_source_rgba(0.1, 0.05, 0.02, 0.9)
        ctx.set_line_width(0.9)
        ctx.stroke()
    # Head, facing left, jaws parted.
    def head():
        ctx.new_path()
        curve(ctx, (-42, -202),
              ((-52, -210), (-66, -210), (-78, -201)),         # brow ridge
              ((-90, -194), (-104, -188), (-116, -181)),       # snout ridge
              ((-122, -178), (-124, -172), (-119, -170)),      # nose
              ((-106, -169), (-92, -170), (-78, -169)),        # upper lip
              ((-92, -164), (-104, -160), (-112, -154)),       # lower jaw, open
              ((-98, -148), (-76, -148), (-58, -156)),         # jaw line
              ((-46, -162), (-36, -174), (-38, -190)))
        ctx.close_path()
    _fill_edge(ctx, head, -210, -150, 1.3, 1.3)
    # Inside of the mouth, dark red.
    poly(ctx, [(-78, -169), (-108, -168), (-110, -157), (-90, -162)])
    ctx.set_source_rgb(0.35, 0.04, 0.03)
    ctx.fill()
    # Jaw frill and cheek spikes.
    for pts in ([(-50, -160), (-24, -150), (-44, -170)], [(-46, -176), (-22, -172), (-42, -186)]):
        poly(ctx, pts)
        ctx.set_source(gold(-186, -150, 0.8))
        ctx.fill()
    # Brow line.
    ctx.new_path()
    curve(ctx, (-62, -199), ((-70, -200), (-80, -196), (-88, -191)))
    ctx.set_line_width(1.2)
    ctx.set_source_rgba(0.95, 0.75, 0.35, 0.9)
    ctx.stroke()
    # Glowing eye.
    ctx.arc(-76, -190, 10, 0, 2 * math.pi)
    ctx.set_source(radial(-76, -190, 0, 10, [(0, (1, 0.6, 0.1, 0.5)), (1, (1, 0.4, 0, 0))]))
    ctx.fill()
    ctx.save()
    ctx.translate(-76, -190)
    ctx.rotate(0.25)
    ctx.scale(4.6, 2.0)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(radial(-76, -190, 0, 5, [(0, (1, 0.97, 0.7)), (1, (1, 0.45, 0.05))]))
    ctx.fill()
    # Nostril and teeth.
    ctx.arc(-116, -177, 1.5, 0, 2 * math.pi)
    ctx.set_source_rgb(0.05, 0.02, 0.01)
    ctx.fill()
    for x, ln in ((-112, 4), (-104, 3), (-96, 6), (-88, 3)):
        poly(ctx, [(x, -169), (x + 1.6, -169 + ln), (x + 3.2, -169)])
    for x, ln in ((-106, 3), (-98, 3)):
        poly(ctx, [(x, -158), (x + 1.5, -158 - ln), (x + 3, -158.5)])
    ctx.set_source_rgb(0.96, 0.92, 0.80)
    ctx.fill()


# ---------------------------------------------------------------------------
# The launcher picture (153): figure on the left, framed opening on the right.

W153, H153 = 1306, 839
OPEN_X, OPEN_Y, OPEN_W, OPEN_H = 527, 279, 625, 355      # the login page goes here
FRAME_L, FRAME_R, FRAME_T, FRAME_B = 455, 1224, 205, 690
CREST_CX = OPEN_X + OPEN_W / 2


def scroll(ctx, x, y, r, turns, direction, angle0):
    """A spiral curl, the basic stroke of the gold filigree."""
    steps = int(40 * turns)
    for i in range(steps + 1):
        t = i / steps
        a = angle0 + direction * t * turns * 2 * math.pi
        rr = r * (1 - 0.78 * t)
        px, py = x + rr * math.cos(a), y + rr * math.sin(a)
        if i == 0:
            ctx.move_to(px, py)
        else:
            ctx.line_to(px, py)


def gold_stroke(ctx, width, y0, y1, k=1.0):
    path = ctx.copy_path()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgba(0.06, 0.03, 0.01, 0.9)
    ctx.set_line_width(width + 1.8)
    ctx.stroke()
    ctx.append_path(path)
    ctx.set_source(gold(y0, y1, k))
    ctx.set_line_width(width)
    ctx.stroke()


def crest_path(ctx):
    cx = CREST_CX
    b = FRAME_T + 8
    ctx.move_to(cx - 215, b)
    ctx.curve_to(cx - 205, b - 40, cx - 190, b - 70, cx - 175, b - 92)
    ctx.curve_to(cx - 160, b - 120, cx - 120, b - 150, cx - 60, b - 160)
    ctx.curve_to(cx - 30, b - 165, cx - 14, b - 170, cx, b - 186)
    ctx.curve_to(cx + 14, b - 170, cx + 30, b - 165, cx + 60, b - 160)
    ctx.curve_to(cx + 120, b - 150, cx + 160, b - 120, cx + 175, b - 92)
    ctx.curve_to(cx + 190, b - 70, cx + 205, b - 40, cx + 215, b)
    ctx.close_path()


def frame_outline(ctx):
    """The frame's silhouette: bars with stepped corners, crest excluded."""
    l, r, t, b = FRAME_L, FRAME_R, FRAME_T, FRAME_B
    n = 14   # corner notch
    ctx.new_path()
    poly(ctx, [(l + n, t), (r - n, t), (r - n, t + 6), (r, t + 6 + 8), (r, b - n), (r - n, b),
               (CREST_CX + 60, b), (CREST_CX + 30, b + 14), (CREST_CX, b + 24), (CREST_CX - 30, b + 14),
               (CREST_CX - 60, b), (l + n, b), (l, b - n), (l, t + 14), (l + n, t + 6)])


def dark_fill(ctx, y0, y1, k=1.0):
    ctx.set_source(gradient(0, y0, 0, y1, [(0, scale_rgb((0.17, 0.12, 0.09), k)),
                                           (0.5, scale_rgb((0.10, 0.075, 0.06), k)),
                                           (1, scale_rgb((0.06, 0.045, 0.04), k))]))


def lattice(ctx, x0, y0, x1, y1, step=18, alpha=0.06):
    ctx.set_line_width(1.0)
    ctx.set_source_rgba(0.9, 0.7, 0.35, alpha)
    h = y1 - y0
    x = x0 - h
    while x < x1:
        ctx.move_to(x, y0)
        ctx.line_to(x + h, y1)
        ctx.move_to(x + h, y0)
        ctx.line_to(x, y1)
        x += step
    ctx.stroke()


def gem(ctx, x, y, r, colour=(0.75, 0.08, 0.06)):
    ctx.arc(x, y, r + 2.4, 0, 2 * math.pi)
    ctx.set_source(gold(y - r - 3, y + r + 3))
    ctx.fill()
    ctx.arc(x, y, r + 2.4, 0, 2 * math.pi)
    ctx.set_source_rgba(0.05, 0.02, 0, 0.9)
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source(radial(x, y, 0, r, [(0, scale_rgb(colour, 1.8)), (0.7, colour), (1, scale_rgb(colour, 0.4))],
                          fx=x - r * 0.3, fy=y - r * 0.35))
    ctx.fill()
    ctx.arc(x - r * 0.35, y - r * 0.4, r * 0.28, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.fill()


def corner_filigree(ctx, x, y, sx, sy):
    """Gold scrollwork in a corner; sx, sy point into the frame."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(sx, sy)
    ctx.new_path()
    ctx.move_to(4, 60)
    ctx.curve_to(4, 30, 10, 12, 30, 6)
    ctx.curve_to(44, 2, 60, 4, 74, 4)
    scroll(ctx, 26, 26, 13, 1.15, 1, math.pi)
    ctx.move_to(30, 6)
    ctx.curve_to(38, 16, 36, 30, 26, 34)
    ctx.restore()
    gold_stroke(ctx, 2.4, y - 40, y + 40)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(sx, sy)
    ctx.new_path()
    scroll(ctx, 46, 16, 8, 1.0, -1, math.pi / 2)
    ctx.move_to(16, 44)
    ctx.curve_to(6, 50, 8, 58, 12, 66)
    scroll(ctx, 16, 46, 8, 1.0, 1, -math.pi / 2)
    ctx.restore()
    gold_stroke(ctx, 1.8, y - 40, y + 40)


def draw_frame(ctx):
    l, r, t, b = FRAME_L, FRAME_R, FRAME_T, FRAME_B
    # Body of the frame and the crest, dark with an engraved lattice.
    frame_outline(ctx)
    crest_path(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    dark_fill(ctx, t - 180, b)
    ctx.fill()
    ctx.save()
    frame_outline(ctx)
    crest_path(ctx)
    ctx.clip()
    lattice(ctx, l, t - 190, r, b + 30)
    # Shade toward the opening to give the bars some depth.
    ctx.set_source(gradient(0, OPEN_Y - 30, 0, OPEN_Y, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.35))]))
    ctx.rectangle(l, OPEN_Y - 30, r - l, 30)
    ctx.fill()
    ctx.restore()
    # Outer gold edge of the frame and crest.
    frame_outline(ctx)
    gold_stroke(ctx, 3.2, t, b)
    ctx.save()
    ctx.rectangle(0, 0, W153, t)
    ctx.clip()
    crest_path(ctx)
    gold_stroke(ctx, 3.2, t - 190, t)
    ctx.restore()
    # Inner trim line, inset from the outer edge.
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ins = 9
    rounded_rect(ctx, l + ins, t + ins, r - l - 2 * ins, b - t - 2 * ins, 6)
    ctx.set_source(gold(t, b, 0.7))
    ctx.set_line_width(1.2)
    ctx.stroke()
    # Inner crest line.
    ctx.save()
    ctx.rectangle(0, 0, W153, t - 2)
    ctx.clip()
    ctx.translate(CREST_CX, t + 8)
    ctx.scale(0.93, 0.93)
    ctx.translate(-CREST_CX, -(t + 8))
    crest_path(ctx)
    ctx.restore()
    ctx.save()
    ctx.rectangle(0, 0, W153, t - 2)
    ctx.clip()
    ctx.set_source(gold(t - 180, t, 0.7))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.restore()
    # Around the opening: bevelled gold step, then the thin brown rim.
    ox0, oy0, ox1, oy1 = OPEN_X, OPEN_Y, OPEN_X + OPEN_W, OPEN_Y + OPEN_H
    for pad, width, src in ((10, 3.0, None), (6, 1.2, (0.12, 0.07, 0.04))):
        ctx.rectangle(ox0 - pad, oy0 - pad, ox1 - ox0 + 2 * pad, oy1 - oy0 + 2 * pad)
        if src is None:
            ctx.set_source(gold(oy0 - pad, oy1 + pad, 0.85))
        else:
            ctx.set_source_rgb(*src)
        ctx.set_line_width(width)
        ctx.stroke()
    ctx.rectangle(ox0 - 4, oy0 - 4, ox1 - ox0 + 8, oy1 - oy0 + 8)
    ctx.set_source_rgb(0.36, 0.21, 0.11)
    ctx.fill()
    ctx.rectangle(ox0 - 2, oy0 - 2, ox1 - ox0 + 4, oy1 - oy0 + 4)
    ctx.set_source_rgb(0.48, 0.29, 0.15)
    ctx.fill()
    ctx.rectangle(ox0, oy0, ox1 - ox0, oy1 - oy0)
    ctx.set_source_rgb(0, 0, 0)
    ctx.fill()
    # Corners.
    for x, y, sx, sy in ((l + 6, t + 6, 1, 1), (r - 6, t + 6, -1, 1), (l + 6, b - 6, 1, -1), (r - 6, b - 6, -1, -1)):
        corner_filigree(ctx, x, y, sx, sy)
    # Gems: centre of the bottom pendant, and the sides.
    gem(ctx, CREST_CX, b + 4, 7.5)
    for x in (l + 36, r - 36):
        gem(ctx, x, (OPEN_Y + OPEN_Y + OPEN_H) / 2, 6, (0.10, 0.35, 0.70))
    # Side bars: a column of small gold studs above and below each side gem.
    for x in (l + 36, r - 36):
        for i in range(1, 6):
            for sgn in (-1, 1):
                y = (OPEN_Y * 2 + OPEN_H) / 2 + sgn * i * 26
                poly(ctx, [(x, y - 3.5), (x + 3.5, y), (x, y + 3.5), (x - 3.5, y)])
                ctx.set_source(gold(y - 4, y + 4, 0.9))
                ctx.fill()
    # Bottom bar ornament: a gold rule with scrolls either side of the gem.
    y = b - 26
    for sgn in (-1, 1):
        ctx.new_path()
        ctx.move_to(CREST_CX + sgn * 22, y)
        ctx.line_to(CREST_CX + sgn * 250, y)
        gold_stroke(ctx, 1.6, y - 3, y + 3, 0.9)
        ctx.new_path()
        scroll(ctx, CREST_CX + sgn * 36, y + 8, 8, 1.0, sgn, -math.pi / 2)
        scroll(ctx, CREST_CX + sgn * 70, y - 8, 8, 1.0, -sgn, math.pi / 2)
        gold_stroke(ctx, 1.6, y - 10, y + 10, 0.9)
    # Top bar: small diamonds where the buttons leave gaps.
    for x in (721, 851, 980):
        y = 266
        poly(ctx, [(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)])
        ctx.set_source(gold(y - 5, y + 5))
        ctx.fill()
    # Crest decoration under the title: a faint halo.
    ctx.save()
    crest_path(ctx)
    ctx.clip()
    ctx.set_source(radial(CREST_CX, t - 70, 10, 190, [(0, (0.55, 0.25, 0.08, 0.45)), (1, (0.55, 0.25, 0.08, 0))]))
    ctx.paint()
    ctx.restore()
    gem(ctx, CREST_CX, t - 168, 5.5)
    draw_title(ctx, CREST_CX, t - 140, 74)


# The figure: a lady in a long crimson dress, facing the frame, with long
# hair and a silk scarf lifted by the wind. Light comes from the right.

SKIN_LIT = (0.98, 0.87, 0.78)
SKIN_SHADE = (0.80, 0.60, 0.52)
DRESS = (0.60, 0.07, 0.10)
DRESS_LIT = (0.88, 0.26, 0.22)
DRESS_DARK = (0.20, 0.02, 0.05)
HAIR = (0.07, 0.06, 0.09)
HAIR_LIT = (0.30, 0.26, 0.38)


def lit_fill(ctx, x0, x1, dark, mid, lit, alpha=1.0):
    ctx.set_source(gradient(x0, 0, x1, 0, [(0, dark + (alpha,)), (0.55, mid + (alpha,)), (1, lit + (alpha,))]))


def fold(ctx, pts, width, dark=0.35, light=0.12, offset=6):
    """A fold in cloth: a broad soft shadow with a lit ridge beside it."""
    c = catmull(pts, 10)
    for w, a in ((width, dark * 0.5), (width * 0.55, dark * 0.5)):
        poly(ctx, c, close=False)
        ctx.set_line_width(w)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_source_rgba(0.10, 0.0, 0.02, a)
        ctx.stroke()
    ctx.save()
    ctx.translate(offset, 0)
    poly(ctx, c, close=False)
    ctx.restore()
    ctx.set_line_width(width * 0.25)
    ctx.set_source_rgba(1.0, 0.55, 0.45, light)
    ctx.stroke()


def ribbon(ctx, pts, colour_a, colour_b, alpha=0.85, edge=(1, 0.85, 0.5, 0.8)):
    """A flowing silk ribbon; pts are (x, y, half_width)."""
    left, right, c = tube(pts, 10)
    poly(ctx, left + right[::-1])
    x0, y0, x1, y1 = ctx.path_extents()
    ctx.set_source(gradient(x0, y0, x1, y1, [(0, colour_a + (alpha,)), (1, colour_b + (alpha,))]))
    ctx.fill()
    for side in (left, right):
        poly(ctx, side, close=False)
        ctx.set_source_rgba(*edge)
        ctx.set_line_width(1.1)
        ctx.stroke()


def hair_strands(ctx, strands, colour, width, alpha):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for pts in strands:
        poly(ctx, catmull(pts, 10), close=False)
        ctx.set_source_rgba(*colour, alpha)
        ctx.set_line_width(width)
        ctx.stroke()


def embroidery_band(ctx, path_pts, width):
    """Gold band with a running cloud-scroll pattern along a polyline."""
    c = catmull(path_pts, 14)
    poly(ctx, c, close=False)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    ctx.set_source_rgba(0.30, 0.05, 0.05, 1)
    ctx.stroke()
    for off in (-width / 2 + 1.5, width / 2 - 1.5):
        pts = []
        for i, p in enumerate(c):
            a = c[max(0, i - 1)]
            b = c[min(len(c) - 1, i + 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            n = math.hypot(dx, dy) or 1
            pts.append((p[0] - dy / n * off, p[1] + dx / n * off))
        poly(ctx, pts, close=False)
        ctx.set_line_width(1.6)
        ctx.set_source(gold(0, 839, 1.0))
        ctx.stroke()
    # Scrolls every so often along the band.
    total = 0.0
    nxt = 0.0
    step = width * 1.6
    for i in range(1, len(c)):
        seg = math.hypot(c[i][0] - c[i - 1][0], c[i][1] - c[i - 1][1])
        total += seg
        if total >= nxt:
            x, y = c[i][0], c[i][1]
            ctx.new_path()
            scroll(ctx, x, y, width * 0.32, 1.1, 1 if int(nxt / step) % 2 else -1, 0)
            ctx.set_line_width(1.1)
            ctx.set_source_rgba(0.98, 0.80, 0.42, 0.95)
            ctx.stroke()
            nxt += step


HEAD_PIVOT = (330, 206)
HEAD_SCALE = 0.9


def head_space(ctx):
    """Draw the head a little smaller than modelled, pivoting on the neck."""
    ctx.translate(HEAD_PIVOT[0], HEAD_PIVOT[1] + 6)
    ctx.scale(HEAD_SCALE, HEAD_SCALE)
    ctx.translate(-HEAD_PIVOT[0], -HEAD_PIVOT[1])


# The skirt's hem, right to left; every other point is a fold's valley.
HEM = [(540, 826), (506, 834), (470, 823), (430, 834), (390, 824), (348, 835), (305, 824), (262, 834),
       (220, 823), (178, 833), (136, 822), (96, 831), (56, 821), (16, 829)]


def draw_figure(ctx):
    # --- Scarf, the part that flies behind her.
    ribbon(ctx, [(300, 232, 5), (250, 216, 9), (190, 232, 12), (140, 200, 10), (96, 150, 13), (60, 128, 9),
                 (28, 140, 5), (14, 118, 2)], (1.0, 0.93, 0.80), (0.92, 0.70, 0.55), 0.80)
    # --- Back sleeve, hanging behind the body.
    smooth_poly(ctx, [(282, 214), (262, 236), (246, 300), (222, 380), (196, 452), (172, 500), (206, 498),
                      (236, 470), (264, 420), (286, 350), (300, 290), (304, 236)])
    lit_fill(ctx, 170, 310, DRESS_DARK, scale_rgb(DRESS, 0.7), DRESS)
    ctx.fill()
    # --- Long hair down her back, behind the body.
    ctx.save()
    head_space(ctx)
    long_hair = [(300, 118), (286, 160), (276, 205), (262, 262), (238, 330), (206, 400), (176, 452),
                 (146, 490), (168, 488), (190, 472), (224, 430), (250, 380), (276, 320), (298, 258),
                 (314, 200), (320, 150)]
    smooth_poly(ctx, long_hair)
    lit_fill(ctx, 150, 320, HAIR, HAIR, HAIR_LIT)
    ctx.fill()
    smooth_poly(ctx, long_hair)
    ctx.clip()
    hair_strands(ctx, [[(306, 140), (292, 210), (268, 290), (230, 370), (180, 460)],
                       [(312, 150), (300, 230), (280, 300), (246, 372), (206, 440)],
                       [(298, 150), (280, 220), (250, 300), (214, 370), (168, 440), (150, 480)]],
                 HAIR_LIT, 1.2, 0.55)
    ctx.restore()
    # --- Skirt.
    skirt = [(298, 318), (364, 318), (380, 400), (402, 490), (432, 590), (468, 690), (506, 770)] + HEM + [
        (60, 790), (120, 730), (170, 650), (214, 560), (250, 470), (276, 400)]
    smooth_poly(ctx, skirt, steps=6)
    lit_fill(ctx, 60, 540, DRESS_DARK, DRESS, DRESS_LIT)
    ctx.fill()
    ctx.save()
    smooth_poly(ctx, skirt, steps=6)
    ctx.clip()
    # Depth: darker toward the back of the hem.
    ctx.set_source(radial(120, 830, 20, 360, [(0, (0.05, 0, 0.02, 0.55)), (1, (0.05, 0, 0.02, 0))]))
    ctx.paint()
    # Folds fanning out from the waist: shadows into the hem's valleys,
    # lit ridges onto its bulges.
    for i, (hx, hy) in enumerate(HEM[1:-1]):
        sx = 300 + (hx - 40) * 0.12
        bend = (hx - 300) * 0.08
        pts = [(sx, 322), (sx + (hx - sx) * 0.3 - bend, 470), (sx + (hx - sx) * 0.65 - bend * 0.5, 650), (hx, hy)]
        c = catmull(pts, 10)
        valley = hy < 829
        for w, a in ((30, 0.10), (20, 0.12), (10, 0.14)) if valley else ((22, 0.05), (12, 0.06), (4, 0.08)):
            poly(ctx, c, close=False)
            ctx.set_line_width(w)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            if valley:
                ctx.set_source_rgba(0.12, 0.0, 0.03, a * 1.5)
            else:
                ctx.set_source_rgba(1.0, 0.60, 0.50, a * (0.6 + 0.8 * hx / 540))
            ctx.stroke()
    # Gauze overlay: a lighter, translucent outer skirt with a gold edge.
    gauze = [(300, 330), (362, 330), (390, 440), (430, 560), (470, 660), (500, 726), (470, 744), (430, 732),
             (390, 750), (340, 736), (290, 754), (240, 738), (190, 756), (140, 740), (96, 758), (130, 700),
             (180, 620), (220, 540), (252, 460), (274, 400)]
    smooth_poly(ctx, gauze, steps=6)
    ctx.set_source(gradient(100, 0, 500, 0, [(0, (1, 0.75, 0.70, 0.07)), (1, (1, 0.85, 0.78, 0.22))]))
    ctx.fill()
    poly(ctx, catmull(gauze[5:16], 8), close=False)
    ctx.set_source_rgba(1.0, 0.82, 0.45, 0.6)
    ctx.set_line_width(1.3)
    ctx.stroke()
    ctx.restore()
    # Embroidered hem, following the hem's waves just above the edge.
    embroidery_band(ctx, [(x, y - 10) for x, y in HEM[::-1]], 14)
    # --- Front sleeve (her right arm, nearest us).
    sleeve = [(352, 206), (384, 218), (402, 262), (414, 308), (446, 340), (460, 364), (458, 420), (446, 486),
              (420, 540), (392, 548), (380, 500), (372, 430), (364, 360), (352, 300), (346, 250)]
    smooth_poly(ctx, sleeve)
    lit_fill(ctx, 340, 465, scale_rgb(DRESS, 0.55), DRESS, DRESS_LIT)
    ctx.fill()
    ctx.save()
    smooth_poly(ctx, sleeve)
    ctx.clip()
    fold(ctx, [(400, 300), (410, 380), (416, 460), (414, 540)], 22, 0.4, 0.15, 5)
    fold(ctx, [(372, 280), (380, 380), (388, 470), (394, 540)], 18, 0.35, 0.1, 4)
    ctx.restore()
    embroidery_band(ctx, [(446, 340), (462, 380), (458, 440), (444, 492), (422, 536)], 12)
    # --- Head: neck and face in profile.
    ctx.save()
    head_space(ctx)
    face = [(322, 66), (348, 78), (360, 100), (362, 108), (372, 124), (364, 130), (366, 135), (361, 138),
            (364, 142), (359, 147), (357, 155), (346, 161), (340, 172), (341, 206), (314, 208), (314, 170),
            (300, 130), (304, 90)]
    smooth_poly(ctx, face, steps=6)
    ctx.set_source(gradient(300, 0, 372, 0, [(0, SKIN_SHADE), (0.6, SKIN_LIT), (1, (1, 0.93, 0.86))]))
    ctx.fill()
    # Shadow of the jaw on the neck.
    ctx.save()
    smooth_poly(ctx, face, steps=6)
    ctx.clip()
    ctx.new_path()
    curve(ctx, (357, 154), ((350, 162), (334, 164), (318, 154)))
    ctx.line_to(316, 176)
    ctx.curve_to(330, 182, 342, 176, 352, 164)
    ctx.close_path()
    ctx.set_source(gradient(0, 156, 0, 180, [(0, (0.55, 0.30, 0.28, 0.45)), (1, (0.55, 0.30, 0.28, 0))]))
    ctx.fill()
    ctx.restore()
    # Cheek blush.
    ctx.arc(348, 130, 9, 0, 2 * math.pi)
    ctx.set_source(radial(348, 130, 0, 9, [(0, (0.95, 0.45, 0.45, 0.35)), (1, (0.95, 0.45, 0.45, 0))]))
    ctx.fill()
    # Eye in profile: upper lid with lashes, a glimpse of the iris.
    ctx.new_path()
    smooth_poly(ctx, [(347, 110), (352, 106), (358, 108), (356, 112), (351, 113)], steps=4)
    ctx.set_source_rgb(1, 0.98, 0.95)
    ctx.fill()
    ctx.arc(353.5, 109.5, 2.6, 0, 2 * math.pi)
    ctx.set_source_rgb(0.22, 0.12, 0.08)
    ctx.fill()
    ctx.new_path()
    curve(ctx, (345, 108), ((349, 104), (355, 104), (359, 108)))
    ctx.line_to(362, 106)
    ctx.set_line_width(1.8)
    ctx.set_source_rgb(0.10, 0.05, 0.05)
    ctx.stroke()
    curve(ctx, (348, 113), ((351, 115), (355, 114), (357, 112)))
    ctx.set_line_width(0.7)
    ctx.set_source_rgba(0.35, 0.2, 0.18, 0.8)
    ctx.stroke()
    # Brow.
    curve(ctx, (340, 98), ((347, 94), (354, 95), (360, 98)))
    ctx.set_line_width(1.5)
    ctx.set_source_rgb(0.20, 0.12, 0.12)
    ctx.stroke()
    # Lips.
    smooth_poly(ctx, [(366, 134), (361, 137), (364, 141), (359, 142), (356, 138), (360, 134)], steps=4)
    ctx.set_source_rgb(0.80, 0.15, 0.17)
    ctx.fill()
    # --- Hair on the head: bun, crown and the lock over the ear.
    hair = [(352, 80), (338, 58), (310, 48), (282, 56), (262, 66), (250, 88), (262, 112), (282, 122),
            (296, 150), (312, 170), (318, 146), (322, 122), (332, 102), (346, 90)]
    smooth_poly(ctx, hair)
    lit_fill(ctx, 250, 352, HAIR, HAIR, HAIR_LIT)
    ctx.fill()
    ctx.arc(262, 70, 24, 0, 2 * math.pi)
    lit_fill(ctx, 238, 286, HAIR, HAIR, HAIR_LIT)
    ctx.fill()
    ctx.save()
    smooth_poly(ctx, hair)
    ctx.new_sub_path()
    ctx.arc(262, 70, 24, 0, 2 * math.pi)
    ctx.clip()
    hair_strands(ctx, [[(346, 78), (326, 64), (300, 62), (276, 74)], [(338, 88), (318, 80), (292, 84), (270, 94)],
                       [(330, 100), (316, 112), (304, 132), (304, 160)], [(262, 48), (246, 62), (244, 84), (256, 96)],
                       [(282, 52), (266, 60), (258, 76)]],
                 HAIR_LIT, 1.3, 0.7)
    ctx.restore()
    # A loose lock falling beside the cheek.
    ctx.new_path()
    curve(ctx, (340, 92), ((330, 120), (336, 150), (326, 182)))
    curve(ctx, (326, 182), ((340, 150), (336, 122), (346, 90)))
    ctx.set_source_rgba(*HAIR, 1)
    ctx.set_line_width(1.6)
    ctx.stroke()
    # Hair ornaments: a gold pin with a phoenix-tail spray and hanging beads.
    ctx.new_path()
    ctx.move_to(232, 96)
    ctx.line_to(300, 52)
    gold_stroke(ctx, 2.6, 50, 96)
    for i, (dx, dy) in enumerate(((-14, -22), (-2, -26), (10, -20))):
        ctx.new_path()
        ctx.move_to(290, 58)
        ctx.curve_to(290 + dx * 0.5, 58 + dy * 0.8, 290 + dx, 58 + dy, 290 + dx * 1.4, 58 + dy * 0.9)
        gold_stroke(ctx, 1.4, 30, 60)
        ctx.arc(290 + dx * 1.4, 58 + dy * 0.9, 2.6, 0, 2 * math.pi)
        ctx.set_source(gold(20, 50))
        ctx.fill()
    gem(ctx, 292, 57, 4.0)
    for j, (bx, by) in enumerate(((240, 96), (248, 92))):
        ctx.new_path()
        ctx.move_to(bx, by)
        ctx.line_to(bx - 4, by + 30 + j * 6)
        ctx.set_line_width(0.8)
        ctx.set_source_rgba(0.95, 0.8, 0.45, 0.9)
        ctx.stroke()
        for k in range(3):
            ctx.arc(bx - 4 * (k + 1) / 3, by + (k + 1) * (10 + j * 2), 1.9, 0, 2 * math.pi)
            ctx.set_source(gold(by, by + 40))
            ctx.fill()
    # A small flower over the temple.
    for i in range(5):
        a = i * 2 * math.pi / 5
        ctx.arc(326 + 4 * math.cos(a), 58 + 4 * math.sin(a), 3.2, 0, 2 * math.pi)
        ctx.set_source_rgb(0.92, 0.30, 0.34)
        ctx.fill()
    ctx.arc(326, 58, 2, 0, 2 * math.pi)
    ctx.set_source(gold(54, 62))
    ctx.fill()
    ctx.restore()
    # --- Bodice.
    bodice = [(300, 200), (346, 198), (378, 212), (390, 246), (382, 286), (366, 322), (300, 324), (288, 280),
              (280, 236), (284, 210)]
    smooth_poly(ctx, bodice)
    lit_fill(ctx, 280, 392, DRESS_DARK, DRESS, DRESS_LIT)
    ctx.fill()
    # Shadow where the arm meets the body.
    ctx.new_path()
    curve(ctx, (378, 214), ((392, 236), (392, 268), (380, 294)))
    ctx.curve_to(374, 306, 370, 314, 366, 322)
    ctx.set_line_width(3)
    ctx.set_source_rgba(0.18, 0.0, 0.03, 0.45)
    ctx.stroke()
    # Crossed collar, the wrap of the robe: white inner collar, gold-edged outer.
    ctx.new_path()
    curve(ctx, (346, 199), ((344, 214), (336, 228), (326, 240)))
    ctx.set_line_width(6)
    ctx.set_source_rgb(0.96, 0.90, 0.80)
    ctx.stroke()
    ctx.new_path()
    curve(ctx, (312, 200), ((326, 222), (346, 246), (370, 262)))
    ctx.set_line_width(8)
    ctx.set_source_rgb(0.96, 0.90, 0.80)
    ctx.stroke()
    ctx.new_path()
    curve(ctx, (316, 198), ((330, 220), (350, 242), (372, 256)))
    gold_stroke(ctx, 2.2, 200, 260)
    # Sash at the waist with hanging ribbons and jade pendants.
    smooth_poly(ctx, [(294, 306), (330, 302), (368, 304), (370, 330), (330, 332), (292, 334)])
    ctx.set_source(gold(300, 336, 0.95))
    ctx.fill()
    smooth_poly(ctx, [(296, 312), (368, 310), (368, 324), (296, 326)])
    ctx.set_source_rgba(0.35, 0.04, 0.06, 1)
    ctx.fill()
    ribbon(ctx, [(352, 328, 4), (360, 380, 5), (356, 440, 5), (366, 500, 4), (378, 560, 3)],
           (0.98, 0.82, 0.45), (0.70, 0.48, 0.18), 1.0, (0.4, 0.2, 0.05, 0.8))
    ribbon(ctx, [(344, 328, 4), (340, 390, 5), (330, 450, 4), (326, 520, 3)],
           (0.98, 0.82, 0.45), (0.70, 0.48, 0.18), 1.0, (0.4, 0.2, 0.05, 0.8))
    for x, y, r in ((350, 340, 9), (358, 470, 7)):
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc_negative(x, y, r * 0.38, 2 * math.pi, 0)
        ctx.set_source(radial(x, y, 1, r, [(0, (0.70, 0.95, 0.80)), (1, (0.18, 0.52, 0.36))], fx=x - 2, fy=y - 3))
        ctx.fill()
    # Tassels under the lower pendant.
    for dx in (-3, 0, 3):
        ctx.move_to(358 + dx * 0.5, 477)
        ctx.line_to(358 + dx, 506)
    ctx.set_line_width(1.2)
    ctx.set_source_rgba(0.75, 0.1, 0.1, 1)
    ctx.stroke()
    # --- Scarf, draped over the front arm and falling.
    ribbon(ctx, [(386, 258, 4), (398, 288, 7), (418, 340, 9), (436, 420, 10), (430, 500, 8), (450, 580, 10),
                 (470, 650, 7), (486, 700, 3)],
           (1.0, 0.95, 0.85), (0.90, 0.68, 0.52), 0.78)
    # Rim light along the lit side of the silhouette.
    for pts in ([(364, 320), (380, 400), (402, 490), (432, 590), (468, 690), (506, 770)],
                [(384, 218), (402, 262), (414, 308), (446, 340)]):
        poly(ctx, catmull(pts, 10), close=False)
        ctx.set_source_rgba(1, 0.78, 0.55, 0.45)
        ctx.set_line_width(1.6)
        ctx.stroke()


def draw_launcher(ctx):
    draw_frame(ctx)
    ctx.save()
    ctx.translate(1162, 214)
    ctx.scale(0.84, 0.84)
    draw_dragon(ctx)
    ctx.restore()
    draw_figure(ctx)
    # The opening must stay pure black whatever was drawn near it.
    ctx.rectangle(OPEN_X, OPEN_Y, OPEN_W, OPEN_H)
    ctx.set_source_rgb(0, 0, 0)
    ctx.fill()


# ---------------------------------------------------------------------------
# Title artwork: a miniature for the game window (150) and the application's emblem.

def logo_wing(ctx, k=1.0):
    """One wing spread to the right from its root at 0,0; about 240 x 170."""
    _wing(ctx, (0, 0), (62, -40), (118, -108),
          [(238, -74), (232, -10), (196, 38), (136, 58), (70, 50)], k, 1.0)


def make_150():
    s, ctx = surface(40, 40)
    ctx.arc(20, 20, 18.5, 0, 2 * math.pi)
    ctx.set_source(gold(1, 39, 1.0, 1, 39))
    ctx.fill()
    ctx.arc(20, 20, 16.2, 0, 2 * math.pi)
    ctx.set_source(radial(20, 18, 1, 17, [(0, (0.50, 0.08, 0.06)), (0.7, (0.20, 0.03, 0.03)), (1, (0.08, 0.02, 0.02))]))
    ctx.fill()
    ctx.arc(20, 20, 16.2, 0, 2 * math.pi)
    ctx.set_source_rgba(0.2, 0.1, 0.02, 1)
    ctx.set_line_width(0.8)
    ctx.stroke()

    def ao():
        ctx.new_path()
        centred_text_path(ctx, TITLE_CJK[0], CJK_SERIF, 23, 20, 20, bold=True)
    gold_text(ctx, ao, 9, 31, 0.25)
    return s


def make_icon():
    s, ctx = surface(128, 128)
    # Gold frame.
    rounded_rect(ctx, 2, 2, 124, 124, 14)
    ctx.set_source(gold(0, 128, 1.0, 0, 128))
    ctx.fill()
    rounded_rect(ctx, 2.5, 2.5, 123, 123, 14)
    ctx.set_source_rgba(0.25, 0.12, 0.02, 1)
    ctx.set_line_width(1)
    ctx.stroke()
    rounded_rect(ctx, 10, 10, 108, 108, 8)
    ctx.set_source_rgba(0.22, 0.12, 0.03, 1)
    ctx.fill()
    rounded_rect(ctx, 12, 12, 104, 104, 7)
    ctx.set_source(radial(64, 56, 4, 80, [(0, (0.48, 0.08, 0.06)), (0.6, (0.20, 0.03, 0.03)), (1, (0.07, 0.02, 0.02))]))
    ctx.fill()
    # Corner studs on the frame.
    for x, y in ((8, 8), (120, 8), (8, 120), (120, 120)):
        ctx.arc(x, y, 3, 0, 2 * math.pi)
        ctx.set_source(radial(x, y, 0, 3, [(0, GOLD_PALE), (1, GOLD_DARK)], fx=x - 1, fy=y - 1))
        ctx.fill()
    # Wings behind the character, clipped to the field.
    ctx.save()
    rounded_rect(ctx, 12, 12, 104, 104, 7)
    ctx.clip()
    for side in (-1, 1):
        ctx.save()
        ctx.translate(64 + side * 14, 72)
        ctx.scale(side * 0.34, 0.34)
        ctx.rotate(0.15)
        logo_wing(ctx, 0.9)
        ctx.restore()
    ctx.restore()

    def ao():
        ctx.new_path()
        centred_text_path(ctx, TITLE_CJK[0], CJK_SERIF, 64, 64, 62, bold=True)
    gold_text(ctx, ao, 30, 94, 0.7)
    # ORVEL along the bottom of the field.
    def lat():
        ctx.new_path()
        centred_text_path(ctx, TITLE_LATIN, LATIN_SERIF, 11, 64, 106, bold=True, spacing=3)
    gold_text(ctx, lat, 101, 111, 0.12, outline=False)
    return s


# ---------------------------------------------------------------------------

def main():
    check_fonts()
    out = {}
    for normal, dim, hover, kind, arg, w, h in LAUNCHER_BUTTONS:
        out[normal] = (launcher_button(kind, arg, w, h, "normal"), True)
        out[dim] = (launcher_button(kind, arg, w, h, "dim"), True)
        out[hover] = (launcher_button(kind, arg, w, h, "hover"), True)
    glyphs = [(159, 161, 160, glyph_refresh), (156, 158, 157, glyph_circled_r), (162, 164, 163, glyph_house),
              (177, 178, None, glyph_bust), (184, 185, None, glyph_broom)]
    for normal, hover, dim, draw in glyphs:
        out[normal] = (small_glyph(draw, "normal"), True)
        out[hover] = (small_glyph(draw, "hover"), True)
        if dim is not None:
            out[dim] = (small_glyph(draw, "dim"), True)
    for normal, hover, dim, kind in ((165, 167, 166, "min"), (168, 170, 169, "max"), (171, 173, 172, "close")):
        out[normal] = (window_button(kind, "normal"), False)
        out[hover] = (window_button(kind, "hover"), False)
        out[dim] = (window_button(kind, "dim"), False)
    out[179] = (hide_arrow("normal"), True)
    out[180] = (hide_arrow("hover"), True)
    out[150] = (make_150(), True)
    s, ctx = surface(W153, H153)
    draw_launcher(ctx)
    out[153] = (s, True)
    for pid in sorted(out):
        surf, alpha = out[pid]
        write_png(os.path.join(PNG_DIR, "%d.png" % pid), surf, alpha)
    write_png(os.path.join(ICON_DIR, "128.png"), make_icon(), True)
    print("make_skin: wrote %d pictures to %s and the icon to %s" % (len(out), PNG_DIR, ICON_DIR))


if __name__ == "__main__":
    main()
