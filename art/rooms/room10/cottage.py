"""The cottage's two wings, and what can be glimpsed of the rooms behind their doors."""

import math

import kit as k

from . import carpentry, masonry, palette
from .palette import lamplit

STUDY_DOOR_X, KITCHEN_DOOR_X = -0.985, 0.39
STUDY_END, EAVES = 0.66, 2.72
KITCHEN_LEFT, KITCHEN_RIGHT, GABLE = -0.24, 2.3, 1.27
WINDOW = (0.97, 1.08, 1.57, 1.76)
DEPTH = 3.2


def _interior(root, left, right, wall, floor):
    width, middle = right - left, (left + right) / 2
    k.carcass((width, 2, 2.5), lamplit(wall), 0.05, at=(middle, 1.23, 0.04), parent=root)
    k.box((width - 0.1, 2, 0.03), floor, 0, at=(middle, 1.23, carpentry.STEP - 0.03), parent=root)


def _study(root):
    _interior(root, -2.4, STUDY_END - 0.25, "#24503f", k.planks("#7b4f2c"))
    walnut = k.wood("#6b4429")
    k.carcass((1.7, 0.3, 2.1), walnut, 0.03, at=(-1.1, 2, 0.12), parent=root)
    for index, z in enumerate((0.5, 0.9, 1.3, 1.7)):
        k.box((1.66, 0.28, 0.025), walnut, at=(-1.1, 2, z - 0.025), parent=root)
        k.books(1.5, 0.28, seed=index, at=(-1.1, 1.95, z), parent=root)
    k.rug((1.2, 1.0), at=(-1, 1.1, carpentry.STEP), parent=root)


def _kitchen(root):
    # The kitchen as it is inside: terracotta tiles, cream plaster, sage cupboards.
    floor = k.tiles("#c4714a", 0.34, "#dc9868", "#e6d3b3", rough=0.4)
    _interior(root, KITCHEN_LEFT + 0.23, KITCHEN_RIGHT, "#f3e4c4", floor)
    for x in (0.32, 0.82, 1.32):
        k.panel(0.49, 0.8, k.paint(palette.SAGE), at=(x, 1.7, 0.54), parent=root)
        k.knob(at=(x + 0.17, 1.68, 0.8), parent=root)
    k.box((1.6, 0.5, 0.05), k.wood("#c9955a"), at=(0.85, 1.92, 0.94), parent=root)
    k.box((1.6, 0.02, 0.5), k.tiles("#f3ead3", 0.1), at=(0.85, 2.18, 0.99), parent=root)
    k.jug(material=k.copper(), at=(0.45, 1.9, 0.99), parent=root)
    k.wall_shelf(1.0, at=(0.65, 2.19, 1.65), parent=root)
    for x, colour in ((0.3, "#6b3f22"), (0.5, "#e0b25a"), (0.7, "#c8533c")):
        k.jar(contents=k.paper(colour), at=(x, 2.08, 1.65), parent=root)


@k.prop
def _wall_lantern(root):
    k.tube([(0, 0, -0.1), (0, -0.05, 0.03), (0, -0.14, 0.06), (0, -0.17, 0)], 0.007, k.iron(), parent=root)
    k.lantern(0.32, at=(0, -0.17, -0.31), parent=root)
    k.box((0.112, 0.112, 0.2), lamplit("#d9a24a", 0.35), at=(0, -0.17, -0.3), parent=root)


@k.prop
def study_wing(root):
    left = -3
    masonry.wall(left, STUDY_END, EAVES, [carpentry.doorway(STUDY_DOOR_X)], parent=root)
    masonry.wall(0.01, DEPTH, EAVES, gable=DEPTH / 2, at=(STUDY_END, 0, 0), turn=90, parent=root)
    slope = (DEPTH / 2 + 0.2) * math.sqrt(2)
    width, middle = STUDY_END - left + 0.3, (left + STUDY_END) / 2
    masonry.roof_slope(width, slope, at=(middle, -0.2, EAVES - 0.1), turn=(45, 0, 0), parent=root)
    ridge = EAVES + DEPTH / 2 + 0.07
    for x in k.spread(13, width):
        k.cylinder(
            0.085,
            0.3,
            k.stone("#a3563a"),
            0.078,
            at=(middle + x - 0.15, DEPTH / 2, ridge),
            turn=(0, 90, 0),
            parent=root,
        )
    masonry.chimney(1.0, at=(0.1, DEPTH / 2, ridge - 0.4), parent=root)
    _wall_lantern(at=(0.08, 0, 2.12), parent=root)
    _study(root)


def _gable_roof(root):
    middle, trim = (KITCHEN_LEFT + KITCHEN_RIGHT) / 2, palette.painted_boards(palette.CREAM)
    length = (GABLE + 0.25) * math.sqrt(2)
    scallops = [
        point for x in k.spread(14, length) for point in k.arc(length / 28, 180, 360, (x, -0.11), 6)[:-1]
    ]
    board = [(length / 2, 0), (-length / 2, 0), *scallops, (length / 2, -0.11)]
    for side in (-1, 1):
        eave = (middle + side * (GABLE + 0.25), DEPTH / 2 - 0.1, EAVES - 0.13)
        masonry.roof_slope(DEPTH + 0.3, length, at=eave, turn=(45, 0, 90 * side), parent=root)
        at = (middle + side * (GABLE + 0.25) / 2, -0.21 + 0.002 * side, EAVES + GABLE / 2 - 0.03)
        k.extrude(board, 0.025, trim, at=at, turn=(0, 45 * side, 0), parent=root)
    k.lathe(
        [(0, -0.3), (0.04, -0.24), (0.03, 0.1), (0.055, 0.17), (0, 0.36)],
        trim,
        at=(middle, -0.25, EAVES + GABLE + 0.1),
        parent=root,
    )
    eye = k.group(at=(middle, -0.02, EAVES + 0.38), parent=root)
    k.extrude(k.circle(0.27), 0.03, k.stone("#ecd9ae"), [k.circle(0.19)], 0.008, parent=eye)
    k.extrude(k.circle(0.2), 0.01, k.ceramic("#41647c"), parent=eye)
    for size in ((0.39, 0.022), (0.022, 0.39)):
        k.extrude(k.rectangle(*size), 0.02 + 0.01 * size[0], trim, parent=eye)


def _window(root):
    left, bottom, right, top = WINDOW
    x = (left + right) / 2
    k.window(right - left, top - bottom, k.paint("#5f8468"), (3, 3), at=(x, -0.025, bottom), parent=root)
    k.box((0.9, 0.08, 0.11), k.wood(palette.OAK), 0.012, at=(x + 0.02, 0, top + 0.065), parent=root)
    k.box((0.8, 0.36, 0.03), k.wood("#c9955a"), at=(x, 0.28, bottom - 0.02), parent=root)
    k.cylinder(
        0.11, 0.1, lamplit("#f6f4ee", 0.15), bevel=0.02, at=(x + 0.04, 0.25, bottom + 0.01), parent=root
    )
    k.drape(0.7, 0.15, k.gingham(width=0.02), 7, 0.012, at=(x, 0.14, top), parent=root)
    k.joint(root, "humidifier", (x + 0.04, 0.25, bottom + 0.11))


@k.prop
def kitchen_wing(root):
    """Its part "humidifier" is the top of the base that stands inside the window."""
    masonry.wall(
        KITCHEN_LEFT, KITCHEN_RIGHT, EAVES, [carpentry.doorway(KITCHEN_DOOR_X), WINDOW], GABLE, parent=root
    )
    masonry.wall(0, DEPTH - 0.01, EAVES, at=(KITCHEN_LEFT, DEPTH, 0), turn=-90, parent=root)
    _gable_roof(root)
    _window(root)
    _kitchen(root)
