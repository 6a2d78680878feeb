#!/usr/bin/python3
"""Writes the pictures of the strain and stress vector dialogs, the element
pictures' backgrounds, the formula-symbol button faces and the cursor over
the element pictures, as SVG files under resources/solver/pictures.

The files are committed: the build embeds them and never runs this script.
Run it again after changing a picture:

    /usr/bin/python3 scripts/make_vector_pictures.py

Glyphs come from the DejaVu fonts through python3-fonttools (see texsvg.py).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texsvg import Canvas, Matrix, Row, Space, Sub, Sum, T, Text, _n  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "solver", "pictures")
written = []

# Button faces are drawn on light grey (192), which the buttons map to the
# face colour; black maps to the button text colour.
FACE = "#c0c0c0"


def save(number, meaning, canvas):
    name = "%03d-%s.svg" % (number, meaning)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(canvas.svg())
    written.append(name)


def path(canvas, d, stroke="#000", width=1.0, fill="none", extra=""):
    canvas.raw('<path fill="%s" stroke="%s" stroke-width="%s" %s d="%s"/>' % (fill, stroke, _n(width), extra, d))


# ---- The formula and term panes ----------------------------------------------------

def vector_formulas():
    s = 14
    ss = s * 0.7
    sym = {"strain": "ε", "stress": "σ"}
    for kind, tri, quad in (("strain", 177, 243), ("stress", 173, 244)):
        for number, gauss in ((tri, "p"), (quad, "pq")):
            inner = Row(T("D", s), T("·", s, "r"), Sub(T("B", s), T("i", ss))) if kind == "stress" \
                else Sub(T("B", s), T("i", ss))
            f = Row(Sub(Row(T("(", s, "r"), T(sym[kind], s), T(")", s, "r")), T(gauss, ss)),
                    T(" = ", s, "r"),
                    Sum(s, Row(T("i", ss * 0.9), T("=1", ss * 0.9, "r")), T("n", ss * 0.9)), Space(2),
                    Sub(Row(T("(", s, "r"), inner, T(")", s, "r")), T(gauss, ss)), T(" · ", s, "r"),
                    Sub(T("a", s), T("i", ss)))
            c = Canvas(max(132, int(f.w) + 8), 40)
            c.centre(f)
            save(number, "%s-vector-formula%s" % (kind, "-quad" if gauss == "pq" else ""), c)


def term_pictures():
    """One term of the sum, 132 x 35 pixels. The dialog writes the node into
    the boxes at x 48 and 96 (width 16, y 15 to 30) and the Gauss point into
    the box at x 68 (y 21 to 36): those places stay blank."""
    s = 17
    base = 21  # the node boxes (y 15 to 30) straddle it as subscripts
    for kind, first, middle, last in (("strain", 223, 178, 224), ("stress", 221, 174, 222)):
        for number, before, after in ((first, False, True), (middle, True, True), (last, True, False)):
            c = Canvas(132, 35)
            b = T("B", s)
            bx = 47 - b.w
            if kind == "stress":
                dot = T("·", 14, "r")
                d = T("D", 15)
                open_x = bx - dot.w - d.w - 5
                c.put(d, open_x + 5, base)
                c.put(dot, open_x + 5 + d.w, base)
            else:
                open_x = bx - 5
            c.put(T("(", s, "r"), open_x, base)
            c.put(b, bx, base)
            c.put(T(")", s, "r"), 64, base)
            a = T("a", s)
            c.put(a, 95 - a.w, base)
            if before:
                plus = T("+", 12 if kind == "stress" else 14, "r")
                c.put(plus, max(0, min(open_x - plus.w - 4, 12)), base - 2)
            if after:
                c.put(T("+", 14, "r"), 117, base - 2)
            save(number, "%s-term-%s" % (kind, {first: "first", middle: "middle", last: "last"}[number]), c)


def viewer_formulas():
    s = 18
    ss = s * 0.68
    for number, kind, rows in ((176, "strain", (("ε", "x"), ("ε", "y"), ("γ", "xy"))),
                               (175, "stress", (("σ", "x"), ("σ", "y"), ("τ", "xy")))):
        c = Canvas(257, 127)
        m = Matrix([[Sub(T(g, s), T(i, ss))] for g, i in rows], s, rowgap=10)
        c.centre(Row(T(rows[0][0] if kind == "stress" else "ε", s), T(" = ", s, "r"), m))
        save(number, "%s-vector-components" % kind, c)


# ---- The element pictures' backgrounds -------------------------------------------------

AXIS = "#c8c8c8"


def axes_sign(c, x, y, length, first, second):
    """A small pair of axes with its origin at (x, y), labelled in grey."""
    path(c, "M%s %sL%s %s" % (x, y, x + length, y), AXIS, 1.2)
    path(c, "M%s %sL%s %s" % (x, y, x, y - length), AXIS, 1.2)
    path(c, "M%s %sL%s %sL%s %sZ" % (x + length + 2, y, x + length - 3, y - 2.5, x + length - 3, y + 2.5), AXIS, 1, AXIS)
    path(c, "M%s %sL%s %sL%s %sZ" % (x, y - length - 2, x - 2.5, y - length + 3, x + 2.5, y - length + 3), AXIS, 1, AXIS)
    c.put(Text(first, 12, "i", AXIS), x + length + 3, y + 4)
    c.put(Text(second, 12, "i", AXIS), x + 4, y - length + 4)


def backgrounds():
    # World coordinates of the element.
    c = Canvas(200, 180, "#000")
    axes_sign(c, 5, 175, 16, "x", "y")
    save(120, "element-picture-field", c)

    # The reference triangle: local axes alpha (xi) and beta (eta), in the
    # empty upper right half.
    c = Canvas(200, 180, "#000")
    axes_sign(c, 160, 40, 20, "α", "β")
    save(119, "reference-triangle-field", c)

    # The reference square: xi and eta through its centre.
    c = Canvas(200, 180, "#000")
    grey = "#606060"
    path(c, "M8 90L190 90", grey, 1, extra='stroke-dasharray="4 3"')
    path(c, "M100 172L100 10", grey, 1, extra='stroke-dasharray="4 3"')
    path(c, "M194 90L187 86.5L187 93.5Z", grey, 1, grey)
    path(c, "M100 6L96.5 13L103.5 13Z", grey, 1, grey)
    c.put(Text("ξ", 13, "i", AXIS), 182, 106)
    c.put(Text("η", 13, "i", AXIS), 107, 18)
    save(225, "reference-square-field", c)


# ---- Button faces ---------------------------------------------------------------------

def button_faces():
    for number, meaning, text in ((279, "button-b", "B"), (289, "button-a", "a"), (231, "button-d", "D")):
        t = T(text, 22)
        c = Canvas(int(t.w) + 6, 28, FACE)
        c.centre(t)
        save(number, meaning, c)
    for number, meaning, g in ((290, "button-epsilon", "ε"), (288, "button-sigma", "σ")):
        f = Row(T("(", 18, "r"), T(g, 18), T(")", 18, "r"))
        c = Canvas(int(f.w) + 4, 26, FACE)
        c.centre(f)
        save(number, meaning, c)


def cursor():
    # Over the element pictures: a cross with an open centre, white edged so
    # that it shows on the black field; the hot spot is the centre.
    c = Canvas(32, 32, None)
    for colour, width in (("#fff", 3.5), ("#000", 1.5)):
        path(c, "M16 3V12M16 20V29M3 16H12M20 16H29", colour, width)
    c.raw('<circle cx="16" cy="16" r="4" fill="none" stroke="#fff" stroke-width="3"/>')
    c.raw('<circle cx="16" cy="16" r="4" fill="none" stroke="#000" stroke-width="1.2"/>')
    save(167, "cursor-element-picture", c)


def main():
    os.makedirs(OUT, exist_ok=True)
    vector_formulas()
    term_pictures()
    viewer_formulas()
    backgrounds()
    button_faces()
    cursor()
    for name in written:
        print(name)


if __name__ == "__main__":
    main()
