"""The television on its console."""

import kit as k
import symbols
from symbols.drawing import block, line
from workshop.studio import decal, document, frame, hide, show

from ..villa.interior import webbing
from ..villa.shared_clues import bearing
from .palette import CANE, IVORY, TEAL, oak, walnut

X, CONSOLE = 1.56, (1.16, 0.42, 0.5)
SCREEN, SCREEN_CENTRE = (0.52, 0.41), (-0.085, 0.31)


def _broadcast():
    lines = "".join(line(f"M0 {y}H520", 2, "#ffffff30") for y in range(40, 380, 9))
    return document(
        520,
        410,
        block(0, 0, 520, 410, "#7fd2e6", 70) + lines + symbols.compass(bearing("television"), 260, 205, 330),
    )


def _set(root):
    k.legs((0.58, 0.22, 0.06), k.brass(), 0.016, turned=False, parent=root)
    k.box((0.78, 0.34, 0.52), walnut(), 0.04, at=(0, 0, 0.05), parent=root)
    front = k.group("front", (0, -0.17, 0), parent=root)
    glass = k.rectangle(*SCREEN, SCREEN_CENTRE, 0.07)
    k.extrude(k.rectangle(0.73, 0.47, (0, 0.31), 0.035), 0.012, k.paint(IVORY), [glass], parent=front)
    k.extrude(k.rectangle(0.54, 0.43, SCREEN_CENTRE, 0.08), 0.017, k.brass(), [glass], parent=front)
    k.extrude(glass, 0.005, k.ceramic("#2c4349"), parent=front)
    for z in (0.46, 0.36):
        k.knob(0.028, at=(0.275, -0.012, z), parent=front)
    for z in k.spread(7, 0.16):
        k.box((0.11, 0.004, 0.009), walnut(), 0.001, at=(0.275, -0.013, 0.195 + z), parent=front)
    k.sphere(0.04, k.brass(), at=(0, 0, 0.57), scale=(1, 1, 0.6), parent=root)
    for tip in ((-0.2, 0, 0.8), (0.17, 0, 0.82)):
        k.tube([(0, 0, 0.58), tip], 0.004, k.steel(), parent=root)
        k.sphere(0.01, k.brass(), at=tip, parent=root)
    return decal(
        _broadcast(), SCREEN[0], (SCREEN_CENTRE[0], -0.005, SCREEN_CENTRE[1]), parent=front, glow=0.35
    )


def build(room):
    """Returns the set, and its picture, which shows while the set is on."""
    console = k.cabinet(
        CONSOLE, oak(), doors=0, shelves=0, feet=0.16, lining=webbing(CANE), name="console", at=(X, -0.26, 0)
    )
    shelf = k.part(console, "shelf0")
    k.books(0.42, 0.23, (TEAL, IVORY, CANE, "#e07b58"), 3, at=(-0.31, -0.1, 0), parent=shelf)
    k.basket(0.14, 0.15, CANE, at=(0.3, -0.05, 0), parent=shelf)
    k.potted(
        k.agave, 0.06, k.ceramic(TEAL), size=0.24, spread=25, at=(0.5, -0.04, CONSOLE[2]), parent=console
    )
    television = k.group("television", (X - 0.03, -0.27, CONSOLE[2]))
    picture = _set(television)
    hide(picture)()
    room.shot("21tv", frame(television, yaw=0, pitch=6, fill=0.88)).patch("21tvOn", show(picture))
    return television, picture
