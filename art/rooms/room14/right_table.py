"""The right bedside table: a mug on top, and a chrome handle that can be unscrewed."""

import kit as k
from cottage import middle_of
from items.props import item
from workshop.studio import face_on, frame, hide, move

from .bedside import HEIGHT, bedside_table
from .textiles import ROSE

HANDLE_SCALE = 1.4
SCREW_X = 0.077 * HANDLE_SCALE


def build(room, parent, at):
    """Returns the drawer, the mug and the handle."""
    root = bedside_table(name="rightTable", at=at, parent=parent)
    drawer = k.part(root, "chest.drawer0")
    front = k.group("handlePlace", (0, 0.0065, 0), parent=drawer)
    for x in (-SCREW_X, SCREW_X):
        k.cylinder(0.005, 0.0005, k.paint("#2a1c12", 0.9), at=(x, 0, 0), turn=k.FACING, parent=front)
    handle = item("handle", turn=k.FACING, scale=HANDLE_SCALE, parent=front)
    k.cylinder(0.085, 0.004, k.rattan(), at=(-0.05, -0.06, HEIGHT), parent=root)
    mug = item("mug", at=(-0.05, -0.06, HEIGHT + 0.004), scale=1.4, parent=root)
    k.potted(
        k.fern,
        0.055,
        k.ceramic(ROSE),
        size=0.17,
        name="rightTable.fern",
        at=(0.15, 0.08, HEIGHT),
        parent=root,
    )

    shot = room.shot("141drR", frame([drawer, mug], yaw=-4, pitch=20, fill=0.76), spots={"141drRUp": handle})
    shot.lying("_mug", mug)
    shot.patch("141drR0", hide(handle), spots={"_mug": mug})

    def raking_light():
        k.fill((-0.35, -0.6, 0.35), (0, 0, 0), 1.6, 0.3, parent=front)

    close = room.shot("141drRUp", face_on(middle_of(front), 0.34, (0, -1, 0.62)), raking_light)
    close.patch("141drRUp1", move(handle, y=-0.025, z=-0.012))
    close.patch("141drRUp2", hide(handle))
    return drawer, mug, handle
