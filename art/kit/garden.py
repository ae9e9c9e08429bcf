"""Shrubs, climbers, trees and the distant view. Each grows from `at`."""

import math

from mathutils import Vector, noise

from .foliage import UP, Dice, Foliage, arching, heading
from .materials import leaf, paint, paper, stone
from .placing import cast_no_shadow, prop
from .shading import blend, darker
from .shading import material as shader
from .shapes import box, instance, lathe, sheet, sphere, tube


def _clumps(root, places, colour, leaf_size, dice, blossom=None, slender=0.55, core=0.62):
    """A ball of leaves at each (centre, radius). All share one mesh, so a tree costs little."""
    typical = sum(radius for _, radius in places) / len(places)
    size = leaf_size / typical
    leaves = Foliage(leaf(colour, blend(colour, "#c4dc62", 0.4)))
    leaves.cloud(dice, (0, 0, 0), (1, 1, 1), min(1500, int(11 / (slender * size * size))), size, slender)
    meshes = [leaves.data()]
    if blossom:
        blooms = Foliage(leaf(blossom))
        for bunch in [dice.direction(-0.5) for _ in range(min(40, int(1.3 / size**2) + 3))]:
            for _ in range(5):
                blooms.rosette(
                    bunch * 1.08 + dice.direction() * 0.7 * size,
                    bunch + dice.direction() * 0.6,
                    0.48 * size,
                    outline=(0.2, 1, 0.6),
                )
        meshes.append(blooms.data())
    for centre, radius in places:
        turn = dice.uniform(0, 360)
        for data in meshes:
            instance(data, name="foliage", at=centre, turn=turn, scale=radius, parent=root)
        if core:
            # A dark heart stops rays early and keeps the sky from showing through.
            sphere(core * radius, paper(darker(colour, 0.4)), sides=10, at=centre, parent=root)


@prop
def bush(root, size=(1.0, 0.8, 0.8), colour="#3f7f35", blossom=None, leaf_size=0.07, seed=0):
    """A shrub of `size` (width, depth, height), in flower if `blossom` gives a colour. A long one is a hedge."""
    dice, radius = Dice(seed), 0.36 * min(size)
    room = Vector(size) / 2 - Vector((radius,) * 3) * 0.9
    count = min(60, int(0.3 * size[0] * size[1] * size[2] / radius**3) + 3)
    places = [
        (dice.direction() * room + UP * 0.46 * size[2], radius * dice.uniform(0.85, 1.1))
        for _ in range(count)
    ]
    _clumps(root, places, colour, leaf_size, dice, blossom)


@prop
def climber(root, points, radius=0.2, colour="#3f7f35", blossom="#e0408c", leaf_size=0.07, seed=0, core=0.4):
    """A vine that follows (x, y, z) `points`: bougainvillea, a rose or, without `blossom`, ivy."""
    dice, places = Dice(seed), []
    tube(points, 0.014, stone("#6b5038"), parent=root)
    for start, end in zip(map(Vector, points), map(Vector, points[1:])):
        steps = math.ceil(1.4 * (end - start).length / radius)
        for step in range(steps):
            places.append(
                (
                    start.lerp(end, step / steps) + dice.direction() * 0.6 * radius,
                    radius * dice.uniform(0.55, 1.1),
                )
            )
    _clumps(root, places, colour, leaf_size, dice, blossom, core=core)


@prop
def tree(
    root,
    height=3.5,
    crown=1.3,
    colour="#4a8a38",
    fruit=None,
    blossom=None,
    leaf_size=0.12,
    slender=0.5,
    seed=0,
):
    """A round-headed tree whose `crown` has that radius. An olive is "#7f9a68" with `slender` 0.3."""
    dice, bark = Dice(seed), stone("#7d6045", 0.9)
    girth, centre = 0.085 * crown, UP * (height - 0.85 * crown)
    fork = centre - UP * 0.6 * crown
    tube(
        [(0, 0, 0), fork * 0.15, fork * 0.55 + Vector((0.6 * girth, 0, 0)), fork],
        [1.4 * girth, girth, 0.85 * girth, 0.8 * girth],
        bark,
        parent=root,
    )
    places = [(centre, 0.5 * crown)]
    for index in range(20):
        out = heading(137.5 * index, math.degrees(math.asin(1 - 1.45 * index / 20)))
        places.append(
            (
                centre + out * Vector((0.7, 0.7, 0.56)) * crown * dice.uniform(0.85, 1.1),
                crown * dice.uniform(0.26, 0.38),
            )
        )
        spot, radius = places[-1]
        if index % 3 == 1:
            tube(
                [fork - UP * girth, fork.lerp(spot, 0.5) - UP * girth, spot],
                [0.6 * girth, 0.4 * girth, 0.2 * girth],
                bark,
                parent=root,
            )
        for _ in range(2 if fruit else 0):
            at = spot + (out + dice.direction() * 0.8).normalized() * radius * 1.08
            sphere(0.36 * leaf_size, paint(fruit), sides=12, at=at, scale=(1, 1, 1.15), parent=root)
    _clumps(root, places, colour, leaf_size, dice, blossom, slender, 0.5)


@prop
def cypress(root, height=4.5, colour="#2f5f35", seed=0):
    """A slim, dark column."""
    dice, places = Dice(seed), []
    for step in range(22):
        share = step / 22
        radius = 0.1 * height * (0.16 + 0.84 * math.sin(math.pi * (0.2 + 0.8 * share) ** 1.1))
        places.append(
            (UP * height * (0.08 + 0.92 * share**0.85) + dice.direction() * 0.15 * radius, radius)
        )
    _clumps(root, places, colour, 0.022 * height, dice, slender=0.4, core=0.8)


@prop
def palm(root, height=4.0, lean=(0.5, 0), frond=1.7, seed=0):
    """A palm tree whose head stands `lean` (x, y) away from its foot."""
    dice, leaves = Dice(seed), Foliage(leaf("#3c8534", "#8abb45"))
    rings, top = round(height / 0.13), Vector((*lean, height))
    for ring in range(rings):
        share = ring / rings
        girth = 0.062 * frond * (1.25 - 0.45 * share**0.5)
        at = (lean[0] * share**2, lean[1] * share**2, height * share)
        lathe(
            [(0.86 * girth, 0), (girth, 0.125), (0.7 * girth, 0.15)],
            stone("#a08462", 0.9),
            sides=14,
            at=at,
            parent=root,
        )
    for index in range(26):
        rib = arching(
            top,
            heading(137.5 * index + 30 * seed, 80 - 95 * index / 26),
            frond * dice.uniform(0.85, 1.1),
            1.4,
            30,
        )
        tube(rib, 0.006 * frond, paint("#8aa845"), curved=False, sides=4, parent=root)
        leaves.frond(rib, 0.24 * frond, 0.03 * frond, 1.1)
    leaves.grow(root)


@shader
def _distance(g, near, far, reach, grain):
    """Land or sea too far off to need lighting, fading into the haze over `reach` metres."""
    depth = g.remap(g.node("CameraData")["View Distance"], 0, reach)
    mottle = g.remap(g.noise(1, g.vector("MULTIPLY", g.position(), grain), detail=3), 0.35, 0.7, 0.86, 1.1)
    return g.node("Emission", {0: g.mix(depth, near, far), 1: mottle})[0]


@prop
def hills(root, width=300, height=22, colour="#6f9f78", haze="#a9c9d8", seed=0):
    """A far range along x, to be set 100 m or more away."""
    rows = []
    for lift in (0, 0.6, 1):
        shares = [step / 90 for step in range(91)]
        peaks = [
            math.sin(math.pi * s) ** 0.8
            * (0.7 + 0.5 * noise.fractal(Vector((4 * s, seed + 0.3, 0)), 1, 2, 4))
            for s in shares
        ]
        rows.append(
            [((s - 0.5) * width, 2 * lift * height, lift * height * peak) for s, peak in zip(shares, peaks)]
        )
    cast_no_shadow(sheet(rows, _distance(colour, haze, 500, (0.12, 0.12, 0.3)), parent=root))


@prop
def view(root, sea=True):
    """Sea or meadows to the horizon, with hills at +y. Set it a few metres below the floor."""
    colours = ("#22b0c8", "#2a78be") if sea else ("#86b04c", "#a4c583")
    cast_no_shadow(
        box((4000, 4000, 0.1), _distance(*colours, 220, (0.08, 0.4, 1)), 0, at=(0, 0, -0.1), parent=root)
    )
    hills(330, 34, at=(-170, 330, 0), seed=1, parent=root)
    hills(220, 20, at=(190, 260, 0) if sea else (30, 150, 0), seed=4, parent=root)
