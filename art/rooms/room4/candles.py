"""Four candles before a numbered scale. The game fixes their flames, in the room and in the close-up."""

from mathutils import Vector

import kit as k
import symbols
from symbols.drawing import block, disc, fill, line
from workshop.studio import answer, hide, show

from ..villa.locks import Plate
from .palette import PLUM, WHITE, ash

FLAMES = ((205, 590), (335, 525), (435, 605), (540, 550))
FIRST_FLAME_IN_ROOM = (703, 165)
ROOM_UNITS_PER_PAD_UNIT = 1 / 8
Y = -1.85
FOOT, TABLE = 105, 50  # Heights on the pad of the candles' feet and of the table.
LINES, FIRST_LINE, LINE_PITCH = 7, 160, 52
RADIUS, WICK = 29, 22
INK = "#3a2410"


def _level(number):
    return FIRST_LINE + LINE_PITCH * (number - 1)


@k.material
def _brushed_brass(g):
    streaks = g.noise(1, g.vector("MULTIPLY", g.position(), (9, 1, 900)), detail=2)
    sheen = g.mix(0.65, streaks, g.noise(7))
    return g.solid(g.ramp(sheen, [(0.35, "#c79a45"), (0.65, "#efd48c")]), 0.4, metal=0.3)


def _scale(plate):
    """The engraved brass plate behind the candles, on a dark screen that sets off their flames."""
    behind = -(RADIUS + 10) * plate.unit
    plate.slab(k.rectangle(670, 470, (372, 290), 12), 0.003, _brushed_brass(), out=behind - 0.003)
    screen = [(22, TABLE), (722, TABLE), *k.arc(110, 0, 90, (612, 640)), *k.arc(110, 90, 180, (132, 640))]
    plate.slab(screen, 0.004, k.stripes(PLUM, "#4c3360", 0.008), out=behind - 0.007)
    rim = [plate.point(*corner, behind) for corner in (*screen[1:], screen[0])]
    k.tube(rim, 9 * plate.unit, k.brass(), curved=False, parent=plate.root)
    for x in k.spread(33, 670):
        k.sphere(9 * plate.unit, k.brass(), 12, at=plate.point(372 + x, 526, behind), parent=plate.root)
    marks = ""
    for number in range(1, LINES + 1):
        y = 750 - _level(number)
        marks += line(f"M122 {y}H622", 4, INK) + "".join(
            symbols.numeral(number, x, y, 36, INK) for x in (90, 654)
        )
    plate.draw(marks, (750, 750), out=behind)


def _rule_plaque():
    """A small brass plaque above the candles, engraved without words: a tall candle, a door left open, and a
    short candle. They burn down while nobody is in the room."""
    left, top, width, height = 205, 24, 340, 66
    body = (
        '<defs><linearGradient id="brass" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#f3dc98"/><stop offset="0.55" stop-color="#d9b062"/>'
        '<stop offset="1" stop-color="#b98a3c"/></linearGradient></defs>'
        + block(left + 3, top + 5, width, height, "#1b0f24", 10).replace("/>", ' opacity="0.45"/>')
        + block(left, top, width, height, "url(#brass)", 10)
        + disc(left + 16, top + height / 2, 5, "#8a6428")
        + disc(left + width - 16, top + height / 2, 5, "#8a6428")
    )

    def candle(x, height_, drips):
        base = top + height - 10
        wax = block(x - 9, base - height_, 18, height_, INK, 2)
        flame = f'<path d="M{x} {base - height_ - 25}c7 7 9 13 0 19c-9-6-7-12 0-19z" fill="{INK}"/>'
        drip = "".join(block(x - 9 + dx, base - height_, 4, length, INK, 2) for dx, length in drips)
        return wax + flame + drip

    def arrow(x):
        y = top + height / 2
        return line(f"M{x - 15} {y}H{x + 11}M{x + 3} {y - 8}l9 8l-9 8", 4, INK)

    door_x, door_bottom = 375, top + height - 12
    door = (
        line(f"M{door_x - 14} {door_bottom}V{door_bottom - 40}H{door_x + 14}V{door_bottom}", 3.5, INK)
        + fill(f"M{door_x - 14} {door_bottom}l-13 5V{door_bottom - 45}l13 5z", INK)
        + line(f"M{door_x - 6} {door_bottom - 18}h17m-6-6l6 6l-6 6", 3, INK)
    )
    body += candle(262, 24, ()) + arrow(312) + door + arrow(438) + candle(488, 8, ((0, 7), (14, 4)))
    return symbols.document(body, 750, 750)


def _candle(plate, x, top, parent, burnt):
    unit, wax = plate.unit, k.paint("#b8445c", 0.35)
    k.cylinder(RADIUS * unit, (top - FOOT) * unit, wax, bevel=0.001, at=plate.point(x, FOOT), parent=parent)
    wick = k.paper("#1d1815" if burnt else WHITE)
    k.cylinder(3 * unit, (0.4 if burnt else 1) * WICK * unit, wick, at=plate.point(x, top), parent=parent)
    for side, length in ((-0.6, 0.6), (0.1, 0.35), (0.65, 0.8)) if burnt else ():
        out = RADIUS * unit * (1 - side**2) ** 0.5
        run = [plate.point(x + side * RADIUS, top - drop, out) for drop in (6, 6 + 44 * length)]
        k.tube(run, [3 * unit, 5 * unit], wax, parent=parent)
        k.sphere(5.5 * unit, wax, sides=12, at=run[1], parent=parent)


def build(room, view):
    """Returns the candlestick and the state in which its candles have burnt down."""
    wick = view.locate(FIRST_FLAME_IN_ROOM, y=Y)
    unit = (Y - view.eye.y) / view.focal * ROOM_UNITS_PER_PAD_UNIT
    plate = Plate(750 * unit, None, wick + Vector((375 - FLAMES[0][0], 0, 375 - FLAMES[0][1])) * unit)
    _scale(plate)
    k.box(
        (690 * unit, 130 * unit, 34 * unit), k.brass(), 0.003, at=plate.point(372, TABLE), parent=plate.root
    )
    new, burnt = plate.group(), plate.group()
    for (x, flame), level in zip(FLAMES, answer("d40shb")):
        k.cylinder(
            30 * unit, 30 * unit, k.brass(), 42 * unit, 0.001, at=plate.point(x, FOOT - 24), parent=plate.root
        )
        _candle(plate, x, flame - WICK, new, False)
        _candle(plate, x, _level(int(level)), burnt, True)
    hide(burnt)()

    foot = plate.root.location + Vector(plate.point(375, TABLE))
    k.round_table(0.25, foot.z - 0.002, k.paint(WHITE), ash(), at=(foot.x + 0.02, Y, 0))
    k.cylinder(0.19, 0.002, k.fabric(WHITE), sides=64, at=(foot.x + 0.01, Y, foot.z - 0.002))
    burnt_down = [hide(new), show(burnt)]
    rule = _rule_plaque()
    room.shot("40candle", plate.camera(0), spots={"40candleOperate": plate.root}, drawing=rule).variant(
        "40candleBurned", burnt_down, drawing=rule
    )
    return plate.root, burnt_down
