#!/usr/bin/python3
"""Writes the pictures of the strain and stress vector dialogs (formula and
term panes, the viewer's vector columns, the button faces a, (ε) and (σ)) as
SVG files under resources/solver/pictures.

The files are committed: the build embeds them and never runs this script.
Run it again after changing a picture:

    /usr/bin/python3 scripts/make_vector_pictures.py

Glyphs come from the DejaVu fonts through python3-fonttools (see texsvg.py).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texsvg import Canvas, Matrix, Row, Space, Sub, Sum, T  # noqa: E402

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


# ---- Button faces ---------------------------------------------------------------------

def button_faces():
    for number, meaning, text in ((289, "button-a", "a"),):
        t = T(text, 17)
        c = Canvas(int(t.w) + 6, 24, FACE)
        c.centre(t)
        save(number, meaning, c)
    for number, meaning, g in ((290, "button-epsilon", "ε"), (288, "button-sigma", "σ")):
        f = Row(T("(", 18, "r"), T(g, 18), T(")", 18, "r"))
        c = Canvas(int(f.w) + 4, 26, FACE)
        c.centre(f)
        save(number, meaning, c)


def main():
    os.makedirs(OUT, exist_ok=True)
    vector_formulas()
    term_pictures()
    viewer_formulas()
    button_faces()
    for name in written:
        print(name)


if __name__ == "__main__":
    main()
