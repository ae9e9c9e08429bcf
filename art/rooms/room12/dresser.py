"""View 121: the bedroom door, and the dresser with the kettle's base."""

import kit as k
import symbols
from items.keys import metal_of
from workshop.studio import decal, hide, named

from . import appliances, clues, locks, wares
from .shell import BRICK_RED, CREAM, DEEP_SAGE, HEIGHT, OAK, WIDTH, block, sage, shell

TOP = 0.85
DOOR_X, DOOR_WIDTH, DOOR_HEIGHT = -1.01, 1.2, 2.14
BALLOON_RED = "#e0453f"


def _door(root):
    door = k.door(
        DOOR_WIDTH,
        DOOR_HEIGHT,
        k.paint("#7d9cb8"),
        k.wood(OAK),
        name="bedroomDoor",
        at=(DOOR_X, 0, 0),
        parent=root,
    )
    locks.pond_lock(0.62, (0, -0.002, 1.42), k.part(door, "face"))
    bedroom = k.group("bedroom", at=(DOOR_X, 0.16, 0), parent=root)
    k.box((4, 3, 0.1), k.planks("#d9b27c"), 0, at=(0, 1.54, -0.1), parent=bedroom)
    k.sun_screen(k.box((4, 3, 0.1), k.plaster(), 0, at=(0, 1.5, 2.8), parent=bedroom), seen=True)
    k.box((4, 0.1, 2.8), k.plaster("#93abc4"), 0, at=(0, 2.8, 0), parent=bedroom)
    # The bedroom's white wainscot, as it is inside.
    k.panelling(4, 0.9, k.paint("#f6f1e6"), at=(0, 2.745, 0), parent=bedroom)
    k.bed(1.3, cover=k.checker("#e9d9c0", "#7d9cb8", 0.16, 0.9), at=(0.8, 1.75, 0), parent=bedroom)
    k.drawers((0.45, 0.4, 0.58), k.wood("#d9b27c"), rows=2, at=(-0.2, 2.5, 0), parent=bedroom)
    k.table_lamp(at=(-0.2, 2.5, 0.58), parent=bedroom)
    hide(bedroom)()


def _sideboard(root):
    for x, wide in ((0.18, 0.56), (1.52, 0.68)):
        unit = k.cabinet(
            (wide, 0.5, TOP - 0.02),
            k.paint(CREAM),
            block(),
            0,
            feet=0.07,
            lining=k.paint(DEEP_SAGE),
            at=(x, -0.29, 0),
            parent=root,
        )
        k.basket(0.2, 0.24, at=(0, -0.03, 0), parent=k.part(unit, "shelf0"))
        wares.plate_stack(7, at=(-0.11, -0.08, 0), parent=k.part(unit, "shelf1"))
        k.jug(0.055, 0.19, k.copper(), at=(0.12, -0.1, 0), parent=k.part(unit, "shelf1"))
    lower = k.cabinet(
        (0.72, 0.5, 0.55),
        k.paint(CREAM),
        k.paint(CREAM),
        0,
        0,
        0.07,
        k.paint(DEEP_SAGE),
        at=(0.82, -0.29, 0),
        parent=root,
    )
    k.books(0.34, 0.28, seed=3, at=(-0.15, -0.1, 0), parent=k.part(lower, "shelf0"))
    wares.stockpot(0.11, k.ceramic(BRICK_RED), at=(0.18, -0.1, 0), parent=k.part(lower, "shelf0"))
    drawer = k.drawers(
        (0.72, 0.5, TOP - 0.57),
        k.paint(CREAM),
        block(),
        1,
        feet=0,
        fronts=sage(),
        handles=False,
        name="keyDrawer",
        at=(0.82, -0.29, 0.55),
        parent=root,
    )
    front = k.part(drawer, "drawer0")
    locks.keyhole(metal_of("key121dr"), name="drawerKeyhole", at=(0, 0.006, 0), scale=1.15, parent=front)
    for x in (-0.22, 0.22):
        k.knob(0.02, k.copper(), at=(x, 0.006, 0), parent=front)
    k.box((0.63, 0.42, 0.09), k.stripes("#e9d9b4", CREAM, 0.03), 0.015, parent=k.part(drawer, "inside0"))
    k.box((2.04, 0.57, 0.05), block(), 0.01, at=(0.89, -0.305, TOP - 0.05), parent=root)


def _bean_box(root):
    box = k.lidded_box(
        (0.44, 0.3, 0.28),
        k.wood("#6b4429"),
        k.fabric("#d9c092"),
        lid=0.2,
        name="beanBox",
        at=(0.3, -0.32, TOP),
        parent=root,
    )
    lock = k.joint(box, "lock", (0, 0, -0.012), k.part(box, "front"))
    k.extrude(k.rectangle(0.26, 0.15, corner=0.03), 0.004, k.brass(), parent=lock)
    dial = k.joint(box, "dial", (0.045, -0.004, 0), lock)
    k.extrude(k.circle(0.052), 0.001, k.fabric(locks.RECESS), bevel=0, parent=dial)
    k.torus(0.054, 0.005, k.copper(), turn=k.FACING, parent=dial)
    k.extrude(k.circle(0.04, (-0.072, 0)), 0.006, k.ceramic(CREAM), parent=lock)
    decal(symbols.svg("bird"), 0.064, (-0.072, -0.006, 0), parent=lock)
    k.box((0.04, 0.008, 0.075), k.brass(), 0.003, name="beanBox.hasp", at=(0, -0.006, 0.072), parent=lock)
    stamp = k.joint(box, "stamp", parent=k.part(box, "inside"))
    width, depth = (side * 0.00075 for side in clues.STAMP_SIZE)
    k.box((width + 0.02, depth + 0.02, 0.03), k.wood("#d9b27c"), parent=stamp)
    k.box((width, depth, 0.008), k.paint("#c9866a"), 0.002, at=(0, 0, 0.03), parent=stamp)
    decal(clues.stamp_face(), width, (0, 0, 0.038), "+z", parent=stamp)


def _balloon(cabinet):
    shelf = k.part(cabinet, "shelf0")
    card = k.box(
        (0.6, 0.004, 0.65), k.paper(clues.PAPER), 0, name="card", at=(-0.165, 0.175, 0.1), parent=shelf
    )
    hide(named("strings", decal(clues.balloon_drawing(), 0.59, (0, -0.002, 0.325), parent=card)))()
    balloon = k.group("balloon", at=(-0.17, 0, 0.04), parent=shelf)
    skin = [
        (0.018, 0),
        (0.01, 0.025),
        (0.11, 0.1),
        (0.24, 0.27),
        (0.29, 0.45),
        (0.22, 0.64),
        (0.1, 0.705),
        (0, 0.715),
    ]
    k.lathe(skin, k.paint(BALLOON_RED, 0.2), curved=True, sides=48, scale=(1, 0.58, 1), parent=balloon)
    k.tube(
        [(0, 0, 0.01), (0.02, -0.05, -0.035), (-0.1, -0.12, -0.037), (-0.2, -0.08, -0.037)],
        0.003,
        k.paper(),
        parent=balloon,
    )
    scraps = k.group("scraps", parent=shelf)
    for x, y, turn in ((-0.42, -0.1, 0), (-0.33, 0.03, 70), (0.06, -0.02, 150)):
        scrap(at=(x, y, 0.004), turn=(-82, 0, turn), parent=scraps)
    hide(scraps)()


@k.prop
def scrap(root):
    outline = [
        (-0.04, 0),
        (-0.012, 0.012),
        (-0.02, 0.04),
        (0.012, 0.022),
        (0.045, 0.03),
        (0.02, 0),
        (0.02, -0.025),
    ]
    k.extrude(k.smooth(outline, 2), 0.003, k.paint(BALLOON_RED, 0.25), bevel=0, parent=root)


def _wall_cabinet(root):
    cabinet = k.cabinet(
        (1.0, 0.4, 0.84),
        sage(),
        sage(),
        shelves=0,
        feet=0,
        lining=k.stripes("#dfe6cf", CREAM, 0.03),
        infill=k.planks("#f0e2c0", 0.07, 9),
        name="hutch",
        at=(1.2, -0.2, 1.62),
        parent=root,
    )
    k.box((1.0, 0.42, 0.2), sage(), at=(0, -0.01, -0.2), parent=cabinet)
    locks.pencil_lock(0.58, (0, -0.22, -0.1), cabinet)
    _balloon(cabinet)
    box = k.lidded_box(
        (0.28, 0.18, 0.18),
        k.paint("#3b3f7a"),
        lid=0.22,
        name="lensBox",
        at=(0.315, -0.06, 0),
        parent=k.part(cabinet, "shelf0"),
    )
    locks.magnifier_recess(name="recess", at=(0, 0, 0.004), parent=k.part(box, "front"))
    hide(k.fill((0.1, -0.9, 0.6), (0, 0.2, 0.3), watts=2.6, size=0.7, name="cabinetLight", parent=cabinet))()


def _walls(root):
    boards = k.planks("#74966f", 0.11, 9, rough=0.5)
    for left, right in ((-WIDTH / 2, DOOR_X - 0.69), (DOOR_X + 0.69, WIDTH / 2)):
        k.box((right - left, 0.04, 1.36), boards, 0, at=((left + right) / 2, 0, 0), parent=root)
        k.box((right - left, 0.08, 0.035), k.wood(OAK), at=((left + right) / 2, 0, 1.36), parent=root)
    painting = k.group("painting", at=(0.17, 0, 1.92), parent=root)
    k.extrude(k.circle(0.33), 0.015, k.paper(), parent=painting)
    k.torus(0.325, 0.028, k.wood(OAK), 64, at=(0, -0.015, 0), turn=k.FACING, parent=painting)
    decal(clues.pond_painting(), 0.64, (0, -0.015, 0), parent=painting)
    k.wall_shelf(1.5, 0.22, k.wood(OAK), at=(DOOR_X, 0, 2.52), parent=root)
    wares.standing_plates(3, 0.84, at=(DOOR_X, -0.06, 2.52), parent=root)
    for side in (-1, 1):
        k.jug(0.07, 0.22, k.copper(), at=(DOOR_X + 0.58 * side, -0.11, 2.52), parent=root)
    wares.jars(3, 0.48, 1, at=(1.02, -0.25, 2.46), parent=root)
    k.potted(k.fern, 0.09, size=0.28, at=(1.5, -0.26, 2.46), parent=root)


def build():
    root = shell("dresserSide", [(DOOR_X, 0, DOOR_WIDTH, DOOR_HEIGHT)], sunny_side=1)
    for furnish in (_door, _sideboard, _bean_box, _wall_cabinet, _walls):
        furnish(root)
    appliances.kettle_base(name="heater", at=(1.36, -0.3, TOP), parent=root)
    k.fill((1.2, -0.5, 1.4), (1.3, -0.15, TOP), watts=1.1, size=0.5, colour="#ffe0b0", parent=root)
    wares.utensil_crock(at=(0.8, -0.16, TOP), parent=root)
    k.rug((1.5, 1.5), ("#b9704f", "#e8d8b4", "#93a880"), oval=True, at=(0.1, -1.95, 0), parent=root)
    k.stool(0.42, k.paint(DEEP_SAGE), block(), at=(-0.62, -2.75, 0), parent=root)
    k.potted(k.geranium, 0.09, size=0.15, at=(-0.62, -2.75, 0.42), parent=root)
    k.basket(0.22, 0.22, at=(0.62, -2.65, 0), parent=root)
    k.bowl(0.2, 0.08, k.rattan(), "#c8402f", at=(0.62, -2.65, 0.1), parent=root)
    k.pendant(0.42, 0.2, k.copper(), at=(0, -1.8, HEIGHT), parent=root)
    for seed, (x, colour) in enumerate(((-0.2, "#9db068"), (0.35, "#8f78cf"))):
        wares.herbs(colour, seed, at=(x, -0.07, HEIGHT - 0.17), parent=root)
    return root
