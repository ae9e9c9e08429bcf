"""The sea chest that lacks its knob, and the ribbon box inside it."""

import kit as k
import symbols
from workshop.studio import frame, hide, show, turn

from ..villa.finds import lay
from ..villa.locks import Plate, lit_inside, locked
from .palette import IVORY, TEAL, walnut

SIZE = (0.58, 0.4, 0.38)
CELL = (136, 530)


def _ribbon(wheel, value):
    return symbols.ribbon(wheel, value, CELL[0] / 2, CELL[1] / 2, CELL[1])


def _trunk():
    """Returns the chest and its knob."""
    width, depth, height = SIZE
    paint = k.planks("#d9805c", 0.095, along="x", rough=0.5)
    chest = k.lidded_box(SIZE, paint, k.fabric(IVORY), lid=0.34, name="chest", at=(2.34, -1.36, 0), turn=-8)
    lid, strap = k.part(chest, "lid"), k.paint("#6b4429", 0.6)
    for x in (-0.18, 0.18):
        k.box((0.04, 0.006, 0.66 * height), strap, 0.002, at=(x, -depth / 2, 0), parent=chest)
        k.box((0.04, 0.012, 0.34 * height), strap, 0.002, at=(x, -depth, 0), parent=lid)
        k.box(
            (0.04, depth + 0.012, 0.005), strap, 0.002, at=(x, -depth / 2, 0.34 * height - 0.002), parent=lid
        )
        k.surround(0.056, 0.05, k.brass(), 0.008, 0.01, at=(x, -depth / 2, 0.17), parent=chest)
    socket = k.group("socket", (0, -depth, 0.06), k.FACING, parent=lid)
    k.cylinder(0.05, 0.006, k.brass(), parent=socket)
    k.cylinder(0.016, 0.0066, k.paper("#120e0b"), bevel=0, parent=socket)
    return chest, lay("knob", 0.085, socket, (0, 0, 0.005))


def _ribbon_box(chest):
    """Returns the box and the pad on its lid."""
    inside = k.part(chest, "inside")
    box = k.lidded_box(
        (0.34, 0.26, 0.12), walnut(), k.fabric(TEAL), name="ribbonBox", at=(0, -0.02, 0), parent=inside
    )
    plate = Plate(0.3, k.part(box, "top"), turn=k.FLAT)
    for wheel in range(4):
        plate.draw(_ribbon(wheel, 0), CELL, 120 + 170 * wheel, 375, 0.001)
    plate.slab(k.rectangle(690, 18, (375, 642), 9), 0.004, k.brass())
    return box, plate


def build(room):
    """Returns the chest and its knob, which is hidden, and the states of the chest standing open around its
    opened box and of the orb in that box."""
    chest, knob = _trunk()
    box, plate = _ribbon_box(chest)
    hide(knob)()
    knobbed = room.shot("21box0", frame(chest, yaw=-14, pitch=24, fill=0.8)).patch("21box0Set", show(knob))
    for wheel in range(4):
        room.font(f"21boxFt{wheel}", [_ribbon(wheel, value) for value in range(4)], CELL)

    view = frame(box, yaw=-8, pitch=58, fill=0.68)
    with room.given(show(knob), turn(k.part(chest, "lid"), x=-108), lit_inside(view, 1.5)):
        shut = locked(room, "21box", view, box, plate.root, turn(k.part(box, "lid"), x=-2.5))
        opened = shut.variant("21boxOpen", turn(k.part(box, "lid"), x=-100))
        orb = lay("orb", 0.085, k.part(box, "inside"))
        opened.lying("_orbC", orb)
        shut.overlay("21box_orbC", turn(k.part(box, "lid"), x=-100), show(orb), spots={"_orbC": orb})
    # Once the ribbon box is solved, the chest stands open around it, the orb inside until it is taken.
    chest_lid, box_lid = k.part(chest, "lid"), k.part(box, "lid")
    opened = [turn(chest_lid, x=-108), turn(box_lid, x=-100)]
    knobbed.overlay("21box0Set_open", opened).overlay("21box0Set_orb", show(orb))
    return chest, knob, [show(knob), opened], show(orb)
