#!/usr/bin/python3
"""Writes the pictures the element step dialogs share: the "Ensam." face,
the faces of the formula-symbol buttons, the backgrounds of the global and
reference-element pictures, and the cursor over those pictures.

Files go to resources/solver/pictures as NNN-meaning.svg; they are committed
and the build never runs this script. Run it again after a change:

    /usr/bin/python3 scripts/make_dialog_pictures.py

Button faces are drawn on the light grey (192) of a button face, with black,
dark grey (128) and white, so that the program can map those greys to the
system's colours.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texsvg import Canvas, Row, Sub, Sup, T, Text, _n  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "solver", "pictures")
FACE = "#c0c0c0"
written = []


def save(number, meaning, canvas):
    name = "%03d-%s.svg" % (number, meaning)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(canvas.svg())
    written.append(name)


# ---- Button faces (16 x 16 beside a caption) ------------------------------------

def face():
    return Canvas(16, 16, background=FACE)


def buttons():
    # The check, help, cancel, "Auto" and next-step faces come with the
    # global steps' pictures (make_global_step_pictures.py).
    # "Ensam.": a block going into its place in a larger matrix.
    c = face()
    c.raw('<rect x="5.5" y="5.5" width="10" height="10" fill="#fff" stroke="#808080"/>'
          '<path d="M10.5 5.5 V15.5 M5.5 10.5 H15.5" stroke="#808080"/>'
          '<rect x="0.5" y="0.5" width="5" height="5" fill="#000080" stroke="#000"/>'
          '<path d="M5 5 L9 9" stroke="#000" stroke-width="1.2"/>'
          '<path d="M9.5 6.5 V9.5 H6.5 Z" fill="#000"/>')
    save(299, "button-assemble", c)


# ---- Formula-symbol buttons ----------------------------------------------------------

def symbol(number, meaning, box, w=18, h=20):
    c = Canvas(w, h, background=FACE)
    c.centre(box, w / 2, h / 2)
    save(number, meaning, c)


def symbols():
    s = 16
    # K stands at the left of its button, its texts beside it.
    symbol(257, "symbol-k", T("K", s), w=14)
    symbol(279, "symbol-b", T("B", s))
    symbol(231, "symbol-d", T("D", s))
    symbol(280, "symbol-thickness", Sup(T("t", s), T("(e)", s * 0.6, "r")), w=26)
    symbol(281, "symbol-jacobian",
           Row(Text("|", s, "r"), Sup(T("J", s), T("(e)", s * 0.6, "r")), Text("|", s, "r")), w=30)
    symbol(282, "symbol-weight", T("W", s), w=20)


# ---- Backgrounds of the element pictures (158 x 138) ------------------------------
#
# The step dialogs stretch the global background over their picture controls.
# They scale the reference pictures instead so that the reference element's
# box, the middle 98 x 98 pixels from (30, 20) to (128, 118), lands on the
# element they draw, 20 pixels or more inside the control at up to about
# one and a half times the size: axes, arrows and labels keep within 12
# pixels of the box, and clear of the 8-pixel node circles at its corners
# and mid-sides.

W, H = 158, 138
CX, CY, HALF = 79, 69, 49
REACH = 12  # the arrow tips' distance from the box


def label(c, text, size, x, y, colour="#c0c0c0", style="r"):
    t = Text(text, size, style, colour)
    c.put(t, x, y)
    return t


def global_background():
    c = Canvas(W, H, background="#000")
    c.raw('<path d="M8 130 H30 M8 130 V108" stroke="#808080" stroke-width="1"/>'
          '<path d="M30 127.5 L35 130 L30 132.5 Z M5.5 108 L8 103 L10.5 108 Z" fill="#808080"/>')
    label(c, "x", 9, 33, 126, style="i")
    label(c, "y", 9, 11, 105, style="i")
    save(120, "global-background", c)


def axis_arrows(c, x0, y0, left, bottom):
    """The horizontal axis through y0 from left to the box's right side plus
    REACH, the vertical one through x0 from bottom up to REACH above the box,
    each with its arrow head."""
    right, top = CX + HALF + REACH, CY - HALF - REACH
    c.raw('<path d="M%s %s H%s M%s %s V%s" stroke="#808080"/>'
          % (_n(left), _n(y0), _n(right - 4), _n(x0), _n(bottom), _n(top + 4)))
    c.raw('<path d="M%s %s l-5 -2.5 v5 Z M%s %s l-2.5 5 h5 Z" fill="#808080"/>'
          % (_n(right), _n(y0), _n(x0), _n(top)))


def reference_triangle():
    c = Canvas(W, H, background="#000")
    x0, y0 = CX - HALF, CY + HALF      # (0, 0)
    x1, y1 = CX + HALF, CY - HALF      # (1, 1)
    axis_arrows(c, x0, y0, x0 - 6, y0 + 6)
    # The axis names beside their arrows, the corners' coordinates beside
    # their nodes, all beyond the node circles.
    label(c, "α", 9, x1 + 8, y0 - 4, style="i")
    label(c, "β", 9, x0 - 12, y1 - 5, style="i")
    label(c, "(0,0)", 7, x0 - 16, y0 + 13)
    label(c, "(1,0)", 7, x1 - 8, y0 + 13)
    label(c, "(0,1)", 7, x0 + 9, y1 + 3)
    # The side opposite the first node: 1 − α − β = 0, along the hypotenuse.
    c.raw('<g transform="translate(%s %s) rotate(45)">' % (_n(CX + 9), _n(CY - 9)))
    t = Row(*[Text(ch, 8, "i" if ch in "αβ" else "r", "#c0c0c0") for ch in "1−α−β=0"])
    c.put(t, -t.w / 2, 0)
    c.raw("</g>")
    save(119, "reference-triangle", c)


def reference_square():
    c = Canvas(W, H, background="#000")
    axis_arrows(c, CX, CY, CX - HALF - 10, CY + HALF + 10)
    label(c, "ξ", 9, CX + HALF + 6, CY + 12, style="i")
    label(c, "η", 9, CX + 6, CY - HALF - 5, style="i")
    save(225, "reference-square", c)


# ---- Cursor over the pictures -----------------------------------------------------------

def cursor():
    c = Canvas(32, 32, background=None)
    c.raw('<path d="M16.5 2 V13 M16.5 20 V31 M2 16.5 H13 M20 16.5 H31" stroke="#fff" stroke-width="3"/>'
          '<path d="M16.5 2 V13 M16.5 20 V31 M2 16.5 H13 M20 16.5 H31" stroke="#000"/>')
    save(167, "cursor-pictures", c)


def main():
    os.makedirs(OUT, exist_ok=True)
    buttons()
    symbols()
    global_background()
    reference_triangle()
    reference_square()
    cursor()
    for name in written:
        print(name)


if __name__ == "__main__":
    main()
