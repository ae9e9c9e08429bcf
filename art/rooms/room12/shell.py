"""What both views share: the palette, the walls and beams, the daylight and the main camera."""

import kit as k
from workshop.studio import main_camera

SAGE = "#8aa682"
DEEP_SAGE = "#55785c"
CREAM = "#f7edd6"
BLOCK = "#c98f52"
OAK = "#8a5a34"
BRICK_RED = "#b8493a"

WIDTH, DEPTH, HEIGHT = 3.8, 5.6, 3.15
SIDE_WINDOW = (1.5, 1.3)
SIDE_SILL = 1.15

VIEW = main_camera(eye=(0, -5, 1.7), at=(0, 0, 1.51), lens=47.5)


def sage():
    return k.paint(SAGE)


def block():
    return k.wood(BLOCK)


def shell(name, far_openings, sunny_side):
    """An empty kitchen. The sun comes in by a window on the left (`sunny_side` -1) or the right (1)."""
    side, along = ("left", 0.75) if sunny_side < 0 else ("right", -0.75)
    root = k.room(
        (WIDTH, DEPTH, HEIGHT),
        k.plaster("#fbeed2"),
        k.tiles("#c4714a", 0.34, "#dc9868", "#e6d3b3", rough=0.4),
        {"far": far_openings, side: [(along, SIDE_SILL, *SIDE_WINDOW)]},
        name=name,
    )
    k.window(*SIDE_WINDOW, panes=(3, 2), at=(along, 0, SIDE_SILL), parent=k.part(root, side))
    k.box((WIDTH, 0.15, 0.17), k.wood(OAK), 0.015, at=(0, -0.07, HEIGHT - 0.17), parent=root)
    joists = k.beams(
        DEPTH, WIDTH + 0.4, 6, k.wood(OAK), (0.11, 0.13), at=(0, -DEPTH / 2, HEIGHT), parent=root
    )
    k.sun_screen(joists, seen=True)
    k.sun(bearing=48 * sunny_side, height=17, strength=2.4, colour="#ffe6bd", softness=2.5).parent = root
    k.fill((1.3 * sunny_side, -2.3, 2.1), (-0.4 * sunny_side, 0, 1.3), watts=36, size=1.5, parent=root)
    return root
