"""The box with a scale for a lid. Under a full mug its drawer slides out, and shows three little plates."""

import math
import re

import kit as k
import symbols
from cottage import scalloped_plate
from items.props import item
from symbols.drawing import disc, line, spun
from workshop.studio import answer, camera, decal, document, hide, move, show, turn

from .textiles import CREAM

WIDTH, DEPTH, HEIGHT = 0.37, 0.24, 0.19
DRAWER_HEIGHT, DRAWER_TRAVEL = 0.06, 0.17
PAN_X = -0.06
EIGHTH = 45  # Degrees.


LEAN = 32  # Degrees. The plates lean back in their rack, face to the box.
PLATE_RADIUS = 0.04


def _plates(inside):
    """Each shows the symbol at which one knob of the study's drawer must point.

    They stand in a rack leaning back, so that from the front of the box they are seen edge on: their blue rims
    show, their symbols only from above."""
    places = [int(angle) // EIGHTH for angle in re.findall(r"\d+", answer("d160drw"))]
    back = 0.055
    # A brass rod from side to side holds up their front rims.
    rod = (back - 2 * PLATE_RADIUS * math.cos(math.radians(LEAN)), 0.046)
    k.cylinder(0.0035, 0.334, k.brass(), at=(-0.167, *rod), turn=(0, 90, 0), parent=inside)
    for x, place in zip(k.spread(len(places), 0.27), places):
        face = scalloped_plate(50, 50, 100, 37) + symbols.fragment(symbols.PLATE[place], 50, 50, 54)
        rack = k.group("plate", (x, back, 0.004), (-LEAN, 0, 0), parent=inside)
        k.cylinder(PLATE_RADIUS, 0.006, k.ceramic(), top=0.045, at=(0, -PLATE_RADIUS, 0), parent=rack)
        decal(
            document(100, 100, face),
            0.102,
            (0, -PLATE_RADIUS, 0.006),
            "+z",
            parent=rack,
            pixels=512,
            roughness=0.4,
        )


def _gauge(root):
    """A needle that rests at an empty mug and must swing to a steaming one."""
    ticks = "".join(
        f'<g transform="rotate({a} 150 78)">{line("M150 18V28", 3, "#4a3426")}</g>'
        for a in range(-60, 61, 20)
    )
    face = f'<rect width="300" height="96" rx="14" fill="{CREAM}"/>' + ticks
    empty = line("M28 42V80Q28 86 34 86H58Q64 86 64 80V42M64 52Q80 52 78 64Q76 74 64 74", 4, "#8a8078")
    face += empty + symbols.fragment("mug", 252, 48, 84)
    middle = (0, -DEPTH / 2, 0.131)
    k.extrude(k.rectangle(0.312, 0.106, corner=0.018), 0.003, k.brass(), at=middle, bevel=0.001, parent=root)
    decal(document(300, 96, face), 0.3, (0, middle[1] - 0.003, middle[2]), parent=root)
    needle = k.group("needle", (0, middle[1] - 0.005, 0.101), (0, -60, 0), parent=root)
    k.extrude([(-0.004, 0), (0.004, 0), (0, 0.056)], 0.001, k.paint("#b3261e"), bevel=0, parent=needle)
    k.sphere(0.007, k.brass(), parent=needle)
    return needle


def _pan(root):
    k.cylinder(0.02, 0.02, k.brass(), at=(PAN_X, 0, HEIGHT), parent=root)
    pan = k.group("pan", (PAN_X, 0, HEIGHT + 0.018), parent=root)
    k.cylinder(0.085, 0.012, k.brass(), top=0.095, sides=48, parent=pan)
    coaster = (
        disc(50, 50, 49, CREAM) + spun(24, disc(50, 6, 1.4, "#b98a35")) + symbols.fragment("mug", 50, 48, 64)
    )
    decal(document(100, 100, coaster), 0.17, (0, 0, 0.012), "+z", parent=pan, pixels=512)
    jug = document(100, 100, disc(50, 50, 49, CREAM) + symbols.fragment("milkJug", 50, 50, 70, "#3f7fc0"))
    decal(jug, 0.105, (0.112, -0.02, HEIGHT), "+z", parent=root, pixels=512)
    return pan


def build(room, parent, at):
    """Returns the box, the mug that stands on it, and the state in which it is open."""
    root, cherry = k.group("coffeeBox", at, parent=parent), k.wood("#9a5c36")
    k.carcass((WIDTH, DEPTH, DRAWER_HEIGHT + 0.016), cherry, 0.008, parent=root)
    k.box(
        (WIDTH, DEPTH, HEIGHT - DRAWER_HEIGHT - 0.014), cherry, at=(0, 0, DRAWER_HEIGHT + 0.014), parent=root
    )
    drawer = k.group("coffeeDrawer", (0, -0.004, 0.009), parent=root)
    k.tray((WIDTH - 0.02, DEPTH, DRAWER_HEIGHT - 0.003), k.wood("#b9794a"), 0.008, parent=drawer)
    k.box((WIDTH - 0.036, DEPTH - 0.016, 0.04), k.fabric("#e0c48e"), parent=drawer)
    k.knob(0.01, at=(0, -DEPTH / 2, 0.028), parent=drawer)
    inside = k.group("coffeePlates", (0, -0.01, 0.04), parent=drawer)
    _plates(inside)
    needle, pan = _gauge(root), _pan(root)
    mug = item("mugCoffee", at=(0, 0, 0.013), scale=1.25, parent=pan)
    token = item("suitUra1", at=(0, -0.07, 0.004), turn=12, scale=1.5, parent=inside)
    hide(mug)()
    weighed = [move(pan, z=-0.012), turn(needle, y=120)]
    opened = [weighed, move(drawer, y=-DRAWER_TRAVEL)]

    x, y, z = at
    # The mug stands low enough in the picture for the milk jug to be tipped over it.
    view = camera((x + 0.01, y - 0.85, z + 0.62), (x + 0.01, y - 0.06, z + 0.2), 52)
    shut = room.shot("140box", view, spots={"140boxOn": pan})
    shut.patch("140boxDont", move(drawer, y=-0.006))
    shut.patch("140boxOn", show(mug), weighed)
    spots = {"140boxMark": inside, "140boxOpenOperate": mug}
    shot = shut.variant("140boxOpen", show(mug), opened, spots=spots)
    hide(token)()
    # The token's spot covers the plates', so that it is taken before they can be studied.
    shot.overlay("_suitUra1", show(token), spots={"_suitUra1": inside})
    # From above, where the leaning plates face the eye.
    view = camera((x, y - 0.15, z + 0.6), (x, y - 0.112, z + 0.07), 55)
    room.shot("140boxMark", view, show(mug), opened)
    return root, mug, opened
