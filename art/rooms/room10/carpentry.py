"""Boarded woodwork and the ironmongery on it."""

import kit as k

from . import masonry, palette

DOOR_WIDTH, DOOR_HEIGHT, STEP = 0.8, 2.0, 0.12
LOCK_HEIGHT = 0.98


@k.prop
def boards(root, width, height, material, count, thickness=0.025):
    """Upright boards that stand on `at` with their faces at y = 0."""
    for x in k.spread(count, width):
        k.box((width / count, thickness, height), material, 0.005, at=(x, thickness / 2, 0), parent=root)


@k.prop
def strap(root, length, width=0.045):
    """A spear-ended hinge that reaches along +x from its pin."""
    edge = [(0, 0.5), (0.8, 0.25), (0.86, 0.6), (1, 0)]
    edge = [(x * length, z * width) for x, z in edge]
    k.extrude(edge + [(x, -z) for x, z in edge[-2::-1]], 0.006, k.iron(), parent=root)
    k.cylinder(0.22 * width, 1.6 * width, k.iron(), sides=10, at=(0, -0.006, -0.8 * width), parent=root)
    for share in (0.15, 0.5, 0.87):
        k.sphere(0.15 * width, k.iron(), sides=8, at=(share * length, -0.005, 0), parent=root)


@k.prop
def screw(root, radius=0.005):
    k.sphere(radius, k.brass(), sides=12, scale=(1, 0.5, 1), parent=root)
    k.box(
        (2 * radius, radius, 0.3 * radius),
        k.paper(palette.INK),
        0,
        at=(0, -0.05 * radius, -0.15 * radius),
        turn=(0, 35, 0),
        parent=root,
    )


def doorway(x):
    """The opening that a wall leaves for a door at `x`."""
    half = DOOR_WIDTH / 2 + 0.05
    return (x - half, 0, x + half, STEP + DOOR_HEIGHT + 0.05)


def _hood(root):
    oak, top = k.wood(palette.OAK), STEP + DOOR_HEIGHT + 0.05
    k.box((DOOR_WIDTH + 0.34, 0.1, 0.12), oak, 0.012, at=(0, 0.005, top), parent=root)
    masonry.roof_slope(DOOR_WIDTH + 0.42, 0.5, at=(0, -0.35, top + 0.07), turn=(42, 0, 0), parent=root)
    bracket = [(0, 0), (0.3, 0), (0.3, -0.04), *k.arc(0.24, 90, 180, (0.29, -0.3), 8), (0, -0.3)]
    for side in (-1, 1):
        k.extrude(
            bracket,
            0.05,
            oak,
            at=(side * (DOOR_WIDTH / 2 + 0.11) + 0.025, 0, top + 0.05),
            turn=-90,
            parent=root,
        )


@k.prop
def cottage_door(root, colour):
    """A boarded door under a tiled hood. "leaf" swings in about its left edge; "lock" is on its face."""
    paint, trim = palette.painted_boards(colour), palette.painted_boards(palette.CREAM)
    k.box((DOOR_WIDTH + 0.24, 0.5, STEP), k.stone("#cdbb9b"), 0.018, at=(0, -0.02, 0), parent=root)
    for side in (-1, 1):
        k.box((0.055, 0.24, DOOR_HEIGHT), trim, at=(side * (DOOR_WIDTH / 2 + 0.026), 0.11, STEP), parent=root)
    k.box((DOOR_WIDTH + 0.108, 0.24, 0.055), trim, at=(0, 0.11, STEP + DOOR_HEIGHT), parent=root)
    _hood(root)
    leaf = k.joint(root, "leaf", (-DOOR_WIDTH / 2, 0.04, STEP))
    middle = DOOR_WIDTH / 2
    boards(DOOR_WIDTH - 0.008, DOOR_HEIGHT - 0.012, paint, 5, 0.04, at=(middle, 0, 0.008), parent=leaf)
    k.box((DOOR_WIDTH - 0.01, 0.03, 0.12), paint, 0.012, at=(middle, -0.005, 0.008), parent=leaf)
    for z in (0.34, 1.72):
        strap(0.52, 0.055, at=(0.008, 0, z), parent=leaf)
    pane = k.group(at=(middle, 0, 1.42), turn=(0, 45, 0), parent=leaf)
    k.surround(0.22, 0.22, trim, 0.025, parent=pane)
    k.extrude(k.rectangle(0.19, 0.19), 0.006, palette.lamplit("#e9a93f", 0.25), parent=pane)
    for size in ((0.18, 0.008), (0.008, 0.18)):
        k.extrude(k.rectangle(*size), 0.011, k.iron(), parent=pane)
    k.joint(root, "lock", (DOOR_WIDTH - 0.1, 0, LOCK_HEIGHT), leaf)


@k.prop
def lock_plate(root, metal):
    """A long plate with pointed ends."""
    side = k.smooth([(0, 0.13), (0.022, 0.105), (0.047, 0.085), (0.05, 0.04), (0.05, 0)], 4)
    half = side + [(x, -z) for x, z in side[-2::-1]]
    k.extrude(half + [(-x, z) for x, z in half[-2:0:-1]], 0.007, metal, bevel=0.003, parent=root)
    for z in (-0.098, 0.098):
        screw(0.007, at=(0, -0.007, z), parent=root)
