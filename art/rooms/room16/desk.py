"""The desk, whose middle drawer is locked by three knobs with the rim of the wall plate."""

import re

import kit as k
from cottage import Pad, scalloped_plate, solved
from items.props import item
from symbols.drawing import disc, fill, spun
from workshop.studio import answer, camera, document, move

from .shell import walnut
from .textiles import BINDINGS, DEEP_GREEN, NAVY

HEIGHT, DEPTH = 0.8, 0.6
KNOB, KNOB_COLUMNS = 204, (160, 375, 590)


def _knob(turn=0):
    """Its eight dots stand where the wall plate has its eight pictures; it is turned `turn` degrees clockwise."""
    pointer = fill("M50 15L63 46A14 14 0 1 1 37 46Z", "#7a5218") + fill(
        "M50 20L60 47A11 11 0 1 1 40 47Z", "#e6b95c"
    )
    dots = spun(8, disc(50, 17.5, 2.4, NAVY))
    body = scalloped_plate(50, 50, 100, 38) + dots + pointer + disc(50, 51, 4, "#7a5218")
    return document(100, 100, f'<g transform="rotate({turn} 50 50)">{body}</g>' if turn else body)


def _lock(drawer):
    pad = Pad("knobLock", 0.46, (0, 0.004, 0), drawer)
    pad.slab((26, 245, 724, 505), k.metal("#d5d8dc", 0.45), 12, 30)
    for x in KNOB_COLUMNS:
        k.cylinder(
            90 * pad.unit, 22 * pad.unit, k.ceramic(), at=pad.at(x, 375), turn=k.FACING, parent=pad.root
        )
    starting = [pad.stick(_knob(), KNOB, (x, 375), 22) for x in KNOB_COLUMNS]
    turns = (int(turn) for turn in re.findall(r"\d+", answer("d160drw")))
    answered = [pad.stick(_knob(turn), KNOB, (x, 375), 22) for turn, x in zip(turns, KNOB_COLUMNS)]
    return pad, solved(starting, answered)


@k.prop
def _bankers_lamp(root):
    k.lathe([(0.085, 0), (0.08, 0.015), (0.03, 0.03), (0.012, 0.06), (0.01, 0.24)], k.brass(), parent=root)
    yoke = [(-0.15, -0.03, 0.33), (-0.15, 0, 0.27), (0, 0, 0.24), (0.15, 0, 0.27), (0.15, -0.03, 0.33)]
    k.tube(yoke, 0.006, k.brass(), parent=root)
    k.box((0.29, 0.14, 0.085), k.glow("#2fa866", 0.9), 0.038, at=(0, -0.04, 0.3), parent=root)
    k.box((0.29, 0.14, 0.008), k.brass(), at=(0, -0.04, 0.318), parent=root)
    k.bulb((0, -0.09, 0.24), 2.2, parent=root)


def _clutter(top):
    k.box((1.3, 0.46, 0.003), k.paint(DEEP_GREEN, 0.6), 0.001, parent=top)
    _bankers_lamp(at=(0.53, 0.1, 0), turn=-14, parent=top)
    for x, angle in ((0.1, 8), (0.14, -10)):
        k.box((0.19, 0.25, 0.002), k.paper(), 0, at=(x, -0.08, 0.004 + x / 50), turn=angle, parent=top)
    k.lathe(
        [(0.035, 0), (0.038, 0.04), (0.015, 0.05), (0.017, 0.065)],
        k.ceramic(NAVY),
        at=(0.27, 0.14, 0),
        parent=top,
    )
    vane = [(0, 0), (0.004, 0.08), (0.03, 0.14), (0.035, 0.22), (0.015, 0.28), (-0.008, 0.19), (-0.003, 0.08)]
    k.extrude(k.smooth(vane), 0.002, k.paper(), bevel=0, at=(0.27, 0.14, 0.04), turn=(0, -16, 0), parent=top)
    k.book_pile(3, BINDINGS, 9, at=(0.03, 0.19, 0), parent=top)


def build(room, parent, at):
    root = k.group("desk", at, parent=parent)
    k.box((1.6, DEPTH + 0.08, 0.04), walnut(), 0.012, at=(0, -0.015, HEIGHT - 0.04), parent=root)
    for x in (-0.55, 0.55):
        k.cabinet(
            (0.42, DEPTH, HEIGHT - 0.036),
            walnut(),
            doors=1,
            feet=0.06,
            knobs=False,
            at=(x, 0, 0),
            parent=root,
        )
    size, fronts = (0.68, DEPTH, 0.3), k.wood("#a06a3a", 0.35)
    middle = k.drawers(
        size,
        walnut(),
        rows=1,
        feet=0,
        fronts=fronts,
        handles=False,
        name="deskMiddle",
        at=(0, 0.004, HEIGHT - 0.338),
        parent=root,
    )
    drawer, inside = k.part(middle, "drawer0"), k.part(middle, "inside0")
    k.box((0.59, 0.53, 0.13), k.fabric("#2f6a4c"), parent=inside)
    _clutter(k.group("deskTop", (0, 0, HEIGHT), parent=root))
    pad, opened = _lock(drawer)

    spots = {"160drwDont": drawer, "160drwUp": pad.plate}
    x, y, _ = at
    shut = room.shot("160drw", camera((x + 0.15, y - 1.55, 0.98), (x, y - 0.3, 0.66), 56), spots=spots)
    shut.patch("160drwDont", move(drawer, y=-0.012))
    shut.overlay("160drwOpened", opened, move(drawer, y=-0.2))
    room.flat("160drwBtn0", _knob(), (KNOB, KNOB))
    for index in (1, 2):
        room.alias(f"160drwBtn{index}", "160drwBtn0")
    key = item("key161dr", at=(0, -0.12, 0.131), turn=20, scale=1.9, parent=inside)
    # Low enough that the letter box on the desk, whose lock may or may not be solved yet, stays out of view.
    view = camera((x + 0.08, y - 1.2, 1.4), (x, y - 0.44, 0.57), 54)
    room.shot("160drwOpen", view, opened, move(drawer, y=-0.32)).lying("_key161dr", key)
    return drawer, [opened, move(drawer, y=-0.2)]
