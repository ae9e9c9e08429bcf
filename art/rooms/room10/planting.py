"""The cottage garden's own flowers, and its lawn."""

import math

import kit as k
from mathutils import Vector

ROSE_LEAF = "#35702f"
_ROSE_WHORLS = ((1, 6, 0.35), (0.85, 5, 0.9), (0.72, 4, 1.9), (0.6, 3, 4))
_ROUND_PETAL = (0.25, 0.85, 1.15, 1.1, 0.6)


def _rose(blooms, centre, facing, radius):
    for share, petals, cup in _ROSE_WHORLS:
        blooms.rosette(centre, facing, share * radius, petals, cup, [0.16 * petals * w for w in _ROUND_PETAL])


def _roses(root, centres, reach, colour, dice, each):
    blooms = k.Foliage(k.leaf(colour, k.lighter(colour, 0.35)))
    for centre in centres:
        for _ in range(each):
            out = (dice.direction() + Vector((0, -0.7, 0.25))).normalized()
            _rose(
                blooms, centre + out * Vector(reach), out + Vector((0, -0.7, 0.2)), dice.uniform(0.032, 0.052)
            )
    blooms.grow(root)


@k.prop
def climbing_rose(root, points, colour, radius=0.16, seed=0):
    k.climber(points, radius, ROSE_LEAF, None, 0.055, seed, parent=root)
    centres = [Vector(point) for point in k.smooth(points, 3)]
    _roses(root, centres, (1.2 * radius,) * 3, colour, k.Dice(seed), 3)


@k.prop
def rose_bush(root, size, colour, seed=0):
    k.bush((size,) * 3, ROSE_LEAF, None, 0.055, seed, parent=root)
    _roses(root, [k.UP * 0.48 * size], (0.53 * size,) * 3, colour, k.Dice(seed), round(60 * size))


@k.prop
def foxgloves(root, height, colour, count=4, seed=0):
    dice, leaves, bells = k.Dice(seed), k.Foliage(k.leaf("#4a8438")), k.Foliage(k.leaf(colour))
    for _ in range(count):
        foot = k.heading(dice.uniform(0, 360), 0) * 0.1
        stem = k.arching(foot, k.UP + foot, height * dice.uniform(0.7, 1), 0.05, 90)
        k.tube(stem[::15], 0.005, k.paint("#5f8a3a"), curved=False, sides=5, parent=root)
        for index, point in enumerate(stem):
            out, left = k.heading(137.5 * index, 0), 1 - index / len(stem)
            if left < 0.52:
                size = 0.009 + 0.045 * left
                bells.rosette(point + out * 0.6 * size, out - k.UP * 0.5, 1.5 * size, 4, 1.6, (0.3, 0.6, 0.7))
            elif index % 3 == 0:
                leaves.blade(point, out + k.UP * 0.7, 0.22 * left, 0.07 * left, k.OVAL, 1.2)
    leaves.grow(root)
    bells.grow(root)


def _sod(side):
    dice, blades = k.Dice(3), k.Foliage(k.leaf("#62982f", "#a2c247"))
    for _ in range(round(5200 * side * side)):
        foot = (dice.uniform(-0.55, 0.55) * side, dice.uniform(-0.55, 0.55) * side, 0)
        blades.blade(foot, dice.direction(0.65), dice.uniform(0.035, 0.07), 0.007, (1, 0.8, 0.1), 0.6)
    return blades.data()


@k.prop
def lawn(root, areas, side=0.5):
    """Blades of grass over each of `areas` (left, near, right, far), with daisies among them."""
    dice, sod, daisies = k.Dice(5), _sod(side), k.Foliage(k.paper("#fffbf0"))
    eyes = k.Foliage(k.paper("#f2b822"))
    for left, near, right, far in areas:
        columns, rows = math.ceil((right - left) / side), math.ceil((far - near) / side)
        stretch = ((right - left) / columns / side, (far - near) / rows / side, 1)
        for x in k.spread(columns, right - left):
            for y in k.spread(rows, far - near):
                at = Vector(((left + right) / 2 + x, (near + far) / 2 + y, 0))
                k.instance(sod, at=at, turn=dice.choice((0, 180)), scale=stretch, parent=root)
                for _ in range(dice.choice((0, 1, 2, 6))):
                    head = at + Vector((dice.uniform(-0.2, 0.2), dice.uniform(-0.2, 0.2), 0.06))
                    daisies.rosette(head, dice.direction(0.8), 0.015, 9, 0.1)
                    eyes.rosette(head + k.UP * 0.003, k.UP, 0.005, 5, 0)
    daisies.grow(root)
    eyes.grow(root)
