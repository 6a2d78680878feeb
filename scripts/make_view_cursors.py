#!/usr/bin/python3
"""Writes the cursors of Quarno's mesh view as SVG files under
resources/solver/pictures: zoom (107) and one per picking mode, stiffness
(109), loads (110), boundary (206), stresses (207), strains (208) and
reactions (209). Each is 32 x 32 pixels with its hot spot in the centre; the
program turns a file named NNN-cursor-... into a cursor.

The files are committed: the build embeds them and never runs this script.

    /usr/bin/python3 scripts/make_view_cursors.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texsvg import Canvas, T  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "solver", "pictures")


def save(number, meaning, canvas):
    name = "%03d-cursor-%s.svg" % (number, meaning)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(canvas.svg())
    print(name)


def stroke(c, d, width):
    """A black line on a white edge, so that it shows on any background."""
    c.raw('<path fill="none" stroke="#fff" stroke-width="%s" stroke-linecap="square" d="%s"/>' % (width + 2, d))
    c.raw('<path fill="none" stroke="#000" stroke-width="%s" stroke-linecap="square" d="%s"/>' % (width, d))


def cross(c):
    stroke(c, "M16 3V12M16 20V29M3 16H12M20 16H29", 1)
    c.raw('<rect x="15" y="15" width="2" height="2" fill="#000"/>')


def badge(c, box):
    """The mode's sign in the upper right quarter, white edged."""
    x = 30 - box.w
    c.raw('<rect x="%.1f" y="1" width="%.1f" height="12" fill="#fff" stroke="#000" stroke-width="0.8"/>'
          % (x - 1.5, box.w + 3))
    c.put(box, x, 11)


def main():
    os.makedirs(OUT, exist_ok=True)
    c = Canvas(32, 32, None)
    c.raw('<circle cx="16" cy="16" r="8" fill="#fff" fill-opacity="0.4" stroke="#fff" stroke-width="4"/>')
    c.raw('<circle cx="16" cy="16" r="8" fill="none" stroke="#000" stroke-width="2"/>')
    stroke(c, "M22 22L29 29", 3)
    stroke(c, "M12.5 16H19.5M16 12.5V19.5", 1)
    save(107, "zoom", c)

    for number, meaning, sign in ((109, "stiffness", T("K", 11)), (110, "loads", T("F", 11)),
                                  (207, "stresses", T("σ", 11)), (208, "strains", T("ε", 11)),
                                  (209, "reactions", T("R", 11))):
        c = Canvas(32, 32, None)
        cross(c)
        badge(c, sign)
        save(number, meaning, c)

    # Boundary: a support, a triangle on its ground line.
    c = Canvas(32, 32, None)
    cross(c)
    c.raw('<rect x="19" y="1" width="12" height="12" fill="#fff" stroke="#000" stroke-width="0.8"/>')
    c.raw('<path fill="none" stroke="#000" stroke-width="1" d="M25 3L21.5 9H28.5ZM20.5 11H29.5"/>')
    save(206, "boundary", c)


if __name__ == "__main__":
    main()
