"""View 120: the run of cupboards with the sink, under the nine-paned window."""

import kit as k
from items.keys import metal_of
from workshop.studio import decal, hide, named

from . import appliances, clues, locks, wares
from .shell import BRICK_RED, CREAM, DEEP_SAGE, HEIGHT, OAK, WIDTH, block, sage, shell

TOP = 0.9
SINK_X, SINK_WIDTH = 0.62, 0.7
WINDOW_X, WINDOW_SILL, WINDOW_SIDE = 1.34, 1.38, 0.84


def _base_units(root):
    wares.range_cooker(at=(-1.56, 0, 0), parent=root)
    cupboard = k.cabinet(
        (0.72, 0.58, TOP - 0.02),
        sage(),
        block(),
        doors=1,
        feet=0.07,
        lining=k.paint(CREAM),
        infill=sage(),
        name="cupboard",
        at=(-0.85, -0.3, 0),
        parent=root,
    )
    locks.picket_lock(0.54, (0, 0.008, 0.11), k.part(cupboard, "leftFace"))
    wares.plate_stack(at=(-0.19, -0.05, 0), parent=k.part(cupboard, "shelf1"))
    wares.stockpot(0.14, at=(0.1, -0.05, 0), parent=k.part(cupboard, "shelf0"))

    chest = k.group("chest", at=(-0.11, -0.3, 0), parent=root)
    k.box((0.76, 0.6, 0.07), sage(), at=(0, 0, 0), parent=chest)
    k.carcass((0.76, 0.58, 0.3), sage(), lining=k.paint(DEEP_SAGE), at=(0, 0, 0.07), parent=chest)
    for x in (-0.18, 0.18):
        k.basket(0.155, 0.19, handles=False, at=(x, -0.1, 0.09), parent=chest)
    drawer = k.drawers(
        (0.76, 0.58, TOP - 0.39),
        sage(),
        block(),
        rows=1,
        feet=0,
        handles=False,
        name="teaDrawer",
        at=(0, 0, 0.37),
        parent=chest,
    )
    locks.teacup_lock(0.38, (0, 0.002, 0), k.part(drawer, "drawer0"))
    for x in (-0.27, 0.27):
        k.knob(0.02, k.copper(), at=(x, 0.004, 0), parent=k.part(drawer, "drawer0"))
    k.box((0.67, 0.5, 0.27), k.fabric(BRICK_RED), 0.02, parent=k.part(drawer, "inside0"))

    shelves = k.cabinet(
        (0.9, 0.58, TOP - 0.02), sage(), block(), 0, feet=0.07, at=(1.43, -0.3, 0), parent=root
    )
    k.basket(0.18, 0.24, at=(-0.15, -0.08, 0), parent=k.part(shelves, "shelf0"))
    k.bowl(0.14, 0.1, k.ceramic(CREAM), at=(-0.22, -0.12, 0), parent=k.part(shelves, "shelf1"))
    k.jug(0.075, 0.22, k.ceramic(BRICK_RED), at=(0.08, -0.14, 0), parent=k.part(shelves, "shelf1"))
    for left, right in ((-1.23, SINK_X - SINK_WIDTH / 2), (SINK_X + SINK_WIDTH / 2, WIDTH / 2)):
        k.box(
            (right - left, 0.65, 0.055),
            block(),
            0.01,
            at=((left + right) / 2, -0.325, TOP - 0.055),
            parent=root,
        )


def _sink(root):
    sink = k.group("sink", at=(SINK_X, 0, 0), parent=root)
    glaze = k.ceramic("#fbf8f0")
    outer, inner = (k.rectangle(SINK_WIDTH - gap, 0.54 - gap, corner=0.045) for gap in (0, 0.09))
    k.extrude(
        outer, 0.2, glaze, [inner], 0.014, name="basin", at=(0, -0.41, TOP - 0.21), turn=k.FLAT, parent=sink
    )
    k.box((SINK_WIDTH - 0.04, 0.5, 0.07), glaze, at=(0, -0.41, TOP - 0.205), parent=sink)
    k.cylinder(0.035, 0.004, k.brass(), at=(0, -0.33, TOP - 0.135), parent=sink)
    k.box((SINK_WIDTH, 0.145, 0.055), block(), at=(0, -0.07, TOP - 0.055), parent=sink)
    appliances.tap(name="tap", at=(0, -0.08, TOP), parent=sink)
    k.box((0.09, 0.055, 0.03), k.paint("#f0d27a"), 0.012, at=(-0.22, -0.075, TOP), turn=8, parent=sink)

    k.box((SINK_WIDTH, 0.3, 0.69), k.brick("#e9dcc2", "#d2c3a6"), 0, at=(0, -0.15, 0), parent=sink)
    appliances.stopcock(name="stopcock", at=(0.04, -0.35, 0.36), scale=1.15, parent=sink)
    k.tube([(-0.35, -0.6, 0.66), (0.35, -0.6, 0.66)], 0.006, k.brass(), parent=sink)
    k.drape(0.19, 0.62, k.gingham(BRICK_RED, CREAM, 0.025), 4, 0.02, at=(-0.255, -0.6, 0.67), parent=sink)
    k.fill((0.1, -0.75, 0.45), (0.04, -0.3, 0.36), watts=1.3, size=0.4, parent=sink)


def _window(root):
    at = (WINDOW_X, 0, WINDOW_SILL)
    window = k.window(WINDOW_SIDE, WINDOW_SIDE, k.paint("#5f8468"), (3, 3), at=at, parent=root)
    mist = decal(clues.misted_window(), WINDOW_SIDE, (0, 0.092, WINDOW_SIDE / 2), parent=window, glow=0.4)
    hide(named("mist", mist))()
    k.drape(
        1.04,
        0.16,
        k.gingham(BRICK_RED, CREAM, 0.025),
        11,
        0.015,
        at=(0, -0.06, WINDOW_SIDE + 0.2),
        parent=window,
    )
    k.box((30, 20, 0.1), k.grass(), 0, at=(0, 10.3, -0.1), parent=root)
    k.bush((7, 1.2, 2.0), "#5c9a42", "#f28fa8", 0.13, at=(2, 4.5, 0), parent=root)
    k.tree(4.2, 1.3, "#6aa545", leaf_size=0.2, at=(5.3, 8, 0), parent=root)


def _wall(root):
    tiles = k.tiles("#f8efd9", (0.15, 0.075), "#efe0bf", "#cdbd9c", rough=0.2, offset=0.5)
    k.box((WIDTH, 0.02, 0.44), tiles, 0, at=(0, 0, TOP), parent=root)
    k.box((WIDTH - 1.1, 0.03, 0.03), k.ceramic(DEEP_SAGE), 0.008, at=(-0.55, 0, TOP + 0.44), parent=root)
    cabinet = k.cabinet(
        (0.7, 0.3, 0.72),
        sage(),
        sage(),
        doors=1,
        feet=0,
        lining=k.paint(CREAM),
        infill=k.planks(DEEP_SAGE, 0.075, 9),
        knobs=False,
        name="wallCupboard",
        at=(-0.62, -0.15, 1.56),
        parent=root,
    )
    locks.keyhole(
        metal_of("key120sh"),
        name="wallKeyhole",
        at=(0.23, 0.004, -0.04),
        scale=1.2,
        parent=k.part(cabinet, "leftFace"),
    )
    wares.jars(4, 0.6, 2, parent=k.part(cabinet, "shelf1"))
    k.jug(0.06, 0.19, k.ceramic(DEEP_SAGE), at=(-0.22, 0.02, 0), parent=k.part(cabinet, "shelf0"))
    frame = k.picture_frame(
        0.62, 0.62, k.wood(OAK), clues.PAPER, name="recipe", at=(0.29, 0, 1.9), parent=root
    )
    decal(clues.recipe(), 0.53, (0, 0, 0), parent=k.part(frame, "canvas"))
    wares.pan_rail((0.1, 0.135, 0.085), 0.78, at=(-1.46, 0, 2.1), parent=root)
    k.wall_shelf(2.6, 0.22, k.wood(OAK), at=(-0.55, 0, 2.54), parent=root)
    wares.jars(4, 0.66, at=(-1.35, -0.11, 2.54), parent=root)
    wares.standing_plates(3, 0.84, at=(-0.45, -0.06, 2.54), parent=root)
    k.jug(0.075, 0.24, k.copper(), at=(0.17, -0.11, 2.54), parent=root)
    k.potted(k.trailing, 0.085, size=0.3, at=(0.6, -0.12, 2.54), parent=root)


def _worktop(root):
    box = k.lidded_box(
        (0.44, 0.24, 0.32),
        k.paint("#2f6f78"),
        lining=k.fabric(CREAM),
        lid=0.2,
        name="lilyBox",
        at=(-0.97, -0.32, TOP),
        parent=root,
    )
    locks.lily_lock(0.39, (0, 0, 0.006), k.part(box, "front"))
    appliances.mill(name="mill", at=(-0.5, -0.33, TOP), turn=-8, scale=1.1, parent=root)
    appliances.coffee_maker(name="maker", at=(0.0, -0.33, TOP), scale=1.1, parent=root)
    appliances.humidifier(name="humidifier", at=(1.45, -0.3, TOP), parent=root)
    k.potted(k.fern, 0.055, size=0.16, at=(1.08, -0.14, TOP), parent=root)


def build():
    root = shell("counterSide", [(WINDOW_X, WINDOW_SILL, WINDOW_SIDE, WINDOW_SIDE)], sunny_side=-1)
    for furnish in (_base_units, _sink, _window, _wall, _worktop):
        furnish(root)
    k.rug((2.1, 0.85), (DEEP_SAGE, CREAM, BRICK_RED), at=(-0.15, -1.45, 0), parent=root)
    wares.breakfast_table(at=(0.62, -3.6, 0), turn=-12, parent=root)
    k.pendant(0.42, 0.2, k.copper(), at=(0, -1.8, HEIGHT), parent=root)
    for seed, (x, colour) in enumerate(((0.95, "#9db068"), (1.3, "#8f78cf"), (1.62, "#d9b04a"))):
        wares.herbs(colour, seed, at=(x, -0.16, HEIGHT - 0.17), parent=root)
    return root
