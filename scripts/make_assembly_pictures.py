#!/usr/bin/python3
"""Writes the assembly dialogs' pictures as SVG files under resources/solver/pictures.

The blank node-pair grid, the element force vector split into node blocks
(raised and sunken, one pair per element type) and the drag cursors; the
node-pair grids of the element matrices, the reference elements and the
pictures' cursor come with the element stiffness dialog's pictures. The
files are committed: the build embeds them and never runs this script. Run it again after changing a picture:

    /usr/bin/python3 scripts/make_assembly_pictures.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_step_pictures import OUT  # noqa: E402
from texsvg import Canvas, Sub, T, _n  # noqa: E402

written = []


def save(number, meaning, canvas):
    name = "%03d-%s.svg" % (number, meaning)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(canvas.svg())
    written.append(name)


def rect(c, x, y, w, h, fill, stroke="none", width=1):
    c.raw('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
          % (_n(x), _n(y), _n(w), _n(h), fill, stroke, _n(width)))


def line(c, pts, stroke, width=1.0, fill="none"):
    d = "M" + "L".join("%s %s" % (_n(x), _n(y)) for x, y in pts)
    c.raw('<path fill="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" d="%s"/>'
          % (fill, stroke, _n(width), d))


def bevel(c, x, y, w, h, sunken):
    """A cell with the button look: face light grey, white and dark grey edges;
    sunken cells swap the edges and darken the face a little."""
    light, dark = ("#808080", "#ffffff") if sunken else ("#ffffff", "#808080")
    rect(c, x, y, w, h, "#a8a8a8" if sunken else "#c0c0c0")
    line(c, [(x + 0.5, y + h - 1), (x + 0.5, y + 0.5), (x + w - 1, y + 0.5)], light)
    line(c, [(x + 1, y + h - 0.5), (x + w - 0.5, y + h - 0.5), (x + w - 0.5, y + 1)], dark)
    line(c, [(x, y), (x + w, y), (x + w, y + h), (x, y + h), (x, y)], "#000000", 0.6)


def label(c, base, sub, cx, cy, size, shift):
    box = Sub(T(base, size), T(sub, size * 0.7, "r"))
    c.centre(box, cx + shift, cy + shift)


# ---- Node-pair grid ----------------------------------------------------------------

def blank_grid():
    c = Canvas(150, 150, background=None)
    for r in range(3):
        for k in range(3):
            bevel(c, k * 50, r * 50, 50, 50, False)
    save(161, "pair-grid-blank", c)


# ---- Element force vector split into node blocks -----------------------------------

def node_column(number, meaning, w, h, nnode, sunken):
    c = Canvas(w, h, background=None)
    cell = h // nnode
    fsize = max(7.0, min(17.0, cell * 0.5))
    for k in range(nnode):
        y = k * cell
        bevel(c, 0, y, w, cell, sunken)
        label(c, "f", "%d" % (k + 1), w / 2, y + cell / 2, fsize, 1 if sunken else 0)
    save(number, meaning, c)


# ---- Cursors ----------------------------------------------------------------------------

def cursors():
    # Dragging a block: a small raised block with a hand-sized grip, centred.
    for number, meaning in ((111, "cursor-drag-pair"), (168, "cursor-drag-node")):
        c = Canvas(32, 32, background=None)
        bevel(c, 9, 9, 14, 14, False)
        line(c, [(16, 2), (16, 30)], "#000", 1.0)
        line(c, [(2, 16), (30, 16)], "#000", 1.0)
        save(number, meaning, c)


def main():
    blank_grid()
    for number, w, h, nnode, meaning, sunken in (
            (152, 150, 150, 3, "tri3", False), (153, 150, 150, 3, "tri3", True),
            (203, 150, 150, 6, "tri6", False), (204, 150, 150, 6, "tri6", True),
            (237, 148, 148, 4, "qu4", False), (238, 148, 148, 4, "qu4", True),
            (258, 138, 144, 8, "qu8", False), (259, 138, 144, 8, "qu8", True),
            (275, 138, 144, 9, "qu9", False), (276, 138, 144, 9, "qu9", True)):
        node_column(number, "node-column-" + ("sunken-" if sunken else "") + meaning, w, h, nnode, sunken)
    cursors()
    print("\n".join(written))


if __name__ == "__main__":
    main()
