"""The picket fence with its four blue pickets and its hole, and the painted box before it."""

import kit as k
import symbols
from symbols.garden import PICKET_BLUE
from workshop.studio import answer, decal

from . import drawings, palette

WHITE_WIDTH, BLUE_WIDTH, GAP = 0.095, 0.16, 0.014
WHITE_HEIGHT, BLUE_HEIGHT = 1.08, 1.42
HOLE = (0.42, 0.44)
BOX = (0.34, 0.22, 0.31)
STUMP = 0.48

_WHITES_BEFORE = 15
_PATTERN = "w" * _WHITES_BEFORE + "BwwBwwwBwB" + "www"


def _clover():
    lobe = k.arc(11, -75, 85, (62, -30), 10)
    right = [(72, -54), (57, -42.5), *lobe, *k.arc(11, -20, 90, (50, -14), 6)]
    return right + [(100 - x, z) for x, z in right[-2::-1]]


# Each top, from right to left, in the 100-unit box of its symbol.
_TOPS = {
    "pointedPicket": [(72, -36), (50, -3), (28, -36)],
    "roundPicket": k.arc(22, 0, 180, (50, -28), 20),
    "cloverPicket": _clover(),
    "notchedPicket": [(72, -5), (50, -34), (28, -5)],
}


def _foot(left, right, hole_x):
    """The lower edge of a picket, sawn away where the hole is."""
    radius, points = HOLE[0] / 2, []
    for x in (left + (right - left) * step / 12 for step in range(13)):
        reach = radius**2 - (x - hole_x) ** 2
        points.append((x, HOLE[1] - radius + reach**0.5 if reach > 0 else 0.02))
    return points


@k.prop
def fence(root, hole_x):
    """`at` is midway between the outer "blues". "hole" is on the ground in the hole, `hole_x` to the right."""
    white, blues = palette.painted_boards("#e9ebee"), k.joint(root, "blues")
    tops = (_TOPS[symbols.PICKET[int(value)]] for value in answer("d120bl"))
    marked = _PATTERN.strip("w")
    span = marked.count("B") * (BLUE_WIDTH + GAP) + marked.count("w") * (WHITE_WIDTH + GAP) - GAP
    start = left = -span / 2 - _WHITES_BEFORE * (WHITE_WIDTH + GAP)
    for kind in _PATTERN:
        right = left + (BLUE_WIDTH if kind == "B" else WHITE_WIDTH)
        if kind == "B":
            unit = BLUE_WIDTH / 44
            top = [(left + (x - 28) * unit, BLUE_HEIGHT + z * unit) for x, z in next(tops)]
            k.extrude(
                _foot(left, right, hole_x) + top, 0.02, palette.painted_boards(PICKET_BLUE), parent=blues
            )
        else:
            top = [(right, WHITE_HEIGHT), (left, WHITE_HEIGHT)]
            k.extrude(_foot(left, right, hole_x) + top, 0.02, white, parent=root)
        left = right + GAP
    for z in (0.52, 0.9):
        k.box((left - start, 0.04, 0.07), white, at=((start + left) / 2, 0.02, z), parent=root)
    hole = k.joint(root, "hole", (hole_x, 0, 0))
    width, height = HOLE
    inner, outer = k.arch(width - 0.03, height - 0.015), k.arch(width + 0.07, height + 0.035)
    rim = [*outer[1:], outer[0], inner[0], *inner[:0:-1]]
    k.extrude(rim, 0.016, k.wood(palette.OAK), at=(0, -0.02, 0), parent=hole)


@k.prop
def stump(root):
    profile = [(0.29, 0), (0.235, 0.08), (0.217, 0.25), (0.217, STUMP - 0.005)]
    k.lathe(profile, k.stone("#6b4f36", 0.9), curved=True, flutes=23, parent=root)
    k.cylinder(0.212, 0.012, k.stone("#c9a672"), at=(0, 0, STUMP - 0.012), parent=root)
    for radius in (0.185, 0.16, 0.13):
        k.torus(radius, 0.0015, k.paper("#a07c4e"), at=(0, 0, STUMP - 0.0005), parent=root)


@k.prop
def tulip_box(root):
    """The "lid" of its "casket" opens; "pad" is on its front."""
    paint = palette.painted_boards("#d9a040")
    casket = k.lidded_box(
        BOX, paint, k.fabric("#efe0c2"), k.iron(), 0.16, name=f"{root.name}.casket", parent=root
    )
    k.box((BOX[0] - 0.025, BOX[1] - 0.025, 0.22), k.fabric("#f4ead2"), at=(0, 0, 0.01), parent=root)
    decal(
        drawings.tulips_face(),
        0.275,
        (0, 0, 0.005),
        parent=k.joint(root, "pad", parent=k.part(casket, "front")),
    )
