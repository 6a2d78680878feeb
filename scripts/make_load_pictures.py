#!/usr/bin/python3
"""Writes the pictures of the element load dialogs (point loads, self weight)
as SVG files under resources/solver/pictures, with the building blocks of
make_step_pictures.py. The files are committed; the build never runs this:

    /usr/bin/python3 scripts/make_load_pictures.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_step_pictures import Jdet, brackets, save, sup_e, written  # noqa: E402
from texsvg import Canvas, Fence, Matrix, Row, Space, Sub, Sum, Sup, Scripts, T, Text  # noqa: E402


def f_i(s, sub="i", sup=None, color=None):
    base = T("f", s)
    if color:
        base.color = color
    parts = {}
    if sub:
        parts["sub"] = T(sub, s * 0.68)
    if sup:
        parts["sup"] = T(sup, s * 0.68, "r")
    for p in parts.values():
        if color:
            p.color = color
    return Scripts(base, size=s, **parts)


# ---- Point-load dialog ------------------------------------------------------------

def point_load():
    s = 20
    c = Canvas(207, 36)
    c.centre(Row(f_i(s), T(" = ", s, "r"), Sub(T("P", s), T("i", s * 0.68))))
    save(144, "point-load-equation", c)

    # The formula pane: two rows, the program writes each row's degree of
    # freedom as the subscript just right of the middle, or the values
    # centred there; row r's text is centred on height (r + ½)·75.
    s = 22
    c = Canvas(150, 150)
    brackets(c, 40, 132, 8, 142, pen=2, arm=9)
    for cy in (37.5, 112.5):
        f = T("f", s)
        c.put(f, 75 - f.w - 2, cy + 7)
    save(147, "point-load-pane-symbols", c)

    c = Canvas(150, 150)
    brackets(c, 18, 132, 8, 142, pen=2, arm=9)
    save(149, "point-load-pane-values", c)

    grey = "#808080"
    c = Canvas(150, 150)
    brackets(c, 40, 132, 8, 142, pen=2, arm=9)
    for cy, sub in ((37.5, "i"), (112.5, "i+1")):
        f = f_i(s, sub, color=grey)
        c.put(f, 75 - 14, cy + 7)
    save(148, "point-load-pane-none", c)


# ---- Self-weight dialog -------------------------------------------------------------

def integrand(s, p="p"):
    """(Niᵀ ρ g c |J⁽ᵉ⁾|)p Wp"""
    ss = s * 0.68
    inner = Row(Scripts(T("N", s), sub=T("i", ss), sup=T("T", ss, "r"), size=s), Space(2), T("ρ", s), Space(2),
                T("g", s), Space(2), T("c", s), Space(2), Jdet(s))
    return Row(Sub(Fence(inner, "(", size=s), T(p, ss)), Space(1), Sub(T("W", s), T(p, ss)))


def integrand_pq(s):
    ss = s * 0.68
    inner = Row(Scripts(T("N", s), sub=T("i", ss), sup=T("T", ss, "r"), size=s), Space(2), T("ρ", s), Space(2),
                T("g", s), Space(2), T("c", s), Space(2), Jdet(s))
    return Row(Sub(Fence(inner, "(", size=s), T("pq", ss)), Space(1), Sub(T("W", s), T("p", ss)),
               Sub(T("W", s), T("q", ss)))


def self_weight_panes():
    w, h = 236, 60
    s = 14
    ss = s * 0.68
    c = Canvas(w, h)
    c.centre(Row(f_i(s, "i", "(e)"), T(" = ", s, "r"), Sum(s, Row(T("p", ss), T("=1", ss, "r")), T("n", ss)),
                 Space(3), integrand(s)))
    save(150, "self-weight-sum", c)

    c = Canvas(w, h)
    c.centre(Row(f_i(s, "i", "(p)"), T(" = ", s, "r"), integrand(s)))
    save(151, "self-weight-term", c)

    c = Canvas(w, h)
    s2 = 16
    c.centre(Row(f_i(s2, "i", "(1)"), T(" + ", s2, "r"), f_i(s2, "i", "(2)"), T(" + ", s2, "r"),
                 f_i(s2, "i", "(3)")))
    save(220, "self-weight-three-terms", c)

    c = Canvas(w, h)
    s3 = 13
    ss3 = s3 * 0.68
    c.centre(Row(f_i(s3, "i", "(e)"), T(" = ", s3, "r"), Sum(s3, T("p", ss3), None), Sum(s3, T("q", ss3), None),
                 Space(2), integrand_pq(s3)))
    save(242, "self-weight-double-sum", c)

    c = Canvas(w, h)
    s4 = 15
    terms = []
    for k, pq in enumerate(("11", "21", "22", "12")):
        if k:
            terms.append(T(" + ", s4, "r"))
        terms.append(f_i(s4, "i", "(" + pq + ")"))
    c.centre(Row(*terms))
    save(241, "self-weight-four-terms", c)

    c = Canvas(w, h)
    s5 = 12
    for line, pqs in enumerate((("11", "21", "31"), ("12", "22", "32"), ("13", "23", "33"))):
        terms = []
        for k, pq in enumerate(pqs):
            if k or line:
                terms.append(T(" + ", s5, "r"))
            terms.append(f_i(s5, "i", "(" + pq + ")"))
        c.put(Row(*terms), 14 if line == 0 else 4, 17 + 19 * line)
    save(262, "self-weight-nine-terms", c)

    # The vector c of the constants window.
    s = 18
    c = Canvas(257, 127)
    c.centre(Row(T("c", s), T(" = ", s, "r"), sup_e(T("t", s), s), Space(4),
                 Matrix([[T("0", s)], [T("−1", s, "r")]], s)))
    save(181, "self-weight-c", c)


# The force-vector pictures' sizes by node count (width, height): one cell
# per node, stacked, each a whole number of pixels high. The self-weight,
# side-load and force assembly dialogs share them.
VECTOR_SIZES = {3: (150, 150), 6: (150, 150), 4: (148, 148), 8: (138, 144), 9: (138, 144)}


def vector_cells(n, raised, done, current):
    """One cell per node, fi of node k in cell k: raised (to do), greyed
    (marked) and sunken (current), one layout for the three."""
    cw, h = VECTOR_SIZES[n]
    ch = h // n
    size = min(12 + (ch - 16) * 0.25, 18)
    for number, look in ((raised, "raised"), (done, "done"), (current, "current")):
        c = Canvas(cw, h, background="#c0c0c0")
        for k in range(n):
            y0 = k * ch
            light, dark = ("#ffffff", "#808080") if look != "current" else ("#000000", "#808080")
            c.raw('<rect x="0" y="%d" width="%d" height="%d" fill="#c0c0c0"/>' % (y0, cw, ch))
            c.raw('<path fill="none" stroke="%s" d="M0.5 %.1fV%.1fH%.1f"/>' % (light, y0 + ch - 0.5, y0 + 0.5, cw - 1))
            c.raw('<path fill="none" stroke="%s" d="M%.1f %.1fV%.1fH0.5"/>' % (dark, cw - 0.5, y0 + 0.5, y0 + ch - 0.5))
            color = "#808080" if look == "done" else "#000"
            c.centre(f_i(size, str(k + 1), color=color), cw / 2 + (1 if look == "current" else 0),
                     y0 + ch / 2 + (1 if look == "current" else 0))
        save(number, "self-weight-vector-%d-%s" % (n, look), c)


def symbol_buttons():
    """Formula-symbol buttons: the symbol only; the buttons write the
    indices beside it."""
    for number, meaning, sym in ((283, "fi", T("f", 18)), (284, "c", T("c", 18)), (285, "nip", T("N", 18)),
                                 (287, "ro", T("ρ", 18))):
        c = Canvas(20, 22, background="#c0c0c0")
        c.centre(sym)
        save(number, "button-" + meaning, c)


def main():
    point_load()
    self_weight_panes()
    vector_cells(3, 152, 196, 153)
    vector_cells(6, 203, 205, 204)
    vector_cells(4, 237, 239, 238)
    vector_cells(8, 258, 260, 259)
    vector_cells(9, 275, 277, 276)
    symbol_buttons()
    for name in written:
        print(name)


if __name__ == "__main__":
    main()
