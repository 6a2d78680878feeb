#!/usr/bin/python3
"""Writes the pictures of the global step dialogs and of the buttons that all
step dialogs share, as SVG files under resources/solver/pictures.

The files are committed: the build embeds them and never runs this script.
Run it again after changing a picture:

    /usr/bin/python3 scripts/make_global_step_pictures.py

Button pictures are 16 x 16 pixels on the button face's light grey (192),
which the program maps to the system's button colours. Glyphs come from the
DejaVu fonts through python3-fonttools (see texsvg.py).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texsvg import Canvas, Fence, Grid, Row, Space, Sup, T, Text, _n  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "solver", "pictures")
FACE = "#c0c0c0"


def save(number, meaning, canvas):
    name = "%03d-%s.svg" % (number, meaning)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(canvas.svg())


def button(number, meaning, *elements, size=16):
    c = Canvas(size, size, FACE)
    for e in elements:
        c.raw(e)
    save(number, meaning, c)


def arrow(angle):
    """A filled arrow through the centre of a 16 x 16 picture, pointing at
    angle degrees (0 right, 90 up)."""
    pts = [(-6, -1.6), (1, -1.6), (1, -5), (7, 0), (1, 5), (1, 1.6), (-6, 1.6)]
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    d = "M" + "L".join("%s %s" % (_n(8 + x * ca + y * sa), _n(8 - x * sa + y * ca)) for x, y in pts) + "Z"
    return '<path fill="#000" stroke="#000" stroke-width="0.5" d="%s"/>' % d


def glyph(text, size, style, cx, cy, color):
    """Centred glyphs as paths."""
    t = Text(text, size, style, color)
    out = []
    t.draw(cx - t.w / 2, cy + (t.a - t.d) / 2, out, {})
    return "".join(out)


def buttons():
    button(293, "check", '<path fill="none" stroke="#008000" stroke-width="2.6" stroke-linejoin="round" '
           'd="M2.5 8.5L6.5 12.5L13.5 3.5"/>')
    button(294, "help", '<circle cx="8" cy="8" r="7" fill="#ffff80" stroke="#000080"/>',
           glyph("?", 12, "sb", 8, 8, "#000080"))
    button(297, "cancel", '<path fill="none" stroke="#900000" stroke-width="2.6" stroke-linecap="round" '
           'd="M3.5 3.5L12.5 12.5M12.5 3.5L3.5 12.5"/>')
    button(298, "auto-computer",
           '<rect x="2" y="2" width="12" height="9" fill="#808080" stroke="#000"/>',
           '<rect x="3.5" y="3.5" width="9" height="6" fill="#00c0c0"/>',
           '<path fill="#808080" stroke="#000" d="M6 11.5L10 11.5L11 13.5L5 13.5Z"/>',
           '<path stroke="#000" d="M3 14.5L13 14.5"/>')
    button(300, "numbered-nodes",
           '<path stroke="#000" d="M4.5 11.5L11.5 4.5"/>',
           '<circle cx="4.5" cy="11.5" r="3" fill="#fff" stroke="#000"/>',
           '<circle cx="11.5" cy="4.5" r="3" fill="#fff" stroke="#000"/>',
           '<path fill="none" stroke="#c00000" d="M4.5 10L4.5 13.2M10.5 3.5L12.5 3.5L10.5 5.8L12.5 5.8"/>')
    button(301, "magnifier",
           '<circle cx="6.5" cy="6.5" r="4.5" fill="#e0f0ff" stroke="#000" stroke-width="1.4"/>',
           '<path stroke="#000" stroke-width="2.6" stroke-linecap="round" d="M10 10L14 14"/>')
    for number, meaning, angle in [(302, "arrow-up", 90), (303, "arrow-down", 270), (304, "arrow-right", 0),
                                   (305, "arrow-up-right", 45), (306, "arrow-down-right", 315),
                                   (307, "arrow-left", 180), (308, "arrow-up-left", 135),
                                   (309, "arrow-down-left", 225)]:
        button(number, meaning, arrow(angle))
    button(311, "next", '<path fill="#008000" stroke="#000" stroke-width="0.7" d="M4 2.5L13 8L4 13.5Z"/>')
    button(312, "info", '<circle cx="8" cy="8" r="7" fill="#fff" stroke="#000080"/>',
           glyph("i", 12, "b", 8, 8.5, "#000080"))


# ---- Supports of the node information window (64 x 64) ------------------------

def ground(c, y, x0, x1):
    c.raw('<path stroke="#000" stroke-width="2" d="M%d %dL%d %d"/>' % (x0, y, x1, y))
    for x in range(x0 + 2, x1, 6):
        c.raw('<path stroke="#000" d="M%d %dL%d %d"/>' % (x, y + 1, x - 5, y + 7))


def wall(c, x, y0, y1):
    c.raw('<path stroke="#000" stroke-width="2" d="M%d %dL%d %d"/>' % (x, y0, x, y1))
    for y in range(y0 + 2, y1, 6):
        c.raw('<path stroke="#000" d="M%d %dL%d %d"/>' % (x - 1, y, x - 7, y + 5))


def node(c, x, y):
    c.raw('<circle cx="%s" cy="%s" r="4" fill="#fff" stroke="#000" stroke-width="1.5"/>' % (x, y))


def supports():
    # On the button face's grey, which the window maps to its own background.
    # Both directions fixed: a pin on a triangle standing on the ground.
    c = Canvas(64, 64, FACE)
    c.raw('<path fill="#808080" stroke="#000" stroke-width="1.5" d="M32 22L20 44L44 44Z"/>')
    ground(c, 45, 12, 52)
    node(c, 32, 22)
    save(172, "support-pin", c)

    # x fixed: a roller against a wall at the left.
    c = Canvas(64, 64, FACE)
    c.raw('<path fill="#808080" stroke="#000" stroke-width="1.5" d="M38 32L18 20L18 44Z"/>')
    c.raw('<circle cx="14" cy="25" r="3" fill="#fff" stroke="#000"/>')
    c.raw('<circle cx="14" cy="39" r="3" fill="#fff" stroke="#000"/>')
    wall(c, 10, 12, 52)
    node(c, 38, 32)
    save(170, "support-roller-wall", c)

    # y fixed: a roller on the ground.
    c = Canvas(64, 64, FACE)
    c.raw('<path fill="#808080" stroke="#000" stroke-width="1.5" d="M32 24L20 44L44 44Z"/>')
    c.raw('<circle cx="25" cy="48" r="3" fill="#fff" stroke="#000"/>')
    c.raw('<circle cx="39" cy="48" r="3" fill="#fff" stroke="#000"/>')
    ground(c, 52, 12, 52)
    node(c, 32, 24)
    save(171, "support-roller-ground", c)


# ---- The reaction formula R = K* u - f* (picture 180) ---------------------------

def column(name, rows, size):
    """A bracketed column of a vector: the name in the middle row, dots in the
    others."""
    cells = [[T(name, size) if k == rows // 2 else Text("·", size, "r")] for k in range(rows)]
    return Fence(Grid(cells, size, colw=size * 1.6, rowh=size * 1.5, rowgap=0), "[", size=size)


def starred(name, size):
    return Sup(T(name, size), Text("*", size * 0.7, "r"))


def reaction_formula():
    size = 20
    rows = 5
    k = [[Text("·", size, "r") for _ in range(5)] for _ in range(rows)]
    k[rows // 2][2] = starred("K", size)
    kstar = Fence(Grid(k, size, colw=size * 0.8, rowh=size * 1.5, rowgap=0), "[", size=size)
    f = [[Text("·", size, "r")] for _ in range(rows)]
    f[rows // 2][0] = starred("f", size)
    fstar = Fence(Grid(f, size, colw=size * 1.6, rowh=size * 1.5, rowgap=0), "[", size=size)
    gap = Space(size * 0.35)
    formula = Row(column("R", rows, size), gap, T("=", size), gap, kstar, Space(size * 0.3),
                  column("u", rows, size), gap, T("−", size), gap, fstar)
    c = Canvas(int(formula.w + 40), int(formula.a + formula.d + 20))
    c.centre(formula)
    save(180, "reaction-formula", c)


if __name__ == "__main__":
    buttons()
    supports()
    reaction_formula()
