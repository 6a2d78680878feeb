#!/usr/bin/python3
"""Writes the step dialogs' pictures as SVG files under resources/solver/pictures.

One function per picture or family; each file is named NNN-meaning.svg by the
picture's number. The files are committed: the build embeds them and never
runs this script. Run it again after changing a picture:

    /usr/bin/python3 scripts/make_step_pictures.py

Glyphs come from the DejaVu fonts through python3-fonttools (see texsvg.py).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texsvg import (Canvas, Frac, Grid, Matrix, Fence, Over, Row, Scripts, Shift, Slot,  # noqa: E402
                    Space, Sub, Sum, Sup, T, Text, _n)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "solver", "pictures")
written = []


def save(number, meaning, canvas):
    name = "%03d-%s.svg" % (number, meaning)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(canvas.svg())
    written.append(name)


# ---- Building blocks ---------------------------------------------------------

def partial(num, den, size, slot=None):
    """∂N/∂x with an empty subscript slot after N (named slot) or none."""
    n = T("N", size)
    if slot:
        n = Row(n, Slot(slot, size * 0.5, size * 0.45))
    top = Row(Text("∂", size, "i"), n)
    return Frac(top, Row(Text("∂", size, "i"), T(den, size)), size)


def sub_n(text, sub, size, style=None):
    return Sub(T(text, size, style), T(sub, size * 0.68))


def sup_e(base, size):
    """A symbol with the element superscript (e)."""
    return Sup(base, T("(e)", size * 0.68, "r"))


def Jdet(size):
    return Row(Text("|", size, "r"), sup_e(T("J", size), size), Text("|", size, "r"))


def brackets(canvas, x0, x1, y0, y1, pen=1.5, arm=7):
    """A pair of square brackets around the box (x0, y0)-(x1, y1)."""
    for x, s in ((x0, 1), (x1, -1)):
        canvas.raw('<path fill="none" stroke="#000" stroke-width="%s" d="M%s %sL%s %sL%s %sL%s %s"/>'
                   % (_n(pen), _n(x + s * arm), _n(y0), _n(x), _n(y0), _n(x), _n(y1), _n(x + s * arm), _n(y1)))


# ---- Detail windows ------------------------------------------------------------

def empty_brackets():
    c = Canvas(257, 127)
    brackets(c, 8, 249, 6, 121, pen=2, arm=10)
    save(130, "matrix-brackets", c)


def constitutive():
    s = 15
    one_minus = Row(T("1", s), T("−", s, "r"), T("ν", s))
    c = Canvas(257, 127)
    m = Matrix([[T("1", s), T("ν", s), T("0", s)],
                [T("ν", s), T("1", s), T("0", s)],
                [T("0", s), T("0", s), Frac(one_minus, T("2", s), s)]], s, colgap=12)
    f = Row(T("D", s), T(" = ", s, "r"), Frac(T("E", s), Row(T("1", s), T("−", s, "r"), Sup(T("ν", s), T("2", s * 0.68))), s),
            Space(3), m)
    c.centre(f)
    save(132, "constitutive-plane-stress", c)

    s = 11
    nu_over = Frac(T("ν", s), Row(T("1", s), T("−", s, "r"), T("ν", s)), s)
    c = Canvas(257, 127)
    m = Matrix([[T("1", s), nu_over, T("0", s)],
                [nu_over, T("1", s), T("0", s)],
                [T("0", s), T("0", s),
                 Frac(Row(T("1", s), T("−", s, "r"), T("2ν", s)),
                      Row(T("2(1", s, "r"), T("−", s, "r"), T("ν", s), T(")", s, "r")), s)]], s, colgap=8)
    pre = Frac(Row(T("E", s), T("(1", s, "r"), T("−", s, "r"), T("ν", s), T(")", s, "r")),
               Row(T("(1", s, "r"), T("+", s, "r"), T("ν", s), T(")(1", s, "r"), T("−", s, "r"),
                   T("2ν", s), T(")", s, "r")), s)
    c.centre(Row(T("D", s), T(" = ", s, "r"), pre, Space(2), m))
    save(197, "constitutive-plane-strain", c)


def jacobian_det():
    s = 14
    ss = s * 0.68

    def dn(den):
        return Frac(Row(Text("∂", s, "i"), sub_n("N", "i", s)), Row(Text("∂", s, "i"), T(den, s)), s)

    g = Grid([[Row(dn("ξ"), Space(2), sub_n("x", "i", s)), Row(dn("ξ"), Space(2), sub_n("y", "i", s))],
              [Row(dn("η"), Space(2), sub_n("x", "i", s)), Row(dn("η"), Space(2), sub_n("y", "i", s))]], s, colgap=14)
    f = Row(Jdet(s), T(" = ", s, "r"),
            Sum(s, Row(T("i", ss), T("=1", ss, "r")), T("n", ss)), Space(4), Fence(g, "|", size=s))
    c = Canvas(257, 127)
    c.centre(f)
    save(133, "jacobian-determinant", c)


def strain_blocks():
    s = 16
    # B of node i (3 x 2); the program writes the node into the slots.
    c = Canvas(257, 127)
    b = Row(T("B", 22), Slot("node", 9, 13))
    c.put_slot(b, "node", (48, 64, 56, 77))
    c.put(T("=", 18, "r"), 72, 70)
    places = {"r1c1": (137, 9, 147, 21), "r2c2": (188, 42, 198, 54), "r3c2": (188, 84, 198, 96),
              "r3c1": (137, 84, 147, 96)}
    dens = {"r1c1": "x", "r2c2": "y", "r3c2": "x", "r3c1": "y"}
    for k, rect in places.items():
        c.put_slot(partial("N", dens[k], s, slot=k), k, rect)
    c.put(T("0", s), 187 - 4, 36 - 10)
    c.put(T("0", s), 136 - 4, 58 - 2 + 10)
    brackets(c, 100, 224, 3, 124)
    save(137, "strain-block", c)

    # Its transpose (2 x 3), with the superscript T written by the program.
    c = Canvas(257, 127)
    b = Row(T("B", 22), Slot("node", 9, 13))
    c.put_slot(b, "node", (32, 62, 40, 75))
    c.put(T("=", 18, "r"), 56, 70)
    places = {"r1c1": (109, 21, 119, 33), "r1c3": (220, 22, 230, 34), "r2c2": (160, 68, 170, 80),
              "r2c3": (219, 68, 229, 80)}
    dens = {"r1c1": "x", "r1c3": "y", "r2c2": "y", "r2c3": "x"}
    for k, rect in places.items():
        c.put_slot(partial("N", dens[k], s, slot=k), k, rect)
    c.put(T("0", s), 155, 36)
    c.put(T("0", s), 100, 82)
    brackets(c, 80, 246, 6, 121)
    save(143, "strain-block-transposed", c)


def derivative_chain():
    s = 16
    c = Canvas(357, 127)
    for name, den, rect in (("a", "x", (62, 28, 72, 40)), ("b", "y", (62, 72, 72, 84)),
                            ("c", "ξ", (331, 28, 341, 40)), ("d", "η", (330, 75, 340, 87))):
        c.put_slot(partial("N", den, s, slot=name), name, rect)
    brackets(c, 1 + 8, 78, 9, 118)
    brackets(c, 278, 355 - 2, 9, 118)
    c.put(T("=", 18, "r"), 83, 70)
    j = Sup(Fence(sup_e(T("J", 20), 20), "[", size=20), T("−1", 13, "r"))
    c.centre(j, 181, 63)
    save(135, "derivative-chain", c)

    c = Canvas(357, 127)
    brackets(c, 1, 78, 9, 118)
    c.put(T("=", 18, "r"), 83, 70)
    brackets(c, 97, 265, 9, 118)
    brackets(c, 278, 355, 9, 118)
    save(142, "derivative-chain-brackets", c)


def self_weight_constants():
    c = Canvas(257, 127)
    # The window writes the values from x = 60 on the baselines of ρ = and g =
    # (27 and 55), scaled as it stretches the picture.
    s = 15
    c.put(Row(T("ρ", s), T(" =", s, "r")), 22, 27)
    c.put(Row(T("g", s), T(" =", s, "r")), 22, 55)
    c.raw('<rect x="8" y="70" width="241" height="1" fill="#808080"/>')
    c.put(Row(T("ρ", 13), T(" = ", 13, "r"), Text("Densidad del material", 12, "s")), 14, 94)
    c.put(Row(T("g", 13), T(" = ", 13, "r"), Text("Gravedad", 12, "s")), 14, 115)
    save(154, "self-weight-constants", c)


def traction():
    s = 17
    ss = s * 0.68

    def J(k):
        return Sub(T("J", s), T(k, ss, "r"))
    c = Canvas(257, 127)
    m = Matrix([[Row(T("τ", s), J("11"), T(" − ", s, "r"), T("σ", s), J("12"))],
                [Row(T("σ", s), J("11"), T(" + ", s, "r"), T("τ", s), J("12"))]], s, rowgap=14)
    c.centre(m)
    save(163, "traction-formula", c)

    # Symbols followed by room for the numbers the program writes at a
    # quarter and three quarters of the width, a quarter and three quarters
    # of the height.
    c = Canvas(257, 127)
    # The window writes the numbers from those points on the symbols'
    # baselines (38 and 100).
    for sym, x, y in ((T("τ", s), 64, 38), (T("σ", s), 192, 38), (J("11"), 64, 100), (J("12"), 192, 100)):
        c.put(sym, x - 10 - sym.w, y)
    save(164, "traction-symbols", c)


def main():
    os.makedirs(OUT, exist_ok=True)
    empty_brackets()
    constitutive()
    jacobian_det()
    strain_blocks()
    derivative_chain()
    self_weight_constants()
    traction()
    for name in written:
        print(name)


if __name__ == "__main__":
    main()
