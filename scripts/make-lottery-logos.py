#!/usr/bin/env python3
"""Writes the 32 pictures of the odds window's image list, assets/logos/lottery-NN.svg.

Each is a 66 x 50 badge of our own design: picture 1 stands for the syndicate service,
pictures 2 to 32 for one lottery each (a lottery's Logo value is its picture's number).
Run it again after changing the table below; the SVG files are what the program uses. The
lettering is turned into outlines (Debian: python3-fonttools, fonts-dejavu-core); the badge is
the element "badge" and its lettering "monogram", which the window tests measure.
"""
import math
import pathlib
import sys

# The panels' generator turns lettering into outlines; the badges share it.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "assets" / "panels"))
from make_panels import Lettering  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "logos"

# number: (what it stands for, top colour, bottom colour, motif, first line, second line)
BADGES = {
    1: ("r-Ederovo syndicate", "#0f766e", "#064e3b", "rings", "r-Ederovo", "SYNDICATE"),
    2: ("Europe: EuroMillions", "#1e3a8a", "#172554", "star", "EURO", "MILLIONS"),
    3: ("USA: Florida Fantasy 5", "#f97316", "#c2410c", "five", "FANTASY", "FIVE"),
    4: ("USA: Florida Lotto", "#f59e0b", "#b45309", "sun", "FLORIDA", "LOTTO"),
    5: ("USA: Mega Millions", "#2563eb", "#1e40af", "ball", "MEGA", "MILLIONS"),
    6: ("USA: Florida Mega Money", "#16a34a", "#14532d", "coin", "MEGA", "MONEY"),
    7: ("UK: Daily Play", "#db2777", "#9d174d", "clock", "DAILY", "PLAY"),
    8: ("USA: Texas Lotto", "#b91c1c", "#7f1d1d", "star", "TEXAS", "LOTTO"),
    9: ("UK: Thunderball", "#6d28d9", "#3b0764", "bolt", "THUNDER", "BALL"),
    10: ("UK: National Lotto", "#dc2626", "#991b1b", "balls", "NATIONAL", "LOTTO"),
    11: ("USA: Florida Play4", "#0891b2", "#155e75", "dice", "PLAY", "4"),
    12: ("USA: California Super Lotto", "#ca8a04", "#854d0e", "sun", "SUPER", "LOTTO"),
    13: ("USA: Arizona Pick", "#ea580c", "#9a3412", "mesa", "ARIZONA", "PICK"),
    14: ("Canada: BC/49", "#0d9488", "#115e59", "pine", "BC", "49"),
    15: ("Canada: 6/49", "#e11d48", "#9f1239", "leaf", "6/49", "CANADA"),
    16: ("USA: Colorado Lotto", "#4f46e5", "#312e81", "peaks", "COLORADO", "LOTTO"),
    17: ("USA: Connecticut Classic Lotto", "#475569", "#1e293b", "diamond", "CLASSIC", "LOTTO"),
    18: ("USA: Illinois Lotto", "#0369a1", "#0c4a6e", "skyline", "ILLINOIS", "LOTTO"),
    19: ("USA: Indiana Hoosier Lotto", "#a16207", "#713f12", "wheel", "HOOSIER", "LOTTO"),
    20: ("USA: Louisiana Lotto", "#7c3aed", "#4c1d95", "fleur", "LOUISIANA", "LOTTO"),
    21: ("USA: Massachusetts Megabucks", "#be123c", "#881337", "anchor", "MEGA", "BUCKS"),
    22: ("USA: Michigan Classic Lotto 47", "#1d4ed8", "#1e3a8a", "wave", "CLASSIC", "47"),
    23: ("USA: Missouri Lotto", "#059669", "#065f46", "arch", "MISSOURI", "LOTTO"),
    24: ("USA: New Jersey Lotto", "#0284c7", "#075985", "lighthouse", "JERSEY", "LOTTO"),
    25: ("USA: New York Lotto", "#334155", "#0f172a", "skyline", "NEW YORK", "LOTTO"),
    26: ("USA: Oregon Megabucks", "#15803d", "#14532d", "pine", "OREGON", "BUCKS"),
    27: ("Canada: Quebec 49", "#1d4ed8", "#1e3a8a", "fleur", "QUEBEC", "49"),
    28: ("USA: Tri-State Megabucks", "#9333ea", "#581c87", "triangle", "TRI-STATE", "BUCKS"),
    29: ("USA: Hot Lotto", "#ef4444", "#b91c1c", "flame", "HOT", "LOTTO"),
    30: ("USA: Powerball", "#dc2626", "#7f1d1d", "power", "POWER", "BALL"),
    31: ("USA: Washington Lotto", "#047857", "#064e3b", "peaks", "WASHINGTON", "LOTTO"),
    32: ("USA: Wisconsin Megabucks", "#b45309", "#78350f", "clover", "WISCONSIN", "BUCKS"),
}

CONDENSED_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
CONDENSED = None  # set up in main()
# The lettering's column beside the motif, and the smallest size that reads at 1x there.
COLUMN_CENTRE, COLUMN_WIDTH, SMALLEST = 44.5, 36.0, 7.0
ACROSS_WIDTH = 54.0  # a first line across the top of the badge

WHITE = "#ffffff"
GOLD = "#fde68a"


def star(cx, cy, r_out, r_in, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{GOLD}"/>'


def motif(kind):
    """A small picture in the box x 5..23, y 13..37 (centre 14, 25)."""
    cx, cy = 14, 25
    if kind == "rings":
        return "".join(
            f'<circle cx="{x}" cy="{y}" r="6" fill="none" stroke="{c}" stroke-width="2.2"/>'
            for x, y, c in ((10, 22, GOLD), (18, 22, WHITE), (14, 29, "#a7f3d0")))
    if kind == "star":
        return star(cx, cy, 10, 4)
    if kind == "five":
        return (f'<circle cx="{cx}" cy="{cy}" r="9.5" fill="{WHITE}"/>'
                f'<text x="{cx}" y="{cy + 4.5}" font-size="13" font-weight="bold" '
                f'text-anchor="middle" fill="#c2410c">5</text>')
    if kind == "sun":
        rays = "".join(
            f'<line x1="{cx + 7 * math.cos(math.radians(a)):.1f}" '
            f'y1="{cy + 7 * math.sin(math.radians(a)):.1f}" '
            f'x2="{cx + 11 * math.cos(math.radians(a)):.1f}" '
            f'y2="{cy + 11 * math.sin(math.radians(a)):.1f}" stroke="{GOLD}" '
            f'stroke-width="2" stroke-linecap="round"/>' for a in range(0, 360, 45))
        return rays + f'<circle cx="{cx}" cy="{cy}" r="5.5" fill="{GOLD}"/>'
    if kind == "ball":
        return (f'<circle cx="{cx}" cy="{cy}" r="9.5" fill="{GOLD}"/>'
                f'<circle cx="{cx}" cy="{cy}" r="5" fill="{WHITE}"/>'
                f'<text x="{cx}" y="{cy + 3}" font-size="7.5" font-weight="bold" '
                f'text-anchor="middle" fill="#1e40af">M</text>')
    if kind == "coin":
        return (f'<circle cx="{cx}" cy="{cy}" r="9.5" fill="{GOLD}" stroke="#ca8a04"/>'
                f'<text x="{cx}" y="{cy + 4.5}" font-size="13" font-weight="bold" '
                f'text-anchor="middle" fill="#14532d">$</text>')
    if kind == "clock":
        return (f'<circle cx="{cx}" cy="{cy}" r="9" fill="{WHITE}"/>'
                f'<path d="M{cx} {cy - 6} V{cy} L{cx + 4} {cy + 3}" fill="none" '
                f'stroke="#9d174d" stroke-width="2" stroke-linecap="round"/>')
    if kind == "bolt":
        return f'<polygon points="16,12 7,27 13,27 10,38 21,21 15,21 19,12" fill="{GOLD}"/>'
    if kind == "balls":
        return "".join(
            f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/>'
            for x, y, c in ((9, 20, WHITE), (19, 20, GOLD), (9, 30, GOLD), (19, 30, WHITE)))
    if kind == "dice":
        dots = "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#155e75"/>'
                       for x, y in ((9, 20), (19, 20), (14, 25), (9, 30), (19, 30)))
        return f'<rect x="5" y="16" width="18" height="18" rx="3" fill="{WHITE}"/>' + dots
    if kind == "mesa":
        return (f'<circle cx="18" cy="18" r="4" fill="{GOLD}"/>'
                f'<polygon points="4,36 8,26 12,26 14,22 20,22 24,36" fill="#7c2d12"/>')
    if kind == "pine":
        return (f'<polygon points="14,12 6,26 10,26 5,34 23,34 18,26 22,26" fill="#bbf7d0"/>'
                f'<rect x="12.5" y="34" width="3" height="4" fill="{WHITE}"/>')
    if kind == "leaf":
        return (f'<path d="M14 12 C22 18 22 28 14 36 C6 28 6 18 14 12 Z" fill="{WHITE}"/>'
                f'<line x1="14" y1="16" x2="14" y2="39" stroke="#9f1239" stroke-width="1.5"/>')
    if kind == "peaks":
        return (f'<polygon points="3,36 11,20 17,29 20,24 26,36" fill="{WHITE}"/>'
                f'<polygon points="11,20 8,26 14,26" fill="#c7d2fe"/>')
    if kind == "diamond":
        return (f'<polygon points="14,13 24,25 14,37 4,25" fill="{GOLD}"/>'
                f'<polygon points="14,17 20,25 14,33 8,25" fill="{WHITE}" opacity="0.6"/>')
    if kind == "skyline":
        return "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{38 - y}" fill="{c}"/>'
                       for x, y, w, c in ((4, 24, 5, WHITE), (10, 15, 5, GOLD),
                                          (16, 20, 4, WHITE), (21, 27, 3, GOLD)))
    if kind == "wheel":
        spokes = "".join(
            f'<line x1="{cx}" y1="{cy}" x2="{cx + 9 * math.cos(math.radians(a)):.1f}" '
            f'y2="{cy + 9 * math.sin(math.radians(a)):.1f}" stroke="{WHITE}" '
            f'stroke-width="1.5"/>' for a in range(0, 360, 60))
        return (f'<circle cx="{cx}" cy="{cy}" r="9.5" fill="none" stroke="{GOLD}" '
                f'stroke-width="2.5"/>' + spokes)
    if kind == "fleur":
        return (f'<path d="M14 12 C18 17 18 22 14 27 C10 22 10 17 14 12 Z" fill="{WHITE}"/>'
                f'<path d="M13 27 C8 29 4 25 6 20 C8 23 11 24 13 25 Z" fill="{WHITE}"/>'
                f'<path d="M15 27 C20 29 24 25 22 20 C20 23 17 24 15 25 Z" fill="{WHITE}"/>'
                f'<rect x="8" y="28" width="12" height="2.5" rx="1" fill="{GOLD}"/>'
                f'<path d="M12.5 30.5 L14 37 L15.5 30.5 Z" fill="{WHITE}"/>')
    if kind == "anchor":
        return (f'<circle cx="14" cy="15" r="2.5" fill="none" stroke="{GOLD}" stroke-width="2"/>'
                f'<line x1="14" y1="17.5" x2="14" y2="36" stroke="{GOLD}" stroke-width="2"/>'
                f'<line x1="9" y1="21" x2="19" y2="21" stroke="{GOLD}" stroke-width="2"/>'
                f'<path d="M6 29 C8 36 20 36 22 29" fill="none" stroke="{GOLD}" '
                f'stroke-width="2"/>')
    if kind == "wave":
        return (f'<path d="M4 22 Q9 17 14 22 T24 22" fill="none" stroke="{WHITE}" '
                f'stroke-width="2.5" stroke-linecap="round"/><path d="M4 30 Q9 25 14 30 T24 30" '
                f'fill="none" stroke="{GOLD}" stroke-width="2.5" stroke-linecap="round"/>')
    if kind == "arch":
        return (f'<path d="M5 37 C5 12 23 12 23 37" fill="none" stroke="{WHITE}" '
                f'stroke-width="3"/><line x1="3" y1="37" x2="25" y2="37" stroke="{GOLD}" '
                f'stroke-width="2"/>')
    if kind == "lighthouse":
        return (f'<polygon points="11,17 17,17 19,37 9,37" fill="{WHITE}"/>'
                f'<rect x="10" y="24" width="8" height="3" fill="#dc2626"/>'
                f'<rect x="11" y="13" width="6" height="4" fill="{GOLD}"/>'
                f'<polygon points="17,14 25,11 25,19" fill="{GOLD}" opacity="0.7"/>')
    if kind == "triangle":
        return (f'<polygon points="14,13 25,35 3,35" fill="none" stroke="{GOLD}" '
                f'stroke-width="2.5" stroke-linejoin="round"/>'
                f'<circle cx="14" cy="28" r="3.5" fill="{WHITE}"/>')
    if kind == "flame":
        return (f'<path d="M14 12 C22 20 22 27 19 33 C17 37 11 37 9 33 C6 27 9 22 12 19 '
                f'C12 23 14 25 15 25 C16 21 15 16 14 12 Z" fill="{GOLD}"/>'
                f'<path d="M14 26 C17 29 17 33 14 35 C11 33 11 29 14 26 Z" fill="{WHITE}"/>')
    if kind == "power":
        return (f'<circle cx="{cx}" cy="{cy}" r="10" fill="{WHITE}"/>'
                f'<path d="M10 21 A5.5 5.5 0 1 0 18 21" fill="none" stroke="#b91c1c" '
                f'stroke-width="2.2" stroke-linecap="round"/>'
                f'<line x1="14" y1="18" x2="14" y2="25" stroke="#b91c1c" stroke-width="2.2" '
                f'stroke-linecap="round"/>')
    if kind == "clover":
        return "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="#bbf7d0"/>'
                       for x, y in ((14, 19), (20, 25), (14, 31), (8, 25))) + \
            f'<line x1="14" y1="25" x2="20" y2="37" stroke="#bbf7d0" stroke-width="2"/>'
    raise ValueError(kind)


def lettering(first, second):
    """The two lines of a badge as outlines, each as large as fits its room. A first line
    too long for the column beside the motif runs across the top of the badge instead, over
    a smaller motif."""
    first_size = min(10.5, COLUMN_WIDTH / CONDENSED.width(first, 1.0))
    second_size = min(9.0, COLUMN_WIDTH / CONDENSED.width(second, 1.0))
    if first_size >= SMALLEST:
        return (CONDENSED.path(first, COLUMN_CENTRE, 24, first_size, anchor="middle") +
                CONDENSED.path(second, COLUMN_CENTRE, 36, second_size, anchor="middle")), False
    across = min(9.0, ACROSS_WIDTH / CONDENSED.width(first, 1.0))
    return (CONDENSED.path(first, 33, 14, across, anchor="middle") +
            CONDENSED.path(second, COLUMN_CENTRE, 38, second_size, anchor="middle")), True


def badge(number, meaning, top, bottom, kind, first, second):
    grad = f"g{number}"
    letters, across = lettering(first, second)
    picture = motif(kind)
    if across:
        # The motif, two thirds as large, under the first line.
        picture = f'<g transform="translate(14 31) scale(0.62) translate(-14 -25)">{picture}</g>'
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="66" height="50" viewBox="0 0 66 50">
<title>{meaning}</title>
<defs><linearGradient id="{grad}" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>
</linearGradient></defs>
<rect id="badge" x="1" y="1" width="64" height="48" rx="7" fill="url(#{grad})"/>
<rect x="2.5" y="2.5" width="61" height="45" rx="5.5" fill="none" stroke="{WHITE}" stroke-opacity="0.35"/>
{picture}
<path id="monogram" fill="{WHITE}" d="{letters}"/>
</svg>
'''


def main():
    global CONDENSED
    CONDENSED = Lettering(CONDENSED_FONT)
    OUT.mkdir(parents=True, exist_ok=True)
    for number, fields in BADGES.items():
        (OUT / f"lottery-{number:02d}.svg").write_text(badge(number, *fields))


if __name__ == "__main__":
    main()
