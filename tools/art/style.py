"""The game's one look: palette, fonts and the drawing primitives every sprite is made of.

Every picture is built from the same few pieces (a glossy rounded body with a darker rim,
a soft navy drop shadow, a white top highlight, lettering with a dark outline), so the
whole set reads as one game. Change a colour here and every sprite follows.
"""
import os
import struct
from xml.sax.saxutils import escape

# Palette: warm cream tiles on cool, soft skies; candy accents with darker rims.
NAVY = "#2b3a67"        # letters, outlines of text, shadows
INK = "#3d4a7a"
CREAM = "#fff7e8"       # tile faces, panels
CREAM_DARK = "#f1dcb8"  # tile rims
PEACH = "#ffd9a8"
CORAL = "#ff6b6b"
ORANGE = "#ff9f43"
SUN = "#ffc93c"
GOLD = "#f6b21a"
GOLD_DARK = "#c7850a"
GOLD_LIGHT = "#ffe48a"
MINT = "#3ddc97"
GREEN = "#4cc35a"
SKY = "#4da3ff"
BLUE = "#3d7bf0"
GRAPE = "#8e6cef"
PINK = "#ff8fc2"
GREY = "#b9c0d4"
GREY_DARK = "#8a93ad"
WHITE = "#ffffff"

# Caption face and the sturdier face for tile letters and numbers.
CAPTION_FONT = "Comfortaa"
CAPTION_FILE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
LETTER_FONT = "Lato"
LETTER_WEIGHT = "900"
LETTER_FILE = "/usr/share/fonts/truetype/lato/Lato-Black.ttf"


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a)."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(pa, pb))


def darker(c, t=0.28):
    return mix(c, "#1c2340", t)


def lighter(c, t=0.45):
    return mix(c, WHITE, t)


def contrast(a, b):
    """The WCAG 2.x contrast ratio of two colours (1 to 21)."""
    def luminance(c):
        channels = [int(c[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        r, g, b = (x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in channels)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def deep(c, minimum=3.3, sheen=0.12):
    """The colour made deeper (its lightness lowered, its hue and saturation kept) just enough that white
    lettering reads on it (at least `minimum`:1) even where the body's gradient is lightest (`sheen` of
    the way to white): every body that carries a white label (buttons, ribbons, badges, bars) is
    painted from this tone."""
    import colorsys
    h, lightness, saturation = colorsys.rgb_to_hls(*(int(c[i:i + 2], 16) / 255 for i in (1, 3, 5)))
    out = c
    while lightness > 0.05 and contrast(WHITE, lighter(out, sheen)) < minimum:
        lightness -= 0.01
        out = "#" + "".join(f"{round(x * 255):02x}" for x in colorsys.hls_to_rgb(h, lightness, saturation))
    return out


class FontMetrics:
    """Advance widths read straight from a TrueType file, so captions can be fitted to
    their plates without a text engine."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        tables = {}
        count = struct.unpack(">H", data[4:6])[0]
        for i in range(count):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = (off, length)
        head = tables["head"][0]
        self.unitsPerEm = struct.unpack(">H", data[head + 18:head + 20])[0]
        hhea = tables["hhea"][0]
        numberOfHMetrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0]
                         for i in range(numberOfHMetrics)]
        self.cmap = self._read_cmap(data, tables["cmap"][0])

    @staticmethod
    def _read_cmap(data, base):
        n = struct.unpack(">H", data[base + 2:base + 4])[0]
        best = None
        for i in range(n):
            pid, eid, off = struct.unpack(">HHI", data[base + 4 + 8 * i:base + 12 + 8 * i])
            fmt = struct.unpack(">H", data[base + off:base + off + 2])[0]
            if fmt == 4 and (pid, eid) in ((3, 1), (0, 3), (0, 4)):
                best = base + off
        cmap = {}
        if best is None:
            return cmap
        segX2 = struct.unpack(">H", data[best + 6:best + 8])[0]
        seg = segX2 // 2
        ends = struct.unpack(f">{seg}H", data[best + 14:best + 14 + segX2])
        starts = struct.unpack(f">{seg}H", data[best + 16 + segX2:best + 16 + 2 * segX2])
        deltas = struct.unpack(f">{seg}h", data[best + 16 + 2 * segX2:best + 16 + 3 * segX2])
        roff_pos = best + 16 + 3 * segX2
        roffs = struct.unpack(f">{seg}H", data[roff_pos:roff_pos + segX2])
        for s in range(seg):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if roffs[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = roff_pos + 2 * s + roffs[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", data[at:at + 2])[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                cmap[code] = glyph
        return cmap

    def width(self, text, size):
        total = 0
        for ch in text:
            g = self.cmap.get(ord(ch), 0)
            total += self.advances[min(g, len(self.advances) - 1)]
        return total * size / self.unitsPerEm

    def covers(self, text):
        return all(ord(ch) in self.cmap or ch in " \n" for ch in text)


_metrics = {}


def metrics(path):
    if not os.path.exists(path):
        raise SystemExit(f"font file {path} is missing: scripts/deps installs the fonts the art uses")
    if path not in _metrics:
        _metrics[path] = FontMetrics(path)
    return _metrics[path]


class Svg:
    """One picture being drawn: a list of SVG elements plus the definitions they use."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def add(self, element):
        self.body.append(element)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
        focus = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{focus}>{s}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, deviation):
        fid = self.uid("f")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{deviation}"/></filter>')
        return f"url(#{fid})"

    def clip(self, element):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}">{element}</clipPath>')
        return f"url(#{cid})"

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"><defs>{"".join(self.defs)}</defs>'
                f'{"".join(self.body)}</svg>\n')


def _stops(stops):
    for st in stops:
        if len(st) == 2:
            yield st[0], st[1], 1
        else:
            yield st


def rrect(x, y, w, h, r, **attrs):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}"{_attrs(attrs)}/>'


def circle(cx, cy, r, **attrs):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}"{_attrs(attrs)}/>'


def ellipse(cx, cy, rx, ry, **attrs):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"{_attrs(attrs)}/>'


def path(d, **attrs):
    return f'<path d="{d}"{_attrs(attrs)}/>'


def group(children, **attrs):
    return f'<g{_attrs(attrs)}>{"".join(children)}</g>'


def _attrs(attrs):
    out = []
    for k, v in attrs.items():
        if v is None:
            continue
        out.append(f' {k.rstrip("_").replace("_", "-")}="{v}"')
    return "".join(out)


def shadow(svg, element_builder, dy, deviation, opacity=0.28):
    """A soft navy shadow of a shape, drawn below it."""
    svg.add(group([element_builder(fill=NAVY)], opacity=opacity, filter=svg.blur(deviation),
                  transform=f"translate(0 {dy})"))


def glossy_rrect(svg, x, y, w, h, r, color, rim=None, depth=None, shadow_dy=None, highlight=True):
    """The house body: rounded shape with a darker rim at the bottom (its depth), a gentle
    top-to-bottom gradient, a thin outline and a white gloss on the top half."""
    rim = rim or darker(color, 0.22)
    depth = depth if depth is not None else max(4, h * 0.08)
    if shadow_dy is None:
        shadow_dy = max(3, h * 0.05)
    if shadow_dy:
        shadow(svg, lambda **a: rrect(x, y + depth, w, h - depth, r, **a), shadow_dy, max(2, h * 0.035))
    svg.add(rrect(x, y + depth, w, h - depth, r, fill=rim))
    face = svg.linear([(0, lighter(color, 0.18)), (1, color)])
    svg.add(rrect(x, y, w, h - depth, r, fill=face, stroke=darker(color, 0.12), stroke_width=max(1.5, h * 0.012)))
    if highlight:
        inset = min(w, h) * 0.07
        svg.add(rrect(x + inset, y + inset * 0.7, w - 2 * inset, (h - depth) * 0.42, max(2, r - inset),
                      fill=svg.linear([(0, WHITE, 0.55), (1, WHITE, 0.05)])))


def glossy_circle(svg, cx, cy, r, color, rim=None, shadow_dy=None, highlight=True):
    rim = rim or darker(color, 0.22)
    depth = r * 0.1
    if shadow_dy is None:
        shadow_dy = r * 0.08
    if shadow_dy:
        shadow(svg, lambda **a: circle(cx, cy + depth, r, **a), shadow_dy, max(2, r * 0.06))
    svg.add(circle(cx, cy + depth, r, fill=rim))
    svg.add(circle(cx, cy, r, fill=svg.radial([(0, lighter(color, 0.3)), (1, color)], cy=0.35, r=0.7),
                   stroke=darker(color, 0.12), stroke_width=max(1.5, r * 0.03)))
    if highlight:
        svg.add(ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.32,
                        fill=svg.linear([(0, WHITE, 0.6), (1, WHITE, 0.05)])))


def caption(svg, text, cx, cy, max_w, size, fill=WHITE, outline=NAVY, font="caption", weight=None,
            outline_ratio=0.16, anchor="middle"):
    """Lettering with a dark outline behind the fill, shrunk to fit max_w."""
    if font == "caption":
        family, file, weight = CAPTION_FONT, CAPTION_FILE, weight or "700"
    else:
        family, file, weight = LETTER_FONT, LETTER_FILE, weight or LETTER_WEIGHT
    m = metrics(file)
    if not m.covers(text):
        raise ValueError(f"font {family} lacks a letter of {text!r}")
    width = m.width(text, size)
    if width > max_w:
        size = size * max_w / width
    baseline = cy + size * 0.36
    stroke = ""
    if outline:
        stroke = (f' stroke="{outline}" stroke-width="{size * outline_ratio:.1f}" stroke-linejoin="round" '
                  f'paint-order="stroke"')
    svg.add(f'<text x="{cx:.1f}" y="{baseline:.1f}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{size:.1f}" text-anchor="{anchor}" fill="{fill}"{stroke}>{escape(text)}</text>')
    return size


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def here(*parts):
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), *parts)
