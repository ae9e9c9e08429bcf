"""The deep urn, and the lily pads that rise in it with the water."""

import kit as k
from workshop.studio import answer, decal

from . import drawings

HEIGHT, MOUTH = 0.8, 0.225
BOTTOM, WATER = 0.06, 0.755

# (x, y, radius) from the largest pad to the smallest, scattered so that place says nothing of order.
_PADS = (
    (0.076, -0.08, 0.098),
    (-0.094, 0.082, 0.078),
    (0.132, 0.082, 0.061),
    (-0.078, -0.146, 0.048),
    (0.028, 0.168, 0.037),
)


@k.material
def _glaze(g):
    """Blue glaze that has run down in streaks."""
    height = g.node("SeparateXYZ", {0: g.position()})[2]
    runs = g.noise(1, g.vector("MULTIPLY", g.position(), (26, 26, 2)), detail=2)
    level = g.math("MULTIPLY_ADD", runs, 0.4, height)
    return g.solid(g.ramp(level, [(0.3, "#16356b"), (0.7, "#1f6a9c"), (1, "#57b0b8")]), 0.16, shine=0.5)


@k.prop
def urn(root):
    """Shows its part "dry" or its part "flooded"."""
    outside = [
        (0.13, 0),
        (0.15, 0.04),
        (0.22, 0.25),
        (0.275, 0.5),
        (0.262, 0.64),
        (MOUTH + 0.008, 0.73),
        (MOUTH + 0.02, HEIGHT - 0.02),
    ]
    k.lathe(outside, _glaze(), curved=True, sides=64, parent=root)
    k.torus(MOUTH + 0.012, 0.02, _glaze(), sides=64, at=(0, 0, HEIGHT - 0.015), parent=root)
    inside = [
        (0, BOTTOM),
        (0.13, BOTTOM),
        (0.2, 0.25),
        (0.24, 0.5),
        (MOUTH - 0.004, 0.7),
        (MOUTH, HEIGHT - 0.02),
    ]
    k.lathe(inside, k.stone("#b88a62"), sides=64, parent=root)
    _tide_mark(root)
    for side in (-1, 1):
        ear = [(0.27, 0.57), (0.315, 0.62), (0.31, 0.69), (0.25, 0.705)]
        k.tube([(side * x, 0, z) for x, z in ear], 0.015, _glaze(), parent=root)
    _dry(k.joint(root, "dry", (0, 0, BOTTOM)))
    _flooded(k.joint(root, "flooded", (0, 0, WATER)))


def _tide_mark(root):
    """Water once stood in the urn: the wall is stained up to a chalky ring just under the mouth,
    with fainter rings below where it dried away."""
    stained = [(0, BOTTOM + 0.001), (0.129, BOTTOM + 0.001), (0.199, 0.25), (0.239, 0.5), (MOUTH - 0.006, 0.7)]
    stained.append((MOUTH - 0.0048, WATER - 0.012))
    k.lathe(stained, k.stone("#7e5b3e"), sides=64, parent=root)
    crust = [(MOUTH - 0.0052, WATER - 0.016), (MOUTH - 0.0046, WATER + 0.002)]
    k.lathe(crust, k.paint("#f2eadb", 0.9), sides=64, parent=root)
    for low, high in (((0.2333, 0.55), (0.2329, 0.558)), ((0.2223, 0.4), (0.2238, 0.408))):
        k.lathe([low, high], k.paint("#cdb596", 0.9), sides=64, parent=root)


@k.prop
def bobber(root):
    """An angler's float, red over white, as it lies on its side; its line runs from the eye at -x."""
    white = [(0, 0), (0.012, 0.004), (0.02, 0.014), (0.022, 0.024)]
    red = [(0.022, 0.024), (0.02, 0.034), (0.012, 0.044), (0, 0.048)]
    side = k.group(at=(0, 0, 0.022), turn=(0, 90, 0), parent=root)
    k.lathe(white, k.paint("#f4f1ea", 0.35), curved=True, sides=32, at=(0, 0, -0.024), parent=side)
    k.lathe(red, k.paint("#d8322a", 0.3), curved=True, sides=32, at=(0, 0, -0.024), parent=side)
    k.cylinder(0.0025, 0.028, k.paint("#f4f1ea", 0.35), at=(0, 0, 0.02), parent=side)
    k.cylinder(0.0025, 0.026, k.paint("#2b2b2b", 0.4), at=(0, 0, -0.048), parent=side)


def tether(points, parent):
    """The angler's line that ties the hook to its float."""
    return k.tube(points, 0.0018, k.fabric("#f1ead6"), parent=parent)


def _dry(root):
    """The pads lie limp and face down."""
    leaves = k.Foliage(k.leaf("#5f7a36"))
    for index, (x, y, radius) in enumerate(_PADS):
        leaves.blade(
            (0.3 * x, 0.3 * y, 0.006 + 0.004 * index), (x, y, 0.02), radius + 0.03, 1.2 * radius, k.HEART
        )
    leaves.grow(root)


@k.material
def _pond(g):
    rings = g.node(
        "TexWave", {0: g.position(), "Scale": 9, "Distortion": 5}, wave_type="RINGS", rings_direction="Z"
    )[1]
    tone = g.mix(g.math("MULTIPLY", rings, g.noise(7)), "#0f4658", "#27798a")
    return g.solid(tone, 0.12, normal=g.bump(rings, 0.0006), shine=0.15)


def _flooded(root):
    k.cylinder(MOUTH, 0.004, _pond(), sides=64, at=(0, 0, -0.004), parent=root)
    # The wheels count from I, so a pad's number is one more than its wheel's value.
    for (x, y, radius), value in zip(_PADS, answer("d120b")):
        leaf = decal(
            drawings.lily_pad(int(value) + 1), 2 * radius, (x, y, 0.002), "+z", parent=root, pixels=512
        )
        leaf.visible_shadow = True
