"""The glass whose white compass shows only against juice."""

import math

from mathutils import Vector

import kit as k
import symbols
from workshop.studio import document, face_on, hide, printed, show

from ..villa.shared_clues import bearing
from .palette import WHITE

FOOT, RIM, HEIGHT = 0.062, 0.078, 0.235
BASE = 0.018
PRINT_SIZE = 0.108


def _radius(z):
    return FOOT + (RIM - FOOT) * z / HEIGHT


def _print(glass):
    """The compass, projected from the front onto the curved wall so that it looks round."""
    steps = [step / 12 for step in range(13)]
    rows = [[(PRINT_SIZE * (u - 0.5), 0.115 + PRINT_SIZE * (v - 0.5)) for u in steps] for v in steps]
    rows = [[(x, -math.sqrt((_radius(z) + 0.001) ** 2 - x * x), z) for x, z in row] for row in rows]
    ink = printed(document(100, 100, symbols.compass(bearing("glass"), colour="#ffffff")), glow=0.25)
    sheet = k.sheet(rows, ink, parent=glass)
    for loop, corner in zip(sheet.data.loops, sheet.data.uv_layers.new().data):
        row, column = divmod(loop.vertex_index, len(steps))
        corner.uv = (steps[column], steps[row])
    sheet.visible_shadow = False
    return sheet


def build(room, at):
    """Returns the glass, and its juice with the print, which are hidden."""
    glass = k.group("glass", Vector(at) + Vector((0, 0, 0.008)))
    k.cylinder(0.09, 0.008, k.ceramic(WHITE), at=(0, 0, -0.008), parent=glass)
    k.lathe([(FOOT, 0), (RIM, HEIGHT)], k.glass("#fbffff", 0.22), sides=64, parent=glass)
    k.cylinder(FOOT, BASE, k.glass("#d5ecef", 0.5), _radius(BASE) - 0.0005, parent=glass)
    k.torus(RIM, 0.0028, k.brass(), at=(0, 0, HEIGHT), parent=glass)
    k.tube(
        [(-0.02, 0.03, BASE), (0.062, 0.035, HEIGHT + 0.07)],
        0.005,
        k.stripes("#d9483b", WHITE, 0.014, "z"),
        parent=glass,
    )
    level = 0.87 * HEIGHT
    pour = [(0, BASE), (_radius(BASE) + 0.0004, BASE), (_radius(level) + 0.0004, level), (0, level)]
    juice, mark = k.lathe(pour, k.ceramic("#f0820f"), sides=64, parent=glass), _print(glass)
    hide(juice, mark)()

    # The bottle is tipped from the upper left, so the rim lies just under its mouth.
    middle = glass.location + Vector((0, 0, HEIGHT / 2))
    empty = room.shot(
        "41glass", face_on(middle, 2 * RIM, (0, -1, 0.16), (240, 80, 530, 520), lens=60), samples=32
    )
    empty.patch("41glassFill", show(juice))
    room.alias("41glassChanged", empty.patch("41glassJuice", show(juice, mark)))
    return glass, [juice, mark]
