"""The wall plate, which gives each of its eight pictures a direction."""

import kit as k
import symbols
from cottage import CHINA_BLUE, scalloped_plate
from symbols.drawing import disc, line, spun
from workshop.studio import decal, document, frame

RADIUS = 0.26


def _face():
    body = scalloped_plate(50, 50, 100) + spun(
        8, line("M50 50V35", 0.9, CHINA_BLUE), disc(50, 35, 1.5, CHINA_BLUE)
    )
    for (x, y, _), name in zip(k.around(8, 29, -90), symbols.PLATE):
        body += symbols.fragment(name, 50 + x, 50 + y, 18.5)
    return document(100, 100, body + disc(50, 50, 4.5, CHINA_BLUE) + disc(50, 50, 2.8, "#e6b95c"))


def build(room, parent, at):
    root = k.group("wallPlate", at, parent=parent)
    k.cylinder(
        0.6 * RADIUS, 0.03, k.ceramic(CHINA_BLUE), top=0.93 * RADIUS, sides=64, turn=k.FACING, parent=root
    )
    k.torus(0.83 * RADIUS, 0.004, k.brass(), 80, at=(0, -0.031, 0), turn=k.FACING, parent=root)
    decal(_face(), 2 * RADIUS, (0, -0.03, 0), parent=root, roughness=0.3)
    room.shot("160plate", frame(root, pitch=0, fill=0.93))
    return root
