"""The little fridge, which cannot be opened until a handle is screwed to its door."""

import kit as k
import symbols
from cottage import middle_of
from items.props import item
from symbols.drawing import disc
from workshop.studio import camera, decal, document, face_on, hide, show, turn

WIDTH, DEPTH, HEIGHT, FEET = 0.58, 0.44, 0.98, 0.09
HANDLE_SCALE = 1.4
SCREW_Z = 0.077 * HANDLE_SCALE
ENAMEL = "#b9dcd2"


def _body(root):
    """Returns the middle of the shelf."""
    tall, white = HEIGHT - FEET, k.ceramic("#f4f8f8")
    middle = (0, FEET + tall / 2)
    outer, inner = k.rectangle(WIDTH, tall, middle, 0.08), k.rectangle(WIDTH - 0.09, tall - 0.1, middle, 0.04)
    k.extrude(outer, DEPTH, k.ceramic(ENAMEL), [inner], 0.008, parent=root)
    k.extrude(inner, 0.12, k.glow("#fff2d8", 0.7), parent=root)
    k.legs(
        (WIDTH - 0.16, DEPTH - 0.12, FEET + 0.01),
        k.chrome(),
        turned=False,
        at=(0, -DEPTH / 2, 0),
        parent=root,
    )
    k.box((WIDTH - 0.1, 0.28, 0.13), k.paint("#a9d0de"), 0.012, at=(0, -0.27, HEIGHT - 0.19), parent=root)
    decal(symbols.svg("snowflake", "#ffffff"), 0.08, (0, -0.41, HEIGHT - 0.125), parent=root)
    k.box((WIDTH - 0.11, 0.28, 0.15), k.paint("#cfe3e0"), 0.015, at=(0, -0.27, FEET + 0.055), parent=root)
    shelf = k.group("fridgeShelf", (0, -0.28, 0.46), parent=root)
    k.box((WIDTH - 0.09, 0.3, 0.01), white, at=(0, 0, -0.01), parent=shelf)
    k.box((WIDTH - 0.09, 0.008, 0.016), k.chrome(), at=(0, -0.15, -0.013), parent=shelf)
    return shelf


def _door(root):
    """Returns its hinge, and the place of its handle."""
    tall = HEIGHT - FEET
    hinge = k.group("fridgeDoor", (WIDTH / 2, -DEPTH - 0.004, FEET + tall / 2), parent=root)
    face = k.group("face", (-WIDTH / 2, -0.06, 0), parent=hinge)
    k.extrude(
        k.rectangle(WIDTH, tall, corner=0.08),
        0.06,
        k.ceramic(ENAMEL),
        bevel=0.024,
        at=(0, 0.06, 0),
        parent=face,
    )
    for z in (-0.33, -0.3, -0.27):
        k.box((WIDTH - 0.14, 0.008, 0.01), k.chrome(), at=(0, 0, z), parent=face)
    for z in (-0.25, 0.08):
        k.tray((0.42, 0.06, 0.06), k.ceramic("#f4f8f8"), 0.006, at=(0, 0.09, z), parent=face)
    badge = (
        disc(50, 50, 49, "#b9bdc2")
        + disc(50, 50, 44, "#fffdf6")
        + symbols.fragment("milkJug", 50, 50, 62, "#3f7fc0")
    )
    decal(document(100, 100, badge), 0.16, (0.06, 0, 0.22), parent=face, pixels=512)
    place = k.group("handlePlace", (-0.2, 0, 0.16), parent=face)
    k.extrude(k.rectangle(0.05, 0.28, corner=0.022), 0.0012, k.paint("#9cc2b8"), bevel=0, parent=place)
    for z in (-SCREW_Z, SCREW_Z):
        k.cylinder(0.013, 0.002, k.steel(), at=(0, 0, z), turn=k.FACING, parent=place)
        k.cylinder(0.008, 0.0025, k.paint("#1a120c", 0.9), at=(0, 0, z), turn=k.FACING, parent=place)
    return hinge, place


def build(room, parent, at):
    """Returns the fridge and its handle."""
    root = k.group("fridge", at, parent=parent)
    shelf, (hinge, place) = _body(root), _door(root)
    handle = item("handle", turn=(90, 90, 0), scale=HANDLE_SCALE, parent=place)
    hide(handle)()

    x, y, _ = at
    shut = room.shot(
        "161eq", camera((x - 0.36, y - 1.9, 1.1), (x + 0.04, y - 0.4, 0.6), 45), spots={"161eqUp": place}
    )
    fitted = shut.patch("161eqSet", show(handle))
    close = room.shot("161eqUp", face_on(middle_of(place), 0.4, (-0.3, -1, 0.1)))
    close.patch("161eqUpSet", show(handle))
    milk = item("milk", at=(-0.02, -0.05, 0), scale=1.8, parent=shelf)
    fitted.variant("161eqOpen", turn(hinge, z=88)).lying("_milk", milk)
    return root, handle
