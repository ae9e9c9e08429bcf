"""The three cabinets with a pad on the door: snowflakes, compasses and flower tiles."""

import kit as k
import symbols
from symbols.drawing import disc
from workshop.studio import answer, frame, hide, show, turn

from ..villa.finds import lay
from ..villa.interior import folded_cloths, webbing
from ..villa.locks import Plate, door_swung, lit_inside, locked
from ..villa.shared_clues import COMPASS_PLACES
from .palette import BINDINGS, CANE, CORAL, IVORY, NAVY, OCHRE, TEAL, oak

FIELD_DEPTH = 0.0095  # A door's flat field lies this far behind its frame.
COMPASS_CELL = (190, 190)


def _cabinet(name, size, material, infill, x, shelves=1):
    finish = {"lining": k.paint(IVORY), "infill": infill, "knobs": False}
    cabinet = k.cabinet(size, material, oak(), 1, shelves, 0.14, name=name, at=(x, -0.26, 0), **finish)
    k.knob(0.018, at=(size[0] / 2 - 0.028, 0, 0.04), parent=k.part(cabinet, "leftFace"))
    return cabinet


def _plate(cabinet, side, z=0):
    return Plate(side, k.part(cabinet, "leftFace"), (0, FIELD_DEPTH, z))


def _shots(room, key, cabinet, plate, *state, solved=()):
    """Declares the cabinet shut, rattled, unlocked and open, and returns the last.

    Once unlocked, the door stands ajar and its pad keeps the answer (`solved`), so that nobody takes the
    cabinet for still locked.
    """
    camera = frame(cabinet, yaw=8, pitch=12, fill=0.84)
    shut = locked(room, key, camera, k.part(cabinet, "left"), plate.root, door_swung(cabinet, 2), *state)
    shut.overlay(f"{key}Ajar", solved, door_swung(cabinet, 24), margin=30)
    near = frame(cabinet, yaw=8, pitch=16, fill=0.98)
    return room.shot(f"{key}Open", near, *state, door_swung(cabinet), lit_inside(near, 5))


def _crockery(shelf):
    for level in range(6):
        k.plate(0.12, rim=TEAL, at=(-0.16, 0, 0.016 * level), parent=shelf)
    k.jug(0.07, 0.2, k.ceramic(OCHRE), at=(0.14, 0, 0), parent=shelf)


def snow(room):
    cabinet = _cabinet("snowCabinet", (0.72, 0.42, 0.98), k.paint(TEAL), webbing(CANE), -2.62)
    k.potted(k.fern, 0.055, k.ceramic(IVORY), size=0.17, at=(-0.29, -0.06, 0.98), parent=cabinet)
    plate = _plate(cabinet, 0.56)
    plate.enamel((270, 660), (375, 392), "#d9eef5", corner=135)
    flake = symbols.fragment("snowflake", 50, 50, 100, "#2583bd")
    buttons = [
        (f"20shelfBtn{index}", plate.button(flake, 90, 375, y, "#ffffff"), y)
        for index, y in enumerate((600, 400))
    ]
    buttons.append(("20shelfEnter", plate.enter_button(62, 375, 160), 160))
    pad = room.shot("20shelfUp", plate.camera(), hide([button for _, button, _ in buttons]))
    for key, button, y in buttons:
        pad.piece(key, button, (375, y), (190, 190), scale=1.5)

    _crockery(k.part(cabinet, "shelf0"))
    shelf = k.part(cabinet, "shelf1")
    folded_cloths((0.26, 0.22, 0.035), [k.fabric(NAVY)], at=(-0.15, -0.07, 0), parent=shelf)
    opened = _shots(room, "20shelf", cabinet, plate)
    opened.lying("_hand", lay("hand", 0.22, shelf, (-0.15, -0.1, 0.036), (-62, 0, 24)))
    opened.lying("_panelB", lay("panel", 0.16, shelf, (0.18, -0.08, 0), (68, 0, -8)))
    return cabinet


def _compass_wheel(direction):
    bezel = disc(95, 97, 93, "#00000044") + disc(95, 95, 92, "#b98a35") + disc(95, 95, 88, "#ecc873")
    return bezel + symbols.compass(direction, 95, 95, 170)


def compass(room, in_the_way):
    cabinet = _cabinet("compassCabinet", (0.62, 0.42, 1.25), oak(), k.paint(TEAL), 0.56, shelves=2)
    plate = _plate(cabinet, 0.54, 0.17)
    plate.enamel((600, 670), (390, 372), IVORY)
    wheels, solved = plate.group(), plate.group()
    for place, y, direction in zip(COMPASS_PLACES, (570, 370, 170), answer("d21l")):
        plate.symbol(place, 150, 235, y)
        plate.draw(_compass_wheel(0), COMPASS_CELL, 525, y, parent=wheels)
        plate.draw(_compass_wheel(int(direction)), COMPASS_CELL, 525, y, parent=solved)
    hide(solved)()
    for y in (470, 270):
        plate.slab(k.rectangle(500, 4, (390, y)), 0.007, k.brass())
    room.shot("21LUp", plate.camera(), hide(wheels))
    room.font("21LFt", map(_compass_wheel, range(8)), COMPASS_CELL)

    towels = [k.stripes(colour, IVORY, 0.03) for colour in (TEAL, CORAL, OCHRE)]
    folded_cloths((0.4, 0.3, 0.07), towels, parent=k.part(cabinet, "shelf0"))
    k.books(0.46, 0.24, BINDINGS, 7, at=(0, -0.06, 0), parent=k.part(cabinet, "shelf2"))
    mask = lay("waGlass", 0.32, k.part(cabinet, "shelf1"), (0, -0.1, 0), (55, 0, 0))
    solved = [hide(wheels), show(solved)]
    opened = _shots(room, "21L", cabinet, plate, hide(in_the_way), solved=solved)
    opened.lying("_waGlass", mask)
    return cabinet, solved


def tiles(room, in_the_way):
    cabinet = _cabinet("tileCabinet", (0.72, 0.42, 1.0), k.paint(IVORY), webbing(CANE), 2.62)
    k.table_lamp(k.ceramic(CORAL), lit=False, at=(0.25, 0, 1.0), scale=0.72, parent=cabinet)
    k.book_pile(2, BINDINGS, 1, at=(-0.14, -0.04, 1.0), parent=cabinet)
    plate = _plate(cabinet, 0.4, 0.06)
    slots = [(151.5 + 223 * (slot % 3), 588.75 - 217.5 * (slot // 3)) for slot in range(9)]
    board = k.rectangle(704, 690, (374.5, 371), 16)
    plate.slab(board, 0.004, k.stone("#e9dfc8"))
    plate.slab(board, 0.014, k.paint(NAVY), [k.rectangle(200, 200, slot, 4) for slot in slots])
    hinge = plate.group(375, 722, 0.016)
    cover = k.group("cover", [-metres for metres in hinge.location], parent=hinge)
    plate.slab(board, 0.008, k.paint(NAVY), out=0.015, parent=cover)
    plate.symbol("flowerTile", 630, 374.5, 380, 0.023, cover)
    k.knob(0.011, at=plate.point(375, 44, 0.023), parent=cover)
    for x in (170, 580):
        k.cylinder(
            0.007, 0.05, k.brass(), at=plate.point(x - 47, 722, 0.016), turn=(0, 90, 0), parent=plate.root
        )

    room.shot("21shelfRUp", frame(plate.root, pitch=4, fill=0.76), hide(in_the_way))
    pad = room.shot("21shelfRUpOpen", plate.camera(0.014), hide(in_the_way), turn(hinge, x=-165))
    for index, (x, y) in enumerate(slots):
        tile = plate.inset("panel", 194, x, y, 0.004)
        hide(tile)()
        pad.overlay(f"21shelfRUpOpen{index}", show(tile), margin=22)

    k.basket(0.17, 0.2, CANE, parent=k.part(cabinet, "shelf0"))
    shelf = k.part(cabinet, "shelf1")
    k.cushion((0.3, 0.26, 0.06), k.fabric(NAVY), at=(0, -0.05, -0.008), parent=shelf)
    knob = lay("knob", 0.16, shelf, (0, -0.08, 0.045))
    _shots(room, "21shelfR", cabinet, plate, hide(in_the_way)).lying("_knob", knob)
    return cabinet
