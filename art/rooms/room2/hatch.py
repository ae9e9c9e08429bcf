"""The hatch in the floor before the television, which shows only by its diamond and keyhole."""

from mathutils import Vector

import kit as k
from items.keys import metal_of
from workshop.studio import camera, decal, hide, show, turn

from ..villa.finds import lay
from ..villa.interior import boards
from ..villa.locks import keyhole, lit_inside
from ..villa.shared_clues import ribbons
from .palette import IVORY, OCHRE, walnut

CENTRE = Vector((1.54, -1.12, 0))
WIDTH, DEPTH = 0.56, 0.46
WELL = 0.09


def flooring():
    return k.planks("#d6a872")


def outline(seam=0):
    return k.rectangle(WIDTH - 2 * seam, DEPTH - 2 * seam, CENTRE[:2])


def _diamond(width):
    return [(0, -0.7 * width), (width / 2, 0), (0, 0.7 * width), (-width / 2, 0)]


def raised(lid, degrees=30):
    """The lid turned up about its far edge."""
    return turn(lid, x=-degrees, about=CENTRE + Vector((0, DEPTH / 2, 0)))


def build(room):
    lid = k.group("hatch")
    boards(outline(0.0045), flooring(), parent=lid)
    top = k.group("inlay", CENTRE, k.FLAT, parent=lid)
    k.extrude(_diamond(0.125), 0.001, k.brass(), at=(0, 0, 0.06), parent=top)
    k.extrude(_diamond(0.105), 0.002, k.ceramic("#2468c8"), at=(0, 0, 0.06), parent=top)
    lock = keyhole(metal_of("keyFloor"), 0.11, at=(0, 0, -0.125), parent=top)
    under = k.box(
        (WIDTH - 0.03, DEPTH - 0.03, 0.002), k.paper(IVORY), 0, at=CENTRE - Vector((0, 0, 0.022)), parent=lid
    )
    decal(ribbons(1), 0.48, (0, 0, 0), "-z", "-y", parent=under)
    well = k.tray(
        (WIDTH + 0.02, DEPTH + 0.02, WELL),
        walnut(),
        lining=k.fabric(OCHRE),
        at=CENTRE - Vector((0, 0, WELL + 0.02)),
    )

    key = lay("keyFloor", 0.15, k.group("key", (0, -0.045, 0), (0, 15, 0), parent=lock), turn=(0, 0, 90))
    hide(key)()
    shut = room.shot("21floor", camera(CENTRE + Vector((0.1, -0.8, 0.95)), CENTRE, lens=66))
    shut.overlay("21floorSet", show(key))
    # Once unlocked, the lid stands a little raised, so that nobody takes the hatch for still locked.
    shut.overlay("21floorAjar", raised(lid), margin=30)
    view = camera(CENTRE + Vector((0, -1.05, 0.9)), CENTRE + Vector((0, 0.12, 0.11)), lens=62)
    lifted = raised(lid, 112)
    opened = room.shot("21floorOpen", view, lifted, lit_inside(view, 1.5))
    opened.lying("_match", lay("match", 0.2, well, (0, 0.07, 0.013), 18))
    return lid
