#!/usr/bin/env python3
"""Draws assets/pictures/backdrop.svg, the floodlit ground behind the menus.

It is kept dark and even, since panels and words stand over all of it. A 4:3 window crops its sides and a
21:9 window its top and bottom.
"""
import pathlib
import random

WIDTH, HEIGHT = 1600, 900
MIDDLE = WIDTH / 2
CROWD = ("#3b62c4", "#6f8fe0", "#b9ccff", "#c9a23a", "#b8475e")


def bowl(y, rise, x):
    """The height at x of a level line of the stands, which curl up towards the sides."""
    return y - rise * ((x - MIDDLE) / MIDDLE) ** 2


def band(top, bottom, fill, opacity=1):
    """The strip between two level lines, each given as (y, rise)."""
    (y0, r0), (y1, r1) = top, bottom
    return (f'<path d="M0 {y0 - r0}Q{MIDDLE:g} {y0 + r0} {WIDTH} {y0 - r0}V{y1 - r1}'
            f'Q{MIDDLE:g} {y1 + r1} 0 {y1 - r1}Z" fill="{fill}" opacity="{opacity}"/>')


def gradient(name, y0, y1, stops):
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{y0}" x2="0" y2="{y1}">'
            f'{stop_list(stops)}</linearGradient>')


def stop_list(stops):
    return "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha}"/>' for at, color, alpha in stops)


def glow(name, x, y, radius, color, strength):
    stops = [(i / 6, color, round(strength * (1 - i / 6) ** 2.4, 3)) for i in range(7)]
    stops = [(round(at, 3), color, alpha) for at, color, alpha in stops]
    return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{radius}">'
            f'{stop_list(stops)}</radialGradient><circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{name})"/>')


def crowd(top, bottom, rows, dice):
    dots = {color: [] for color in CROWD}
    for row in range(rows):
        t = (row + 0.5) / rows
        y, rise = (a + (b - a) * t for a, b in zip(top, bottom))
        for seat in range(0, WIDTH, 9):
            is_aisle = (seat + 54) % 162 < 10
            if is_aisle or dice.random() < 0.3:
                continue
            x = seat + dice.randint(0, 3)
            color = dice.choices(CROWD, weights=(10, 6, 2, 1, 1))[0]
            dots[color].append(f"M{x} {bowl(y, rise, x) + dice.uniform(-1.5, 1.5):.0f}h4v5h-4z")
    return "\n".join(f'<path d="{"".join(d)}" fill="{color}" opacity="0.3"/>' for color, d in dots.items())


def floodlight(name, x, y, size):
    lean = (MIDDLE - x) / MIDDLE * 9
    lamps = "".join(f'<circle cx="{(column - 2.5) * 15}" cy="{(row - 1) * 15}" r="5.4"/>'
                    for row in range(3) for column in range(6))
    return (f'<path d="M{x - 3 * size} {y}h{6 * size}L{x + 7 * size} 520h{-14 * size}z" fill="#0a1538"/>'
            + glow(name, x, y, round(400 * size), "#6aa2ff", 0.5)
            + f'<g transform="translate({x} {y}) rotate({lean:.1f}) scale({size})">'
            '<rect x="-50" y="-27" width="100" height="54" rx="6" fill="#2c4c9c"/>'
            f'<g fill="#dbe9ff" opacity="0.55">{lamps}</g></g>')


def outfield():
    parts = ['<rect y="600" width="1600" height="300" fill="url(#grass)"/>']
    for i in range(-9, 10, 2):
        far, near = MIDDLE + i * 80, MIDDLE + i * 250
        parts.append(f'<path d="M{far - 40:g} 610h80L{near + 125:g} 900h-250z" fill="#7dffc0" opacity="0.035"/>')
    parts.append('<path d="M772 700h56l42 150H730z" fill="#c9c08a" opacity="0.07"/>')
    parts.append('<ellipse cx="800" cy="790" rx="520" ry="112" fill="none" stroke="#fff" stroke-width="2" '
                 'stroke-dasharray="7 16" opacity="0.1"/>')
    return "\n".join(parts)


def picture():
    dice = random.Random(7)
    roof, upper, middle, lower, boards, rope = (440, 130), (462, 118), (535, 62), (550, 50), (618, -26), (634, -34)
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">',
        gradient("sky", 0, 480, [(0, "#050a1e", 1), (0.55, "#0b1b4d", 1), (1, "#17388a", 1)]),
        gradient("grass", 610, 900, [(0, "#0f5550", 1), (0.45, "#0a3540", 1), (1, "#050f24", 1)]),
        f'<rect x="-4" y="-4" width="{WIDTH + 8}" height="{HEIGHT + 8}" fill="url(#sky)"/>',
        floodlight("a", 250, 215, 1), floodlight("b", 1350, 215, 1),
        floodlight("c", 610, 320, 0.6), floodlight("d", 990, 320, 0.6),
        outfield(),
        band(upper, boards, "#0b1841"),
        crowd(upper, middle, 8, dice), crowd(lower, boards, 8, dice),
        band(roof, (464, 118), "#060d28"), band((438, 130), (441, 130), "#6aa2ff", 0.35),
        band(middle, lower, "#08112f"), band((541, 57), (544, 55), "#3fb6ff", 0.4),
        band((616, -26), rope, "#10286b"), band((632, -34), (635, -35), "#c9f622", 0.35),
        "</svg>\n",
    ])


if __name__ == "__main__":
    (pathlib.Path(__file__).resolve().parents[2] / "assets/pictures/backdrop.svg").write_text(picture())
