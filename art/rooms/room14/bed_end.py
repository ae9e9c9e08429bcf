"""The end of the bedroom with the bed."""

import kit as k
from cottage import framed, printed_throw, sconce
from workshop.studio import frame, hide, main_camera, show

from . import cushion, left_table, painting, right_table, shell
from .shell import pine
from .textiles import BLUE, CREAM, DEEP_BLUE, PATCHES, ROSE, patchwork

WIDTH, LENGTH, MATTRESS = 1.3, 1.9, 0.54
TABLE_X = 1.06


def _bedstead_end(parent, y, height, rise):
    """Turned posts and spindles under an arched rail."""
    half = WIDTH / 2 + 0.03
    post = [(0.03, 0), (0.036, 0.3), (0.036, height - 0.1), (0.024, height - 0.05), (0.038, height), (0.018, height + 0.03)]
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
    k.box((WIDTH, LENGTH, 0.27), linen, 0.07, at=(0, middle, MATTRESS - 0.29), parent=parent)
    printed_throw((WIDTH - 0.06, 1.36), (0.36, 0), patchwork(11, 8), corner=0.07, at=(0, -1.31, MATTRESS), parent=parent)
    k.throw((WIDTH - 0.03, 0.17), (0.34, 0), linen, 0.07, at=(0, -0.64, MATTRESS + 0.014), parent=parent)
    for side in (-1, 1):
        k.cushion((0.64, 0.46, 0.18), linen, at=(side * 0.32, -0.17, 0.7), turn=(62, 0, 0), parent=parent)
        cover = k.stripes(BLUE, CREAM, 0.018)
        k.cushion((0.52, 0.36, 0.15), cover, at=(side * 0.35, -0.34, 0.64), turn=(54, 0, -5 * side), parent=parent)


def _foreground(parent):
    k.rug((2.5, 1.9), (ROSE, CREAM, DEEP_BLUE), at=(0, -1.85, 0), parent=parent)
    bench = k.group("bench", (0, -2.3, 0), parent=parent)
    k.legs((0.9, 0.24, 0.26), pine(), parent=bench)
    k.box((1.04, 0.36, 0.11), k.fabric(DEEP_BLUE), 0.045, at=(0, 0, 0.25), parent=bench)
    for level, cloth in enumerate((k.gingham(ROSE, CREAM), k.fabric(CREAM))):
        k.box((0.34, 0.26, 0.045), cloth, 0.02, at=(-0.22, 0, 0.36 + 0.043 * level), turn=6 * level, parent=bench)
    k.book_pile(2, PATCHES, 6, at=(0.22, 0.02, 0.36), turn=-14, parent=bench)


def _wall_things(parent):
    for side in (-1, 1):
        sconce(3.2, at=(side * TABLE_X, 0, 1.42), parent=parent)
    for x, plant in ((-1.2, 3), (1.25, 7)):
        pot = k.group("hangingPot", (x, -0.2, 1.95), parent=parent)
        k.potted(k.trailing, 0.075, k.ceramic(CREAM), True, size=0.32, seed=plant, parent=pot)
        for across, along, _ in k.around(3, 0.075):
            k.tube([(across, along, 0.1), (0, 0.1, 0.56)], 0.003, k.fabric("#c9b48e"), parent=pot)


def build(room, parent):
    shell.build(parent, [], "left", 0.75)
    k.place(k.sun(-56, 17, 3.4, "#ffc684"), turn=(73, 0, -56), parent=parent)
    k.fill((-0.9, -3.0, 2.3), (0.2, 0, 0.8), 22, 1.8, "#ffdcb0", parent=parent)
    _bed(parent)
    _foreground(parent)
    _wall_things(parent)

    picture = framed(painting.animals(), 0.84, 0.63, pine(), 0.055, name="animals", at=(0, 0, 1.83), parent=parent)
    room.shot("141pic", frame(picture, pitch=0, fill=0.96))
    pillow = cushion.build(room, parent, MATTRESS)
    left = left_table.build(room, parent, (-TABLE_X, -0.26, 0))
    right, mug, handle = right_table.build(room, parent, (TABLE_X, -0.26, 0))

    spots = {"141pic": picture, "141drL": left, "141drR": [right, mug], "141pillow": pillow}
    view = room.main("141", main_camera((0, -3.9, 1.7), (0, 0, 1.2), 44), spots=spots)
    view.overlay("141_mug", show(mug))
    view.overlay("141_noHand", hide(handle))
