"""What stands on the worktops and is used: mill, coffee maker, tap, stopcock, humidifier, kettle base."""

import random

import kit as k
import symbols
from symbols.drawing import document, fragment
from workshop.studio import decal, hide

from .shell import BRICK_RED, CREAM, OAK, block

COFFEE = "#3a1e10"


def _hidden(root, role, at=(0, 0, 0), parent=None):
    """A part that only some states show."""
    part = k.joint(root, role, at, parent)
    hide(part)()
    return part


def _mound(radius, height, parent):
    profile = [(radius, 0), (0.6 * radius, 0.55 * height), (0, height)]
    k.lathe(profile, k.stone("#5a3018", 1), curved=True, parent=parent)


@k.prop
def mill(root):
    walnut = k.wood("#7a4527")
    k.box((0.23, 0.23, 0.02), walnut, 0.008, parent=root)
    k.carcass((0.19, 0.19, 0.1), walnut, at=(0, 0, 0.02), parent=root)
    k.box((0.19, 0.19, 0.04), walnut, 0.003, at=(0, 0, 0.12), parent=root)
    k.box((0.22, 0.22, 0.018), walnut, 0.008, at=(0, 0, 0.16), parent=root)
    drawer = k.joint(root, "drawer", (0, -0.012, 0.039))
    k.tray((0.15, 0.175, 0.06), block(), 0.008, parent=drawer)
    k.knob(0.012, at=(0, -0.087, 0.032), parent=drawer)
    _mound(0.066, 0.04, _hidden(root, "powder", (0, -0.012, 0.018), drawer))
    bowl = [(0.05, 0), (0.035, 0.015), (0.07, 0.04), (0.092, 0.085), (0.086, 0.083), (0.06, 0.04), (0, 0.025)]
    k.lathe(bowl, k.brass(), at=(0, 0, 0.178), parent=root)
    lid = k.joint(root, "lid", (-0.094, 0, 0.264))
    k.lathe(
        [(0, 0), (0.094, 0), (0.09, 0.012), (0.05, 0.032), (0, 0.038)],
        k.copper(),
        at=(0.094, 0, 0),
        parent=lid,
    )
    # The crank sits on the grinding spindle, which rises from the bowl through the lid: lifting the lid
    # leaves both standing on the body.
    k.tube([(0, 0, 0.2), (0, 0, 0.3)], 0.006, k.iron(), parent=root)
    crank = k.joint(root, "crank", (0, 0, 0.3))
    k.tube([(0, 0, 0), (0, 0, 0.03)], 0.008, k.iron(), parent=crank)
    k.tube(
        [(0, 0, 0.024), (0.05, 0, 0.026), (0.09, 0, 0.042), (0.13, 0, 0.044)], 0.006, k.iron(), parent=crank
    )
    k.lathe(
        [(0.006, 0), (0.01, 0.012), (0.021, 0.035), (0, 0.052)],
        block(),
        True,
        at=(0.13, 0, 0.044),
        parent=crank,
    )
    beans, scatter = _hidden(root, "beans", (0, 0, 0.25)), random.Random(1)
    for count, radius in ((20, 0.068), (15, 0.05), (10, 0.032), (4, 0.013)):
        for x, y, _ in k.around(count, radius):
            turn = [scatter.uniform(-40, 40), scatter.uniform(-30, 30), scatter.uniform(0, 360)]
            at = (x, y, 0.022 - 0.3 * radius)
            k.sphere(
                0.013, k.paint("#55301a", 0.3), 10, at=at, turn=turn, scale=(1, 0.72, 0.55), parent=beans
            )


@k.prop
def coffee_maker(root):
    """A dripper on a copper stand, over a glass jug."""
    k.box((0.26, 0.22, 0.022), k.wood(OAK), 0.009, parent=root)
    k.tube([(-0.1, 0.07, 0.02), (-0.1, 0.07, 0.33)], 0.007, k.copper(), parent=root)
    k.sphere(0.013, k.brass(), at=(-0.1, 0.07, 0.335), parent=root)
    k.tube([(-0.1, 0.07, 0.27), (-0.045, 0.03, 0.27)], 0.005, k.copper(), parent=root)
    k.torus(0.054, 0.005, k.copper(), at=(0, 0, 0.27), parent=root)
    cone = [(0.008, 0), (0.022, 0), (0.092, 0.115), (0.086, 0.115), (0.008, 0.006)]
    k.lathe(cone, k.ceramic(BRICK_RED), at=(0, 0, 0.225), parent=root)
    k.lathe(
        [(0, 0.02), (0.012, 0.024), (0.092, 0.135)],
        k.paper("#fbf6ea"),
        flutes=18,
        at=(0, 0, 0.225),
        parent=root,
    )
    _mound(0.07, 0.022, _hidden(root, "powder", (0, 0, 0.331)))
    k.cylinder(0.076, 0.016, k.stone("#8a5428", 0.25), 0.08, parent=_hidden(root, "bloom", (0, 0, 0.338)))
    k.tube([(0, 0, 0.03), (0, 0, 0.226)], 0.0025, k.ceramic(COFFEE), parent=_hidden(root, "trickle"))
    jug = k.joint(root, "jug", (0, 0, 0.022))
    belly = [(0, 0.001), (0.066, 0.001), (0.08, 0.03), (0.072, 0.09), (0.052, 0.135), (0.058, 0.17)]
    k.lathe(belly, k.glass("#eef8f7", 0.04), curved=True, parent=jug)
    k.lathe([(0.057, 0.125), (0.0545, 0.135), (0.0555, 0.145)], k.copper(), parent=jug)
    grip = [(0.054, 0, 0.137), (0.105, 0, 0.14), (0.122, 0, 0.1), (0.11, 0, 0.05)]
    k.tube(grip, 0.009, k.paint("#2b2a33"), parent=jug)
    # The coffee stands just proud of the glass, whose sheen would turn it grey.
    brew = [(0.068, 0), (0.078, 0.011), (0.083, 0.03), (0.081, 0.06), (0.074, 0.09), (0, 0.09)]
    k.lathe(brew, k.ceramic(COFFEE), parent=_hidden(root, "coffee", parent=jug))


@k.prop
def tap(root):
    """A swan neck whose water falls at the part "outlet"."""
    brass = k.brass()
    body = [(0.04, 0), (0.038, 0.012), (0.024, 0.022), (0.024, 0.1), (0.03, 0.11), (0.016, 0.13)]
    k.lathe(body, brass, parent=root)
    neck = (
        [(0, 0, 0.1), (0, 0, 0.22)]
        + [(0, y, z) for y, z in k.arc(0.1, 0, 180, (-0.1, 0.32), 6)]
        + [(0, -0.2, 0.28)]
    )
    k.tube(neck, 0.015, brass, sides=16, parent=root)
    k.cylinder(0.019, 0.025, brass, at=(0, -0.2, 0.265), parent=root)
    k.tube([(0, 0, 0.07), (0.065, 0, 0.07)], 0.015, brass, sides=16, parent=root)
    lever = k.joint(root, "lever", (0.065, 0, 0.07))
    k.sphere(0.022, brass, parent=lever)
    k.lathe(
        [(0.007, 0), (0.008, 0.04), (0.015, 0.1), (0, 0.125)], k.ceramic(BRICK_RED), curved=True, parent=lever
    )
    outlet = k.joint(root, "outlet", (0, -0.2, 0.265))
    flow = [(0.0012 * (-1) ** step, 0, -0.05 * step) for step in range(10)]
    k.tube(flow, 0.01, k.glass("#9fd8f0", 0.55), parent=_hidden(root, "water", parent=outlet))
    splash = _hidden(root, "splash", (0, 0, -0.395), outlet)
    for radius in (0.025, 0.055, 0.09):
        k.torus(radius, 0.005, k.glass("#9fd8f0", 0.5), scale=(1, 1, 0.5), parent=splash)


@k.prop
def stopcock(root):
    """A rising main whose valve has lost its handle: only the nut is left."""
    copper, brass = k.copper(), k.brass()
    k.tube([(0, 0, -0.32), (0, 0, 0.3)], 0.022, copper, sides=16, parent=root)
    for z in (-0.09, 0.055):
        k.cylinder(0.036, 0.035, brass, sides=6, at=(0, 0, z), parent=root)
    for z in (-0.22, 0.18):
        k.box((0.11, 0.05, 0.022), k.iron(), at=(0, 0.006, z), parent=root)
    k.sphere(0.052, brass, scale=(1, 1, 1.2), parent=root)
    k.cylinder(0.058, 0.012, k.ceramic(BRICK_RED), at=(0, -0.045, 0), turn=k.FACING, parent=root)
    nut = k.joint(root, "nut", (0, -0.057, 0))
    k.extrude(k.circle(0.02, steps=6), 0.035, k.steel(), parent=nut)


MIST_SIGN = document(
    "".join(
        f'<path d="M{x} 92c-12 -14 12 -26 0 -42s12 -26 0 -40" fill="none" stroke="#8fb3c4" '
        'stroke-width="9" stroke-linecap="round"/>'
        for x in (28, 50, 72)
    )
)
"""Three curls of mist rising, on the tower under the outlet."""

BOTTLE_SHAPE = document(
    '<rect x="8" y="22" width="84" height="132" rx="16" fill="none" stroke="#b9c9d1" stroke-width="6" '
    'stroke-dasharray="14 9"/><rect x="36" y="6" width="28" height="16" rx="4" fill="none" stroke="#b9c9d1" '
    'stroke-width="6"/>' + fragment("drop", 50, 92, 34, "#b9c9d1"),
    100,
    160,
)
"""The bottle's outline on the backrest, which only shows while the bottle is out."""


@k.prop
def humidifier(root):
    """Its tank stands on the part "seat", in a cradle shaped for it, and mist leaves by the part "nozzle"."""
    white, slate = k.ceramic("#fbfaf6"), k.paint("#5d7480")
    k.box((0.34, 0.22, 0.11), white, 0.035, parent=root)
    k.box((0.19, 0.16, 0.004), slate, 0.002, at=(-0.05, 0, 0.109), parent=root)
    # The cradle: a rim round the bottle's foot, and a backrest that bears its outline.
    for x, y, width, depth in ((-0.05, -0.074, 0.188, 0.012), (-0.05, 0.074, 0.188, 0.012),
                               (-0.138, 0, 0.012, 0.16), (0.038, 0, 0.012, 0.16)):
        k.box((width, depth, 0.018), white, 0.004, at=(x, y, 0.11), parent=root)
    k.box((0.19, 0.02, 0.2), white, 0.008, at=(-0.05, 0.09, 0.11), parent=root)
    decal(BOTTLE_SHAPE, 0.11, (-0.05, 0.079, 0.215), parent=root)
    k.cylinder(0.044, 0.25, white, 0.034, 0.014, at=(0.11, 0, 0.1), parent=root)
    # The outlet: a wide grille on top of the tower.
    k.cylinder(0.05, 0.016, slate, 0.006, at=(0.11, 0, 0.342), parent=root)
    for offset in (-0.024, -0.008, 0.008, 0.024):
        slot = (0.07 - abs(offset) * 1.2, 0.006, 0.004)
        k.box(slot, k.paint("#22333b"), at=(0.11, offset, 0.357), parent=root)
    decal(MIST_SIGN, 0.04, (0.11, -0.0445, 0.285), parent=root)
    decal(symbols.svg("drop"), 0.055, (-0.05, -0.11, 0.055), parent=root)
    k.joint(root, "seat", (-0.05, 0, 0.113))
    k.joint(root, "nozzle", (0.11, 0, 0.36))


@k.prop
def kettle_base(root):
    """Stands before a wall at y = 0.3, with the socket that its cord will reach."""
    dark = k.paint("#33363b", 0.3)
    k.cylinder(0.135, 0.034, dark, 0.125, 0.01, sides=48, parent=root)
    k.torus(0.122, 0.004, k.chrome(), at=(0, 0, 0.033), parent=root)
    k.cylinder(0.022, 0.014, k.chrome(), at=(0, 0, 0.032), parent=root)
    decal(symbols.svg("kettle", "#d8dadd"), 0.075, (0, -0.07, 0.034), "+z", parent=root)
    k.box((0.06, 0.05, 0.032), dark, at=(0.14, -0.03, 0), parent=root)
    k.box((0.036, 0.004, 0.016), k.chrome(), 0.001, at=(0.148, -0.055, 0.008), parent=root)
    k.sphere(0.009, k.ceramic("#5a2420"), name=f"{root.name}.lamp", at=(0, -0.129, 0.017), parent=root)
    k.joint(root, "seat", (0, 0, 0.035))
    # Far enough right that the kettle's handle, on the seat, leaves it in sight.
    socket = k.joint(root, "socket", (0.37, 0.28, 0.17))
    k.box((0.1, 0.02, 0.1), k.ceramic(CREAM), 0.008, at=(0, 0, -0.05), parent=socket)
    for x in (-0.014, 0.014):
        k.extrude(k.circle(0.006, (x, 0)), 0.011, dark, bevel=0, parent=socket)
    cord, rubber = _hidden(root, "cord"), k.paint("#26262b")
    k.cylinder(0.026, 0.04, rubber, 0.014, at=(0.37, 0.27, 0.17), turn=k.FACING, parent=cord)
    k.box((0.03, 0.04, 0.02), rubber, at=(0.148, -0.074, 0.006), parent=cord)
    run = [
        (0.148, -0.09, 0.015),
        (0.18, -0.14, 0.007),
        (0.3, -0.11, 0.007),
        (0.4, 0.05, 0.007),
        (0.38, 0.17, 0.06),
    ]
    k.tube(run + [(0.37, 0.2, 0.15), (0.37, 0.24, 0.17)], 0.006, rubber, parent=cord)
