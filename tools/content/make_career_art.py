#!/usr/bin/env python3
"""Draws the career's card faces, packs and portraits into assets/pictures.

The rasteriser knows paths and gradients only, so patterns are cut to their outlines here.
"""
import math
import random
from pathlib import Path

PICTURES = Path(__file__).resolve().parents[2] / "assets" / "pictures"
NIGHT = "#0A1024"

# Light, middle and dark. A card's words are black, so every face stays light where they stand.
BRONZE = ("#F6D2AC", "#D9955C", "#7C4419")
SILVER = ("#F7FAFD", "#BAC6D6", "#56657C")
GOLD = ("#FFF2B0", "#F4C03C", "#96620A")
ALLSTAR = ("#D6F6FF", "#5BBEFA", "#173FAE")
LEGEND = ("#FFF6FC", "#E3B4FA", "#5A1EA6")


def outline(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def path(d, fill="none", opacity=1, stroke=None, width=1):
    edge = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    faint = f' opacity="{opacity:.2f}"' if opacity < 1 else ""
    return f'<path d="{d if isinstance(d, str) else outline(d)}" fill="{fill}"{edge}{faint}/>' if d else ""


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y} a{rx} {ry} 0 1 0 {2 * rx} 0 a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def stops(colours):
    def stop(i, colour):
        colour, opacity = colour if isinstance(colour, tuple) else (colour, 1)
        return f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return "".join(stop(i, colour) for i, colour in enumerate(colours))


def linear(name, x1, y1, x2, y2, *colours):
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f"{stops(colours)}</linearGradient>")


def radial(name, x, y, r, *colours):
    return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{r}">'
            f"{stops(colours)}</radialGradient>")


def write(name, width, height, shapes, gradients=()):
    file = PICTURES / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}">', "<defs>", *gradients, "</defs>",
             '<g stroke-linejoin="round" stroke-linecap="round">', *filter(None, shapes), "</g>", "</svg>"]
    file.write_text("\n".join(lines) + "\n")


def cut(points, window):
    """The part of a polygon inside a convex, clockwise window."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        def side(p):
            return (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)
        kept = []
        for p, q in zip(points, points[1:] + points[:1]):
            if side(p) >= 0:
                kept.append(p)
            if side(p) * side(q) < 0:
                t = side(p) / (side(p) - side(q))
                kept.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
        points = kept
    return points


def box(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def polar(x, y, radius, turn):
    return x + radius * math.sin(turn * math.tau), y - radius * math.cos(turn * math.tau)


def star(x, y, radius, points=5, waist=0.45):
    return [polar(x, y, radius * (waist if i % 2 else 1), i / points / 2) for i in range(2 * points)]


def rays(x, y, count, reach=400):
    return [[(x, y), polar(x, y, reach, i / count), polar(x, y, reach, (i + 0.5) / count)] for i in range(count)]


def stripe(x, width, height=320):
    return [(x, 0), (x + width, 0), (x + width - height * 0.55, height), (x - height * 0.55, height)]


def crown(x, y, size):
    corners = [(-1, 0.6), (-1.15, -0.55), (-0.5, -0.05), (0, -0.85), (0.5, -0.05), (1.15, -0.55), (1, 0.6)]
    return [(x + dx * size, y + dy * size) for dx, dy in corners]


def sparkles(seed, count, area):
    dice = random.Random(seed)
    left, top, right, bottom = area
    return [path(star(dice.uniform(left, right), dice.uniform(top, bottom), dice.uniform(4, 9), 4, 0.22), "#FFFFFF", 0.95)
            for _ in range(count)]


def bats_and_ball(x, y, scale, ink, ground):
    bat = "M-3 -48 H3 V-20 L9 -14 V42 Q0 49 -9 42 V-14 L-3 -20Z"
    crossed = [f'<g transform="rotate({turn})">{path(bat, ink, 1, ground, 2.5)}</g>' for turn in (-38, 38)]
    ball = path(oval(0, -32, 10), ink) + path("M-4 -41 Q1 -32 -4 -23 M2 -41 Q7 -32 2 -23", stroke=ground, width=1.3)
    return f'<g transform="translate({x} {y}) scale({scale})">{"".join(crossed)}{ball}</g>'


def card_edge(inset=0):
    left, top, right, bottom = 2 + inset, 2 + inset, 198 - inset, 278 - inset * 1.1
    corner = 16 - inset * 0.55
    return [(left + corner, top), (right - corner, top), (right, top + corner), (right, bottom - 22), (100, bottom),
            (left, bottom - 22), (left, top + corner)]


def card_frame(metal, field):
    light, middle, dark = metal
    shapes = [path(card_edge(), "url(#rim)", 1, NIGHT, 2), path(card_edge(6), "url(#field)", 1, dark, 1.2)]
    return shapes, [linear("rim", 0, 0, 200, 280, light, middle, dark, middle, light, dark), field]


def card_face(name, metal, rare, extras=()):
    light, middle, dark = metal
    inside = card_edge(6)
    stage = cut(box(0, 0, 200, 172), inside)
    shapes, gradients = card_frame(metal, linear("field", 20, 0, 150, 230, light, middle))
    if rare:
        shapes += [path(cut(ray, stage), "#FFFFFF", 0.38) for ray in rays(128, 104, 14)]
        shapes += [path(cut([(200, 20), (200, 172), (70, 172)], stage), dark, 0.28)]
    else:
        shapes += [path(cut(stripe(x, width), stage), "#FFFFFF", 0.22) for x, width in ((120, 34), (164, 9), (226, 40))]
    shapes += [path(oval(128, 104, 62), "url(#halo)"), *extras]
    if rare:
        shapes += sparkles(name, 4, (150, 18, 184, 90))
    shapes += [path(cut(box(0, 172, 200, 280), inside), "url(#plate)"),
               path(box(8, 172, 192, 205), "#FFFFFF", 0.5),
               path("M8 172 H192", stroke=dark, width=2.5),
               path("M100 214 V252", opacity=0.55, stroke=dark, width=1.5)]
    if rare:
        shapes += [path(card_edge(9.5), opacity=0.85, stroke="#FFFFFF", width=1.2), path(star(100, 262, 6.5), dark)]
    write(f"cards/{name}", 200, 280, shapes,
          gradients + [linear("plate", 0, 172, 0, 300, light, middle),
                       radial("halo", 128, 104, 62, ("#FFFFFF", 0.75), ("#FFFFFF", 0))])


def card_back():
    inside = card_edge(6)
    shapes, gradients = card_frame(("#9DB8FF", "#3E62C4", "#16275E"), radial("field", 100, 130, 170, "#27489E", "#0B1636"))
    shapes += [path(cut(ray, inside), "#FFFFFF", 0.05) for ray in rays(100, 132, 16)]
    shapes += [path(card_edge(14), opacity=0.55, stroke="#C9F622", width=1.5),
               path(oval(100, 132, 58), "#0B1636", 1, "#C9F622", 3), bats_and_ball(100, 134, 0.95, "#C9F622", "#0B1636")]
    shapes += [path(star(100 + 22 * i, 46, 9 - 2.5 * abs(i)), "#C9F622", 0.85) for i in (-1, 0, 1)]
    shapes += [path(f"M76 {y} L100 {y + 9} L124 {y}", opacity=0.6, stroke="#C9F622", width=3) for y in (214, 226)]
    write("cards/back", 200, 280, shapes, gradients)


def card_slot():
    write("cards/slot", 200, 280, [path(card_edge(2), NIGHT, 0.55), path(card_edge(2), opacity=0.3, stroke="#8FB0FF", width=2.5),
                                   bats_and_ball(100, 134, 0.9, "#1F356E", "#0B1430")])


def coin(x, y, r):
    return (path(oval(x, y + r * 0.12, r), "#B86A06", 1, NIGHT, 2) + path(oval(x, y, r), "#FFCE45", 1, NIGHT, 2) +
            path(oval(x, y, r * 0.76), stroke="#B86A06", width=r / 14) + path(crown(x, y, r * 0.42), "#A85800"))


def coin_stack(x, y, count, r=30):
    discs = []
    for i in range(count):
        top = y - i * 11
        discs += [path(f"M{x - r} {top} v10 a{r} 11 0 0 0 {2 * r} 0 v-10Z", "#D8860E", 1, NIGHT, 2),
                  path(oval(x, top, r, 11), "#FFDB62", 1, NIGHT, 2)]
    return "".join(discs)


def ticket(x, y, turn):
    body = "M-54 -31 H54 V-10 A10 10 0 0 0 54 10 V31 H-54 V10 A10 10 0 0 0 -54 -10Z"
    face = (path(body, "#45ABF3", 1, NIGHT, 3) + path(box(-36, -22, 17, 22), stroke="#DDF3FF", width=2) +
            path(star(-9.5, 1, 17), "#FFFFFF") + path("M28 -24 V-16 M28 -4 V4 M28 16 V24", stroke="#0D3F85", width=3))
    return f'<g transform="translate({x} {y}) rotate({turn})">{face}</g>'


def reward_card(name, metal, prize):
    light, middle, _ = metal
    shapes, gradients = card_frame(metal, radial("field", 100, 105, 170, light, middle))
    shapes += [path(cut(ray, card_edge(6)), "#FFFFFF", 0.3) for ray in rays(100, 105, 14)]
    write(f"cards/{name}", 200, 280, shapes + [prize] + sparkles(name, 5, (24, 20, 176, 52)), gradients)


def portraits():
    """White wherever the game tints them: by country, and by skin tone."""
    shade = "#CFCFCF"
    parts = {
        "shirt": [path("M2 130 Q3 104 24 98 L50 88 H80 L106 98 Q127 104 128 130Z", "#FFFFFF", 1, "#3A3A3A", 1.5),
                  path("M80 88 L106 98 Q127 104 128 130 H96 Q100 106 80 88Z", shade),
                  path("M24 112 V130 M106 112 V130", stroke="#9A9A9A", width=1.5)],
        "head": [path("M53 70 H77 V90 L65 106 L53 90Z", shade), path(oval(42, 56, 4.5, 7), "#E4E4E4"),
                 path(oval(88, 56, 4.5, 7), shade),
                 path("M42 30 H88 V58 Q87 73 76 81 Q65 88 54 81 Q43 73 42 58Z", "#FFFFFF"),
                 path("M80 30 H88 V58 Q87 73 76 81 Q82 66 80 30Z", "#E4E4E4"),
                 path("M42 34 H46 V55 L42 52Z M88 34 H84 V55 L88 52Z", "#2A2020"),
                 path(oval(55.5, 55, 2.3, 2.6) + oval(74.5, 55, 2.3, 2.6), "#1C1412"),
                 path("M50 49 L60 50 M70 50 L80 49", stroke="#2A2020", width=2.2),
                 path("M65 57 L62 66 H67", stroke="#B9A9A4", width=1.6),
                 path("M58 73 Q65 77 72 73", stroke="#8A5A55", width=1.9)],
        "collar": [path("M52 84 L65 105 L53 108 L42 92Z M78 84 L65 105 L77 108 L88 92Z", "#FFFFFF", 1, "#4A4A4A", 1.2),
                   path("M16 104 L38 95 M114 104 L92 95", stroke="#FFFFFF", width=3.5)],
        "cap": [path("M40 42 Q39 15 65 14 Q91 15 90 42Z", "#FFFFFF", 1, "#3A3A3A", 1.5),
                path("M74 16 Q91 20 90 42 H79 Q80 26 74 16Z", shade),
                path("M36 47 Q39 36 65 35 Q91 36 94 47 Q65 39 36 47Z", "#B4B4B4", 1, "#3A3A3A", 1.5),
                path(star(65, 25, 6), "#555555")],
        "helmet": [path("M35 62 Q29 12 65 10 Q101 12 95 62 L87 60 V44 H43 V60Z", "#FFFFFF", 1, "#3A3A3A", 1.5),
                   path("M76 12 Q100 18 95 62 L87 60 V44 H83 Q85 24 76 12Z", shade),
                   path("M34 45 Q40 35 65 35 Q90 35 96 45 Q65 41 34 45Z", "#B4B4B4", 1, "#3A3A3A", 1.5),
                   path(star(65, 23, 6), "#555555"),
                   path("M37 59 Q65 69 93 59 M39 68 Q65 81 91 68 M37 59 Q39 87 65 90 Q91 87 93 59 M55 65 V88 M75 65 V88",
                        stroke="#3C3C3C", width=2)],
    }
    for name, shapes in parts.items():
        write(f"cards/portrait_{name}", 130, 130, shapes)


def pack(name, metal, cloth, stars):
    light, middle, dark = metal

    def teeth(y, bite):
        return [(8 + i * 184 / 24, y + (bite if i % 2 else 0)) for i in range(25)]

    wrapper = teeth(3, 6) + [(192, 30), (187, 44), (187, 256), (192, 270)] + teeth(297, -6)[::-1]
    wrapper += [(8, 270), (13, 256), (13, 44), (8, 30)]
    front = box(13, 44, 187, 256)
    shapes = [path(wrapper, "url(#foil)", 1, NIGHT, 2), path(front, "url(#cloth)")]
    shapes += [path(cut(ray, front), light, 0.13) for ray in rays(100, 136, 14)]
    shapes += [path(f"M10 {y} H190", opacity=0.45, stroke=dark, width=1.2) for y in (16, 22, 28, 272, 278, 284)]
    shapes += [path(cut([(0, 216), (100, 236), (200, 216), (200, 260), (0, 260)], front), "url(#foil)"),
               path([(13, 44), (187, 44), (187, 52), (100, 66), (13, 52)], "url(#foil)")]
    shield = "M100 78 L150 92 V140 Q150 176 100 198 Q50 176 50 140 V92Z"
    shapes += [path(shield, "url(#badge)", 1, NIGHT, 2),
               f'<g transform="translate(14 19) scale(0.86)">{path(shield, stroke=dark, width=2)}</g>']
    if stars:
        shapes += [bats_and_ball(100, 136, 0.78, dark, light)]
        shapes += [path(star(100 + 25 * (i - (stars - 1) / 2), 213, 11), light, 1, NIGHT, 1) for i in range(stars)]
    else:
        shapes += [path(crown(100, 130, 28), dark), path(box(72, 152, 128, 159), dark)]
    if stars in (0, 4):
        shapes += sparkles(name, 4, (22, 70, 44, 200)) + sparkles(name + "s", 4, (156, 70, 178, 200))
    shapes += [path(cut(stripe(x, width), front), "#FFFFFF", 0.14) for x, width in ((110, 30), (150, 8))]
    shapes += [path(box(13, 44, 20, 256), "#FFFFFF", 0.2), path(box(178, 44, 187, 256), NIGHT, 0.25)]
    write(f"packs/{name}", 200, 300, shapes,
          [linear("foil", 0, 0, 200, 40, middle, light, middle, dark, middle), radial("cloth", 100, 136, 140, *cloth),
           linear("badge", 60, 80, 140, 200, light, middle)])


def medal(name, metal, emblem):
    light, middle, dark = metal
    shapes = [path([(44, 4), (78, 4), (104, 76), (76, 84)], "#D8344F", 1, NIGHT, 2),
              path([(136, 4), (102, 4), (76, 76), (104, 84)], "#2F6BE0", 1, NIGHT, 2),
              path(star(90, 118, 60, 18, 0.9), "url(#metal)", 1, NIGHT, 2), path(oval(90, 118, 44), stroke=dark, width=3),
              emblem(dark, light)]
    write(f"career/{name}", 180, 180, shapes, [linear("metal", 50, 70, 130, 175, light, middle)])


def small_card(x, y, turn, metal):
    light, middle, dark = metal
    face = (path(card_edge(), middle, 1, NIGHT, 5) + path(card_edge(12), light) + path(oval(100, 90, 38), dark) +
            path("M30 190 Q34 134 100 134 Q166 134 170 190Z", dark) + path("M50 220 H150", stroke=middle, width=14))
    return f'<g transform="translate({x} {y}) rotate({turn}) scale(0.48) translate(-100 -140)">{face}</g>'


def main():
    for name, metal in (("bronze", BRONZE), ("silver", SILVER), ("gold", GOLD)):
        card_face(name, metal, False)
        card_face(name + "_rare", metal, True)
    card_face("allstar", ALLSTAR, True, [path(star(128, 98, 62), ALLSTAR[2], 0.8, "#FFFFFF", 2)])
    card_face("legend", LEGEND, True, [path(star(128, 102, 60, 16, 0.84), GOLD[1], 1, GOLD[2], 1.5),
                                       path(oval(128, 102, 46), LEGEND[2]), path(crown(128, 30, 15), GOLD[1], 1, GOLD[2], 1.5)])
    card_back()
    card_slot()
    portraits()
    reward_card("reward_gold", GOLD, coin_stack(60, 146, 4) + coin_stack(140, 146, 6) + coin(100, 122, 42))
    reward_card("reward_ticket", ALLSTAR, ticket(100, 108, -18))
    reward_card("reward_token", SILVER, "")

    pack("bronze", BRONZE, ("#A85E28", "#43200A"), 1)
    pack("silver", SILVER, ("#74869F", "#232D40"), 2)
    pack("gold", GOLD, ("#D99A16", "#5E3A04"), 3)
    pack("allstar", ALLSTAR, ("#2468EE", "#0B1C5E"), 4)
    pack("legendary", GOLD, ("#9440E8", "#260A52"), 0)

    write("career/gold_1", 220, 160, [coin_stack(128, 124, 3), coin(88, 108, 32)])
    write("career/gold_2", 220, 160, [coin_stack(78, 118, 5), coin_stack(142, 122, 7), coin(104, 116, 32)])
    write("career/gold_3", 220, 160, [coin_stack(80, 108, 8), coin_stack(140, 108, 9), coin_stack(36, 128, 5),
                                      coin_stack(184, 128, 6), coin(110, 112, 38), *sparkles(3, 4, (12, 12, 208, 50))])
    for size, turns in enumerate(((-16,), (-28, -8, 12), (-44, -27, -10, 7, 24)), 1):
        write(f"career/tickets_{size}", 220, 160, [ticket(110 + turn * 0.9 + 9, 86 + turn * 0.5, turn) for turn in turns])
    write("career/squad", 220, 160, [small_card(62, 86, -16, BRONZE), small_card(158, 86, 16, SILVER), small_card(110, 76, 0, GOLD)])
    medal("medal_intro", ("#C8F7D8", "#43C781", "#0F5C34"), lambda ink, ground: bats_and_ball(90, 119, 0.7, ink, ground))
    medal("medal_bronze", BRONZE, lambda ink, _: path(star(90, 120, 30), ink))
    medal("medal_silver", SILVER, lambda ink, _: path(crown(90, 120, 26), ink))
    write("career/rays", 200, 200, [path(ray, "url(#fade)") for ray in rays(100, 100, 14, 100)] + [path(oval(100, 100, 60), "url(#core)")],
          [radial("fade", 100, 100, 98, ("#FFFFFF", 0.8), ("#FFFFFF", 0)), radial("core", 100, 100, 60, ("#FFFFFF", 0.7), ("#FFFFFF", 0))])


if __name__ == "__main__":
    main()
