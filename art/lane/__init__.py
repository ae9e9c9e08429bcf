"""What lies beyond the last door: a lane through the meadows towards the setting sun."""

import math

import kit as k
from rooms.room10 import planting
from workshop.geometry import DETAIL_SIDE, MAIN_HEIGHT, MAIN_BAND_BOTTOM
from workshop.studio import document, main_camera

WIDTH, LENGTH = 1.5, 70
SUN = (440, 465)  # In the picture.
BLOOMS = ("#f58fa8", "#fdf3e0", "#dc3a5c", "#fbc48a")


def _middle(y):
    return 0.9 * math.sin(y / 4.5 - 0.5) + 0.05 * y + 0.3


def _road():
    k.box((120, LENGTH + 10, 0.1), k.grass("#7a9c34"), 0, at=(0, LENGTH / 2 - 5, -0.1))
    steps = [y / 2 for y in range(-6, 2 * LENGTH)]
    rows = [[(_middle(y) + side * WIDTH / 2, y, 0.01) for side in (-1, 1)] for y in steps]
    k.sheet(rows, k.rubble("#e3c79a", 0.3))
    k.view(sea=False, at=(0, 0, -1))


def _verges():
    for step in range(13):
        for side in (-1, 1):
            y = 2.4 + 0.85 * step + 0.2 * side
            x, seed = _middle(y) + side * (WIDTH / 2 + 0.3), 2 * step + side + 1
            planting.lawn([(x - 0.3, y - 0.45, x + 0.3, y + 0.45)])
            kind = (step + side) % 3
            if kind == 0:
                k.lavender(0.6, seed=seed, at=(x, y, 0))
            elif kind == 1:
                planting.rose_bush(0.6, BLOOMS[step % len(BLOOMS)], seed, at=(x + 0.1 * side, y, 0))
            else:
                k.flowers(0.4, "#f7c325", 14, 7, "#8a5a22", seed=seed, at=(x, y, 0))
                planting.foxgloves(0.85, "#d873b8", seed=seed, at=(x + 0.35 * side, y + 0.2, 0))


def _fences():
    timber = k.wood("#a9835a")
    for side in (-1, 1):
        posts = [(_middle(y) + side * (WIDTH / 2 + 0.95), y) for y in range(3, 44, 2)]
        for x, y in posts:
            k.box((0.09, 0.09, 0.95), timber, at=(x, y, 0))
        for z in (0.42, 0.78):
            k.tube([(x, y, z) for x, y in posts], 0.03, timber, False)


def _trees():
    k.tree(6.6, 2.3, "#5a9235", fruit="#d8402f", leaf_size=0.12, seed=2, at=(-3.9, 9, 0))
    k.tree(5.2, 1.9, "#67a038", leaf_size=0.16, seed=7, at=(7.2, 19, 0))
    for seed, (x, y, height) in enumerate(((-4.2, 30, 5.5), (-3.4, 38, 5), (11, 46, 6), (13, 48, 5))):
        k.cypress(height, seed=seed, at=(x, y, 0))


def _glare():
    """The sun and the haze round it."""
    x, y = SUN[0], MAIN_HEIGHT - MAIN_BAND_BOTTOM - SUN[1]
    stops = (
        (0, "#fffdf0", 1),
        (0.04, "#fff8d8", 1),
        (0.06, "#ffe9a8", 0.8),
        (0.3, "#ffb860", 0.36),
        (1, "#ff9060", 0),
    )
    gradient = "".join(
        f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for at, colour, opacity in stops
    )
    body = f'<radialGradient id="glare">{gradient}</radialGradient><circle cx="{x}" cy="{y}" r="760" fill="url(#glare)"/>'
    return document(DETAIL_SIDE, MAIN_HEIGHT, body)


def build(group):
    k.sky(zenith="#4f6fb8", horizon="#ffb070", clouds=0.42, light="#ffe0d0", strength=0.72)
    k.sun(bearing=150, height=20, strength=5, colour="#ffc080")
    _road()
    _verges()
    _fences()
    _trees()
    view = main_camera((0.45, 0, 1.7), (0.45, 6, 1.9), lens=40)
    group.main("endingBack", view, drawing=_glare(), scale=1.25)
