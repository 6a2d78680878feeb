"""Turns the <text> elements of hand-drawn SVG pictures into glyph paths.

The program's SVG reader draws no text, so a picture that labels its parts
with <text> shows no letters. This rewrites each <text x y font-* fill
text-anchor>...</text> in the files named on the command line into one
<path> in the same place, with glyphs from the DejaVu fonts (texsvg.py):
sans for Arial/Verdana, serif otherwise; bold and italic kept.

Needs python3-fonttools (a tool of the developer, not of the build).
"""

import re
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen

import texsvg

TEXT = re.compile(r"<text([^>]*)>([^<]*)</text>")
ATTR = re.compile(r'([\w-]+)="([^"]*)"')


def style_of(attrs):
    family = attrs.get("font-family", "serif").lower()
    sans = "arial" in family or "verdana" in family or "sans" in family
    bold = attrs.get("font-weight") == "bold"
    italic = attrs.get("font-style") == "italic"
    if sans:
        return "sb" if bold else "s"
    if bold:
        return "b"
    return "i" if italic else "r"


def glyph(ch, style, size, x, y):
    """Path data of one glyph with its origin at (x, y), and its advance."""
    font, gs, cmap, upm = texsvg._font(style)
    name = cmap[ord(ch)]
    scale = size / upm
    pen = SVGPathPen(gs, ntos=texsvg._n)
    gs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
    return pen.getCommands(), font["hmtx"][name][0] * scale


def unescape(text):
    # Some pictures hold UTF-8 that was encoded twice (a sigma as two Latin-1 letters).
    try:
        text = text.encode("latin-1").decode("utf-8")
    except (UnicodeEncodeError, UnicodeDecodeError):
        pass
    return (text.replace("&lt;", "<").replace("&gt;", ">")
            .replace("&quot;", '"').replace("&amp;", "&"))


def to_path(match):
    attrs = dict(ATTR.findall(match.group(1)))
    text = unescape(match.group(2))
    style = style_of(attrs)
    size = float(attrs.get("font-size", "10"))
    x = float(attrs.get("x", "0"))
    y = float(attrs.get("y", "0"))
    width = sum(glyph(ch, style, size, 0, 0)[1] for ch in text)
    anchor = attrs.get("text-anchor", "start")
    if anchor == "middle":
        x -= width / 2
    elif anchor == "end":
        x -= width
    parts = []
    for ch in text:
        d, adv = glyph(ch, style, size, x, y)
        parts.append(d)
        x += adv
    fill = attrs.get("fill", "#000")
    return '<path fill="%s" d="%s"/>' % (fill, "".join(parts))


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            svg = f.read()
        new = TEXT.sub(to_path, svg)
        if new != svg:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)


if __name__ == "__main__":
    main(sys.argv[1:])
