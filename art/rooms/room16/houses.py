"""The two pictures of the six-windowed house, which are each other's mirror image."""

import symbols
from symbols.drawing import block, disc, fill, oval
from workshop.studio import answer, document

COLUMNS = 3


def _scene(windows):
    """The house with its chimney on the left, and smoke to draw the eye to it."""
    land = block(0, 0, 100, 100, "#cfe6ee", 0) + fill("M0 70Q30 58 60 70T100 66V100H0Z", "#9dc07c")
    smoke = "".join(
        disc(x, y, radius, "#ffffff") for x, y, radius in ((29, 8.5, 2.6), (34, 6, 3.4), (41, 5, 4))
    )
    hedge = "".join(oval(x, 97, 8, 4, "#5f9a58") for x in range(2, 104, 12))
    return land + smoke + symbols.house(False, 50, 53, 88, windows) + hedge


def lived_in_house():
    """Each animal looks out of the window that mirrors the place of its suit on the door."""
    slots = answer("d161door")
    mirrored = slots[:COLUMNS][::-1] + slots[COLUMNS:][::-1]
    return document(100, 100, _scene([("", *symbols.ANIMALS)[int(suit)] for suit in mirrored]))


def empty_house():
    return document(100, 100, f'<g transform="matrix(-1 0 0 1 100 0)">{_scene([""] * 6)}</g>')
