"""The end of the bedroom with the doorway to the kitchen."""

import kit as k
from cottage import printed_cushion, sconce
from workshop.studio import fixed, main_camera, show

from . import case, coffee_box, cup_drawer, lamp, shell
from .shell import cream, pine
from .textiles import BLUE, CREAM, DEEP_BLUE, MUSTARD, PATCHES, ROSE, patchwork

DOORWAY, COFFEE_BOX = (280, 80, 480, 510), (600, 200, 700, 300)
DOOR_SIZE = (0.92, 2.0)
WINDOW = (1.15, 1.27, 0.62, 0.8)
SHELVES_HEIGHT = 0.95
BRAID = 0.03


def _kitchen(parent):
    """As much of the kitchen as the doorway shows."""
    kitchen = k.group("kitchen", (0, 0.16, 0), parent=parent)
    # The kitchen's own terracotta tiles.
    floor = k.tiles("#c4714a", 0.34, "#dc9868", "#e6d3b3", rough=0.4)
    k.box((1.7, 2.2, 0.1), floor, 0, at=(0, 1.1, -0.098), parent=kitchen)
    k.box((1.7, 0.1, 1.5), k.tiles("#f5ecd6", 0.12, grout="#d9cdb4"), 0, at=(0, 2.0, 0), parent=kitchen)
    k.box((1.7, 0.1, 0.95), k.plaster("#f3e3c2"), 0, at=(0, 2.0, 1.5), parent=kitchen)
    k.cabinet((1.5, 0.5, 0.88), k.paint("#93ad8c"), k.wood("#c8935a"), at=(0, 1.68, 0), parent=kitchen)
    k.wall_shelf(1.3, at=(0, 1.95, 1.72), parent=kitchen)
    for x, radius in ((-0.36, 0.11), (-0.08, 0.09), (0.16, 0.07)):
        k.cylinder(radius, 0.04, k.copper(), at=(x, 1.93, 1.5 - radius), turn=k.FACING, parent=kitchen)
        k.tube([(x, 1.92, 1.5), (x, 1.92, 1.68)], 0.009, k.iron(), parent=kitchen)
    for x in (-0.4, -0.24, 0.3):
        k.jar(contents=k.paper("#a8683a"), at=(x, 1.85, 1.72), parent=kitchen)
    k.jug(at=(0.35, 1.7, 0.88), parent=kitchen)
    k.bowl(fruit="#e0a030", at=(-0.2, 1.65, 0.88), parent=kitchen)
    k.fill((0.3, 0.5, 2.2), (0, 1.9, 0.9), 5, 0.8, "#ffd9a0", parent=kitchen)
    door = k.door(*DOOR_SIZE, k.paint("#93ad8c"), cream(), name="doorway", at=(0, -0.006, 0), parent=parent)
    k.box((DOOR_SIZE[0], 0.22, 0.016), pine(), at=(0, 0.08, 0), parent=parent)
    k.part(door, "leaf").rotation_euler.z = 1.4
    return door


def _linen_shelves(parent):
    size = (0.92, 0.36, SHELVES_HEIGHT)
    shelves = k.cabinet(
        size,
        k.paint(DEEP_BLUE),
        pine(),
        doors=0,
        feet=0.06,
        name="linenShelves",
        at=(-1.16, -0.22, 0),
        parent=parent,
    )
    upper = k.part(shelves, "shelf1")
    k.books(0.42, 0.27, PATCHES, 3, at=(-0.21, -0.05, 0), parent=upper)
    for level, colour in enumerate((ROSE, CREAM, BLUE, MUSTARD)):
        k.box((0.34, 0.28, 0.07), k.fabric(colour), 0.03, at=(0.22, 0, 0.068 * level), parent=upper)
    k.basket(0.16, 0.22, at=(-0.24, 0, 0), parent=k.part(shelves, "shelf0"))


def _wall_things(parent):
    k.wall_shelf(0.8, 0.17, pine(), at=(-1.15, 0, 1.98), parent=parent)
    k.potted(k.trailing, 0.07, k.ceramic(CREAM), size=0.3, reach=0.1, at=(-1.45, -0.1, 1.98), parent=parent)
    k.books(0.26, 0.19, PATCHES, 8, at=(-1.12, -0.08, 1.98), parent=parent)
    k.jug(0.05, 0.15, k.ceramic(ROSE), at=(-0.87, -0.09, 1.98), parent=parent)
    x, sill, width, height = WINDOW
    k.window(width, height, cream(), (2, 2), at=(x, 0, sill), parent=parent)
    k.curtains(
        width + 0.3,
        height + 0.15,
        k.gingham(ROSE, CREAM, 0.03),
        at=(x, 0, sill + height + 0.14),
        parent=parent,
    )
    k.potted(k.geranium, 0.05, size=0.1, colour="#e8707a", at=(x - 0.08, -0.04, sill), parent=parent)
    for x, y, height in ((2.0, 9, 4.6), (5.4, 11, 5.2)):
        k.cast_no_shadow(k.tree(height, at=(x + 1.2, y, -2.6), parent=parent))


def _knitting(parent, at):
    basket = k.basket(0.18, 0.2, at=at, parent=parent)
    for (x, y, angle), colour in zip(k.around(4, 0.085), (ROSE, CREAM, DEEP_BLUE, MUSTARD)):
        ball = k.group("yarn", (x, y, 0.19), (angle, 40, angle), parent=basket)
        k.sphere(0.064, k.fabric(colour), parent=ball)
        for wind in range(14):
            k.torus(0.064, 0.004, k.fabric(colour), 20, turn=(11 * wind, 70 * (wind // 7), 0), parent=ball)
    for lean in (0.05, 0.12):
        k.tube([(0, 0, 0.15), (lean, 0.06, 0.42)], 0.004, pine(), parent=basket)


@k.material
def _braid(g, colour, second):
    """Two rags twisted together, round and round."""
    x, y, _ = g.node("SeparateXYZ", {0: g.position()})
    reach = g.node("VectorMath", {0: g.position()}, operation="LENGTH")["Value"]
    along = g.math("MULTIPLY", g.math("ARCTAN2", y, x), g.math("SNAP", reach, BRAID))
    twist = g.math("FRACT", g.math("MULTIPLY", g.math("ADD", along, reach), 22))
    return g.matte(g.mix(g.math("GREATER_THAN", twist, 0.6), colour, second))


@k.prop
def _braided_rug(root):
    pale, blush = "#b9cddd", "#e2b3a6"
    rags = [(CREAM, blush)] * 3 + [(ROSE, blush), (pale, CREAM), (BLUE, pale), (BLUE, pale), (CREAM, pale)]
    rags += [(CREAM, "#e8cf9c"), (pale, BLUE), (DEEP_BLUE, BLUE)]
    for ring in range(33):
        material = _braid(*rags[ring % len(rags)])
        k.torus((ring + 0.5) * BRAID, BRAID / 2, material, 96, scale=(1.05, 0.84, 0.7), parent=root)


def _foreground(parent):
    _braided_rug(at=(0.05, -1.62, 0), parent=parent)
    chair = k.group("armchair", (0.86, -2.22, 0), -78, 0.85, parent=parent)
    k.sofa(0.9, k.stripes("#b9cddd", CREAM, 0.03), frame=pine(), parent=chair)
    printed_cushion((0.44, 0.44, 0.15), patchwork(3, 3), at=(0, 0.1, 0.63), turn=(66, 0, 0), parent=chair)
    _knitting(parent, (-0.55, -2.05, 0.01))
    for x, y, angle in ((0.0, -1.95, -28), (0.13, -1.99, -12)):
        slipper = k.group("slipper", (x, y, 0.012), angle, parent=parent)
        k.extrude(
            k.rectangle(0.085, 0.23, corner=0.042),
            0.018,
            k.fabric(CREAM),
            bevel=0.006,
            turn=k.FLAT,
            parent=slipper,
        )
        k.sphere(0.046, k.fabric(ROSE), at=(0, 0.045, 0.018), scale=(1, 1.6, 0.9), parent=slipper)
        k.sphere(0.016, k.fabric(CREAM), at=(0, 0.04, 0.066), parent=slipper)


def build(room, parent):
    shell.build(parent, [(0, 0, *DOOR_SIZE), WINDOW], "right", -0.55)
    k.sun(58, 13, 5, "#ffc078", 0.8).parent = parent
    k.fill((0.9, -3.2, 2.2), (-0.3, 0, 0.9), 28, 1.8, "#ffe6c6", parent=parent)
    door = _kitchen(parent)
    _linen_shelves(parent)
    _wall_things(parent)
    _foreground(parent)
    sconce(1.6, at=(0, 0, 2.19), scale=0.9, parent=parent)

    projector, bulbs = lamp.build(room, parent, (-1.36, -0.22, SHELVES_HEIGHT))
    trunk, trunk_opened = case.build(room, parent, (-0.93, -0.76, 0))
    dresser, dresser_opened = cup_drawer.build(room, parent, (1.14, -0.26, 0))
    box, mug, opened = coffee_box.build(room, parent, (1.17, -0.3, cup_drawer.HEIGHT))
    k.vase(0.05, 0.15, k.ceramic(DEEP_BLUE), at=(0.79, -0.16, cup_drawer.HEIGHT), parent=parent)
    k.flowers(0.2, at=(0.79, -0.16, cup_drawer.HEIGHT + 0.11), parent=parent)

    spots = {
        "move120": fixed(DOORWAY, door),
        "140lamp": projector,
        "140case": trunk,
        "140drw": dresser,
        "140box": fixed(COFFEE_BOX, box),
    }
    view = room.main("140", main_camera((0, -4.2, 1.55), (0, 0, 1.372), 43.3), spots=spots)
    view.overlay("140_mug", show(mug), opened)
    for number, bulb in enumerate(bulbs, 1):
        view.overlay(f"140_lamp{number}", show(bulb))
    view.overlay("140_caseOpen", trunk_opened)
    view.overlay("140_drwOpen", dresser_opened)
