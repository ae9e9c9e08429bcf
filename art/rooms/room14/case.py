"""The travelling case: a cross of number wheels outside, and four tea labels in its lid."""

import re

import kit as k
import symbols
from cottage import Pad, leather
from items.props import item
from symbols.drawing import INK, block, numeral
from workshop.studio import answer, camera, decal, document, frame, hide, show, turn

from .cross import ARMS, cross_outline, heart_button
from .textiles import CREAM, DEEP_BLUE

SIZE = (0.52, 0.42, 0.5)
LID_SHARE = 0.16
WHEEL_REACH = 190
HOUR = 30  # Degrees.


def _wheels(digits="0000"):
    places = [(375 + WHEEL_REACH * x, 375 - WHEEL_REACH * y) for x, y in ARMS]
    return "".join(
        block(x - 52, y - 64, 104, 128, CREAM, 9) + numeral(digit, x, y, 62) for (x, y), digit in zip(places, digits)
    )


def _lock(front):
    pad = Pad("caseLock", 0.44, (0, 0, 0), front)
    pad.cut(cross_outline((375, 375), 305, 105), k.brass(), 8)
    pad.cut(cross_outline((375, 375), 293, 93), k.paint(DEEP_BLUE), 12)
    for x, y in ARMS:
        x, y = 375 + WHEEL_REACH * x, 375 + WHEEL_REACH * y
        pad.slab((x - 64, y - 76, x + 64, y + 76), k.brass(), 15, 16)
    heart_button(150 * pad.unit, at=pad.at(375, 375, 12), parent=pad.root)
    # Once open, the wheels stand at the answer that opened them.
    answered = pad.draw(_wheels(answer("d140c")), 15)
    hide(answered)()
    return pad, pad.draw(_wheels(), 15), answered


def _tea_labels():
    """One label for each knob of the kitchen drawer, in the same cross."""
    hours = [int(angle) // HOUR for angle in re.findall(r"\d+", answer("d120drw"))]
    body = ""
    for (across, up), hour in zip(ARMS, hours):
        x, y = 240 + 152 * across, 190 - 118 * up
        body += block(x - 73, y - 65, 146, 136, "#00000038", 14) + block(
            x - 73, y - 68, 146, 136, "#fff9ec", 14
        )
        body += symbols.fragment("teacup", x, y - 30, 78) + numeral(f"{hour}:00", x, y + 34, 39, INK)
    return document(480, 380, body)


def _model(parent, at):
    tan, straps = leather("#b06a42"), leather("#6b3c26")
    width, depth, height = SIZE
    root = k.lidded_box(SIZE, tan, k.fabric(DEEP_BLUE), lid=LID_SHARE, name="case", at=at, parent=parent)
    top, low = k.part(root, "top"), height * (1 - LID_SHARE)
    for x in (-0.215, 0.215):
        k.box((0.04, 0.006, low - 0.004), straps, 0.002, at=(x, -depth / 2 - 0.002, 0), parent=root)
        k.box((0.04, depth + 0.014, 0.004), straps, 0.002, at=(x, 0, 0), parent=top)
        k.box(
            (0.04, 0.006, height - low), straps, 0.002, at=(x, -depth / 2 - 0.004, low - height), parent=top
        )
        k.surround(0.054, 0.05, k.brass(), 0.008, 0.012, at=(x, -depth / 2, low - 0.05), parent=root)
    for x in k.spread(15, 0.37):
        for z in (0.012, low - 0.012):
            k.sphere(0.004, k.brass(), 8, at=(x, -depth / 2, z), parent=root)
    k.handle(0.17, straps, 0.01, turn=(-90, 0, 0), parent=top)
    k.box(
        (width - 0.026, depth - 0.026, 0.05),
        k.stripes(CREAM, "#d9c9a8", 0.02),
        0.02,
        at=(0, 0, low - 0.085),
        parent=root,
    )
    decal(_tea_labels(), width - 0.04, (0, 0, -0.018), "-z", "-y", parent=top)
    return root


def build(room, parent, at):
    root = _model(parent, at)
    pad, wheels, answered = _lock(k.part(root, "front"))
    lid = k.part(root, "lid")
    shut = room.shot("140case", frame(root, yaw=14, pitch=20, fill=0.78), spots={"140caseUp": pad.plate})
    shut.patch("140caseDont", turn(lid, x=-1.6))
    opened = [hide(wheels), show(answered), turn(lid, x=-106)]
    shut.overlay("140caseOpened", opened)
    room.shot("140caseUp", pad.camera(), hide(wheels))

    bulb = item("lamp1", at=(0, -0.07, 0.38), turn=20, scale=1.7, parent=root)
    x, y, _ = at
    view = camera((x + 0.02, y - 1.1, 1.27), (x, y + 0.1, 0.575), 66)
    room.shot("140caseOpen", view, turn(lid, x=-106)).lying("_lamp1", bulb)
    return root, opened
