"""Pieces of the villa and its garden that appear on more than one side."""

import math

import kit as k

from .palette import BLUE, CORAL, CREAM, LEMON, blue_paint, limestone, teak, whitewash


@k.prop
def eaves(root, width, depth=1.6):
    """The edge of a roof of barrel tiles, over a wall whose top is `at`."""
    k.box((width, 0.3, 0.22), whitewash(), 0.02, at=(0, -0.02, -0.1), parent=root)
    slope = k.group(at=(0, -0.36, 0), turn=(28, 0, 0), parent=root)
    k.box((width + 0.3, depth, 0.04), k.terracotta(), at=(0, depth / 2, 0), parent=slope)
    clays = [k.stone(colour, 0.8) for colour in ("#d0744a", "#de8f5e", "#c2623e")]
    barrels = [
        k.cylinder(0.085, 0.44, clay, top=0.065, sides=12, at=(0, 0.1, 0), turn=(-90, 0, 0), parent=slope)
        for clay in clays
    ]
    dice = k.Dice(1)
    for x in k.spread(round(width / 0.19), width + 0.3):
        for row in range(round(depth / 0.4)):
            k.instance(
                dice.choice(barrels).data, at=(x, 0.4 * row - 0.04, 0.05), turn=(-90, 0, 0), parent=slope
            )


@k.prop
def shuttered_window(root, width=0.8, height=1.15, blossom="#e8383a"):
    """Blue shutters and a window box, for an opening of that size."""
    k.window(width, height, shutters=blue_paint(), glazing=k.ceramic("#4f86a8"), parent=root)
    k.box((width + 0.1, 0.2, 0.17), k.terracotta(), 0.015, at=(0, -0.18, -0.2), parent=root)
    for seed, x in enumerate(k.spread(3, width + 0.1)):
        k.geranium(0.2, blossom, seed=seed, at=(x, -0.2, -0.05), parent=root)


@k.prop
def wall_lantern(root):
    k.tube([(0, 0, 0.2), (0, -0.07, 0.4), (0, -0.17, 0.42), (0, -0.2, 0.33)], 0.009, k.iron(), parent=root)
    k.box((0.06, 0.02, 0.2), k.iron(), at=(0, 0, 0.1), parent=root)
    k.lantern(0.33, at=(0, -0.2, 0), parent=root)


@k.prop
def parapet(root, width, height=0.9):
    """A low whitewashed wall with a stone coping."""
    k.box((width, 0.26, height), whitewash(), 0.015, parent=root)
    k.box((width + 0.04, 0.34, 0.06), limestone(), 0.015, at=(0, 0, height), parent=root)


@k.prop
def balustrade(root, width):
    for z, thick in ((0, 0.12), (0.84, 0.09)):
        k.box((width, 0.26, thick), limestone(), 0.02, at=(0, 0, z), parent=root)
    profile = [(0.07, 0), (0.045, 0.07), (0.085, 0.22), (0.04, 0.5), (0.04, 0.62), (0.07, 0.73)]
    first, *rest = k.spread(round(width / 0.25), width)
    baluster = k.lathe(profile, whitewash(), curved=True, sides=16, at=(first, 0, 0.12), parent=root)
    for x in rest:
        k.instance(baluster.data, at=(x, 0, 0.12), parent=root)


@k.prop
def parasol(root, radius=1.25, height=2.6, colour=CORAL):
    k.cylinder(0.2, 0.07, limestone(), bevel=0.02, parent=root)
    k.cylinder(0.02, height + 0.08, teak(), parent=root)
    k.sphere(0.04, teak(), at=(0, 0, height + 0.1), parent=root)
    gores, drop = 16, 0.36 * radius
    half = math.tan(math.pi / gores)
    for gore in range(gores):
        across = [step / 3 - 1 for step in range(7)]
        rows = [
            [(u * half * r * radius, -r * radius, height - drop * r**1.5) for u in across]
            for r in (0.01, 0.25, 0.5, 0.75, 1)
        ]
        rows.append(
            [
                (u * half * radius, -radius - 0.01, height - drop - 0.07 - 0.07 * math.sqrt(1 - u * u))
                for u in across
            ]
        )
        k.sheet(rows, k.fabric(colour if gore % 2 else CREAM, 0.35), turn=360 * gore / gores, parent=root)


@k.prop
def lounger(root, colour=LEMON):
    """A sunbed with its head at +y."""
    cover = k.stripes(colour, CREAM, 0.075)
    k.legs((0.56, 1.6, 0.22), teak(), 0.03, turned=False, parent=root)
    k.box((0.68, 1.9, 0.05), teak(), 0.012, at=(0, 0, 0.2), parent=root)
    k.box((0.6, 1.24, 0.08), cover, 0.035, at=(0, -0.31, 0.25), parent=root)
    back = k.group(at=(0, 0.3, 0.25), turn=(32, 0, 0), parent=root)
    k.box((0.64, 0.7, 0.025), teak(), at=(0, 0.35, -0.025), parent=back)
    k.box((0.6, 0.7, 0.08), cover, 0.035, at=(0, 0.36, 0), parent=back)
    k.cushion((0.42, 0.26, 0.1), k.fabric(CREAM), at=(0, 0.53, 0.07), parent=back)


@k.prop
def straw_hat(root):
    profile = [(0.2, 0), (0.15, 0.014), (0.09, 0.02), (0.082, 0.07), (0.06, 0.1), (0, 0.105)]
    k.lathe(profile, k.rattan("#ecd09a", 0.005), curved=True, parent=root)
    k.cylinder(0.089, 0.028, k.fabric(BLUE), at=(0, 0, 0.022), parent=root)


@k.prop
def yacht(root):
    """Far out at sea."""
    sail = k.glow("#ffffff", 0.95)
    k.extrude([(-2.4, 0.6), (-1.8, 0), (1.7, 0), (2.7, 0.7)], 1, sail, parent=root)
    k.extrude([(-2, 0.9), (0.1, 0.9), (0.1, 6.5)], 0.05, sail, parent=root)
    k.extrude([(0.35, 0.9), (2.5, 0.9), (0.35, 5.6)], 0.05, k.glow("#ffe9d2", 0.9), parent=root)


@k.prop
def festoon(root, start, end, sag=0.35, count=12, colours=()):
    """A string of bulbs between two points, or of pennants if it has `colours`."""
    shares = [step / count for step in range(count + 1)]
    points = [[a + (b - a) * share for a, b in zip(start, end)] for share in shares]
    for point, share in zip(points, shares):
        point[2] -= 4 * sag * share * (1 - share)
    k.tube(points, 0.004, k.paint("#5a4a3c"), sides=5, parent=root)
    for index, (x, y, z) in enumerate(points[1:-1]):
        if colours:
            cloth = k.fabric(colours[index % len(colours)], 0.2)
            tilt = -math.degrees(
                math.atan2(points[index + 2][2] - points[index][2], points[index + 2][0] - points[index][0])
            )
            k.extrude(
                [(-0.1, 0), (0, -0.25), (0.1, 0)],
                0.002,
                cloth,
                bevel=0,
                at=(x, y, z),
                turn=(9 * (index % 3) - 9, tilt, 0),
                parent=root,
            )
        else:
            k.cylinder(0.012, 0.035, k.iron(), sides=8, at=(x, y, z - 0.035), parent=root)
            k.sphere(0.028, k.glow("#ffe9b8", 1.3), sides=12, at=(x, y, z - 0.058), parent=root)
    k.cast_no_shadow(root)


@k.prop
def glimpse(root, wall, floor, picture=True):
    """As much of a room as its open door shows. `at` is the threshold."""
    k.carcass((3, 3, 2.7), k.plaster(wall), at=(0, 1.7, -0.014), parent=root)
    k.box((2.9, 3.1, 0.01), floor, 0, at=(0, 1.6, 0), parent=root)
    if picture:
        k.picture_frame(0.7, 0.5, ground="#9fcfdc", at=(0.1, 3.18, 1.55), parent=root)
    k.fill((0, 1.2, 2.5), (0, 2, 0), 45, 1.2, parent=root)
