#!/usr/bin/env python3
"""Draws the 31 lottery panel pictures (378 x 54 px) into this folder.

Each panel shows the lottery's emblem, country and name on a coloured block at the left;
the rest, where the numbers stand (from x = 88.7), is left plain. The lettering is turned
into outlines here, so the pictures look the same whatever fonts a machine has and need no
font to draw. The emblem is the element "badge" and its lettering "monogram", set as large
as fits inside the emblem's outline (the window tests measure the one against the other).
Run it again after a change here (Debian: python3-fonttools, fonts-dejavu-core):

    /usr/bin/python3 assets/panels/make_panels.py
"""
import colorsys
import math
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

W, H = 378, 54
BLOCK = 86  # the coloured block ends before the first number at 1330 twips (88.7 px)
BADGE_R = 11
TAG_HALF_WIDTH, TAG_HALF_HEIGHT = 12.5, 8
MONOGRAM_SIZE = 8.5
MONOGRAM_SMALLEST = 7.5  # smaller lettering cannot be read at 1x
CAP_HEIGHT = 0.73  # of DejaVu Sans Bold capitals and figures, in ems
STAR_INNER = 0.74  # a full star, with room for two letters in its middle

# picture, country, name lines, monogram, emblem shape, hue (degrees)
PANELS = [
    ("picLotto", "UK", ["National", "Lotto"], "NL", "circle", 350),
    ("picEuroMillions", "Europe", ["EuroMillions"], "EM", "stars", 225),
    ("picThunderBall", "UK", ["Thunderball"], "TB", "bolt", 270),
    ("picFloridaLotto", "USA", ["Florida", "Lotto"], "FL", "sun", 28),
    ("picDailyPlay", "UK", ["Daily Play"], "DP", "square", 195),
    ("picMegaMoney", "USA", ["Florida", "Mega Money"], "FM", "diamond", 140),
    ("picFantasy5", "USA", ["Florida", "Fantasy 5"], "F5", "star", 300),
    ("picTexasLotto", "USA", ["Texas Lotto"], "TX", "star", 8),
    ("picMegamillions", "USA", ["Mega", "Millions"], "MM", "hexagon", 210),
    ("picPlay4", "USA", ["Florida", "Play4"], "P4", "square", 170),
    ("picSuperlotto", "USA", ["California", "Super Lotto"], "SL", "sun", 42),
    ("picPick", "USA", ["Arizona", "Pick"], "AZ", "shield", 18),
    ("picBC49", "Canada", ["BC/49"], "BC", "leaf", 155),
    ("pic649", "Canada", ["6/49"], "6/49", "leaftag", 0),
    ("picColorado", "USA", ["Colorado", "Lotto"], "CO", "mountain", 232),
    ("picConnecticut", "USA", ["Connecticut", "Classic Lotto"], "CT", "shield", 215),
    ("picIllinois", "USA", ["Illinois", "Lotto"], "IL", "octagon", 200),
    ("picIndiana", "USA", ["Indiana", "Hoosier Lotto"], "IN", "circle", 120),
    ("picLouisiana", "USA", ["Louisiana", "Lotto"], "LA", "diamond", 285),
    ("picMassachusetts", "USA", ["Massachusetts", "Megabucks"], "MA", "hexagon", 100),
    ("picMichigan", "USA", ["Michigan Classic", "Lotto 47"], "MI", "octagon", 245),
    ("picMissouri", "USA", ["Missouri", "Lotto"], "MO", "shield", 330),
    ("picNewJersey", "USA", ["New Jersey", "Lotto"], "NJ", "circle", 185),
    ("picNewYork", "USA", ["New York", "Lotto"], "NY", "star", 220),
    ("picOregon", "USA", ["Oregon", "Megabucks"], "OR", "mountain", 130),
    ("picQuebec", "Canada", ["Quebec 49"], "QC", "leaf", 215),
    ("picMegabucks", "USA", ["Tri-State", "Megabucks"], "TS", "hexagon", 55),
    ("picHotlotto", "USA", ["Hot Lotto"], "HL", "flame", 15),
    ("picPowerball", "USA", ["Powerball"], "PB", "bolt", 355),
    ("picWashington", "USA", ["Washington", "Lotto"], "WA", "mountain", 160),
    ("picWisconsin", "USA", ["Wisconsin", "Megabucks"], "WI", "octagon", 260),
]


class Lettering:
    """Text set in one font, as SVG path data."""

    def __init__(self, font_file):
        self.font = TTFont(font_file)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.advances = self.font["hmtx"]
        self.em = self.font["head"].unitsPerEm

    def width(self, text, size, spacing=0.0):
        units = sum(self.advances[self.cmap[ord(c)]][0] for c in text)
        return units * size / self.em + spacing * (len(text) - 1)

    def path(self, text, x, y, size, anchor="start", spacing=0.0):
        """Outlines of `text` with its baseline starting at (x, y), or centred on x."""
        if anchor == "middle":
            x -= self.width(text, size, spacing) / 2
        scale = size / self.em
        pen = SVGPathPen(self.glyphs, ntos=lambda v: ("%.2f" % v).rstrip("0").rstrip("."))
        for c in text:
            name = self.cmap[ord(c)]
            self.glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
            x += self.advances[name][0] * scale + spacing
        return pen.getCommands()


BOLD = None  # set up in main()


def hsl(h, s, l):
    r, g, b = colorsys.hls_to_rgb((h % 360) / 360.0, l, s)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def polygon(cx, cy, r, n, start=-90.0, inner=None):
    points = []
    steps = n * 2 if inner else n
    for k in range(steps):
        radius = inner if inner and k % 2 else r
        a = math.radians(start + k * 360.0 / steps)
        points.append("%.2f,%.2f" % (cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return " ".join(points)


def badge(shape, cx, cy, r, fill, stroke):
    """The emblem's outline, centred on (cx, cy), about 2r across."""
    common = 'fill="%s" stroke="%s" stroke-width="1.2"' % (fill, stroke)
    if shape == "circle":
        return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, common)
    if shape == "square":
        return '<rect x="%g" y="%g" width="%g" height="%g" rx="4" %s/>' % (
            cx - r, cy - r, 2 * r, 2 * r, common)
    if shape == "diamond":
        return '<polygon points="%s" %s/>' % (polygon(cx, cy, r * 1.15, 4), common)
    if shape == "hexagon":
        return '<polygon points="%s" %s/>' % (polygon(cx, cy, r * 1.05, 6, start=0), common)
    if shape == "octagon":
        return '<polygon points="%s" %s/>' % (polygon(cx, cy, r * 1.04, 8, start=22.5), common)
    if shape in ("star", "sun"):
        points = 5 if shape == "star" else 12
        inner = r * (STAR_INNER if shape == "star" else 0.82)
        return '<polygon points="%s" %s/>' % (polygon(cx, cy, r * 1.12, points, inner=inner),
                                               common)
    if shape == "shield":
        d = "M%g,%g h%g v%g c0,%g %g,%g %g,%g c%g,%g %g,%g %g,%g z" % (
            cx - r, cy - r, 2 * r, r * 0.9, r * 0.8, -r * 0.55, r * 1.05, -r, r * 1.25,
            -r * 0.45, -r * 0.2, -r, -r * 0.45, -r, -r * 1.25)
        return '<path d="%s" %s/>' % (d, common)
    # Shapes drawn as a badge with a sign behind the monogram.
    base = '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, common)
    if shape == "leaftag":
        # A plain wide tag for a monogram of four characters, which a round badge cannot
        # hold at a size that can be read.
        return '<rect x="%g" y="%g" width="%g" height="%g" rx="4" %s/>' % (
            cx - TAG_HALF_WIDTH, cy - TAG_HALF_HEIGHT, 2 * TAG_HALF_WIDTH, 2 * TAG_HALF_HEIGHT,
            common)
    sign = {
        "stars": "".join('<polygon points="%s" fill="%s" opacity="0.9"/>' % (
            polygon(cx + r * 0.78 * math.cos(math.radians(a)),
                    cy + r * 0.78 * math.sin(math.radians(a)), 1.6, 5, inner=0.7), stroke)
            for a in range(0, 360, 30)),
        "bolt": '<polygon points="%g,%g %g,%g %g,%g %g,%g %g,%g %g,%g" fill="%s" opacity="0.25"/>' % (
            cx + 2, cy - r + 1, cx - 5, cy + 1, cx - 0.5, cy + 1, cx - 2, cy + r - 1, cx + 5,
            cy - 1.5, cx + 0.5, cy - 1.5, stroke),
        "leaf": '<path d="M%g,%g l2.5,4 2.5,-1 -1,6 3,-2 -1,4 -4,1 0.5,3 h-5 l0.5,-3 -4,-1 '
                '-1,-4 3,2 -1,-6 2.5,1 z" fill="%s" opacity="0.22"/>' % (cx, cy - r + 1.5, stroke),
        "mountain": '<path d="M%g,%g l%g,%g l%g,%g l%g,%g l%g,%g z" fill="%s" opacity="0.25"/>' % (
            cx - r + 2, cy + r * 0.55, r * 0.6, -r * 1.2, r * 0.35, r * 0.55, r * 0.35,
            -r * 0.8, r * 0.7 - 2, r * 1.45, stroke),
        "flame": '<path d="M%g,%g c-6,-4 -5,-9 0,-%g c1,4 5,4 3,9 c2,-1 3,-3 3,-5 c3,5 1,9 -6,10 z" '
                 'fill="%s" opacity="0.25"/>' % (cx - 1, cy + r - 1.5, r * 1.6, stroke),
    }[shape]
    return base + sign


def polygon_points(shape, r):
    """The corners of a polygonal emblem centred on (0, 0), or None for a round one."""
    if shape == "diamond":
        n, outer, inner, turn = 4, r * 1.15, None, -90.0
    elif shape == "hexagon":
        n, outer, inner, turn = 6, r * 1.05, None, 0.0
    elif shape == "octagon":
        n, outer, inner, turn = 8, r * 1.04, None, 22.5
    elif shape in ("star", "sun"):
        n = 5 if shape == "star" else 12
        outer, inner, turn = r * 1.12, r * (STAR_INNER if shape == "star" else 0.82), -90.0
    else:
        return None
    steps = n * 2 if inner else n
    return [((inner if inner and k % 2 else outer) * math.cos(math.radians(turn + k * 360.0 / steps)),
             (inner if inner and k % 2 else outer) * math.sin(math.radians(turn + k * 360.0 / steps)))
            for k in range(steps)]


def room_across(shape, r, half_height):
    """Half the width the emblem's face offers, either side of its centre, to lettering
    that reaches half_height above and below it: inside the outline's stroke, with a margin
    so that the letters never touch it."""
    inset = 0.6 + 0.5
    if shape == "leaftag":
        return TAG_HALF_WIDTH - inset
    if shape == "square":
        return r - inset
    corners = polygon_points(shape, r)
    if corners is None:
        radius = r - inset
        return math.sqrt(max(radius * radius - half_height * half_height, 0.0))
    # The narrowest cross-section of the polygon over the lettering's height; slanted edges
    # take a little more of the margin.
    room = float("inf")
    for i in range(21):
        y = -half_height + 2 * half_height * i / 20
        left, right = float("-inf"), float("inf")
        for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
            if (y0 <= y < y1) or (y1 <= y < y0):
                x = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                if x < 0:
                    left = max(left, x)
                else:
                    right = min(right, x)
        room = min(room, -left, right)
    return room - inset * 1.5


def monogram_size(monogram, shape, r):
    """The largest size up to the usual one at which the monogram fits its emblem."""
    size = MONOGRAM_SIZE
    while size > MONOGRAM_SMALLEST:
        half_height = CAP_HEIGHT * size / 2
        if BOLD.width(monogram, size) / 2 <= room_across(shape, r, half_height):
            return size
        size = round(size - 0.1, 2)
    raise SystemExit("the monogram %s cannot be read in its emblem" % monogram)


def name_lines(lines):
    """The name: one line in the block's lower part, or two, as large as fits."""
    out = []
    widest = max(BOLD.width(line, 1.0) for line in lines)
    size = min(10.5, 76.0 / widest)
    baselines = [43.5] if len(lines) == 1 else [37.5, 49.0]
    for text, y in zip(lines, baselines):
        out.append('<path d="%s"/>' % BOLD.path(text, 6, y, size))
    return "\n    ".join(out)


def panel_svg(picture, country, lines, monogram, shape, hue):
    dark = hsl(hue, 0.55, 0.27)
    main = hsl(hue, 0.55, 0.38)
    light = hsl(hue, 0.45, 0.955)
    paler = hsl(hue, 0.30, 0.985)
    accent = hsl(hue, 0.60, 0.62)
    gold = "#f6d365"
    mono_size = monogram_size(monogram, shape, BADGE_R)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <defs>
    <linearGradient id="area" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{paler}"/>
      <stop offset="1" stop-color="{light}"/>
    </linearGradient>
    <linearGradient id="block" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{main}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
  </defs>
  <rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="5" fill="url(#area)" stroke="{dark}" stroke-opacity="0.55"/>
  <rect x="{BLOCK + 2}" y="{H - 4}" width="{W - BLOCK - 7}" height="1.5" rx="0.75" fill="{accent}" opacity="0.45"/>
  <path d="M5.5,0.5 H{BLOCK} V{H - 0.5} H5.5 A5,5 0 0 1 0.5,{H - 5.5} V5.5 A5,5 0 0 1 5.5,0.5 z" fill="url(#block)"/>
  <path d="M{BLOCK},0.5 V{H - 0.5}" stroke="{gold}" stroke-width="1.2" opacity="0.8"/>
  <g id="badge">{badge(shape, 15, 14, BADGE_R, gold, dark)}</g>
  <path id="monogram" fill="{dark}" d="{BOLD.path(monogram, 15, 14 + mono_size * CAP_HEIGHT / 2, mono_size, anchor="middle")}"/>
  <path fill="#ffffff" fill-opacity="0.75" d="{BOLD.path(country.upper(), 30, 17.5, 7, spacing=0.8)}"/>
  <g fill="#ffffff">
    {name_lines(lines)}
  </g>
</svg>
'''


def main():
    global BOLD
    BOLD = Lettering(BOLD_FONT)
    here = os.path.dirname(os.path.abspath(__file__))
    for picture, country, lines, monogram, shape, hue in PANELS:
        with open(os.path.join(here, picture + ".svg"), "w", encoding="utf-8") as f:
            f.write(panel_svg(picture, country, lines, monogram, shape, hue))


if __name__ == "__main__":
    main()
