"""The left bedside table: a drawer locked by balloons on pegs, and the alarm clock that has fallen over."""

import kit as k
import symbols
from cottage import Pad, solved
from items.props import item
from symbols.drawing import INK, block, disc, line, numeral
from workshop.studio import answer, camera, decal, document, frame, move

from .bedside import HEIGHT, bedside_table
from .textiles import CREAM

CELL, FONT_SIZE = (134, 262), 65
COLUMNS = (161, 303, 445, 587)
CLOCK_RADIUS = 0.085


def _balloon(name):
    card = block(0, 0, *CELL, "#c99a3e", 14) + block(5, 5, 124, 252, "#fff9ec", 10)
    peg = block(5, 212, 124, 26, "#d5a468", 0) + disc(67, 225, 17, "#7a4e2d") + disc(63, 221, 6, "#a9794a")
    return document(
        *CELL, card + line("M66 160Q74 185 67 215", 3, INK) + symbols.fragment(name, 67, 92, 150) + peg
    )


def _lock(drawer):
    pad = Pad("balloonLock", 0.37, (0, 0.002, 0), drawer)
    pad.slab((50, 212, 700, 538), k.wood("#6b4429"), 14, 24)
    starting = [pad.stick(_balloon(symbols.BALLOON[0]), CELL[0], (x, 375), 14) for x in COLUMNS]
    shapes = (symbols.BALLOON[int(shape)] for shape in answer("d141drL"))
    answered = [pad.stick(_balloon(shape), CELL[0], (x, 375), 14) for shape, x in zip(shapes, COLUMNS)]
    return pad, solved(starting, answered)


def _dial():
    time = answer("d161drw")
    hours, minutes = int(time[:2]), int(time[2:])

    def turned(angle, body):
        return f'<g transform="rotate({angle} 100 100)" stroke-linecap="round">{body}</g>'

    face = disc(100, 100, 100, "#fff9ec") + symbols.fragment("sun", 100, 100, 74, "#f6c560")
    face += "".join(turned(6 * minute, line("M100 5V9", 1, "#8a8078")) for minute in range(60))
    face += "".join(turned(30 * hour, line("M100 7V21", 4.5, INK)) for hour in range(1, 12))
    face += numeral("12", 100, 24, 25)
    face += turned(30 * hours + minutes / 2, line("M100 106V54", 10, INK))
    face += turned(6 * minutes, line("M100 110V27", 5, INK))
    return document(200, 200, face + disc(100, 100, 7, "#b98a35"))


@k.prop
def _alarm_clock(root):
    """Centred on its dial."""
    red, radius = k.ceramic("#c8533c"), CLOCK_RADIUS
    k.cylinder(radius, 0.06, red, bevel=0.01, sides=64, at=(0, 0.03, 0), turn=k.FACING, parent=root)
    k.torus(0.9 * radius, 0.005, k.brass(), 64, at=(0, -0.03, 0), turn=k.FACING, parent=root)
    decal(_dial(), 1.72 * radius, (0, -0.03, 0), parent=root)
    for side in (-1, 1):
        bell = k.group("bell", turn=(0, 30 * side, 0), parent=root)
        k.tube([(0, 0, radius), (0, 0, radius + 0.045)], 0.004, k.brass(), parent=bell)
        k.lathe(k.arc(0.036, 0, 90), red, at=(0, 0, radius + 0.008), scale=(1, 1, 0.8), parent=bell)
        k.tube([(side * 0.04, 0, -0.07), (side * 0.064, 0, -0.105)], [0.008, 0.005], k.brass(), parent=root)
    k.tube([(0, 0, radius), (0, 0, radius + 0.025)], [0.003, 0.007], k.brass(), parent=root)


def build(room, parent, at):
    root = bedside_table(name="leftTable", at=at, parent=parent)
    drawer = k.part(root, "chest.drawer0")
    pad, opened = _lock(drawer)
    clock = _alarm_clock(at=(0.04, -0.08, HEIGHT + CLOCK_RADIUS + 0.004), turn=(0, 90, 0), parent=root)
    k.vase(0.045, 0.13, k.ceramic(CREAM), at=(-0.17, 0.08, HEIGHT), parent=root)
    k.lavender(0.2, count=24, at=(-0.17, 0.08, HEIGHT + 0.1), parent=root)

    spots = {"141drLDont": drawer, "141drLUp": pad.plate, "141clock": clock}
    shut = room.shot("141drL", frame([drawer, clock], yaw=4, pitch=20, fill=0.76), spots=spots)
    shut.patch("141drLDont", move(drawer, y=-0.01))
    shut.overlay("141drLOpened", opened, move(drawer, y=-0.16))
    room.shot("141clock", frame(clock, pitch=6, fill=0.8))
    room.font("I 141drLFt", map(_balloon, symbols.BALLOON), CELL, nominal=FONT_SIZE)

    knob = item("doorKnob", at=(0, -0.06, 0.082), turn=30, scale=1.6, parent=k.part(root, "chest.inside0"))
    x, y, _ = at
    view = camera((x + 0.04, y - 0.95, 1.32), (x, y - 0.26, 0.6), 56)
    room.shot("141drLOpen", view, opened, move(drawer, y=-0.27)).lying("_doorKnob", knob)
    return [drawer, clock], [opened, move(drawer, y=-0.16)]
