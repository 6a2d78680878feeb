#!/usr/bin/python3
"""Writes the side-load dialog's pictures as SVG files under resources/solver/pictures.

The side's own picture and the shape-function pictures are drawn on a black
field, as the element pictures are, over a fixed box of the dialog's world
coordinates (WORLD_* below): the dialog stretches them onto that box, so the
marks at ξ = ±1 and N = 1 fall where it draws its nodes and cursors. The
formula panes are typeset with texsvg. The files are committed: the build
never runs this script.

    /usr/bin/python3 scripts/make_side_load_pictures.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texsvg import Canvas, Fence, Matrix, Row, Space, Sub, Sum, Sup, T, Text, _n  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "solver", "pictures")

# World boxes (ξ from, ξ to, b or N from, to) and pixels per unit; the
# dialog's SideLoadDlg.cpp holds the same numbers.
SCALE = 80
WORLD_LOCAL = (-1.25, 1.25, -0.625, 0.625)
WORLD_SHAPE = (-1.25, 1.25, -0.25, 1.25)

AXIS = "#c0c0c0"
LABEL = "#ffffff"
FILL = "#0000ff"


def save(number, meaning, canvas):
    name = "%03d-%s.svg" % (number, meaning)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(canvas.svg())
    print(name)


def field(world):
    x0, x1, y0, y1 = world
    c = Canvas(round((x1 - x0) * SCALE), round((y1 - y0) * SCALE), background="#000")

    def at(x, y):
        return (x - x0) * SCALE, (y1 - y) * SCALE
    return c, at


def line(c, p, q, colour=AXIS, width=1):
    c.raw('<path fill="none" stroke="%s" stroke-width="%s" d="M%s %sL%s %s"/>'
          % (colour, width, _n(p[0]), _n(p[1]), _n(q[0]), _n(q[1])))


def arrow_head(c, tip, direction, colour=AXIS):
    (x, y), (dx, dy) = tip, direction
    px, py = -dy, dx
    c.raw('<path fill="%s" d="M%s %sL%s %sL%s %sZ"/>'
          % (colour, _n(x), _n(y), _n(x - 7 * dx + 3 * px), _n(y - 7 * dy + 3 * py),
             _n(x - 7 * dx - 3 * px), _n(y - 7 * dy - 3 * py)))


def label(c, text, x, y, size=11, style=None, colour=LABEL):
    box = T(text, size, style)
    box.color = colour
    c.put(box, x - box.w / 2, y)


def local_axes():
    """189: the side's coordinate ξ with its ends (−1,0) and (1,0), and η."""
    c, at = field(WORLD_LOCAL)
    line(c, at(-1.2, 0), at(1.2, 0))
    arrow_head(c, at(1.2, 0), (1, 0))
    line(c, at(0, -0.58), at(0, 0.58))
    arrow_head(c, at(0, 0.58), (0, -1))
    label(c, "ξ", at(1.2, 0)[0] - 4, at(0, 0)[1] - 7, 13)
    label(c, "η", at(0, 0)[0] + 10, at(0, 0.58)[1] + 9, 13)
    for x in (-1, 1):
        px, py = at(x, 0)
        line(c, (px, py - 3), (px, py + 3))
        label(c, "(%s1,0)" % ("−" if x < 0 else ""), px, py + 25, 10, "r")
    save(189, "side-local-axes", c)


def shape_axes(c, at):
    line(c, at(-1.2, 0), at(1.2, 0))
    arrow_head(c, at(1.2, 0), (1, 0))
    line(c, at(0, -0.2), at(0, 1.2))
    arrow_head(c, at(0, 1.2), (0, -1))
    label(c, "ξ", at(1.2, 0)[0] - 4, at(0, 0)[1] - 6, 13)
    label(c, "N", at(0, 0)[0] + 10, at(0, 1.2)[1] + 10, 12)
    for x in (-1, 1):
        px, py = at(x, 0)
        line(c, (px, py - 3), (px, py + 3))
        label(c, "−1" if x < 0 else "1", px, py + 14, 10, "r")
    px, py = at(0, 1)
    line(c, (px - 3, py), (px + 3, py))
    label(c, "1", px - 10, py + 4, 10, "r")


def shape_function(number, meaning, f, formula):
    c, at = field(WORLD_SHAPE)
    steps = 60
    pts = [at(-1 + 2.0 * i / steps, f(-1 + 2.0 * i / steps)) for i in range(steps + 1)]
    start, end = at(-1, 0), at(1, 0)
    d = "M%s %s" % (_n(start[0]), _n(start[1])) + "".join("L%s %s" % (_n(x), _n(y)) for x, y in pts) + \
        "L%s %sZ" % (_n(end[0]), _n(end[1]))
    c.raw('<path fill="%s" fill-opacity="0.85" stroke="none" d="%s"/>' % (FILL, d))
    shape_axes(c, at)
    c.raw('<path fill="none" stroke="#ffffff" stroke-width="1.2" d="%s"/>'
          % ("M" + "L".join("%s %s" % (_n(x), _n(y)) for x, y in pts)))
    box = formula
    c.put(box, c.w - box.w - 6, 16)
    save(number, meaning, c)


def white(*texts, size=12):
    boxes = []
    for t in texts:
        b = T(t, size)
        b.color = LABEL
        boxes.append(b)
    return Row(*boxes)


def shape_pictures():
    c, at = field(WORLD_SHAPE)
    shape_axes(c, at)
    save(190, "side-shape-axes", c)
    shape_function(215, "side-shape-first", lambda x: x * (x - 1) / 2, white("ξ(ξ", "−", "1)/2"))
    shape_function(216, "side-shape-last", lambda x: x * (x + 1) / 2, white("ξ(ξ", "+", "1)/2"))
    shape_function(217, "side-shape-middle", lambda x: 1 - x * x, white("1", "−", "ξ²"))


def formulas():
    s = 15
    ss = s * 0.68

    def J(k):
        return Sub(T("J", s), T(k, ss, "r"))
    column = Matrix([[Row(T("τ", s), J("11"), T(" − ", s, "r"), T("σ", s), J("12"))],
                     [Row(T("σ", s), J("11"), T(" + ", s, "r"), T("τ", s), J("12"))]], s, rowgap=6)
    f = Row(Sub(T("f", s), T("i", ss)), T(" = ", s, "r"), Sum(s, T("p", ss)), Space(3), T("c", s), Space(2),
            Sub(T("N", s), T("i", ss)), Space(2), Sub(column, T("p", ss)), Space(2), Sub(T("W", s), T("p", ss)))
    c = Canvas(300, 64)
    c.centre(f)
    save(155, "side-load-formula", c)

    def part(k):
        return Sup(Sub(T("f", s), T("i", ss)), T("(%d)" % k, ss, "r"))
    f = Row(Sub(T("f", s), T("i", ss)), T(" = ", s, "r"), part(1), T(" + ", s, "r"), part(2), T(" + ", s, "r"),
            T("…", s, "r"))
    c = Canvas(300, 40)
    c.centre(f)
    save(219, "side-load-gauss-sum", c)


def off_cells():
    """The force vector's cells of nodes off the loaded side: flat, dark and
    without a bevel, in the layout of the other looks of the element types'
    cell pictures (make_load_pictures.VECTOR_SIZES)."""
    from make_load_pictures import VECTOR_SIZES
    for number, n in ((182, 3), (214, 6), (240, 4), (261, 8), (278, 9)):
        cw, h = VECTOR_SIZES[n]
        ch = h // n
        size = min(12 + (ch - 16) * 0.25, 18)
        c = Canvas(cw, h, background="#808080")
        for k in range(n):
            y0 = k * ch
            c.raw('<rect x="0.5" y="%s" width="%d" height="%d" fill="none" stroke="#606060"/>'
                  % (_n(y0 + 0.5), cw - 1, ch - 1))
            f = Sub(T("f", size), T(str(k + 1), size * 0.68))
            f.base.color = "#c0c0c0"
            f.sub.color = "#c0c0c0"
            c.centre(f, cw / 2, y0 + ch / 2)
        save(number, "side-load-vector-%d-off" % n, c)


def traction_button():
    """286, "JT": the side's tangent J and the load's components."""
    c = Canvas(20, 22, background="#c0c0c0")
    c.centre(Row(T("J", 15), T("t", 15)))
    save(286, "button-jt", c)


def main():
    os.makedirs(OUT, exist_ok=True)
    local_axes()
    shape_pictures()
    formulas()
    off_cells()
    traction_button()


if __name__ == "__main__":
    main()
