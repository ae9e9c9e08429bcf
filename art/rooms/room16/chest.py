"""The chest whose drawer is locked by a time of day."""

import kit as k
import symbols
from cottage import Pad, solved
from symbols.drawing import disc, fill
from workshop.studio import answer, camera, document, hide, move

from . import chained_screwdriver
from .shell import walnut
from .textiles import BINDINGS, IVORY

HEIGHT = 0.92
CELL, FONT_SIZE = (130, 200), 60
COLUMNS, DIGIT_HEIGHT = (112, 287, 462, 637), 250
LIT, UNLIT = "#ffc24a", "#ffc24a16"
SEGMENTS = {"a": (65, 18, 0), "b": (112, 59, 90), "c": (112, 141, 90), "d": (65, 182, 0)}
SEGMENTS |= {"e": (18, 141, 90), "f": (18, 59, 90), "g": (65, 100, 0)}
DIGITS = ("abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg")


def _digit(lit):
    body = ""
    for name, (x, y, angle) in SEGMENTS.items():
        half = 38 if angle else 43
        bar = fill(f"M{-half} 0l11 -11H{half - 11}l11 11l-11 11H{11 - half}Z", LIT if name in lit else UNLIT)
        body += f'<g transform="translate({x} {y}) rotate({angle})">{bar}</g>'
    return document(*CELL, body)


def _lock(drawer):
    pad = Pad("clockLock", 0.36, (0, 0.004, 0.01), drawer)
    pad.slab((8, 92, 742, 622), k.brass(), 10, 36)
    pad.slab((20, 104, 730, 610), k.paint(IVORY), 13, 26)
    pad.slab((28, 124, 722, 376), k.paint("#16201c", 0.6), 15, 18)
    colon = "".join(disc(375, 750 - DIGIT_HEIGHT + y, 11, LIT) for y in (-38, 38))
    emblems = symbols.fragment("alarmClock", 285, 256, 185) + symbols.fragment("sun", 480, 260, 150)
    pad.draw(colon + emblems, 15)
    pad.rivets((56, 410, 694, 574), 13)
    starting = [pad.stick(_digit(DIGITS[0]), CELL[0], (x, DIGIT_HEIGHT), 16) for x in COLUMNS]
    shown = (DIGITS[int(digit)] for digit in answer("d161drw"))
    answered = [pad.stick(_digit(lit), CELL[0], (x, DIGIT_HEIGHT), 16) for lit, x in zip(shown, COLUMNS)]
    return pad, starting, solved(starting, answered)


def build(room, parent, at):
    fronts = k.wood("#a06a3a", 0.35)
    root = k.drawers(
        (0.76, 0.46, HEIGHT),
        walnut(),
        rows=1,
        feet=0.53,
        fronts=fronts,
        handles=False,
        name="chest",
        at=at,
        parent=parent,
    )
    drawer = k.part(root, "drawer0")
    for x in (-0.27, 0.27):
        k.knob(0.018, at=(x, 0.006, 0), parent=drawer)
    k.box((0.7, 0.4, 0.025), walnut(), at=(0, 0, 0.14), parent=root)
    k.books(0.56, 0.26, BINDINGS, 14, at=(0, -0.06, 0.165), parent=root)
    pad, digits, opened = _lock(drawer)

    x, y, _ = at
    view = camera((x + 0.2, y - 1.6, 1.12), (x, y - 0.23, 0.76), 54)
    shut = room.shot("161drw", view, spots={"161drwDont": drawer, "161drwUp": pad.plate})
    shut.patch("161drwDont", move(drawer, y=-0.012))
    shut.overlay("161drwOpened", opened, move(drawer, y=-0.2))
    room.shot("161drwUp", pad.camera(), hide(digits))
    room.font("DigitalDismayFt", map(_digit, DIGITS), CELL, nominal=FONT_SIZE)

    inside = k.part(root, "inside0")
    k.box((0.68, 0.4, 0.22), k.fabric("#2f6a4c"), parent=inside)
    chained_screwdriver.build(room, k.group("felt", (0, -0.03, 0.22), parent=inside), drawer, opened)
    return drawer, [opened, move(drawer, y=-0.2)]
