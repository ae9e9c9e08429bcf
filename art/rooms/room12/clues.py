"""The kitchen's clues and pictures, drawn from the answers."""

import random

import symbols
from symbols.drawing import INK, block, disc, fill, line, numeral, oval
from workshop.studio import answer, document

from .dials import placed
from .locks import TIP_SLOTS
from .pads import down

PAPER = "#fbf3df"
COFFEE = "#5e3a22"
DROP_PLACES = {1: [(0, 0)], 2: [(-19, 0), (19, 0)], 3: [(0, -19), (-20, 17), (20, 17)]}


def pond_painting():
    """Each animal where its tip belongs on the door."""
    animals = (symbols.TIPS[int(value) - 1] for value in answer("d121d"))
    figures = "".join(
        disc(x, down(y), 72, "#fffdf0a0") + symbols.fragment(name, x, down(y), 125)
        for name, (x, y) in zip(animals, TIP_SLOTS)
    )
    tufts = "".join(
        line(f"M{x - 14} {y - 18}L{x} {y}V{y - 26}M{x} {y}L{x + 14} {y - 18}", 5, "#6fa04e")
        for x, y in ((170, 540), (290, 610), (400, 660), (520, 610), (100, 440))
    )
    return document(750, 750, symbols.tree_and_pond(375, 375, 750) + tufts + figures)


def misted_window():
    """Drops stay clear in three of the nine panes."""
    body = (
        '<linearGradient id="mist" x2="0" y2="1"><stop stop-color="#d3e3ea"/><stop offset=".55" stop-color="#dde8e4"/>'
        '<stop offset="1" stop-color="#c3d8bf"/></linearGradient>' + block(0, 0, 300, 300, "url(#mist)", 0)
    )
    scatter = random.Random(12)
    for _ in range(900):
        body += disc(
            scatter.uniform(0, 300), scatter.uniform(0, 300), round(scatter.uniform(0.3, 1), 2), "#ffffff70"
        )
    for count, pane in enumerate(map(int, answer("d101le")), 1):
        # The frame hides the outer edge of the outer panes.
        x, y = 150 + 93 * (pane % 3 - 1), 150 + 93 * (pane // 3 - 1)
        body += "".join(
            symbols.fragment("drop", x + 0.9 * dx, y + 0.9 * dy, 38) for dx, dy in DROP_PLACES[count]
        )
    return document(300, 300, body)


STAMP_SIZE = (360, 130)


def stamp_face():
    """Cut in mirror writing, as a stamp must be."""
    width, height = STAMP_SIZE
    ink = "#4a2412"
    face = symbols.fragment("bean", 60, 65, 78, ink) + numeral(answer("d101l"), 222, 65, 62, ink)
    border = (
        f'<rect x="9" y="9" width="342" height="112" rx="14" fill="none" stroke="{ink}" stroke-width="5"/>'
    )
    mirrored = f'<g transform="matrix(-1 0 0 1 {width} 0)">{face}</g>'
    return document(width, height, block(0, 0, width, height, "#e2a184", 10) + border + mirrored)


def balloon_drawing():
    """Four balloons whose crossed strings end, from the left, at the pegs of the answer."""
    hanging = ((70, 150), (185, 80), (315, 80), (430, 150))
    strings = (
        (2, "C310 250 60 250 100 400V480"),
        (0, "C70 330 215 290 200 420V480"),
        (3, "C440 300 300 300 300 420V480"),
        (1, "C180 260 420 330 400 440V480"),
    )
    body = block(60, 486, 380, 26, "#c98f52", 8)
    for peg, (value, (place, path)) in enumerate(zip(answer("d141drL"), strings)):
        x, y = hanging[place]
        route = f"M{x} {y + 50}{path}"
        body += line(route, 15, PAPER) + line(route, 5.5, INK)
        body += symbols.fragment(symbols.BALLOON[int(value)], x, y, 138)
        body += disc(100 + 100 * peg, 490, 17, "#7a4e2d") + disc(100 + 100 * peg, 490, 8, "#e6c9a0")
    return document(500, 540, body)


def _mill():
    return (
        block(-38, 0, 76, 62, "#8a5a34", 5)
        + block(-24, 26, 48, 26, "#c98f52", 3)
        + disc(0, 39, 4, COFFEE)
        + fill("M-34 -26H34Q30 0 8 2H-8Q-30 0 -34 -26Z", "#d9a441")
        + line("M0 -26V-44H48V-52", 6, INK)
        + oval(48, -60, 9, 12, "#8a5a34")
    )


def _brewing():
    return (
        fill("M-62 -10H2L-20 24H-40Z", "#b8493a")
        + fill("M-46 28H-14L0 72H-60Z", "#bcd8dc")
        + fill("M-53 50H-7L0 72H-60Z", COFFEE)
        + line("M-14 -42Q-30 -38 -30 -12", 4, "#5aa6cf")
        + symbols.fragment("kettle", 28, -46, 88, turn=-25)
    )


def recipe():
    """Beans, mill, dripper and kettle, mug: read round the arrows."""
    beans = "".join(
        symbols.fragment("bean", x, y, 62, turn=turn)
        for x, y, turn in ((-30, 22, 0), (30, 26, 70), (2, -28, 130))
    )
    steps = (beans, _mill(), _brewing(), symbols.fragment("mug", 0, 0, 125))
    places = ((125, 125), (375, 125), (375, 375), (125, 375))
    body = "".join(placed(disc(0, 0, 98, "#ece0bf") + step, *place) for step, place in zip(steps, places))
    arrow = fill("M-17 -6H2V-16L20 0L2 16V6H-17Z", "#55785c")
    body += placed(arrow, 250, 125) + placed(arrow, 375, 250, 90) + placed(arrow, 250, 375, 180)
    return document(500, 500, body)
