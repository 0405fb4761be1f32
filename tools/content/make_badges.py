#!/usr/bin/env python3
"""Draws the crests and league logos of badges.txt from the emblems of emblems.txt.

The game's rasteriser knows paths and gradients, but no text, clipping or reuse, so everything is spelt out.
"""

import csv
import math
import re
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"
INK = "0A1024"
FLIP = "scale(-1 1)"


def polygon(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def ring(count, *radii, turn=0.0):
    """A polygon whose corners take the radii in turn, the first at the top."""
    angles = [2 * math.pi * (i + turn) / count for i in range(count)]
    return [(radii[i % len(radii)] * math.sin(a), -radii[i % len(radii)] * math.cos(a)) for i, a in enumerate(angles)]


def circle(x, y, r):
    return f"M{x - r:g} {y:g} a{r:g} {r:g} 0 1 0 {2 * r:g} 0 a{r:g} {r:g} 0 1 0 {-2 * r:g} 0Z"


def star(x, y, r):
    return polygon((x + dx, y + dy) for dx, dy in ring(10, r, r * 0.42))


# The outline, and how large an emblem it has room for and at what height.
FRAMES = {
    "round": (circle(0, 0, 59), 1, 0),
    "heater": ("M0 -59 C16 -53 34 -51 52 -51 V0 C52 30 26 50 0 61 C-26 50 -52 30 -52 0 V-51 C-34 -51 -16 -53 0 -59Z", 0.96, -1),
    "point": ("M0 -59 L56 -45 L47 24 L0 61 L-47 24 L-56 -45Z", 0.98, -2),
    "crowned": ("M0 -61 C10 -50 26 -48 40 -56 L55 -40 C46 -24 52 -8 52 8 C52 36 22 48 0 61 C-22 48 -52 36 -52 8 "
                "C-52 -8 -46 -24 -55 -40 L-40 -56 C-26 -48 -10 -50 0 -61Z", 0.94, 0),
    "notched": ("M-38 -56 H38 C38 -46 44 -40 54 -40 V16 C54 40 20 48 0 61 C-20 48 -54 40 -54 16 V-40 C-44 -40 -38 -46 -38 -56Z", 0.97, -2),
    "arch": ("M0 -61 C14 -48 52 -46 52 -8 V44 L40 56 H-40 L-52 44 V-8 C-52 -46 -14 -48 0 -61Z", 0.95, 3),
    "pennant": ("M-50 -57 H50 V36 L0 61 L-50 36Z", 0.96, -2),
    "hexagon": (polygon(ring(6, 61)), 0.95, 0),
    "octagon": (polygon(ring(8, 61, turn=0.5)), 0.98, 0),
    "diamond": ("M-8 -58 Q0 -65 8 -58 L58 -8 Q65 0 58 8 L8 58 Q0 65 -8 58 L-58 8 Q-65 0 -58 -8Z", 0.9, -1),
    "scallop": (polygon(ring(40, 61, 56)), 0.96, 0),
}

# Strokes in a cell 8 wide and 14 high.
LETTERS = {
    "A": "M0 14 V3 L3 0 H5 L8 3 V14 M0 9 H8", "B": "M0 7 H6 L8 9 V12 L6 14 H0 V0 H6 L7.5 2 V5 L6 7",
    "C": "M8 0 H2 L0 2 V12 L2 14 H8", "D": "M0 0 H5 L8 3 V11 L5 14 H0Z", "E": "M8 0 H0 V14 H8 M0 7 H6",
    "H": "M0 0 V14 M8 0 V14 M0 7 H8", "I": "M4 0 V14 M1.5 0 H6.5 M1.5 14 H6.5", "L": "M0 0 V14 H8",
    "N": "M0 14 V0 L8 14 V0", "O": "M2 0 H6 L8 2 V12 L6 14 H2 L0 12 V2Z", "P": "M0 14 V0 H6 L8 2 V6 L6 8 H0",
    "R": "M0 14 V0 H6 L8 2 V6 L6 8 H0 M4 8 L8 14", "S": "M8 0 H2 L0 2 V5 L2 7 H6 L8 9 V12 L6 14 H0",
    "T": "M0 0 H8 M4 0 V14", "V": "M0 0 L4 14 L8 0", "W": "M-1 0 L1 14 L4 6 L7 14 L9 0", "X": "M0 0 L8 14 M8 0 L0 14",
    "0": "M2 0 H6 L8 2 V12 L6 14 H2 L0 12 V2Z", "1": "M2 2 L5 0 V14", "2": "M0 2 L2 0 H6 L8 2 V5 L0 11 V14 H8",
    "5": "M8 0 H0 V6 H6 L8 8 V12 L6 14 H0", "6": "M7 0 H2 L0 2 V12 L2 14 H6 L8 12 V8 L6 6 H0",
}


@dataclass
class Layer:
    paint: str
    path: str
    transforms: list
    line: float
    flat: bool


def read_lines(name):
    return [line for line in (HERE / name).read_text().splitlines() if line and not line.startswith("#")]


def read_layer(line):
    head, path = line.split(": ")
    paint, *words = head.split()
    options = dict(word.partition("=")[::2] for word in words)
    for mark, shape in [("O", circle), (r"\*", star)]:
        path = re.sub(mark + r" (\S+) (\S+) (\S+)", lambda m: shape(*map(float, m.groups())), path)
    spin = int(options.get("spin", 1))
    transforms = ["", FLIP] if "mirror" in options else [f"rotate({360 * i / spin:g})" * (i > 0) for i in range(spin)]
    return Layer(paint, path, transforms, float(options.get("line", 0)), "flat" in options)


def read_emblems():
    emblems = {}
    for line in read_lines("emblems.txt"):
        if line.startswith("["):
            layers = emblems[line.strip("[]")] = []
        else:
            layers.append(read_layer(line))
    return emblems


def mix(colour, other, amount):
    channels = zip(bytes.fromhex(colour), bytes.fromhex(other))
    return bytes(round(a + (b - a) * amount) for a, b in channels).hex().upper()


def path(d, fill=None, stroke=None, width=0, transform=""):
    paint = f'fill="{fill if fill.startswith("url") else "#" + fill}"' if fill else 'fill="none"'
    if stroke:
        paint += f' stroke="#{stroke}" stroke-width="{width:g}"'
    return f'<path d="{d}" {paint}' + (f' transform="{transform}"' if transform else "") + "/>"


def outline(layer, width):
    return [path(layer.path, None if layer.line else INK, INK, layer.line + width, t) for t in layer.transforms]


def draw_emblem(layers, paints):
    """A heavy outline round the whole, a thin one round each part, and the right half in shade."""
    parts = [part for layer in layers if not layer.flat for part in outline(layer, 7)]
    for layer in layers:
        if not layer.flat:
            parts += outline(layer, 3.6)
        for transform in layer.transforms:
            colour = paints[layer.paint]
            if FLIP in layer.transforms and transform != FLIP:
                colour = mix(colour, mix(paints["field"], INK, 0.5), 0.18 * (layer.paint != "ink"))
            # The hairline closes the seam between two halves.
            parts.append(path(layer.path, None if layer.line else colour, colour, layer.line or 0.4, transform))
    return parts


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="-25" y1="-60" x2="25" y2="60">'
            f'<stop offset="0" stop-color="#{top}"/><stop offset="1" stop-color="#{bottom}"/></linearGradient>')


def draw_frame(shape, field, rim):
    return ["<defs>", gradient("rim", mix(rim, "FFFFFF", 0.3), mix(rim, INK, 0.15)),
            gradient("field", mix(field, "FFFFFF", 0.1), mix(field, INK, 0.3)), "</defs>",
            path(shape, "url(#rim)", INK, 3), path(shape, "url(#field)", INK, 2.2, "scale(0.89)"),
            path(shape, None, mix(field, rim, 0.4), 1.4, "scale(0.8)")]


def draw_label(text, rim):
    pitch = 13.5
    half = max(len(text) * pitch / 2 + 11, 34)
    parts = [path(polygon([(4 - half, 20), (half + 4, 20), (half - 4, 49), (-4 - half, 49)]), INK, rim, 3)]
    for i, letter in enumerate(text):
        x = (i - (len(text) - 1) / 2) * pitch - 2.5
        if letter != " ":
            parts.append(path(LETTERS[letter], None, "FFFFFF", 3.4, f"translate({x:g} 27.5) skewX(-12)"))
    return parts


def draw_badge(frame, layers, paints, label):
    shape, scale, height = FRAMES[frame]
    if label:
        scale, height = scale * 0.8, -13
    parts = draw_frame(shape, paints["field"], paints["rim"])
    parts += [f'<g transform="translate(0 {height}) scale({scale:g})">', *draw_emblem(layers, paints), "</g>"]
    if label:
        parts += draw_label(label, paints["rim"])
    return "\n".join(['<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="-64 -64 128 128">',
                      '<g stroke-linejoin="round" stroke-linecap="round">', *parts, "</g>", "</svg>", ""])


def main():
    emblems = read_emblems()
    kits = {row["team"]: row for row in csv.DictReader((ASSETS / "data" / "teams.csv").read_text().splitlines())}
    for line in read_lines("badges.txt"):
        picture, frame, emblem, *rest = line.split()
        file = ASSETS / "pictures" / f"{picture}.svg"
        kit = kits.get(file.stem, {})
        paints = {name: kit.get(colour, colour) for name, colour in zip(["field", "rim", "main", "accent"], rest)}
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(draw_badge(frame, emblems[emblem], paints | {"light": "FFFFFF", "ink": INK}, " ".join(rest[4:])))


if __name__ == "__main__":
    main()
