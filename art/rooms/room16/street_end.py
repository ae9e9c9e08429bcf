"""The end of the study with the door to the street."""

import kit as k
from cottage import carpet, framed, sconce
from workshop.studio import frame, show

from . import chest, fridge, houses, shell, street_door
from .shell import walnut
from .textiles import BINDINGS, IVORY, NAVY, OXBLOOD, persian_rug

SIDE_X = 1.1


def _pictures(room, parent):
    spots = {}
    for key, side, drawing in (
        ("161picL", -1, houses.empty_house()),
        ("161picR", 1, houses.lived_in_house()),
    ):
        spots[key] = framed(
            drawing, 0.52, 0.52, k.metal("#b98f48", 0.4), 0.05, at=(side * SIDE_X, 0, 1.72), parent=parent
        )
        room.shot(key, frame(spots[key], pitch=0, fill=0.95))
        sconce(2.2, at=(side * SIDE_X, 0, 2.3), parent=parent)
    return spots


def _umbrellas(parent, at):
    stand = k.vase(0.13, 0.46, k.ceramic("#3f6a9a"), flutes=14, at=at, scale=0.82, parent=parent)
    for lean, colour in ((-8, OXBLOOD), (9, "#d9ab52")):
        umbrella = k.group("umbrella", (0, 0, 0.1), (0, lean, 0), parent=stand)
        k.lathe(
            [(0.01, 0), (0.03, 0.35), (0.045, 0.56), (0.008, 0.58)],
            k.fabric(colour),
            flutes=8,
            parent=umbrella,
        )
        crook = [(x - 0.04, 0, z) for x, z in k.arc(0.04, 0, 190, (0, 0.72), 6)]
        k.tube([(0, 0, 0.55), *crook], 0.009, walnut(), parent=umbrella)


def _foreground(parent):
    carpet((1.15, 2.0), persian_rug(10, 16), at=(0, -1.78, 0), parent=parent)
    k.box((0.9, 0.5, 0.014), k.fabric("#5a3c22"), at=(0, -0.38, 0), parent=parent)
    k.box((0.82, 0.42, 0.018), k.rattan("#c29455", 0.008), at=(0, -0.38, 0), parent=parent)
    _umbrellas(parent, (0.66, -2.2, 0))
    k.potted(k.fern, 0.15, k.brass(), True, size=0.44, at=(-0.76, -1.95, 0), parent=parent)


def build(room, parent):
    shell.build(parent, street_door.OPENINGS, "left", 0.85)
    k.sun(-54, 21, 5, "#ffd49a", 0.8).parent = parent
    k.fill((-0.8, -3.0, 2.3), (0.2, 0, 1.0), 36, 1.8, "#ffeed6", parent=parent)
    _foreground(parent)
    k.book_pile(3, BINDINGS, 1, at=(-1.24, -0.25, chest.HEIGHT), parent=parent)
    k.vase(0.06, 0.17, k.ceramic(IVORY), at=(-0.88, -0.16, chest.HEIGHT), parent=parent)
    k.flowers(0.2, "#e8707a", petals=5, at=(-0.88, -0.16, chest.HEIGHT + 0.13), parent=parent)
    k.potted(
        k.geranium, 0.07, k.ceramic(NAVY), size=0.13, at=(SIDE_X + 0.08, -0.25, fridge.HEIGHT), parent=parent
    )
    cooler, handle = fridge.build(room, parent, (SIDE_X, -0.07, 0))
    door = street_door.build(room, parent)
    drawer, drawer_opened = chest.build(room, parent, (-SIDE_X, -0.28, 0))
    spots = {
        "161door": door,
        "161drw": drawer,
        "161eq": cooler,
        **_pictures(room, parent),
    }
    view = room.main("161", shell.view(43.5), spots=spots)
    view.overlay("161_hand", show(handle))
    view.overlay("161_drwOpen", drawer_opened)
