"""The end of the bedroom with the bed."""

import kit as k
from cottage import framed, printed_throw, sconce
from workshop.studio import frame, hide, main_camera, show

from . import cushion, left_table, painting, right_table, shell
from .shell import pine
from .textiles import BLUE, CREAM, DEEP_BLUE, ROSE, patchwork

WIDTH, LENGTH, MATTRESS = 1.3, 1.9, 0.54
TABLE_X = 1.06


def _bedstead_end(parent, y, height, rise):
    """Turned posts and spindles under an arched rail."""
    half = WIDTH / 2 + 0.03
    post = [
        (0.03, 0),
        (0.036, 0.3),
        (0.036, height - 0.1),
        (0.024, height - 0.05),
        (0.038, height),
        (0.018, height + 0.03),
    ]
    for x in (-half, half):
        k.lathe(post, pine(), sides=20, at=(x, y, 0), parent=parent)
        k.sphere(0.045, pine(), at=(x, y, height + 0.065), parent=parent)

    def rail(x):
        return height - 0.12 + rise * (1 - (x / half) ** 2)

    k.tube([(x, y, rail(x)) for x in (-half, *k.spread(7, 2 * half), half)], 0.028, pine(), parent=parent)
    k.box((2 * half, 0.04, 0.14), pine(), at=(0, y, 0.25), parent=parent)
    spindle = [(0.011, 0), (0.018, 0.3), (0.01, 0.55), (0.02, 0.66), (0.01, 0.76), (0.012, 1)]
    for x in k.spread(11, WIDTH):
        profile = [(radius, share * (rail(x) - 0.38)) for radius, share in spindle]
        k.lathe(profile, pine(), curved=True, sides=12, at=(x, y, 0.38), parent=parent)


def _bed(parent):
    linen, middle = k.fabric("#fbf6ec"), -0.1 - LENGTH / 2
    _bedstead_end(parent, -0.09, 1.12, 0.2)
    _bedstead_end(parent, -0.14 - LENGTH, 0.62, 0.08)
    k.box(
        (WIDTH, LENGTH, 0.27),
        k.stripes(BLUE, CREAM, 0.012),
        0.07,
        at=(0, middle, MATTRESS - 0.29),
        parent=parent,
    )
    printed_throw(
        (WIDTH - 0.06, 1.42), (0.36, 0), patchwork(11, 8), corner=0.07, at=(0, -1.36, MATTRESS), parent=parent
    )
    k.throw((WIDTH - 0.03, 0.17), (0.34, 0), linen, 0.07, at=(0, -0.64, MATTRESS + 0.014), parent=parent)
    for side in (-1, 1):
        k.cushion((0.64, 0.46, 0.18), linen, at=(side * 0.32, -0.17, 0.7), turn=(62, 0, 0), parent=parent)
        cover = k.stripes(BLUE, CREAM, 0.018)
        k.cushion(
            (0.52, 0.36, 0.15), cover, at=(side * 0.35, -0.34, 0.64), turn=(54, 0, -5 * side), parent=parent
        )


def _foreground(parent):
    k.rug((2.5, 1.9), (ROSE, CREAM, DEEP_BLUE), at=(0, -1.85, 0), parent=parent)
    bench = k.group("bench", (0, -2.3, 0), parent=parent)
    k.legs((0.9, 0.24, 0.26), pine(), parent=bench)
    for x in k.spread(9, 1.04):
        k.box((0.125, 0.36, 0.11), k.fabric("#6689ad"), 0.04, at=(x, 0, 0.25), parent=bench)
    k.throw(
        (0.36, 0.32), (0, 0.2), k.gingham(ROSE, CREAM, 0.022), 0.04, 0.006, at=(-0.25, 0, 0.365), parent=bench
    )
    hat = k.group("strawHat", (0.18, 0, 0.365), scale=0.85, parent=bench)
    straw = [(0.19, 0), (0.14, 0.012), (0.092, 0.016), (0.082, 0.07), (0.055, 0.098), (0, 0.104)]
    k.lathe(straw, k.rattan("#e2c288", 0.006), curved=True, parent=hat)
    k.lathe([(0.097, 0.016), (0.088, 0.048)], k.fabric(DEEP_BLUE), parent=hat)


def _wall_things(parent):
    for side in (-1, 1):
        sconce(4, at=(side * TABLE_X, 0, 1.42), parent=parent)
    for x, plant in ((-1.2, 3), (1.25, 7)):
        pot = k.group("hangingPot", (x, -0.2, 1.95), parent=parent)
        k.potted(k.trailing, 0.075, k.ceramic(CREAM), True, size=0.32, seed=plant, parent=pot)
        for across, along, _ in k.around(3, 0.075):
            k.tube([(across, along, 0.1), (0, 0.1, 0.56)], 0.003, k.fabric("#c9b48e"), parent=pot)


def build(room, parent):
    shell.build(parent, [], "left", 0.75)
    k.sun(-56, 15, 3.8, "#ffc078", 0.8).parent = parent
    k.fill((-0.9, -3.0, 2.3), (0.2, 0, 0.8), 22, 1.8, "#ffe6c6", parent=parent)
    _bed(parent)
    _foreground(parent)
    _wall_things(parent)

    picture = framed(
        painting.animals(), 0.84, 0.63, pine(), 0.055, name="animals", at=(0, 0, 1.83), parent=parent
    )
    room.shot("141pic", frame(picture, pitch=0, fill=0.96))
    pillow = cushion.build(room, parent, MATTRESS)
    left, left_opened = left_table.build(room, parent, (-TABLE_X, -0.26, 0))
    right, mug, handle = right_table.build(room, parent, (TABLE_X, -0.26, 0))

    spots = {"141pic": picture, "141drL": left, "141drR": [right, "rightTable.fern"], "141pillow": pillow}
    view = room.main("141", main_camera((0, -3.9, 1.7), (0, 0, 1.2), 44), spots=spots)
    view.overlay("141_mug", show(mug))
    view.overlay("141_noHand", hide(handle))
    view.overlay("141_drLOpen", left_opened)
