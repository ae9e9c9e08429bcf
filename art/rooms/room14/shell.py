"""The room under the roof: papered walls, pine boards and open rafters."""

import math

import kit as k
from cottage import garland, wallpaper

from .textiles import CREAM, PINE, sprigged_paper

WIDTH, DEPTH, EAVES, RIDGE = 3.4, 5.0, 2.5, 3.85
SIDE_WINDOW = (1.15, 1.2)
GABLE_WINDOW_HEIGHT, GABLE_WINDOW_RADIUS = 3.08, 0.27


def pine():
    return k.wood(PINE)


def cream():
    return k.paint(CREAM)


@k.material
def _roof_boards(g):
    """The roof faces away from all the light, so it makes a little of its own."""
    across = g.node("SeparateXYZ", {0: g.position()})[0]
    seam = g.math("LESS_THAN", g.math("FRACT", g.math("MULTIPLY", across, 7)), 0.06)
    colour = g.mix(seam, "#f6e4c8", "#c4a884")
    return g.mix_shaders(0.2, g.matte(colour), g.node("Emission", {0: colour, 1: 0.9})[0])


def _roof(parent):
    timber = k.wood("#a87a4c")
    slope = math.degrees(math.atan2(RIDGE - EAVES, WIDTH / 2))
    length = math.hypot(RIDGE - EAVES, WIDTH / 2) + 0.2
    for side in (-1, 1):
        pitch = k.group(
            "pitch", (side * WIDTH / 4, 0, (EAVES + RIDGE) / 2), (0, side * slope, 0), parent=parent
        )
        k.box((length, DEPTH, 0.03), _roof_boards(), 0, at=(0, -DEPTH / 2, 0), parent=pitch)
        for y in (-0.04, -0.62, -1.2, -1.78, -2.36):
            k.box((length, 0.09, 0.12), timber, 0.012, at=(0, y, -0.12), parent=pitch)
        k.sun_screen(pitch, seen=True)
    k.sun_screen(
        k.box((0.13, DEPTH, 0.2), timber, 0.012, at=(0, -DEPTH / 2, RIDGE - 0.25), parent=parent), True
    )
    k.box((WIDTH, 0.12, 0.14), timber, 0.012, at=(0, -0.04, EAVES - 0.02), parent=parent)
    garland(WIDTH - 0.1, 4, 0.13, 6, at=(0, -0.12, EAVES + 0.03), parent=parent)


def _gable(parent):
    """Whitewashed boards above the tie beam, round a bull's-eye window."""
    outline = k.rectangle(WIDTH, RIDGE - EAVES, (0, (RIDGE + EAVES) / 2))
    hole = k.circle(GABLE_WINDOW_RADIUS, (0, GABLE_WINDOW_HEIGHT))
    k.extrude(outline, 0.02, k.planks("#f7ead2", 0.16, 9, rough=0.8), [hole], parent=parent)
    eye = k.group("bullsEye", (0, -0.02, GABLE_WINDOW_HEIGHT), parent=parent)
    k.torus(GABLE_WINDOW_RADIUS + 0.01, 0.04, pine(), turn=k.FACING, parent=eye)
    for x, z in ((GABLE_WINDOW_RADIUS, 0), (0, GABLE_WINDOW_RADIUS)):
        k.tube([(-x, 0.03, -z), (x, 0.03, z)], 0.013, pine(), parent=eye)


def build(parent, far, sunny_side, window_along):
    """The shell, with the openings `far` in its end wall and the low sun in a window on `sunny_side`."""
    openings = {
        "far": [*far, k.circle(GABLE_WINDOW_RADIUS, (0, GABLE_WINDOW_HEIGHT))],
        sunny_side: [(window_along, 1.0, *SIDE_WINDOW)],
    }
    walls = k.room(
        (WIDTH, DEPTH, RIDGE + 0.2),
        wallpaper(sprigged_paper(), 0.26),
        k.planks("#c39c6c", 0.16),
        openings,
        trim=cream(),
        wainscot=cream(),
        dado=0.82,
        name=f"{parent.name}.walls",
        parent=parent,
    )
    k.window(*SIDE_WINDOW, cream(), (3, 3), at=(window_along, 0, 1.0), parent=k.part(walls, sunny_side))
    _roof(parent)
    _gable(parent)
    k.view(sea=False, at=(0, 0, -3), parent=parent)
