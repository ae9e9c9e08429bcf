"""The two boxes in the wardrobe. Their fronts drop open."""

import kit as k
import symbols
from symbols.drawing import CREAM
from workshop.studio import answer, decal, frame, hide, show, turn

from ..villa.finds import lay
from ..villa.locks import Plate, digit_wheel, lit_inside, locked
from ..villa.shared_clues import VIOLET, ribbons
from .palette import HEATHER, LINEN, PLUM, WHITE

SIZE = (0.41, 0.16, 0.31)
NUMBER_CELL = (112, 136)
SKY_CELL = (136, 150)
SKY_FONT_SIZE = 60


def _box(name, material, lining, x, shelf):
    """Returns the box, its flap and the pad on that."""
    width, depth, height = SIZE
    box = k.group(name, (x, -0.11, 0), parent=shelf)
    k.carcass(SIZE, material, 0.012, lining, parent=box)
    k.box((width + 0.014, depth + 0.026, 0.014), material, at=(0, -0.006, height), parent=box)
    k.handle(0.12, at=(0, 0, height + 0.014), turn=(-90, 0, 0), parent=box)
    flap = k.joint(box, "flap", (0, -depth / 2, 0.012))
    k.box((width, 0.012, height - 0.013), material, 0.003, at=(0, -0.006, 0), parent=flap)
    k.box((width - 0.04, 0.002, height - 0.05), lining, 0, at=(0, 0.001, 0.018), parent=flap)
    return box, flap, Plate(0.39, flap, (0, -0.012, height / 2 - 0.045))


def _solved(plate, wheels, cell, places, digits):
    """A hidden twin of the wheels that shows the digits that open the box."""
    solved = plate.group()
    for (x, y), digit in zip(places, digits):
        plate.draw(digit_wheel(int(digit), cell), cell, x, y, parent=solved)
    hide(solved)()
    return [hide(wheels), show(solved)]


def _shots(room, key, box, flap, plate, wheels, solved):
    """Declares the box shut, rattled, unlocked, as a pad and open, and returns the last."""
    view = frame(box, pitch=12, fill=0.76)
    shut = locked(room, key, view, box, plate.root, turn(flap, x=2.5), lit_inside(view, 1.2, 0))
    # Once unlocked, the wheels keep the answer and the front hangs a little open, so that nobody takes the
    # box for still locked.
    shut.overlay(f"{key}Ajar", solved, turn(flap, x=28), margin=30)
    room.shot(f"{key}Up", plate.camera(), hide(wheels), lit_inside(view, 1.2, 0))
    near = frame(box, pitch=9, fill=0.93, lens=65)
    return room.shot(f"{key}Open", near, turn(flap, x=92), lit_inside(near, 2, 0.1))


def _candle_box(room, shelf):
    box, flap, plate = _box("candleBox", k.wood("#96503c"), k.fabric(LINEN), -0.225, shelf)
    plate.enamel((680, 430), (374, 470), PLUM)
    wheels = plate.group()
    places = [(x, 375) for x in (153, 300, 447, 594)]
    for x, y in places:
        plate.symbol("candle", 175, x, 560)
        plate.draw(digit_wheel(0, NUMBER_CELL), NUMBER_CELL, x, y, parent=wheels)
    solved = _solved(plate, wheels, NUMBER_CELL, places, answer("d40shb"))
    decal(ribbons(3), 0.29, (-0.045, -0.03, 0.165), parent=box)
    k.box((0.385, 0.004, 0.29), k.fabric(LINEN), 0, at=(0, -0.028, 0.01), parent=box)
    tile = lay("panel", 0.085, box, (0.146, -0.055, 0.012), (74, 0, 0))
    _shots(room, "40shBox", box, flap, plate, wheels, solved).lying("_panelD", tile)
    return box, [solved, turn(flap, x=28)]


def _sky_box(room, shelf):
    box, flap, plate = _box("skyBox", k.paint(WHITE), k.fabric(PLUM), 0.225, shelf)
    notched = [(75, 255), (675, 255), (675, 700), (430, 700), (375, 648), (320, 700), (75, 700)]
    plate.slab(notched, 0.006, k.paint(VIOLET))
    wheels = plate.group()
    for name, x in zip(symbols.SKY, (205, 375, 545)):
        plate.slab(k.rectangle(150, 150, (x, 548), 10), 0.007, k.paper(CREAM))
        plate.symbol(name, 128, x, 548, 0.007)
        plate.draw(digit_wheel(1, SKY_CELL), SKY_CELL, x, 375, parent=wheels)
    solved = _solved(plate, wheels, SKY_CELL, [(x, 375) for x in (205, 375, 545)], answer("d40shb2"))
    room.font(
        "40shBox2Ft", [digit_wheel(digit, SKY_CELL) for digit in range(10)], SKY_CELL, nominal=SKY_FONT_SIZE
    )
    k.cushion((0.24, 0.14, 0.06), k.fabric(HEATHER), at=(0, 0, 0.005), parent=box)
    _shots(room, "40shBox2", box, flap, plate, wheels, solved).lying(
        "_orbB", lay("orb", 0.085, box, (0, -0.015, 0.055))
    )
    return box, [solved, turn(flap, x=28)]


def build(room, shelf):
    """Returns the boxes' spots, and for each the state in which it stands unlocked."""
    (candles, candles_open), (sky, sky_open) = _candle_box(room, shelf), _sky_box(room, shelf)
    return {"40shBox": candles, "40shBox2": sky}, {"40shBox": candles_open, "40shBox2": sky_open}
