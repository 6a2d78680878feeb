"""A small typesetter that writes formulas as SVG paths.

The program renders its pictures with an SVG reader that draws no text, so
every glyph becomes a path here, taken from the DejaVu Serif fonts (roman
for digits and operators, italic for variables and Greek letters).

Boxes have a width, an ascent above the baseline and a descent below it;
draw(x, y) gives SVG elements with the baseline's left end at (x, y), y
growing downwards. Build a formula from Text, Row, Sub/Sup, Frac, Sum,
Matrix, Fence and Slot, then put it on a Canvas.

Needs python3-fonttools (a tool of the developer, not of the build).
"""

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
_fonts = {}


def _font(style):
    name = {"r": "DejaVuSerif.ttf", "i": "DejaVuSerif-Italic.ttf",
            "b": "DejaVuSerif-Bold.ttf", "s": "DejaVuSans.ttf",
            "sb": "DejaVuSans-Bold.ttf"}[style]
    if name not in _fonts:
        f = TTFont(FONT_DIR + name)
        _fonts[name] = (f, f.getGlyphSet(), f.getBestCmap(), f["head"].unitsPerEm)
    return _fonts[name]


def _n(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def glyph_path(ch, style, size, x, y):
    """Path data of one glyph with its origin at (x, y); returns (d, advance)."""
    font, gs, cmap, upm = _font(style)
    gname = cmap.get(ord(ch))
    if gname is None:
        raise ValueError("no glyph for %r" % ch)
    s = size / upm
    pen = RecordingPen()
    gs[gname].draw(pen)
    parts = []
    for op, pts in pen.value:
        tp = ["%s %s" % (_n(x + px * s), _n(y - py * s)) for (px, py) in pts]
        if op == "moveTo":
            parts.append("M" + tp[0])
        elif op == "lineTo":
            parts.append("L" + tp[0])
        elif op == "qCurveTo":
            # TrueType runs of quadratic segments with implied on-curve points.
            pts_abs = [(x + px * s, y - py * s) for (px, py) in pts]
            ctrl = pts_abs[:-1]
            end = pts_abs[-1]
            for k, c in enumerate(ctrl):
                if k + 1 < len(ctrl):
                    nxt = ((c[0] + ctrl[k + 1][0]) / 2, (c[1] + ctrl[k + 1][1]) / 2)
                else:
                    nxt = end
                parts.append("Q%s %s %s %s" % (_n(c[0]), _n(c[1]), _n(nxt[0]), _n(nxt[1])))
        elif op == "curveTo":
            parts.append("C" + " ".join(tp))
        elif op in ("closePath", "endPath"):
            parts.append("Z")
    adv = font["hmtx"][gname][0] * s
    return "".join(parts), adv


def glyph_bounds(ch, style, size):
    font, gs, cmap, upm = _font(style)
    g = font["glyf"][cmap[ord(ch)]]
    s = size / upm
    if not hasattr(g, "yMax"):
        return 0.0, 0.0
    return g.yMax * s, -g.yMin * s


class Box:
    w = 0.0
    a = 0.0
    d = 0.0

    def draw(self, x, y, out, anchors):
        pass


class Text(Box):
    """A run of glyphs. style: 'r' roman, 'i' italic, 'b' bold, 's' sans."""

    def __init__(self, text, size, style="i", color="#000"):
        self.text, self.size, self.style, self.color = text, size, style, color
        self.w = 0.0
        self.a = 0.0
        self.d = 0.0
        for ch in text:
            if ch == " ":
                self.w += size * 0.3
                continue
            _, adv = glyph_path(ch, style, size, 0, 0)
            a, d = glyph_bounds(ch, style, size)
            self.w += adv
            self.a = max(self.a, a)
            self.d = max(self.d, d)

    def draw(self, x, y, out, anchors):
        ds = []
        for ch in self.text:
            if ch == " ":
                x += self.size * 0.3
                continue
            d, adv = glyph_path(ch, self.style, self.size, x, y)
            ds.append(d)
            x += adv
        if ds:
            out.append('<path fill="%s" d="%s"/>' % (self.color, "".join(ds)))


def T(text, size, style=None):
    """Variables in italic, digits, operators and brackets in roman."""
    if style is None:
        style = "r" if all(c in "0123456789+-=−()[],.·×/ " for c in text) else "i"
    return Text(text, size, style)


class Space(Box):
    def __init__(self, w, a=0.0, d=0.0):
        self.w, self.a, self.d = w, a, d


class Slot(Box):
    """An empty place the program writes into; its rectangle is recorded."""

    def __init__(self, name, w, a, d=0.0):
        self.name, self.w, self.a, self.d = name, w, a, d

    def draw(self, x, y, out, anchors):
        anchors[self.name] = (x, y - self.a, x + self.w, y + self.d)


class Row(Box):
    def __init__(self, *items, gap=0.0):
        self.items = [i for i in items if i is not None]
        self.gap = gap
        self.w = sum(i.w for i in self.items) + gap * max(0, len(self.items) - 1)
        self.a = max([i.a for i in self.items] + [0])
        self.d = max([i.d for i in self.items] + [0])

    def draw(self, x, y, out, anchors):
        for i in self.items:
            i.draw(x, y, out, anchors)
            x += i.w + self.gap


class Shift(Box):
    """A box raised by dy (negative lowers it)."""

    def __init__(self, box, dy):
        self.box, self.dy = box, dy
        self.w = box.w
        self.a = max(0.0, box.a + dy)
        self.d = max(0.0, box.d - dy)

    def draw(self, x, y, out, anchors):
        self.box.draw(x, y - self.dy, out, anchors)


class Scripts(Box):
    """base with a subscript and/or superscript (already at script size)."""

    def __init__(self, base, sub=None, sup=None, size=None):
        size = size or getattr(base, "size", 20)
        self.base, self.sub, self.sup = base, sub, sup
        self.up = max(size * 0.42, base.a - (sup.a if sup else 0) * 0.6) if sup else 0
        self.down = size * 0.22 + (sub.a * 0.35 if sub else 0)
        sw = max(sub.w if sub else 0, sup.w if sup else 0)
        self.w = base.w + sw + 1
        self.a = max(base.a, (self.up + sup.a) if sup else 0)
        self.d = max(base.d, (self.down + sub.d) if sub else 0)

    def draw(self, x, y, out, anchors):
        self.base.draw(x, y, out, anchors)
        xs = x + self.base.w + 1
        if self.sup:
            self.sup.draw(xs, y - self.up, out, anchors)
        if self.sub:
            self.sub.draw(xs, y + self.down, out, anchors)


def Sub(base, sub):
    return Scripts(base, sub=sub)


def Sup(base, sup):
    return Scripts(base, sup=sup)


class Rule(Box):
    def __init__(self, w, thick, raise_by):
        self.w, self.thick, self.r = w, thick, raise_by
        self.a = raise_by + thick / 2
        self.d = 0

    def draw(self, x, y, out, anchors):
        out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#000"/>'
                   % (_n(x), _n(y - self.r - self.thick / 2), _n(self.w), _n(self.thick)))


class Frac(Box):
    def __init__(self, num, den, size, pad=2.0):
        self.num, self.den = num, den
        self.axis = size * 0.30
        self.thick = max(1.0, size * 0.055)
        self.gap = size * 0.18
        self.w = max(num.w, den.w) + 2 * pad
        self.a = self.axis + self.thick / 2 + self.gap + num.d + num.a
        self.d = -(self.axis - self.thick / 2 - self.gap - den.a) + den.d

    def draw(self, x, y, out, anchors):
        ny = y - self.axis - self.thick / 2 - self.gap - self.num.d
        dy = y - self.axis + self.thick / 2 + self.gap + self.den.a
        self.num.draw(x + (self.w - self.num.w) / 2, ny, out, anchors)
        self.den.draw(x + (self.w - self.den.w) / 2, dy, out, anchors)
        Rule(self.w, self.thick, self.axis).draw(x, y, out, anchors)


class Over(Box):
    """A big operator with limits below and above, centred on each other."""

    def __init__(self, op, lower=None, upper=None, gap=2.0):
        self.op, self.lo, self.up, self.gap = op, lower, upper, gap
        self.w = max(op.w, lower.w if lower else 0, upper.w if upper else 0)
        self.a = op.a + ((upper.a + upper.d + gap) if upper else 0)
        self.d = op.d + ((lower.a + lower.d + gap) if lower else 0)

    def draw(self, x, y, out, anchors):
        self.op.draw(x + (self.w - self.op.w) / 2, y, out, anchors)
        if self.up:
            self.up.draw(x + (self.w - self.up.w) / 2, y - self.op.a - self.gap - self.up.d, out, anchors)
        if self.lo:
            self.lo.draw(x + (self.w - self.lo.w) / 2, y + self.op.d + self.gap + self.lo.a, out, anchors)


def Sum(size, lower=None, upper=None):
    """Σ at display size with its limits (boxes at script size)."""
    return Over(Shift(Text("∑", size * 1.45, "r"), -size * 0.22), lower, upper)


class Fence(Box):
    """Brackets drawn as strokes around a box: kinds '[', '(', '|', or ''."""

    def __init__(self, body, left="[", right=None, size=20, extra=3.0, axis=None):
        self.body = body
        self.left = left
        self.right = right if right is not None else {"[": "]", "(": ")", "|": "|", "": ""}[left]
        self.pen = max(1.0, size * 0.06)
        self.fw = size * 0.28
        axis = size * 0.30 if axis is None else axis
        half = max(body.a - axis, body.d + axis) + extra
        self.top, self.bot = axis + half, half - axis
        self.pad = size * 0.12
        lw = self.fw if self.left else 0
        rw = self.fw if self.right else 0
        self.w = lw + rw + body.w + (2 * self.pad if self.left else 0)
        self.a = self.top
        self.d = self.bot

    def _stroke(self, kind, x, y, right, out):
        kind = {"]": "[", ")": "("}.get(kind, kind)
        t, b = y - self.top, y + self.bot
        p = _n(self.pen)
        fw = self.fw
        if kind == "[":
            xi, xo = (x + fw * 0.7, x + fw * 0.15) if not right else (x + fw * 0.3, x + fw * 0.85)
            out.append('<path fill="none" stroke="#000" stroke-width="%s" d="M%s %sL%s %sL%s %sL%s %s"/>'
                       % (p, _n(xi), _n(t), _n(xo), _n(t), _n(xo), _n(b), _n(xi), _n(b)))
        elif kind == "|":
            xm = x + fw / 2
            out.append('<path fill="none" stroke="#000" stroke-width="%s" d="M%s %sL%s %s"/>'
                       % (p, _n(xm), _n(t), _n(xm), _n(b)))
        elif kind == "(":
            xe, xc = (x + fw * 0.85, x - fw * 0.35) if not right else (x + fw * 0.15, x + fw * 1.35)
            out.append('<path fill="none" stroke="#000" stroke-width="%s" d="M%s %sQ%s %s %s %s"/>'
                       % (p, _n(xe), _n(t), _n(xc), _n((t + b) / 2), _n(xe), _n(b)))

    def draw(self, x, y, out, anchors):
        if self.left:
            self._stroke(self.left, x, y, False, out)
            x += self.fw + self.pad
        self.body.draw(x, y, out, anchors)
        x += self.body.w
        if self.right:
            x += self.pad
            self._stroke(self.right, x, y, True, out)


class Grid(Box):
    """Rows of boxes, columns centred, rows spaced evenly about the axis."""

    def __init__(self, rows, size, colgap=None, rowgap=None, colw=None, rowh=None):
        self.rows = rows
        ncol = max(len(r) for r in rows)
        self.colgap = size * 0.7 if colgap is None else colgap
        self.cw = [max((r[c].w for r in rows if c < len(r)), default=0) for c in range(ncol)]
        if colw:
            self.cw = [max(w, colw) for w in self.cw]
        ra = max(c.a for r in rows for c in r)
        rd = max(c.d for r in rows for c in r)
        self.rh = ra + rd + (size * 0.35 if rowgap is None else rowgap)
        if rowh:
            self.rh = max(self.rh, rowh)
        self.ra, self.rd = ra, rd
        n = len(rows)
        total = n * self.rh
        axis = size * 0.30
        self.w = sum(self.cw) + self.colgap * (ncol - 1)
        self.a = axis + total / 2
        self.d = total / 2 - axis

    def draw(self, x, y, out, anchors):
        top = y - self.a
        for k, r in enumerate(self.rows):
            base = top + k * self.rh + (self.rh - self.ra - self.rd) / 2 + self.ra
            cx = x
            for c, cell in enumerate(r):
                cell.draw(cx + (self.cw[c] - cell.w) / 2, base, out, anchors)
                cx += self.cw[c] + self.colgap


def Matrix(rows, size, left="[", **kw):
    return Fence(Grid(rows, size, **kw), left, size=size)


class Canvas:
    """A picture of w x h pixels on a white (or given) background."""

    def __init__(self, w, h, background="#fff"):
        self.w, self.h = w, h
        self.out = []
        self.anchors = {}
        if background:
            self.out.append('<rect width="%d" height="%d" fill="%s"/>' % (w, h, background))

    def put(self, box, x, y):
        """Baseline-left of box at (x, y)."""
        box.draw(x, y, self.out, self.anchors)

    def centre(self, box, cx=None, cy=None):
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        self.put(box, cx - box.w / 2, cy - (box.a + box.d) / 2 + box.a)

    def put_slot(self, box, name, rect):
        """Places box so that its slot name lands on rect (x0, y0, x1, y1)."""
        probe = {}
        box.draw(0, 0, [], probe)
        sx0, sy0, sx1, sy1 = probe[name]
        dx = (rect[0] + rect[2]) / 2 - (sx0 + sx1) / 2
        dy = (rect[1] + rect[3]) / 2 - (sy0 + sy1) / 2
        self.put(box, dx, dy)

    def raw(self, element):
        self.out.append(element)

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h) + "\n".join(self.out) + "\n</svg>\n")
