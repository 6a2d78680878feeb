#!/usr/bin/python3
"""Writes the assembly dialogs' pictures as SVG files under resources/solver/pictures.

The blank node-pair grid and the drag cursors; the node-pair grids of the
element matrices, the reference elements and the pictures' cursor come with
the element stiffness dialog's pictures, the element force vectors with the
self-weight dialog's. The
files are committed: the build embeds them and never runs this script. Run it again after changing a picture:

    /usr/bin/python3 scripts/make_assembly_pictures.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_step_pictures import save, written  # noqa: E402
from texsvg import Canvas, _n  # noqa: E402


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


# ---- Node-pair grid ----------------------------------------------------------------

def blank_grid():
    c = Canvas(150, 150, background=None)
    for r in range(3):
        for k in range(3):
            bevel(c, k * 50, r * 50, 50, 50, False)
    save(161, "pair-grid-blank", c)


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
    cursors()
    print("\n".join(written))


if __name__ == "__main__":
    main()
