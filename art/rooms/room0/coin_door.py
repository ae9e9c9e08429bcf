"""The living room's door, which opens for three coins in the right rings."""

import kit as k
from workshop import answer
from workshop.studio import camera, decal, face_on, show, turn

from . import scenery
from .controls import coin_row, enter_key
from .palette import NAVY, limestone
from .staging import concealed, lay, locked, world

UNIT = 0.00095
"""Metres of the panel to one unit of its close-up."""
PANEL = (80, 170, 670, 530)
SLOTS = [(163 + 106 * slot, 425) for slot in range(5)]
ENTER = (375, 265)


def _on_panel(point, y):
    return ((point[0] - 375) * UNIT, y, (point[1] - 350) * UNIT)


def build(room, x):
    """Returns the door, and the state of it standing open."""
    door = k.door(1.0, 2.05, k.paint("#1f9a9c"), limestone(), name="livingDoor", at=(x, 0, 0))
    leaf = k.part(door, "leaf")
    width, height = (PANEL[2] - PANEL[0]) * UNIT, (PANEL[3] - PANEL[1]) * UNIT
    panel = k.group("coinPanel", (0, 0, 1.3), parent=k.part(door, "face"))
    k.extrude(
        k.rectangle(width + 0.03, height + 0.03, corner=0.03),
        0.016,
        k.brass(),
        bevel=0.005,
        at=(0, 0.004, 0),
        parent=panel,
    )
    k.extrude(k.rectangle(width, height, corner=0.018), 0.014, k.paint(NAVY), parent=panel)
    for slot in SLOTS:
        k.torus(45 * UNIT, 0.0045, k.brass(), at=_on_panel(slot, -0.015), turn=k.FACING, parent=panel)
        k.extrude(
            k.circle(44 * UNIT), 0.001, k.paper("#0f2438"), bevel=0, at=_on_panel(slot, -0.014), parent=panel
        )
    cover = k.joint(panel, "cover", (0, -0.026, height / 2 + 0.012))
    k.extrude(
        k.rectangle(width + 0.02, height + 0.02, (0, -height / 2 - 0.012), 0.025),
        0.008,
        k.brass(),
        bevel=0.003,
        parent=cover,
    )
    decal(coin_row(ink=NAVY), 0.5, (0, -0.008, -height / 2 + 0.02), parent=cover)
    k.knob(0.016, at=(0, -0.008, -height + 0.03), parent=cover)
    k.tube([(-0.24, 0, 0), (0.24, 0, 0)], 0.009, k.brass(), parent=cover)
    inside = concealed(scenery.glimpse("#f6ead2", k.planks(), at=(x, 0, 0)))
    k.sofa(material=k.fabric("#3f8f8f"), pillows=[k.fabric("#f0c060")] * 2, at=(0, 2.6, 0), parent=inside)

    coins = [
        concealed(lay("coin", 82 * UNIT, _on_panel(slot, -0.019), k.FACING, panel, centred=True))
        for slot in SLOTS
    ]
    # The door unlocks for the coins in their rings, so the pictures of its unlocking and opening show them
    # there, under the lifted cover.
    paid = [turn(cover, x=-172), *(show(coin) for coin, filled in zip(coins, answer("d01d")) if filled == "1")]
    view = camera((x + 0.15, -2.1, 1.35), (x, 0, 1.1), lens=30, level=True)
    opened = [turn(leaf, z=78), show(inside), *paid]
    shut = locked(room, "01door", view, leaf, panel, turn(leaf, z=2))
    shut.patch("01doorUnlocked", paid)
    shut.variant("01doorOpen", opened)
    room.shot(
        "01doorEq0", camera(world(panel, (0.2, -1.1, 0.1)), world(panel), lens=50), spots={"cover": cover}
    )
    pad = room.shot(
        "01doorEqUp", face_on(world(panel, (0, -0.015, 0)), width, rectangle=PANEL), turn(cover, x=-172)
    )
    for number, coin in enumerate(coins, 1):
        pad.overlay(f"01doorEq{number}", show(coin), margin=10)
    room.flat("01doorEqEnt", enter_key(ENTER[0], 750 - ENTER[1], "#1f9a9c"), (750, 750))
    return door, opened
