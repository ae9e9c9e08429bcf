"""The bar: its counter, the locked cupboard and the small fridge inside that."""

import kit as k
from items.keys import metal_of
from workshop.studio import camera, frame, hide, show, turn

from ..villa.finds import lay
from ..villa.locks import door_swung, keyhole, lit_inside, locked
from . import cooler
from .palette import CANE, CORAL, IVORY, OCHRE, TEAL, oak

X, Y, TOP = -0.7, -0.31, 1.0
FRIDGE = (0.54, 0.4, 0.78)
FRIDGE_SWUNG = 95  # degrees that the opened fridge's door stands out by, in the cupboard's close-up


def _counter():
    counter = k.group("counter", at=(X, Y, 0))
    paint = k.paint("#f3e7cf")
    shape = {"doors": 1, "shelves": 0, "feet": 0.06, "slatted": True, "knobs": False}
    cupboard = k.cabinet(
        (0.68, 0.54, TOP - 0.03), paint, name="barCupboard", at=(-0.15, 0, 0), parent=counter, **shape
    )
    rack = k.cabinet(
        (0.3, 0.535, TOP - 0.031),
        paint,
        None,
        0,
        2,
        0.059,
        k.paint(TEAL),
        name="barRack",
        at=(0.34, 0, 0),
        parent=counter,
    )
    k.basket(0.11, 0.16, CANE, False, at=(0, -0.13, 0), parent=k.part(rack, "shelf0"))
    k.jug(0.065, 0.19, k.ceramic(CORAL), at=(-0.01, -0.16, 0), parent=k.part(rack, "shelf1"))
    for level in range(4):
        k.bowl(0.095, 0.06, at=(0, -0.15, 0.028 * level), parent=k.part(rack, "shelf2"))
    k.box((1.08, 0.62, 0.04), oak(), 0.012, at=(0, -0.015, TOP - 0.04), parent=counter)
    return counter, cupboard


def _back_wall(room):
    """Returns the two shelves on the tiles, whose jar, mugs and plate answer a tap in their close-up."""
    glaze = k.tiles(TEAL, 0.075, "#6db8b2", IVORY, 0.15)
    k.extrude(k.arch(0.9, 1.42), 0.02, glaze, at=(X + 0.08, 0, TOP - 0.02))
    low, high = (k.wall_shelf(0.74, 0.15, oak(), at=(X + 0.08, -0.02, z)) for z in (1.62, 1.98))
    crockery = [
        k.cup(material=k.ceramic(colour), at=(x, -0.08, 0), parent=low)
        for x, colour in zip((-0.27, -0.13, 0.01), (IVORY, OCHRE, CORAL))
    ]
    jar = k.jar(contents=k.paint("#e9a23b"), at=(0.24, -0.08, 0), parent=low)
    crockery.append(k.plate(0.12, rim=CORAL, at=(-0.17, -0.035, 0.12), turn=(80, 0, 0), parent=high))
    k.potted(
        k.trailing, 0.06, k.ceramic(IVORY), size=0.3, reach=0.09, seed=2, at=(0.2, -0.08, 0), parent=high
    )
    k.bowl(0.1, 0.055, k.ceramic(OCHRE), "#8fbf3f", at=(X + 0.39, Y, TOP))
    shelves = [low, high]
    spots = {"20wallShelfJarOperate": jar, "20wallShelfCupsOperate": crockery}
    room.shot("20wallShelf", frame(shelves, yaw=0, pitch=8, fill=0.9), spots=spots)
    return shelves


def _fridge(cupboard):
    """Returns the fridge with its door, and the freezer compartment with its flap."""
    width, depth, height = FRIDGE
    fridge = k.group("fridge", at=(0, 0.04, 0), parent=k.part(cupboard, "shelf0"))
    white, enamel = k.paint("#f4f9fa", 0.3), k.ceramic("#ef8f6c")
    k.carcass(FRIDGE, white, 0.03, parent=fridge)
    door = k.joint(fridge, "door", (width / 2, -depth / 2, 0))
    k.box((width, 0.06, height), enamel, 0.026, at=(-width / 2, -0.032, 0), parent=door)
    k.surround(
        width - 0.06, height - 0.06, white, 0.03, 0.012, at=(-width / 2, 0.008, height / 2), parent=door
    )
    k.handle(0.2, k.chrome(), 0.007, at=(0.06 - width, -0.06, 0.5), turn=(0, 90, 0), parent=door)
    k.box((0.14, 0.006, 0.022), k.chrome(), at=(-width / 2, -0.063, 0.66), parent=door)
    k.box((0.31, depth - 0.04, 0.01), k.paint("#cfe6ea", 0.15), at=(-0.085, 0, 0.27), parent=fridge)
    k.box((0.3, depth - 0.06, 0.15), k.paint("#bfe0ec", 0.2), 0.015, at=(-0.085, -0.01, 0.032), parent=fridge)
    k.box((0.12, 0.016, 0.016), white, at=(-0.085, 0.015 - depth / 2, 0.14), parent=fridge)

    freezer = k.joint(fridge, "freezer", (0, 0, 0.55))
    k.box((width - 0.06, depth - 0.03, 0.016), k.stone("#cfe7f2"), parent=freezer)
    flap = k.joint(fridge, "flap", (0, 0.012 - depth / 2, 0.008), freezer)
    k.box((width - 0.065, 0.014, 0.19), k.paint("#9fd0e8", 0.25), 0.006, parent=flap)
    k.box((0.16, 0.02, 0.018), white, at=(0, -0.012, 0.15), parent=flap)
    for z in (0.04, 0.065, 0.09):
        k.box((0.38, 0.004, 0.008), k.paint("#c9e7f5"), at=(0, -0.007, z), parent=flap)
    return fridge, door, freezer, flap


def _cupboard_shots(room, cupboard):
    lock = keyhole(metal_of("key20r"), 0.15, at=(0.25, -0.002, 0.1), parent=k.part(cupboard, "leftFace"))
    fridge, door, freezer, flap = _fridge(cupboard)
    front = frame(cupboard, yaw=4, pitch=12, fill=0.84)
    shut = locked(room, "20ref", front, k.part(cupboard, "left"), lock, door_swung(cupboard, 2))
    key = lay("key20r", 0.15, k.group("key", (0, -0.045, 0), (0, 90, 0), parent=lock), turn=(0, 0, 90))
    hide(key)()
    room.shot("20refUp", frame(lock, yaw=28, pitch=10, fill=0.45)).overlay("20refUpSet", show(key))
    food = lay("food", 0.29, fridge, (-0.085, -0.08, 0.28), (22, 0, 0))
    bottle = lay("bottle", 0.36, fridge, (0.155, -0.12, 0.03))
    # The fridge inside stands wide open, so that it reads as opened when come back to, with what is left in it.
    opened = shut.variant("20refOpen", door_swung(cupboard), turn(door, z=FRIDGE_SWUNG), lit_inside(front, 4))

    near = frame(fridge, yaw=-4, pitch=18, fill=0.94)
    with room.given(door_swung(cupboard), turn(door, z=100)):
        cold = room.shot("20refRefOpen", near, lit_inside(near, 4, 0.5), spots={"20refIceOpen": flap})
        cold.lying("_food", food)
        cold.lying("_bottle", bottle)
        # Once the ice is taken, the freezer's flap stays up, as it was left.
        cold.overlay("20refRefOpen_flapUp", turn(flap, x=100), margin=12)
        inside = frame(freezer, pitch=17, fill=1.0)
        frost = room.shot("20refIceOpen", inside, turn(flap, x=100), lit_inside(inside, 2.5, 0.1))
        frost.lying("_ice", lay("ice", 0.3, freezer, (0, -0.085, 0.016), (10, 0, 6)))
    opened.overlay("20refOpen_food", show(food), margin=12)
    opened.overlay("20refOpen_bottle", show(bottle), margin=12)
    opened.overlay("20refOpen_flapUp", turn(flap, x=100), margin=12)


def build(room):
    counter, cupboard = _counter()
    shelves = _back_wall(room)
    _cupboard_shots(room, cupboard)
    tub, stages = cooler.build(room, at=(X - 0.14, Y - 0.03, TOP))
    view = camera((X - 0.15, -2.75, 1.85), (X, Y - 0.2, 0.74), lens=54)
    spots = {"20cooler": tub, "20ref": k.part(cupboard, "left")}
    warm = room.shot("20bar", view, spots=spots)
    # Once unlocked, the cupboard's door stands ajar, so that nobody takes it for still locked.
    warm.overlay("20barRefAjar", door_swung(cupboard, 24), margin=30)
    for stage, state in stages.items():
        warm.patch(f"20bar{stage}", state, spots={**spots, f"20cooler{stage}": tub})
    return [counter, tub], cupboard, shelves, stages
