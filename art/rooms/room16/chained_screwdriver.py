"""What the chest's drawer holds: a screwdriver on a padlocked chain."""

import kit as k
from cottage import middle_of
from items.keys import metal_of
from items.props import item
from mathutils import Vector
from workshop.studio import camera, face_on, hide, move, show, turn

TRAVEL = 0.36
SCALE = 1.6
LINK = 0.017
STAPLE = (-0.19, 0.07, 0)
NECK, TIP = Vector((-0.026, 0, 0.015)), Vector((0.1, 0, 0.015))  # On the screwdriver.


def _chain(points, parent):
    root, path = k.group("chain", parent=parent), [Vector(point) for point in k.smooth(points, 40)]
    last, count = path[0], 0
    for point in path:
        if (point - last).length >= LINK:
            link = k.group("link", (point + last) / 2, parent=root)
            link.rotation_euler = (point - last).to_track_quat("X", "Z").to_euler()
            k.torus(
                0.007,
                0.002,
                k.steel(),
                14,
                turn=(20 + 80 * (count % 2), 0, 0),
                scale=(1.55, 1, 1),
                parent=link,
            )
            last, count = point, count + 1
    return root


def _padlock(felt):
    """It lies on its back with its shackle through the staple. Returns it, its body and its keyhole."""
    k.box((0.06, 0.035, 0.004), k.iron(), 0.002, at=STAPLE, parent=felt)
    k.torus(0.019, 0.0045, k.iron(), at=(*STAPLE[:2], 0.01), turn=(0, 90, 0), parent=felt)
    root = k.group("padlock", (STAPLE[0], STAPLE[1] - 0.085, 0), parent=felt)
    bow = [(x, y, 0.014) for x, y in k.arc(0.028, 0, 180, (0, 0.057), 8)]
    k.tube([(0.028, 0.01, 0.014), *bow, (-0.028, 0.03, 0.014)], 0.0058, k.chrome(), parent=root)
    body = k.group("padlockBody", (0.028, 0, 0), parent=root)
    k.box((0.095, 0.08, 0.028), metal_of("key161dr"), 0.011, at=(-0.028, 0, 0), parent=body)
    keyhole = k.group("keyhole", (-0.028, 0, 0.028), parent=body)
    k.torus(0.022, 0.002, metal_of("key161dr"), parent=keyhole)
    slot = [(0.005, -0.015), *k.arc(0.007, -65, 245, (0, 0.006)), (-0.005, -0.015)]
    k.extrude(slot, 0.0006, k.paint("#140e0a", 0.9), bevel=0, turn=k.FLAT, parent=keyhole)
    return root, body, keyhole


def _tethered(felt, name, at, angles, slack):
    """The screwdriver with its chain, which runs through the points `slack`. Returns both, and its tip."""
    root = k.group(name, parent=felt)
    tool = item("drPlus", at=at, turn=angles, scale=SCALE, parent=root)
    k.torus(0.0115, 0.003, k.steel(), at=NECK, turn=(0, 90, 0), parent=tool)
    neck = tool.location + tool.rotation_euler.to_matrix() @ (NECK + Vector((0, 0.012, 0))) * SCALE
    _chain([(STAPLE[0] + 0.02, STAPLE[1] - 0.005, 0.012), *slack, tuple(neck)], root)
    return root, tool, k.group("tip", TIP, parent=tool)


def build(room, felt, drawer, unlocked):
    """Every picture of the drawer pulled out, whose lock shows what opened it: the state `unlocked`."""
    padlock, body, keyhole = _padlock(felt)
    slack = [(-0.1, 0.1, 0.007), (-0.04, 0.05, 0.007), (0.03, 0.08, 0.007), (0.06, 0.02, 0.008)]
    lying, tool, _ = _tethered(felt, "lying", (0.11, -0.04, 0), (0, 0, 12), slack)
    lifted, raised_tool, tip = _tethered(felt, "lifted", (0.06, -0.03, 0.11), (0, -28, -8), [])
    loose = _chain([(STAPLE[0] + 0.05, STAPLE[1], 0.007), *slack], felt)
    key = item("key161dr", at=(-0.003, 0, 0.022), turn=(0, 90, 0), scale=1.1, parent=keyhole)
    on_screw = k.group("onScrew", turn=(28, -63, 17), scale=1.4, parent=tip)
    sharpener = item("sharpener", at=(0, -0.002, -0.02), parent=on_screw)
    hide(lifted, loose, key, sharpener)()

    pulled = Vector((0, -TRAVEL, 0))
    middle = middle_of(felt) + pulled
    view = camera(middle + Vector((0.02, -0.62, 0.78)), middle + Vector((0.02, -0.02, 0)), 56)
    with room.given(unlocked, move(drawer, y=-TRAVEL)):
        shot = room.shot("161drwOpen", view, spots={"161drwOpen2": tool, "161drwLock": padlock})
        shot.patch("161drwOpen0", hide(lying), show(loose), move(body, y=-0.022), turn(body, z=50))
        close = room.shot(
            "161drwLock",
            face_on(middle_of(keyhole) + pulled + Vector((0, 0.03, 0)), 0.26, (0.35, -0.5, 1), up="+y"),
        )
        close.patch("161drwLockSet", show(key))
        held = [hide(lying), show(lifted)]
        view = camera(middle + Vector((0.03, -0.56, 0.56)), middle + Vector((0, 0.05, 0.1)), 52)
        room.shot("161drwOpen2", view, held, spots={"161drPlus": raised_tool})
        point = face_on(middle_of(tip) + pulled, 0.4, (0, -0.75, 1), (-20, -20, 730, 730))
        room.shot("161drPlus", point, held).patch("161drPlusSet", show(sharpener))
