"""The potting bench, whose three pots of tulips are counted for the painted box."""

import kit as k
from mathutils import Vector
from workshop.studio import answer

from . import carpentry, palette
from .drawings import TULIP_COLOURS

WIDTH, DEPTH, HEIGHT = 0.92, 0.38, 0.68
POT_RADIUS, POT_HEIGHT = 0.095, 0.16

# Where the heads stand (across, up) for each count, so that none hides another.
_HEADS = {
    1: [(0, 0.33)],
    2: [(-0.045, 0.35), (0.05, 0.29)],
    3: [(-0.07, 0.27), (0, 0.37), (0.07, 0.29)],
    4: [(-0.085, 0.25), (-0.042, 0.375), (0.03, 0.27), (0.075, 0.36)],
    5: [(-0.09, 0.25), (-0.052, 0.375), (0, 0.255), (0.045, 0.385), (0.09, 0.265)],
}


@k.prop
def _tulip_head(root, colour):
    rib = [
        (0.003, 0, 0.5),
        (0.021, 0.008, 1),
        (0.028, 0.028, 1.15),
        (0.026, 0.052, 0.9),
        (0.022, 0.068, 0.5),
        (0.02, 0.078, 0.03),
    ]
    for petal in range(6):
        inner = petal % 2
        rows = [
            [k.heading(60 * petal + 45 * side * spread, 0) * radius * (1 - 0.12 * inner - 0.08 * side * side) + k.UP * z
             for side in (-1, -0.5, 0, 0.5, 1)]
            for radius, z, spread in k.smooth(rib, 3)
        ]  # fmt: skip
        k.sheet(rows, k.paint(k.darker(colour, 0.12 * inner), 0.45), parent=root)


@k.prop
def tulips(root, count, colour):
    k.pot(POT_RADIUS, POT_HEIGHT, parent=root)
    leaves = k.Foliage(k.leaf("#5c9c52"))
    for index, (x, z) in enumerate(_HEADS[count]):
        foot, head = Vector((0.35 * x, 0, 0.13)), Vector((x, 0.25 * (z - 0.33), 0.13 + z))
        k.tube(
            [foot, foot.lerp(head, 0.55) - Vector((0.12 * x, 0, 0)), head],
            0.004,
            k.paint("#6ba552"),
            parent=root,
        )
        _tulip_head(colour, at=head, turn=(0, 110 * x, 0), parent=root)
        for bearing in (137 * index + 10, 137 * index + 185):
            leaves.blade(foot, k.heading(bearing, 74), 0.21, 0.042, k.SWORD, 0.7, fold=0.6)
    leaves.grow(root)


@k.prop
def watering_can(root):
    zinc = k.metal("#aeb8ba", 0.45)
    k.cylinder(0.085, 0.2, zinc, top=0.075, parent=root)
    for z in (0.01, 0.07, 0.195):
        k.torus(0.085 - 0.05 * z, 0.004, zinc, at=(0, 0, z), parent=root)
    k.tube([(0.07, 0, 0.04), (0.2, 0, 0.2)], [0.016, 0.009], zinc, parent=root)
    k.cylinder(0.009, 0.035, k.brass(), top=0.028, at=(0.195, 0, 0.194), turn=(0, 42, 0), parent=root)
    k.tube([(0.04, 0, 0.2), (-0.02, 0, 0.27), (-0.13, 0, 0.2), (-0.08, 0, 0.05)], 0.007, zinc, parent=root)


@k.prop
def spare_pots(root, count, radius=0.07):
    """Empty pots, stacked upside down."""
    profile = [(1, 0), (1, 0.35), (0.92, 0.36), (0.68, 1.6), (0, 1.6)]
    for index in range(count):
        k.lathe(
            profile,
            k.terracotta(),
            at=(0, 0, 0.42 * radius * index),
            turn=(2 * index, 0, 0),
            scale=radius,
            parent=root,
        )


@k.prop
def potting_bench(root):
    """Its part "tulips" holds the three pots."""
    timber, dark = k.wood(palette.WEATHERED, 0.7), palette.painted_boards("#27443f")
    for x in k.spread(2, 2 * WIDTH - 0.16):
        for y in k.spread(2, 2 * DEPTH - 0.12):
            k.box((0.05, 0.05, HEIGHT - 0.03), timber, at=(x, y, 0), parent=root)
    for y in k.spread(3, DEPTH):
        for z, length in ((HEIGHT - 0.03, WIDTH), (0.16, WIDTH - 0.04)):
            k.box((length, DEPTH / 3 - 0.006, 0.03), timber, at=(0, y, z), parent=root)
    k.box((WIDTH - 0.06, 0.02, 0.07), timber, at=(0, 0.03 - DEPTH / 2, HEIGHT - 0.1), parent=root)
    carpentry.boards(WIDTH, 0.74, dark, 7, at=(0, DEPTH / 2 - 0.02, HEIGHT), parent=root)
    k.box((WIDTH + 0.05, 0.09, 0.03), timber, at=(0, DEPTH / 2 - 0.03, HEIGHT + 0.74), parent=root)
    pots = k.joint(root, "tulips", (0, -0.02, HEIGHT))
    for x, count, colour in zip(k.spread(3, 0.87), answer("d101b"), TULIP_COLOURS):
        tulips(int(count), colour, at=(x, 0, 0), parent=pots)
    watering_can(at=(-0.22, -0.02, 0.19), turn=-12, parent=root)
    spare_pots(3, at=(0.28, -0.03, 0.19), parent=root)
    spare_pots(1, 0.055, at=(0.12, -0.08, 0.19), parent=root)
