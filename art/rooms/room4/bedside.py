"""The bedside table: the opener on top, and the drawer with four swallows."""

from dataclasses import replace

from mathutils import Vector

import kit as k
import symbols
from symbols.drawing import disc
from workshop.studio import camera, decal, frame, hide, move, show

from ..villa.finds import lay
from ..villa.locks import Plate, lit_inside, locked
from ..villa.shared_clues import ribbons
from .palette import HEATHER, LINEN, ROSE, WHITE, ash

FRONT = -0.42
SIZE = (0.42, 0.36, 0.6)
PULL = 0.31
BUTTON = 166
SWALLOWS = ((375, 541), (541, 375), (375, 209), (209, 375))  # Clockwise from the top.


def _button(turn=0):
    middle = BUTTON / 2
    rings = ((80, "#6e4f16"), (77, "#f1d58a"), (70, "#b98a35"), (68, "#fff9ec"))
    return "".join(disc(middle, middle, *ring) for ring in rings) + symbols.fragment(
        "swallow", middle, middle, 112, turn=turn
    )


def build(room, x):
    """Returns the drawer and the opener, which is hidden."""
    paint, at = k.paint(WHITE), (x, FRONT + SIZE[1] / 2, 0)
    finish = {"feet": 0.33, "fronts": k.paint(HEATHER), "lining": k.paper(LINEN), "handles": False}
    table = k.drawers(SIZE, paint, ash(), 1, name="bedside", at=at, **finish)
    drawer, inside = k.part(table, "drawer0"), k.part(table, "inside0")
    k.table_lamp(k.ceramic(ROSE), "#fbeedd", False, at=(x + 0.07, FRONT + 0.28, SIZE[2]), scale=0.78)
    k.cylinder(
        0.15, 0.002, k.fabric(WHITE), sides=14, at=(-0.02, -0.04, SIZE[2]), scale=(1.2, 0.95, 1), parent=table
    )
    plate = Plate(0.2, drawer, (0, 0.007, 0))
    plate.slab(k.rectangle(560, 560, (375, 375), 50), 0.008, k.brass())
    for quarter, place in enumerate(SWALLOWS):
        plate.draw(_button(90 * quarter), (BUTTON, BUTTON), *place, 0.008)
    for side in (-1, 1):
        k.knob(0.013, at=(0.125 * side, 0.007, 0), parent=drawer)
    room.flat("41Rbtn", _button(), (BUTTON, BUTTON))

    top = Vector(at) + Vector((0, 0, SIZE[2]))
    view = camera(top + Vector((0.08, -1.0, 0.5)), top + Vector((0, -0.1, -0.06)), lens=58)
    opener = lay("opener", 0.23, table, (-0.04, -0.09, SIZE[2] + 0.002), 14)
    hide(opener)()
    shut = locked(room, "41R", view, drawer, plate.root, move(drawer, y=-0.008))
    # Once unlocked, the drawer stands a little out, so that nobody takes it for still locked.
    shut.overlay("41RAjar", move(drawer, y=-0.06), margin=30)
    room.shot("41Ropener", view).overlay("_opener", show(opener), spots={"41GetOpener": opener})

    decal(ribbons(2), 0.255, (-0.04, -0.005, 0), "+z", parent=inside)
    above = frame(inside, pitch=82, fill=1.04, lens=60)
    above = replace(above, eye=above.eye + Vector((0, -PULL, 0)))
    k.cylinder(0.038, 0.003, k.fabric(HEATHER), at=(0.128, 0, 0), parent=inside)
    opened = room.shot("41ROpen", above, move(drawer, y=-PULL), lit_inside(above, 2, 0))
    opened.lying("_orbA", lay("orb", 0.06, inside, (0.128, 0, 0.003)))
    return drawer, opener
