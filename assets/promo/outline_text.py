#!/usr/bin/env python3
"""Turns the lettering of the message pictures into outlines, in place.

Each <text> element becomes a <path> drawn from the DejaVu Sans outlines, at the same place,
size and anchor, taking its font size, weight, anchor and colour from the element or the
groups around it. The pictures then look the same whatever fonts a machine has, and drawing
one needs no font. Everything else in the files is left as it is. Run it again after adding
lettering to a picture (Debian: python3-fonttools, fonts-dejavu-core):

    /usr/bin/python3 assets/promo/outline_text.py
"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "panels"))
from make_panels import Lettering  # noqa: E402

FONTS = {
    "normal": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}
INHERITED = ("font-size", "font-weight", "text-anchor")
TAG = re.compile(r"<(/?)(\w+)((?:\s+[\w:-]+=\"[^\"]*\")*)\s*(/?)>")
ATTRIBUTE = re.compile(r"([\w:-]+)=\"([^\"]*)\"")


def outline(svg, lettering):
    """The picture's text with every <text> element replaced by its outlines."""
    out = []
    groups = [{}]
    position = 0
    for tag in TAG.finditer(svg):
        closing, name, attributes, empty = tag.groups()
        if name == "g" and not empty:
            if closing:
                groups.pop()
            else:
                inherited = dict(groups[-1])
                inherited.update((k, v) for k, v in ATTRIBUTE.findall(attributes) if k in INHERITED)
                groups.append(inherited)
        if name != "text" or closing:
            continue
        end = svg.index("</text>", tag.end())
        own = dict(ATTRIBUTE.findall(attributes))
        style = dict(groups[-1])
        style.update((k, v) for k, v in own.items() if k in INHERITED)
        weight = "bold" if style.get("font-weight", "normal") == "bold" else "normal"
        anchor = {"middle": "middle", "end": "end"}.get(style.get("text-anchor"), "start")
        text = svg[tag.end():end]
        size = float(style.get("font-size", "16"))
        x = float(own["x"])
        if anchor == "end":
            x -= lettering[weight].width(text, size)
            anchor = "start"
        d = lettering[weight].path(text, x, float(own["y"]), size, anchor=anchor)
        fill = ' fill="%s"' % own["fill"] if "fill" in own else ""
        out.append(svg[position:tag.start()])
        out.append('<path%s d="%s"/>' % (fill, d))
        position = end + len("</text>")
    out.append(svg[position:])
    return "".join(out)


def main():
    lettering = {weight: Lettering(path) for weight, path in FONTS.items()}
    here = os.path.dirname(os.path.abspath(__file__))
    for picture in sorted(glob.glob(os.path.join(here, "*.svg"))):
        with open(picture, encoding="utf-8") as f:
            svg = f.read()
        outlined = outline(svg, lettering)
        if outlined != svg:
            with open(picture, "w", encoding="utf-8") as f:
                f.write(outlined)


if __name__ == "__main__":
    main()
