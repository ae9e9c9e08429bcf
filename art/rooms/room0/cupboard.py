"""The tall cupboard, with the net's locker, the tree box, the toy train and the abacus."""

import kit as k
import symbols
from workshop import answer
from workshop.studio import camera, decal, frame, show, turn

from . import controls
from .locks import answered, casket, coin_casket, digits, inserted, keyhole, plate
from .palette import BLUE, CORAL, CREAM, INK, LEMON, NAVY, TURQUOISE, blue_paint, teak
from .staging import lay, locked, peep, world

SHELVES_X, SHELVES_WIDTH = 0.26, 0.93
BEAD_RED = "#c8533c"
NET_UPRIGHT = (90, -90, 0)


def _chassis(parent, length, colour):
    """Its coupling reaches back, to the right, since the train heads left."""
    k.box((length, 0.08, 0.018), k.wood("#e2bd88"), at=(0, 0, 0.022), parent=parent)
    k.tube([(length / 2 + 0.025, 0, 0.03), (0, 0, 0.03)], 0.004, k.iron(), parent=parent)
    for x in (-0.3 * length, 0.3 * length):
        for y in (-0.04, 0.052):
            k.cylinder(0.022, 0.012, k.paint(colour), at=(x, y, 0.022), turn=k.FACING, parent=parent)
            k.sphere(0.006, k.brass(), sides=10, at=(x, y - 0.012, 0.022), parent=parent)


@k.prop
def _train(root):
    """It heads left, like the engine on the train box, and pulls the fruit in the order of the answer, so
    that reading from the engine backwards and reading from the left agree."""
    engine, red = k.group(at=(-0.225, 0, 0), parent=root), k.paint(BEAD_RED, 0.3)
    _chassis(engine, 0.17, INK)
    k.box((0.065, 0.076, 0.11), red, at=(0.05, 0, 0.04), parent=engine)
    k.box((0.036, 0.078, 0.036), k.paint(CREAM), at=(0.05, 0, 0.1), parent=engine)
    k.box((0.085, 0.09, 0.014), k.paint(INK), at=(0.05, 0, 0.15), parent=engine)
    k.cylinder(0.034, 0.105, red, bevel=0.012, at=(-0.085, 0, 0.074), turn=(0, 90, 0), parent=engine)
    k.cylinder(0.011, 0.055, k.paint(INK), top=0.02, at=(-0.052, 0, 0.1), parent=engine)
    k.sphere(0.013, k.brass(), at=(-0.012, 0, 0.11), parent=engine)
    for place, (fruit, colour) in enumerate(zip(digits("d03b"), (BLUE, LEMON, TURQUOISE))):
        wagon = k.group(at=(-0.055 + 0.15 * place, 0, 0), parent=root)
        _chassis(wagon, 0.13, BEAD_RED)
        k.box((0.125, 0.07, 0.115), k.paint(colour, 0.3), at=(0, 0, 0.04), parent=wagon)
        k.extrude(
            k.rectangle(0.108, 0.098, corner=0.012),
            0.002,
            k.paint(CREAM),
            at=(0, -0.035, 0.099),
            parent=wagon,
        )
        decal(symbols.svg(symbols.FRUIT[fruit]), 0.088, (0, -0.037, 0.099), parent=wagon)


@k.prop
def _abacus(root):
    """Upright and centred on `at`, with the proportions of `symbols.abacus`."""
    pitch = 0.056
    k.surround(0.33, 0.33, k.wood("#8a5a33"), 0.022, 0.045, parent=root)
    k.extrude(k.rectangle(0.3, 0.3), 0.006, k.paint(CREAM), parent=root)
    k.tube(
        [(x, -0.022, z) for x, z in k.arc(0.072, 0, 180, (0, 0.16), 8)], 0.01, k.paint(BEAD_RED), parent=root
    )
    for rod, place in enumerate(digits("d20b")):
        z = (2 - rod) * pitch
        k.tube([(-0.15, -0.012, z), (0.15, -0.012, z)], 0.0022, k.steel(), parent=root)
        for stop in range(5):
            k.sphere(0.0065, k.paint("#8a8078"), sides=10, at=((stop - 2) * pitch, -0.012, z), parent=root)
        k.sphere(
            0.023,
            k.paint(BEAD_RED, 0.25),
            at=((place - 2) * pitch, -0.018, z),
            scale=(1, 0.7, 1),
            parent=root,
        )


def _tree_lock(values=(0, 0, 0, 0)):
    """Four tree wheels showing `values`, with 1 to 4 pips under them."""
    body = "".join(
        controls.shifted(controls.tree_wheel(value), 170 * wheel, 0)
        + symbols.pips(wheel + 1, 78 + 170 * wheel, 372, 120, INK)
        for wheel, value in enumerate(values)
    )
    return symbols.document(body, 666, 440)


def _locker(room, floor, *state):
    locker, enamel = k.group("locker", (-0.475, 0.03, 0), parent=floor), k.paint("#dfe9ea", 0.3)
    k.carcass((0.48, 0.38, 1.8), enamel, lining=k.paint("#7fb9c4"), parent=locker)
    door = k.joint(locker, "door", (-0.24, -0.19, 0))
    k.box((0.475, 0.016, 1.79), enamel, at=(0.24, -0.008, 0.005), parent=door)
    for z in (0.14, 0.19, 0.24, 1.58, 1.63, 1.68):
        k.box((0.26, 0.012, 0.014), k.paint("#8fa3a8"), at=(0.24, -0.016, z), parent=door)
    wheels = plate(controls.number_column(4), 0.085, k.chrome(), at=(0.35, -0.016, 1.1), parent=door)
    tower = decal(symbols.svg("lighthouse"), 0.4, (0.155, -0.016, 1.1), parent=door)
    k.handle(0.14, k.chrome(), 0.007, at=(0.41, -0.016, 0.72), turn=(0, 90, 0), parent=door)
    near = camera(world(locker, (0.2, -1.6, 1.15)), world(locker, (0, -0.2, 1.03)), lens=48)
    shut = locked(room, "01sLid", near, locker, [wheels, tower], turn(door, z=-2.5), state)
    solved = answered(controls.number_column(4, answer("d01sl")), 0.085, (0.35, -0.0245, 1.1), door)
    shut.overlay("01sLid_open", turn(door, z=-40), solved)
    whole = camera(world(locker, (0.3, -2.1, 1.1)), world(locker, (0, -0.2, 0.92)), lens=36)
    opened = room.shot("01sLidOpen", whole, state, turn(door, z=-100))
    net = lay("barNet", 1.6, (0, -0.08, 0.02), NET_UPRIGHT, locker)
    opened.lying("_barNet", net)
    return locker, turn(door, z=-100), net, (shut, opened)


def build(room, at):
    """Returns the cupboard, and the states of its doors open, of its locker open, of the net in that, and of
    the tree box open."""
    lining = k.planks("#ead2a8", 0.12)
    root = k.cabinet(
        (1.5, 0.52, 2.05),
        blue_paint(),
        teak(),
        shelves=0,
        feet=0.07,
        lining=lining,
        slatted=True,
        knobs=False,
        name="cupboard",
        at=at,
    )
    left, right, floor = (k.part(root, role) for role in ("left", "right", "shelf0"))
    hole = keyhole(0.15, k.chrome(), at=(-0.325, -0.004, 0.06), parent=k.part(root, "rightFace"))
    key = inserted("key01sh", 0.16, hole)
    basket = k.basket(0.2, 0.2, at=world(root, (-0.35, 0, 2.05)))
    fern = k.potted(k.fern, 0.11, size=0.36, at=world(root, (0.55, -0.08, 2.05)))
    shelves = [k.group(at=(SHELVES_X, 0, z), parent=floor) for z in (0, 0.42, 1.05, 1.45)]
    for shelf in shelves[1:]:
        k.box((SHELVES_WIDTH, 0.46, 0.025), teak(), at=(0, 0.01, -0.025), parent=shelf)

    k.cylinder(0.11, 0.24, k.steel(), top=0.14, at=(0.27, 0, 0), parent=shelves[0])
    box = casket(
        (0.38, 0.22, 0.27), k.wood("#8a5230"), name="treeBox", at=(-0.17, -0.1, 0), parent=shelves[1]
    )
    lock = plate(_tree_lock(), 0.27, k.brass(), 0.01, parent=k.part(box, "front"))
    trees = answered(_tree_lock(digits("d01sBox")), 0.27, (0, -0.0085, 0), k.part(box, "front"))
    for level in range(3):
        k.pot(0.09, 0.14, at=(0.28, -0.04, 0.04 * level), parent=shelves[1])
    train = _train(name="train", at=(0, -0.14, 0), scale=1.2, parent=shelves[2])
    abacus = _abacus(name="abacus", at=(-0.1, -0.1, 0.183), turn=(0, -90, 0), scale=1.1, parent=shelves[3])
    k.books(0.2, 0.26, (BLUE, CORAL, CREAM, NAVY), at=(0.34, -0.05, 0), parent=shelves[3])

    view = camera(world(root, (-0.2, -2.2, 1.3)), world(root, (0, -0.26, 1.08)), lens=30, level=True)
    # The basket and the fern on top answer a tap too.
    on_top = {"01shelfBasketOperate": basket, "01shelfPotOperate": fern}
    shut = locked(room, "01shelf", view, root, hole, [turn(left, z=-1.5), turn(right, z=1.5)], **on_top)
    # Unlocked, its key stays in the lock and the doors stand open; what is inside shows as it stands.
    ajar = shut.overlay("01shelf_open", turn(left, z=-115), turn(right, z=115), show(key))
    close = room.shot(
        "01shelfUp", camera(world(hole, (-0.28, -0.55, 0.1)), world(hole), lens=55), spots={"keyhole": hole}
    )
    close.patch("01shelfUpSet", show(key))

    opened = [turn(left, z=-125), turn(right, z=125), peep(shelves[2], 20, 1.5)]
    locker, locker_open, net, locker_shots = _locker(room, floor, opened)
    inside = camera(world(root, (0, -2.2, 1.2)), world(root, (0, -0.26, 1.05)), lens=33, level=True)
    shot = room.shot(
        "01shelfOpen",
        inside,
        opened,
        spots={"01sLid": locker, "01sBox": box, "01sToy": train, "01sMark": abacus},
    )
    brush = lay("brush", 0.34, (-0.15, -0.14, 0), 15, shelves[0])
    shot.lying("_brush", brush)
    room.shot("01sToy", frame(train, pitch=6, fill=0.92), opened, spots={"clue": train})
    room.shot("01sMark", frame(abacus, pitch=0, fill=0.8, lens=60), opened, spots={"clue": abacus})
    box_open = coin_casket(room, "01sBox", "B", box, lock, opened, open_pitch=22, solved=trees)
    # Inside the cupboard, what has been opened in it stands open.
    # The net stands in the open locker until it is taken.
    lid_open = shot.overlay("01shelfOpen_lidOpen", locker_open, margin=16)
    lid_open.overlay("01shelfOpen_lidNet", show(net), margin=16)
    shot.overlay("01shelfOpen_boxOpen", box_open, margin=16)
    ajar.overlay("01shelf_brush", show(brush), margin=16)
    ajar.overlay("01shelf_lidOpen", locker_open, margin=16).overlay("01shelf_lidNet", show(net), margin=16)
    ajar.overlay("01shelf_boxOpen", box_open, margin=16)
    # The tree box stands beside the locker, so the locker's close-ups show it open too.
    for shot_of_locker in locker_shots:
        shot_of_locker.overlay(f"{shot_of_locker.key}_boxOpen", box_open, margin=16)
    return root, [turn(left, z=-125), turn(right, z=125)], locker_open, show(net), box_open
