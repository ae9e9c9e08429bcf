"""Everything that grows or lies round the cottage, and the afternoon over it."""

import kit as k
from mathutils import Vector

from . import masonry, planting
from .cottage import STUDY_END

BLUSH, CRIMSON, APRICOT = "#f58fa8", "#dc3a5c", "#fbc48a"
TERRACE = -0.95
SUN_BEARING, SUN_HEIGHT = -52, 30


def afternoon():
    k.sky("#4a9ad8", "#fff0c4", 0.74, "#e2e8fb", 0.68)
    k.sun(SUN_BEARING, SUN_HEIGHT, 4.3, "#ffe3b8", 1.3)
    k.box((60, 34, 0.1), k.grass("#5f9230"), 0, at=(-4, 3, -0.1))
    k.view(sea=False, at=(0, 0, -1))


def _terrace(left, right, path_x, bend):
    """Rows of flags along the house, and a path that curves from them towards the viewer."""
    rows = [(-0.3, 0.1, left, right), (-0.64, -0.3, left, right), (TERRACE, -0.64, left, right)]
    for step in range(5):
        x, far = path_x + bend * step, TERRACE - 0.3 * step
        rows.append((far - 0.3, far, x - 0.38, x + 0.38))
    return rows


def _dapple(root):
    """Boughs behind the viewer, whose shade frames the sunlit middle of the view."""
    dice, leaves = k.Dice(8), k.Foliage(k.paper())
    towards_sun = k.heading(SUN_BEARING - 90, SUN_HEIGHT)
    for shaded, radius, count in (((-0.3, -2.4, 0), 0.42, 150), ((-0.9, 0.8, 3.7), 0.6, 200)):
        leaves.cloud(dice, Vector(shaded) + 4.5 * towards_sun, (radius,) * 3, count, 0.13)
    k.sun_screen(leaves.grow(root))


def _ground(root, left, right, path_x, bend):
    rows = _terrace(left, right, path_x, bend)
    masonry.paving(rows, parent=root)
    verges = [area for near, far, a, b in rows[3:] for area in ((-2, near, a, far), (b, near, 2, far))]
    planting.lawn(verges, parent=root)
    _dapple(root)


@k.prop
def study_garden(root):
    _ground(root, -2.6, 2.6, -0.36, 0.07)
    masonry.wall(STUDY_END + 0.02, 3.4, 1.42, at=(0, 0.12, 0), parent=root)
    masonry.coping(2.7, at=(STUDY_END + 0.02, 0.12, 1.42), parent=root)
    round_door = [
        (-1.72, -0.1, 0.2),
        (-1.7, -0.1, 0.9),
        (-1.72, -0.1, 1.6),
        (-1.68, -0.15, 2.2),
        (-1.5, -0.28, 2.6),
    ]
    along_eaves = [
        (-1.0, -0.3, 2.7),
        (-0.5, -0.28, 2.62),
        (-0.1, -0.25, 2.52),
        (0.4, -0.25, 2.56),
        (0.68, -0.12, 2.3),
    ]
    planting.climbing_rose(round_door + along_eaves, BLUSH, parent=root)
    ivy = [(0.62, 0.03, 0.1), (0.58, 0.03, 0.8), (0.6, 0.03, 1.5), (0.56, 0.02, 2.1)]
    k.climber(ivy, 0.15, "#2b6030", None, 0.06, 2, parent=root)
    planting.climbing_rose(
        [(1.55, 0.1, 1.6), (1.75, 0.02, 1.4), (1.8, 0, 0.9), (1.85, 0, 0.3)], APRICOT, seed=3, parent=root
    )
    k.tree(4.6, 1.6, "#5a9235", fruit="#d8402f", leaf_size=0.11, seed=2, at=(3.3, 3.8, 0), parent=root)
    k.bush((5, 1.4, 1.9), "#4a8238", leaf_size=0.14, at=(4, 9, 0), parent=root)
    k.tree(9, 2.8, "#457f3a", leaf_size=0.24, seed=5, at=(-4.2, 8, 0), parent=root)
    planting.rose_bush(0.56, CRIMSON, 1, at=(0.92, -1.72, 0), parent=root)
    planting.foxgloves(0.62, "#f0c8e4", seed=1, at=(1.22, -1.4, 0), parent=root)
    k.lavender(0.42, at=(0.58, -2.05, 0), parent=root)
    k.flowers(0.3, count=16, seed=2, at=(0.52, -1.62, 0), parent=root)
    k.geranium(0.24, "#8fa4ec", 12, at=(-0.9, -1.9, 0), parent=root)
    k.lavender(0.42, seed=3, at=(-1.15, -1.5, 0), parent=root)
    k.flowers(0.32, "#f7c325", 14, 7, "#8a5a22", seed=5, at=(-0.62, -2.12, 0), parent=root)


@k.prop
def kitchen_garden(root, fence_y):
    _ground(root, -0.5, 2.6, 0.3, -0.06)
    planting.lawn([(-2.5, TERRACE, -0.5, 0.1), (-3, 0.1, -0.26, fence_y - 0.05)], parent=root)
    k.box((1.6, 2.2, 0.012), k.grass("#c9b482"), at=(-1.5, fence_y + 1.05, 0), parent=root)
    up_the_side = [(1.82, -0.1, 0.2), (1.82, -0.1, 1), (1.8, -0.1, 1.7), (1.6, -0.1, 2.2), (1.2, -0.1, 2.38)]
    over_the_door = [
        (0.8, -0.08, 2.68),
        (0.3, -0.08, 2.75),
        (-0.15, -0.12, 2.55),
        (-0.3, -0.05, 2.1),
        (-0.3, 0, 1.75),
    ]
    planting.climbing_rose(up_the_side + over_the_door, "#fde3dc", seed=4, parent=root)
    k.bush((4.6, 0.9, 0.95), "#4f8a34", leaf_size=0.075, seed=3, at=(-2.2, fence_y + 2.3, -0.1), parent=root)
    # A field of ripe barley, against which the blue pickets stand out.
    k.box((26, 60, 0.3), k.grass("#dcc062"), 0, at=(-4, fence_y + 37, 0), parent=root)
    k.tree(7.4, 2.6, "#67a038", leaf_size=0.14, seed=7, at=(-4.9, 7, 0), parent=root)
    k.cypress(6, seed=1, at=(-8.6, 58, 0), parent=root)
    k.cypress(5, seed=2, at=(-6.8, 59, 0), parent=root)
    planting.foxgloves(1.05, "#d873b8", 5, 2, at=(-2.22, fence_y - 0.22, 0), parent=root)
    k.fern(0.4, at=(-0.36, fence_y - 0.6, 0), parent=root)
    k.flowers(0.36, "#f7c325", 12, 7, "#8a5a22", seed=8, at=(-2.0, fence_y - 0.15, 0), parent=root)
    k.geranium(0.15, "#f0789a", 8, 2, at=(-1.05, fence_y - 0.18, 0), parent=root)
    k.bush((0.9, 0.8, 1.2), "#4a8238", "#fdf3e0", seed=6, at=(-0.72, fence_y + 2.0, 0), parent=root)
    k.fern(0.45, seed=2, at=(-1.95, fence_y + 1.0, 0), parent=root)
    k.fern(0.45, seed=3, at=(-1.0, fence_y + 1.4, 0), parent=root)
    planting.rose_bush(0.55, BLUSH, 2, at=(-0.92, -1.72, 0), parent=root)
    planting.foxgloves(0.62, "#b58be0", seed=4, at=(-1.25, -1.42, 0), parent=root)
    k.lavender(0.42, seed=1, at=(-0.58, -2.08, 0), parent=root)
    k.flowers(0.3, count=16, seed=4, at=(-0.52, -1.6, 0), parent=root)
    k.geranium(0.24, "#f0789a", 12, 1, at=(0.92, -1.85, 0), parent=root)
    k.lavender(0.42, seed=5, at=(1.12, -1.42, 0), parent=root)
    k.flowers(0.32, "#f2803a", 14, 6, "#5a3a22", seed=6, at=(0.62, -2.1, 0), parent=root)
