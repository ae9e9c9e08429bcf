"""The pearl casket on the dressing table."""

from mathutils import Vector

import kit as k
import symbols
from workshop.studio import answer, camera, frame, hide, move, show, turn

from ..villa.finds import lay
from ..villa.locks import Plate, lit_inside
from .palette import HEATHER, LAVENDER, PLUM, WHITE, ash

X, Y, TABLE = 3.03, -0.3, 0.76
SIDE, BODY = 0.34, 0.16
SLOTS = [(183.5 + 191 * (slot % 3), 515 - 190 * (slot // 3)) for slot in range(6)]
ENTER = (374, 165)
PEARL_OVERLAYS = ("41boxOpen0", "41boxOpen2", "41boxOpen3")  # The game's names for the three set pearls.


@k.material
def _nacre(g):
    swirl = g.noise(14, detail=2, distortion=1.6)
    return g.solid(
        g.ramp(
            swirl,
            [(0.3, "#6fbfc4"), (0.44, "#b5e0e0"), (0.53, "#e6eef2"), (0.62, "#c9c4ee"), (0.75, "#8fb0e0")],
        ),
        0.16,
        shine=0.6,
    )


@k.material
def _looking_glass(g):
    """Painted, since a true mirror would show that the room has no fourth wall."""
    x, _, z = g.node("SeparateXYZ", {0: g.position()})
    slant = g.remap(g.math("SUBTRACT", z, x), -0.45, 0.45)
    return g.solid(
        g.ramp(
            slant, [(0, "#b9c6dc"), (0.5, "#d5e0ee"), (0.62, "#f6f9fc"), (0.7, "#d9e4f0"), (1, "#e6dcea")]
        ),
        0.2,
    )


def _dressing_table():
    k.table((0.74, 0.5, TABLE), k.paint(WHITE), ash(), at=(X, Y, 0))
    k.box((0.44, 0.48, 0.002), k.fabric(HEATHER), 0, at=(X - 0.03, Y, TABLE))
    mirror = k.group("mirror", (X - 0.02, 0, 1.62), scale=(0.78, 1, 1))
    k.extrude(k.circle(0.36, steps=64), 0.012, _looking_glass(), parent=mirror)
    k.torus(0.365, 0.018, k.brass(), 64, at=(0, -0.012, 0), turn=k.FACING, parent=mirror)
    for x, z, _ in k.around(36, 0.398):
        k.sphere(0.017, k.brass(), 12, at=(x, -0.01, z), parent=mirror)
    k.stool(0.44, k.paint(WHITE), k.fabric(LAVENDER), at=(X - 0.02, Y - 0.25, 0))


def _body(casket):
    """Returns the drawer that the pearls release."""
    k.legs((SIDE - 0.04, SIDE - 0.04, 0.02), k.brass(), 0.018, turned=False, parent=casket)
    k.carcass((SIDE, SIDE, 0.085), _nacre(), 0.012, at=(0, 0, 0.02), parent=casket)
    k.box((SIDE, SIDE, BODY - 0.105), _nacre(), 0.003, at=(0, 0, 0.105), parent=casket)
    for z in (0.016, BODY - 0.0075):
        k.box((SIDE + 0.012, SIDE + 0.012, 0.008), k.brass(), 0.003, at=(0, 0, z), parent=casket)
    drawer = k.joint(casket, "drawer", (0, -SIDE / 2, 0.033))
    k.tray((SIDE - 0.028, 0.24, 0.045), _nacre(), lining=k.fabric(PLUM), at=(0, 0.12, 0), parent=drawer)
    k.panel(SIDE - 0.02, 0.066, k.brass(), 0.005, 0.008, _nacre(), at=(0, 0, 0.03), parent=drawer)
    return drawer


def _lid(casket):
    lid = k.joint(casket, "lid", (0, SIDE / 2, BODY))
    top = k.group("top", (0, -SIDE / 2, 0.075), parent=lid)
    k.tray(
        (SIDE, SIDE, 0.07),
        _nacre(),
        lining=k.fabric(LAVENDER),
        at=(0, 0, -0.004),
        turn=(180, 0, 0),
        parent=top,
    )
    k.box((SIDE + 0.012, SIDE + 0.012, 0.008), k.brass(), 0.003, at=(0, 0, -0.008), parent=top)
    k.box((SIDE - 0.02, SIDE - 0.02, 0.03), _nacre(), 0.02, at=(0, 0, -0.012), parent=top)
    for x in k.spread(15, SIDE - 0.02):
        k.sphere(0.008, k.ceramic(), 12, at=(x, -SIDE / 2, -0.04), parent=top)
    crest = Plate(0.14, top, (0, 0, 0.08), (-12, 0, 0))
    crest.slab(k.circle(375, (375, 375)), 0.008, k.brass())
    crest.slab(k.circle(335, (375, 375)), 0.01, k.ceramic())
    crest.draw(symbols.scallop_crest(270, 270, 540), (540, 540), out=0.01)
    return lid


def _tray(casket):
    """The pad under the lid. Returns it and its enter button."""
    plate = Plate(SIDE + 0.02, casket, (0, 0, BODY), k.FLAT)
    cups = [k.circle(70, slot) for slot in SLOTS]
    plate.slab(k.rectangle(650, 650, (375, 375), 10), 0.002, k.fabric(PLUM))
    plate.slab(k.rectangle(654, 654, (375, 375), 10), 0.012, k.fabric("#7d58a0"), cups)
    for slot in SLOTS:
        k.torus(
            72 * plate.unit, 0.003, k.brass(), at=plate.point(*slot, 0.012), turn=k.FACING, parent=plate.root
        )
    plate.slab(k.circle(58, (375, 648)), 0.014, k.brass())
    plate.slab(k.circle(52, (375, 648)), 0.015, k.ceramic())
    plate.draw(symbols.scallop_crest(43, 43, 86), (86, 86), 375, 648, 0.015)
    return plate, plate.enter_button(56, *ENTER, 0.012)


def build(room):
    """Returns the casket, and the state in which it stands opened."""
    _dressing_table()
    casket = k.group("casket", (X - 0.03, Y - 0.03, TABLE + 0.002))
    drawer, lid = _body(casket), _lid(casket)
    plate, enter = _tray(casket)
    pearls = [plate.inset("orb", 128, *slot, -0.008) for slot in SLOTS]
    hide(pearls)()
    room.shot("41box", frame(casket, yaw=-12, pitch=22, fill=0.72))

    with room.given(turn(lid, x=-93)):
        pad = room.shot("41boxUpOpen", plate.camera(0.012), hide(enter), lit_inside(plate.camera(), 2, 0))
        pad.piece("41boxUpOpenEnter", enter, ENTER, (130, 130), scale=1.5)
        for slot, pearl in enumerate(pearls):
            pad.overlay(f"41boxUpOpen{slot}", show(pearl), margin=30)

        view = camera(
            casket.location + Vector((-0.05, -0.8, 0.8)), casket.location + Vector((0, -0.08, 0.12)), lens=62
        )
        chosen = [pearl for pearl, digit in zip(pearls, answer("d41b")) if digit == "1"]
        solved = room.shot("41boxOpen", view)
        for key, pearl in zip(PEARL_OVERLAYS, chosen):
            solved.overlay(key, show(pearl))
        opened = solved.variant("41boxOpenOpen", show(chosen), move(drawer, y=-0.17))
        opened.lying("_keyGate", lay("keyGate", 0.21, drawer, (0, 0.09, 0.013), 8))
    return casket, [turn(lid, x=-93), show(chosen), move(drawer, y=-0.12)]
