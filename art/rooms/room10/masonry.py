"""Walls, roofs and paving, laid stone by stone so that the low sun picks out every edge."""

import math
from random import Random

import kit as k

from . import palette
from .heap import Heap

JOINT = 0.006
CRISP = math.radians(28)


def _stone(dice, left, bottom, right, top, proud):
    """The loops of one hand-dressed block whose face stands `proud` of y = 0."""
    width, height = right - left - 2 * JOINT, top - bottom - 2 * JOINT
    x, z = (left + right) / 2, (bottom + top) / 2
    corner = dice.uniform(0.012, 0.03)
    outline = [(u + dice.uniform(-0.002, 0.002), v + dice.uniform(-0.002, 0.002))
               for u, v in k.rectangle(width, height, corner=corner)[::2]]  # fmt: skip
    lean, slope = dice.uniform(-0.02, 0.02), dice.uniform(-0.05, 0.05)
    return [
        [(x + u * (1 - inset / width), -depth - (u * lean + v * slope) * (depth > 0), z + v * (1 - inset / height))
         for u, v in outline]
        for inset, depth in ((0, -0.02), (0, 0.55 * proud), (0.008, 0.88 * proud), (0.024, proud))
    ]  # fmt: skip


def _divide(dice, start, end, least, most):
    """Cuts a length into pieces of about `least` to `most`."""
    cuts = [start]
    while end - cuts[-1] > most:
        cuts.append(cuts[-1] + dice.uniform(least, min(most, end - cuts[-1] - 0.6 * least)))
    return list(zip(cuts, [*cuts[1:], end]))


def _runs(left, right, bottom, top, openings):
    """The stretches of one course that lie between the openings."""
    crossing = sorted(hole for hole in openings if hole[1] < top - 0.001 and hole[3] > bottom + 0.001)
    edges = [left, *(edge for hole in crossing for edge in (hole[0], hole[2])), right]
    return [(start, end) for start, end in zip(edges[::2], edges[1::2]) if end - start > 0.06]


def _corners(left, bottom, right, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


@k.prop
def wall(root, left, right, height, openings=(), gable=0, thickness=0.22):
    """Coursed stone facing -y. `openings` are (left, bottom, right, top); a `gable` rises that far above it."""
    dice, heap = Random(round(97 * (right - left) + height)), Heap()
    stone = palette.weathered(palette.HONEY_STONE, 0.12)
    levels = sorted({0, height + gable, *(level for hole in openings for level in hole[1::2])})
    for low, high in zip(levels, levels[1:]):
        for bottom, top in _divide(dice, low, high, 0.09, 0.19):
            inset = max(0, (bottom + top) / 2 - height) / (gable or 1) * (right - left) / 2
            for run in _runs(left + inset, right - inset, bottom, top, openings):
                for start, end in _divide(dice, *run, 0.17, 0.42):
                    heap.add_rings(stone, _stone(dice, start, bottom, end, top, dice.uniform(0.01, 0.024)))
    heap.build(root, CRISP)
    outline = _corners(left, -0.1, right, height)
    if gable:
        outline.insert(3, ((left + right) / 2, height + gable))
    holes = [_corners(*hole) for hole in openings]
    k.extrude(outline, thickness, k.plaster(palette.MORTAR), holes, at=(0, thickness, 0), parent=root)


@k.prop
def coping(root, length):
    """Stones set on edge along the top of a garden wall, from `at` to the right."""
    dice = Random(4)
    for start, end in _divide(dice, 0, length, 0.07, 0.13):
        size = (end - start - JOINT, 0.3, dice.uniform(0.12, 0.19))
        colour = dice.choice(palette.HONEY_STONE)
        k.box(size, k.stone(colour), 0.02, at=((start + end) / 2, 0.1, -0.01), turn=(0, 5, 0), parent=root)


@k.prop
def paving(root, rows):
    """Flagstones; each of `rows` is (near, far, left, right)."""
    dice, heap = Random(11), Heap()
    stone = palette.weathered(palette.FLAGSTONE, 0.3)
    for near, far, left, right in rows:
        for start, end in _divide(dice, left, right, 0.3, 0.62):
            loops = _stone(dice, start + 0.006, near + 0.006, end - 0.006, far - 0.006, 0.026)
            heap.add_rings(stone, [[(x, z, -0.6 * y + 0.008) for x, y, z in loop] for loop in loops])
        k.box(
            (right - left, far - near, 0.008),
            k.grass("#5d6b33"),
            0,
            at=((left + right) / 2, (near + far) / 2, 0),
            parent=root,
        )
    heap.build(root, CRISP)


@k.prop
def roof_slope(root, width, length):
    """Clay tiles on boards. The eaves run along x through `at`; it lies flat until it is turned about x."""
    dice, heap = Random(round(31 * width)), Heap()
    clay, gauge = palette.weathered(palette.CLAY, 0.55), 0.125
    count = round(width / 0.17)
    for row in range(round(length / gauge)):
        edges = [
            min(max((index - row % 2 / 2) * width / count, 0), width) - width / 2
            for index in range(count + 2)
        ]
        for left, right in zip(edges, edges[1:]):
            if right - left < 0.02:
                continue
            near, lift = row * gauge + dice.uniform(-0.008, 0.008), dice.uniform(0.03, 0.042)
            plan = _corners(left + 0.003, near, right - 0.003, min(near + 1.7 * gauge, length))
            top = [(x, y, (lift + dice.uniform(-0.003, 0.003)) if y == near else 0.005) for x, y in plan]
            heap.add_rings(clay, [[(x, y, z - 0.018) for x, y, z in top], top])
    heap.build(root, 0)
    k.box(
        (width - 0.02, length - 0.03, 0.04),
        k.wood(palette.OAK),
        at=(0, length / 2 + 0.015, -0.045),
        parent=root,
    )


@k.prop
def chimney(root, height):
    k.box((0.56, 0.5, height), k.brick("#d6ab68", palette.MORTAR, (0.28, 0.13)), parent=root)
    k.box((0.68, 0.62, 0.09), k.stone("#e2c793"), 0.015, at=(0, 0, height), parent=root)
    pot = [(0.11, 0), (0.085, 0.3), (0.11, 0.31), (0.11, 0.36), (0.07, 0.36)]
    for x, scale in ((-0.14, 1), (0.14, 0.8)):
        k.lathe(pot, k.terracotta(), at=(x, 0, height + 0.09), scale=(1, 1, scale), parent=root)
