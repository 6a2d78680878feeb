#!/usr/bin/python3
"""Writes the element stiffness dialog's pictures: the grids of blocks K_ij of
each element type in their three looks, the formula panes, and the
pre-drawn shape functions of the 6-node triangle and the quadrilaterals.

Files go to resources/solver/pictures as NNN-meaning.svg; they are committed
and the build never runs this script. Run it again after a change:

    /usr/bin/python3 scripts/make_stiffness_pictures.py

The grids use only black, dark grey (128), light grey (192) and white, which
the program maps to the system's colours; every look of a grid puts its
cells in the same place, so that the dialog can copy any cell from any look.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texsvg import Canvas, Row, Scripts, Space, Sub, Sum, Sup, T, Text, _n  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "solver", "pictures")
written = []


def save(number, meaning, canvas):
    name = "%03d-%s.svg" % (number, meaning)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(canvas.svg())
    written.append(name)


# ---- Grids of blocks ------------------------------------------------------------------

def block_label(i, j, w, colour):
    """K with subscript ij, as large as the cell allows."""
    for s in range(24, 4, -1):
        label = Row(Text("K", s, "i", colour), Text("%d%d" % (i, j), s * 0.68, "r", colour))
        if label.w <= w - 5 and label.a + label.d <= w - 6:
            return label
    return label


def grid(n, size, look):
    """look: 'raised' (black labels), 'done' (grey labels) or 'current' (sunken)."""
    c = Canvas(size, size, background="#c0c0c0")
    w = size // n
    colour = "#808080" if look == "done" else "#000"
    for i in range(1, n + 1):
        for j in range(1, n + 1):
            x, y = w * (j - 1), w * (i - 1)
            if look == "current":
                tl, br, inner_tl, inner_br = "#000", "#808080", "#808080", "#c0c0c0"
            else:
                tl, br, inner_tl, inner_br = "#fff", "#000", "#c0c0c0", "#808080"
            c.raw('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, y, w, w, "#c0c0c0"))
            # Outer edge: top and left, then bottom and right; an inner edge within.
            c.raw('<path d="M%d %dh%dv1h-%dv%dh-1z" fill="%s"/>' % (x, y, w, w - 1, w - 1, tl))
            c.raw('<path d="M%d %dh1v%dh-%dv-1h%dz" fill="%s"/>' % (x + w - 1, y, w, w, w - 1, br))
            c.raw('<path d="M%d %dh%dv1h-%dv%dh-1z" fill="%s"/>' % (x + 1, y + 1, w - 2, w - 3, w - 3, inner_tl))
            c.raw('<path d="M%d %dh1v%dh-%dv-1h%dz" fill="%s"/>' % (x + w - 2, y + 1, w - 2, w - 2, w - 3, inner_br))
            label = block_label(i, j, w, colour)
            shift = 1 if look == "current" else 0
            c.put(label, x + (w - label.w) / 2 + shift, y + (w + label.a - label.d) / 2 + shift)
    return c


def grids():
    for n, size, ids in ((3, 150, (114, 195, 117)), (6, 150, (198, 202, 201)), (4, 148, (227, 229, 228)),
                         (8, 144, (245, 247, 246)), (9, 144, (263, 264, 265))):
        for number, look in zip(ids, ("raised", "done", "current")):
            save(number, "grid-%d-%s" % (n, look), grid(n, size, look))


# ---- Formula panes -------------------------------------------------------------------------

S = 17
SS = S * 0.68


def sup_e(base):
    return Sup(base, T("(e)", SS, "r"))


def K(sup=None, size=S):
    """K with subscript ij and the superscript stacked over it."""
    return Scripts(T("K", size), sub=T("ij", size * 0.68), sup=T(sup, size * 0.68, "r") if sup else None)


def integrand(weights):
    bt = Scripts(T("B", S), sub=T("i", SS), sup=T("T", SS, "r"))
    jac = Row(Text("|", S, "r"), sup_e(T("J", S)), Text("|", S, "r"))
    parts = [bt, Space(3), T("D", S), Space(3), Sub(T("B", S), T("j", SS)), Space(3), sup_e(T("t", S)),
             Space(3), jac]
    for w in weights:
        parts += [Space(3), Sub(T("W", S), T(w, SS, w.isdigit() and "r" or "i"))]
    return Row(*parts)


def pane(number, meaning, box, w=None, h=44):
    w = w or int(math.ceil(box.w + 16))
    c = Canvas(w, h, background="#c0c0c0")
    c.centre(box)
    save(number, meaning, c)


def plus():
    return Row(Space(4), T("+", S, "r"), Space(4))


def formulas():
    lower_p = T("p", SS)
    pane(116, "stiffness-sum-triangle",
         Row(K("(e)"), T(" = ", S, "r"), Sum(S, lower_p), Space(3), integrand(["p"]), T(" =", S, "r")))
    pane(118, "stiffness-one-point", integrand(["1"]))
    pane(218, "stiffness-three-points", Row(K("(1)"), plus(), K("(2)"), plus(), K("(3)")))
    pane(226, "stiffness-four-points",
         Row(K("(1,1)"), plus(), K("(2,1)"), plus(), K("(2,2)"), plus(), K("(1,2)")))
    pane(230, "stiffness-sum-quadrilateral",
         Row(K("(e)"), T(" = ", S, "r"), Sum(S, lower_p), Sum(S, T("q", SS)), Space(3), integrand(["p", "q"]),
             T(" =", S, "r")))
    # Nine terms in the order of the Gauss-point list: two lines.
    order = ["1,1", "2,1", "3,1", "1,2", "2,2", "3,2", "1,3", "2,3", "3,3"]
    s = 14
    line1 = Row(*sum(([K("(%s)" % p, s), plus()] for p in order[:5]), []))
    line2 = Row(*(sum(([K("(%s)" % p, s), plus()] for p in order[5:]), [])[:-1]))
    w = int(math.ceil(max(line1.w, line2.w) + 16))
    c = Canvas(w, 60, background="#c0c0c0")
    c.put(line1, 8, 24)
    c.put(line2, 8 + (line1.w - line2.w) / 2, 52)
    save(248, "stiffness-nine-points", c)


# ---- Shape functions ---------------------------------------------------------------------------
#
# Surfaces N_k(a, b) over the reference element, seen from the direction
# (1.7, -1.0, 1.0) as the 3-node triangle's drawn surface is, flat-shaded with
# the light from (1.0, 0.3, 0.7), on black.

PW, PH = 150, 130
VIEW = (1.7, -1.0, 1.0)
LIGHT = (1.0, 0.3, 0.7)
COLOURS = ["#4080ff", "#40c040", "#ff6040", "#e0c000", "#c040ff", "#00c0c0", "#ff40a0", "#a0a0ff", "#ffa040"]


def norm(v):
    length = math.sqrt(sum(x * x for x in v))
    return tuple(x / length for x in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


W_AXIS = norm(VIEW)
U_AXIS = norm(cross((0, 0, 1), W_AXIS))
V_AXIS = cross(W_AXIS, U_AXIS)


def shade(colour, p, q, r):
    n = norm(cross(tuple(q[k] - p[k] for k in range(3)), tuple(r[k] - p[k] for k in range(3))))
    f = 0.3 + 0.7 * abs(dot(n, norm(LIGHT)))
    rgb = [int(colour[k:k + 2], 16) for k in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(min(255, int(v * f)) for v in rgb)


def tri6_shape(k, a, b):
    l = 1 - a - b
    return [l * (1 - 2 * a - 2 * b), 4 * a * l, a * (2 * a - 1), 4 * a * b, b * (2 * b - 1), 4 * b * l][k - 1]


def quad_shape(nodes, k, xi, eta):
    corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    if nodes == 4:
        x, y = corners[k - 1]
        return (1 + x * xi) * (1 + y * eta) / 4
    positions = [(-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (0, 0)]
    x, y = positions[k - 1]
    if nodes == 9:
        def l1(c, t):
            return {-1: t * (t - 1) / 2, 0: 1 - t * t, 1: t * (t + 1) / 2}[c]
        return l1(x, xi) * l1(y, eta)
    if x != 0 and y != 0:
        return (1 + x * xi) * (1 + y * eta) * (x * xi + y * eta - 1) / 4
    if x == 0:
        return (1 - xi * xi) * (1 + y * eta) / 2
    return (1 + x * xi) * (1 - eta * eta) / 2


def surface_picture(facets, outline, colour, label):
    """facets: lists of 3-D points; outline: the element's base polygon."""
    c = Canvas(PW, PH, background="#000")
    every = [p for f in facets for p in f] + outline + [(p[0], p[1], 0.0) for p in outline]

    def project(p):
        return dot(p, U_AXIS), dot(p, V_AXIS)
    xs = [project(p)[0] for p in every]
    ys = [project(p)[1] for p in every]
    scale = min((PW - 24) / (max(xs) - min(xs)), (PH - 30) / (max(ys) - min(ys)))
    ox = PW / 2 - scale * (max(xs) + min(xs)) / 2
    oy = PH / 2 + 6 + scale * (max(ys) + min(ys)) / 2

    def screen(p):
        x, y = project(p)
        return ox + scale * x, oy - scale * y
    base = " ".join("%s,%s" % tuple(_n(v) for v in screen(p)) for p in outline)
    c.raw('<polygon points="%s" fill="none" stroke="#7f7f7f"/>' % base)
    for f in sorted(facets, key=lambda f: sum(dot(p, W_AXIS) for p in f) / len(f)):
        fill = shade(colour, *f[:3])
        pts = " ".join("%s,%s" % tuple(_n(v) for v in screen(p)) for p in f)
        c.raw('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.6"/>' % (pts, fill, fill))
    if label:
        c.put(label, 6, 18)
    return c


def node_label(k):
    return Row(Text("N", 13, "i", "#ffffff"), Text("%d" % k, 9, "r", "#ffffff"))


def triangle_facets(f, m=14):
    facets = []
    h = 1.0 / m
    for i in range(m):
        for j in range(m - i):
            a, b = i * h, j * h
            p = [(a, b), (a + h, b), (a, b + h)]
            facets.append([(x, y, f(x, y)) for x, y in p])
            if j < m - i - 1:
                q = [(a + h, b), (a + h, b + h), (a, b + h)]
                facets.append([(x, y, f(x, y)) for x, y in q])
    return facets


def square_facets(f, m=12):
    facets = []
    h = 2.0 / m
    for i in range(m):
        for j in range(m):
            x, y = -1 + i * h, -1 + j * h
            facets.append([(px, py, f(px, py)) for px, py in ((x, y), (x + h, y), (x + h, y + h), (x, y + h))])
    return facets


def shape_functions():
    # The 3-node triangle's surface is drawn by the program on this field.
    save(165, "shape-background", Canvas(158, 138, background="#000"))

    tri_outline = [(0.0, 0.0, 0.0), (1.0, 0.0, 0.0), (0.0, 1.0, 0.0)]
    save(207, "shape-tri6-none", surface_picture([], tri_outline, COLOURS[0], None))
    for k, number in zip(range(1, 7), (208, 211, 209, 212, 210, 213)):
        facets = triangle_facets(lambda a, b, k=k: 0.6 * tri6_shape(k, a, b))
        save(number, "shape-tri6-n%d" % k, surface_picture(facets, tri_outline, COLOURS[k - 1], node_label(k)))

    sq_outline = [(-1.0, -1.0, 0.0), (1.0, -1.0, 0.0), (1.0, 1.0, 0.0), (-1.0, 1.0, 0.0)]
    save(233, "shape-quad-none", surface_picture([], sq_outline, COLOURS[0], None))
    for nodes, numbers in ((4, (232, 234, 235, 236)), (8, (249, 253, 250, 254, 251, 255, 252, 256)),
                           (9, (266, 270, 267, 271, 268, 272, 269, 273, 274))):
        for k, number in zip(range(1, nodes + 1), numbers):
            facets = square_facets(lambda x, y, k=k, nodes=nodes: 1.2 * quad_shape(nodes, k, x, y))
            save(number, "shape-qu%d-n%d" % (nodes, k),
                 surface_picture(facets, sq_outline, COLOURS[k - 1], node_label(k)))


def main():
    os.makedirs(OUT, exist_ok=True)
    grids()
    formulas()
    shape_functions()
    for name in written:
        print(name)


if __name__ == "__main__":
    main()
