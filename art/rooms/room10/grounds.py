"""Everything that grows or lies round the cottage, and the afternoon over it."""

import kit as k

from . import masonry, planting
from .cottage import STUDY_END

BLUSH, CRIMSON, APRICOT = "#f58fa8", "#dc3a5c", "#fbc48a"
TERRACE = -0.95


def afternoon():
    k.sky("#3f8fdc", "#fbe9c8", 0.5, "#dfe6fa", 0.62)
    k.sun(-38, 29, 3.5, "#ffe0b0", 1.6)
    k.box((60, 34, 0.1), k.grass("#5f9230"), 0, at=(-4, 3, -0.1))
    k.view(sea=False, at=(0, 0, -1))


def _terrace(left, right, path_x, bend):
    """Rows of flags along the house, and a path that curves from them towards the viewer."""
    rows = [(-0.3, 0.1, left, right), (-0.64, -0.3, left, right), (TERRACE, -0.64, left, right)]
    for step in range(5):
        x, far = path_x + bend * min(step, 3), TERRACE - 0.32 * step
        rows.append((far - 0.32, far, x - 0.36, x + 0.36))
    return rows


def _ground(root, left, right, path_x, bend):
    rows = _terrace(left, right, path_x, bend)
    masonry.paving(rows, parent=root)
    verges = [area for near, far, a, b in rows[3:] for area in ((-2, near, a, far), (b, near, 2, far))]
    planting.lawn(verges, parent=root)


@k.prop
def study_garden(root):
    _ground(root, -2.6, 2.6, -0.62, 0.2)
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
    k.tree(5.4, 1.9, "#5a9235", fruit="#d8402f", leaf_size=0.13, seed=2, at=(3.3, 4.2, 0), parent=root)
    k.bush((5, 1.4, 1.9), "#4a8238", leaf_size=0.14, at=(4, 9, 0), parent=root)
    k.tree(9, 2.8, "#457f3a", leaf_size=0.24, seed=5, at=(-4.2, 8, 0), parent=root)
    planting.rose_bush(0.56, CRIMSON, 1, at=(0.92, -1.72, 0), parent=root)
    planting.foxgloves(0.62, "#f0c8e4", seed=1, at=(1.22, -1.4, 0), parent=root)
    k.lavender(0.42, at=(0.58, -2.05, 0), parent=root)
    k.flowers(0.3, count=16, seed=2, at=(0.45, -1.6, 0), parent=root)
    k.geranium(0.24, "#8fa4ec", 12, at=(-0.9, -1.9, 0), parent=root)
    k.lavender(0.42, seed=3, at=(-1.15, -1.5, 0), parent=root)
    k.flowers(0.32, "#f7c325", 14, 7, "#8a5a22", seed=5, at=(-0.62, -2.12, 0), parent=root)


@k.prop
def kitchen_garden(root, fence_y):
    _ground(root, -0.5, 2.6, 0.38, -0.12)
    planting.lawn([(-2.5, TERRACE, -0.5, 0.1), (-3, 0.1, -0.26, fence_y - 0.05)], parent=root)
    k.box((1.6, 2.2, 0.012), k.stone("#8a6d48", 1), at=(-1.5, fence_y + 1.05, 0), parent=root)
    up_the_side = [(1.82, -0.1, 0.2), (1.82, -0.1, 1), (1.8, -0.1, 1.7), (1.6, -0.1, 2.2), (1.2, -0.1, 2.38)]
    over_the_door = [
        (0.8, -0.08, 2.68),
        (0.3, -0.08, 2.75),
        (-0.15, -0.12, 2.55),
        (-0.3, -0.05, 2.1),
        (-0.3, 0, 1.75),
    ]
    planting.climbing_rose(up_the_side + over_the_door, "#fde3dc", seed=4, parent=root)
    k.bush((4.2, 1.0, 1.75), "#2f6a30", leaf_size=0.085, seed=3, at=(-2.2, fence_y + 2.3, 0), parent=root)
    k.tree(6.2, 2.1, "#67a038", leaf_size=0.14, seed=7, at=(-4.3, 7.5, 0), parent=root)
    k.cypress(9, seed=1, at=(-3.2, 26, 0), parent=root)
    k.cypress(7.5, seed=2, at=(-5.6, 27, 0), parent=root)
    planting.foxgloves(1.05, "#d873b8", 5, 2, at=(-2.42, fence_y - 0.25, 0), parent=root)
    k.fern(0.4, at=(-0.42, fence_y - 0.25, 0), parent=root)
    k.fern(0.45, seed=2, at=(-1.95, fence_y + 1.0, 0), parent=root)
    k.fern(0.45, seed=3, at=(-1.0, fence_y + 1.4, 0), parent=root)
    planting.rose_bush(0.55, BLUSH, 2, at=(-0.92, -1.72, 0), parent=root)
    planting.foxgloves(0.62, "#b58be0", seed=4, at=(-1.25, -1.42, 0), parent=root)
    k.lavender(0.42, seed=1, at=(-0.58, -2.08, 0), parent=root)
    k.flowers(0.3, count=16, seed=4, at=(-0.42, -1.55, 0), parent=root)
    k.geranium(0.24, "#f0789a", 12, 1, at=(0.92, -1.85, 0), parent=root)
    k.lavender(0.42, seed=5, at=(1.12, -1.42, 0), parent=root)
    k.flowers(0.32, "#f2803a", 14, 6, "#5a3a22", seed=6, at=(0.62, -2.1, 0), parent=root)
