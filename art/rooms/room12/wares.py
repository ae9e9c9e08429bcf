"""Things that make the kitchen lived in, and have no part in a puzzle."""

import kit as k

from .shell import BRICK_RED, CREAM, DEEP_SAGE, OAK, block

PANTRY = ("#e8c46a", "#8a4a2a", "#d9683a", "#f3ead6", "#7a8f45", "#a8323a")


@k.prop
def pan(root, radius=0.12, depth=0.06):
    """A copper pan that hangs from `at` with its bottom towards the viewer."""
    k.torus(0.014, 0.004, k.iron(), 14, at=(0, -0.02, -0.01), turn=k.FACING, parent=root)
    k.box((0.024, 0.01, 0.17), k.brass(), 0.004, at=(0, -0.02, -0.19), parent=root)
    centre = (0, -0.01, -0.18 - radius)
    k.cylinder(radius, depth, k.copper(), 0.88 * radius, 0.016, at=centre, turn=k.FACING, parent=root)
    k.torus(radius, 0.005, k.copper(), at=centre, turn=k.FACING, parent=root)


@k.prop
def pan_rail(root, radii, length):
    k.tube([(-length / 2, -0.03, 0), (length / 2, -0.03, 0)], 0.008, k.iron(), parent=root)
    for x, radius in zip(k.spread(len(radii), length), radii):
        pan(radius, at=(x, 0, 0), parent=root)


@k.prop
def stockpot(root, radius=0.13, material=None):
    material = material or k.copper()
    k.cylinder(radius, 1.1 * radius, material, bevel=0.015, parent=root)
    lid = [(1.04, 1.1), (1.04, 1.14), (0.6, 1.3), (0.1, 1.35), (0.08, 1.45), (0.18, 1.52), (0, 1.58)]
    k.lathe(lid, material, scale=radius, parent=root)
    for side in (-1, 1):
        k.handle(0.08, at=(side * radius, 0, 0.85 * radius), turn=90 * side, parent=root)


@k.prop
def herbs(root, colour, seed=0):
    """A bunch hung up to dry."""
    k.tube([(0, 0, 0), (0, 0, -0.12)], 0.003, k.paper("#c9a875"), parent=root)
    k.lavender(0.34, colour, 45, seed, at=(0, 0, -0.08), turn=(180, 0, 0), scale=(0.6, 0.6, 1), parent=root)
    k.torus(0.02, 0.008, k.paper(BRICK_RED), 12, at=(0, 0, -0.13), parent=root)


@k.prop
def jars(root, count, length, first=0):
    for index, x in enumerate(k.spread(count, length), first):
        contents = k.stone(PANTRY[index % len(PANTRY)])
        k.jar(0.06, (0.2, 0.16, 0.23)[index % 3], contents, lid=block(), at=(x, 0, 0), parent=root)


@k.prop
def plate_stack(root, count=6, radius=0.12):
    for level in range(count):
        k.plate(radius, rim=DEEP_SAGE, at=(0, 0, 0.016 * level), parent=root)


@k.prop
def standing_plates(root, count, length):
    for x in k.spread(count, length):
        k.plate(0.125, rim=DEEP_SAGE, at=(x, 0, 0.122), turn=(78, 0, 0), parent=root)


@k.prop
def utensil_crock(root):
    k.lathe(
        [(0, 0), (0.06, 0), (0.068, 0.02), (0.068, 0.16), (0.058, 0.16), (0.058, 0.03)],
        k.ceramic(CREAM),
        parent=root,
    )
    for x, y, _ in k.around(4, 0.06, 20):
        k.tube([(-x / 2, -y / 2, 0.02), (x, y, 0.28)], 0.006, block(), parent=root)
        k.sphere(0.026, block(), 12, at=(1.1 * x, 1.1 * y, 0.3), scale=(1, 0.3, 1.5), parent=root)


@k.prop
def loaf(root):
    k.box((0.36, 0.22, 0.02), k.wood(OAK), 0.008, parent=root)
    k.sphere(0.075, k.stone("#c9853f"), at=(0, 0, 0.05), scale=(1.8, 1, 0.8), parent=root)
    for x in k.spread(3, 0.17):
        k.sphere(
            0.05,
            k.paper("#f0d9a8"),
            12,
            at=(x, 0, 0.094 - abs(x) / 9),
            turn=25,
            scale=(0.2, 1, 0.34),
            parent=root,
        )


@k.prop
def range_cooker(root, width=0.66):
    enamel = k.ceramic(CREAM)
    k.box((width, 0.6, 0.08), k.iron(), at=(0, -0.3, 0), parent=root)
    k.box((width, 0.62, 0.79), enamel, 0.02, at=(0, -0.31, 0.08), parent=root)
    k.box((width, 0.64, 0.04), k.iron(), 0.012, at=(0, -0.32, 0.87), parent=root)
    for z in (0.13, 0.45):
        k.box((width - 0.12, 0.04, 0.28), enamel, 0.018, at=(0, -0.62, z), parent=root)
    k.tube([(-width / 2 + 0.03, -0.68, 0.81), (width / 2 - 0.03, -0.68, 0.81)], 0.009, k.brass(), parent=root)
    k.drape(0.22, 0.42, k.stripes(BRICK_RED, CREAM, 0.025), 2, 0.008, at=(0.12, -0.695, 0.82), parent=root)
    stockpot(0.135, at=(0.03, -0.33, 0.91), parent=root)


@k.prop
def breakfast_table(root):
    k.table((1.15, 0.85, 0.74), block(), cloth=k.gingham(BRICK_RED, CREAM), parent=root)
    k.bowl(0.12, 0.06, k.ceramic(DEEP_SAGE), "#f2c53a", at=(-0.36, 0.16, 0.748), parent=root)
    loaf(at=(-0.2, -0.14, 0.748), turn=20, scale=0.85, parent=root)
    k.chair(k.paint(DEEP_SAGE), k.fabric(CREAM), at=(0.1, -0.6, 0), turn=180, parent=root)
