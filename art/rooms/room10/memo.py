"""The memo pad's top sheet, dented by a route that was drawn on the sheet above it."""

import math
from random import Random

import symbols
from symbols.drawing import disc, line
from workshop.studio import answer, document

SIZE = (540, 600)
MIDDLE = (270, 345)
STRIDE = 122


def _route():
    """The corners of the route, centred on the sheet."""
    corners = [(0, 0)]
    for bearing in (math.radians(int(angle)) for angle in answer("d121shelf").split("-")[1:]):
        x, y = corners[-1]
        corners.append((x + STRIDE * math.sin(bearing), y - STRIDE * math.cos(bearing)))
    shift = [middle - (min(values) + max(values)) / 2 for middle, values in zip(MIDDLE, zip(*corners))]
    return [(x + shift[0], y + shift[1]) for x, y in corners]


def _arrows(colour, width):
    corners = _route()
    body = disc(*corners[0], 19, colour)
    arrow = line(f"M10 0H{STRIDE - 10}m-27 -18l27 18l-27 18", width, colour)
    for (x, y), (next_x, next_y) in zip(corners, corners[1:]):
        angle = math.degrees(math.atan2(next_y - y, next_x - x))
        body += f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.1f})">{arrow}</g>'
    return f'<g stroke-linecap="round" stroke-linejoin="round">{body}</g>'


def _letterhead():
    return symbols.fragment("pencil", 270, 72, 150, turn=90) + line("M40 72H175M365 72H500", 3, "#a89a74")


def dented():
    """Only scraps of the route show, too few to read it by."""
    dice, scraps = Random(2), ""
    for _ in range(16):
        x, y = dice.uniform(70, 450), dice.uniform(230, 460)
        scraps += f"M{x:.0f} {y:.0f}l{dice.uniform(14, 34):.0f} {dice.uniform(-26, 26):.0f}"
    dents = line(scraps, 6, "#aaa290") + f'<g transform="translate(1.5 3)">{line(scraps, 2, "#fffaf0")}</g>'
    return document(*SIZE, _letterhead() + f'<g stroke-linecap="round">{dents}</g>')


def rubbed():
    dice, graphite = Random(7), ""
    for _ in range(700):
        y, left, right = dice.uniform(185, 525), dice.uniform(10, 50), dice.uniform(490, 530)
        graphite += line(
            f"M{left:.0f} {y + 12:.0f}L{right:.0f} {y - dice.uniform(12, 36):.0f}",
            dice.randint(3, 9),
            "#22242e48",
        )
    return document(*SIZE, _letterhead() + graphite + _arrows("#fffaf0", 10))
