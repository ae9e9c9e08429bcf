"""What carries water in the cottage: the kettle and the humidifier's tank."""

import kit as k
import symbols
from workshop.studio import decal

from .register import builds

ENAMEL = "#5aa39a"


def _water():
    return k.ceramic("#58b8ec")


@builds(potOpen="empty", potWater="cold", potHot="hot")
def _kettle(root, water):
    """The spout is on the left, because the events tip it that way."""
    enamel, dark = k.ceramic(ENAMEL), k.paint("#2f3338")
    wall = [
        (0, 0.012),
        (0.078, 0.012),
        (0.08, 0.03),
        (0.074, 0.1),
        (0.057, 0.17),
        (0.053, 0.17),
        (0.068, 0.1),
        (0.07, 0.03),
        (0, 0.03),
    ]
    k.lathe(wall, enamel, sides=56, parent=root)
    k.cylinder(0.078, 0.014, k.chrome(), parent=root)
    k.torus(0.055, 0.004, k.chrome(), at=(0, 0, 0.17), parent=root)
    k.tube(
        [(-0.07, 0, 0.06), (-0.1, 0, 0.085), (-0.108, 0, 0.135), (-0.135, 0, 0.165)],
        [0.018, 0.014, 0.01, 0.008],
        enamel,
        sides=16,
        parent=root,
    )
    k.tube(
        [(0.055, 0, 0.155), (0.105, 0, 0.16), (0.125, 0, 0.105), (0.075, 0, 0.045)], 0.01, dark, parent=root
    )
    gauge = k.group(at=(0, -0.079, 0.04), turn=(-7, 0, 0), parent=root)
    k.box((0.026, 0.006, 0.085), k.ceramic("#e8f0f0"), 0.003, parent=gauge)
    if water != "empty":
        k.box(
            (0.018, 0.008, 0.065),
            k.ceramic("#e8623a") if water == "hot" else _water(),
            0.003,
            at=(0, 0, 0.005),
            parent=gauge,
        )
        k.cylinder(0.055, 0.002, _water(), at=(0, 0, 0.155), parent=root)
    lid = k.group(at=(0.053, 0, 0.172), turn=(0, 0 if water == "hot" else 70, 0), parent=root)
    k.sphere(0.054, enamel, at=(-0.053, 0, 0), scale=(1, 1, 0.25), parent=lid)
    k.sphere(0.011, dark, at=(-0.053, 0, 0.02), parent=lid)


@builds(tank=(True, False), tank2=(False, False), tankFilled=(True, True))
def _tank(root, state):
    capped, filled = state
    k.box((0.11, 0.09, 0.17), k.glass("#d4ecf8", 0.12 if filled else 0.3), 0.022, parent=root)
    k.box((0.114, 0.094, 0.02), k.paint("#f4f4f0"), 0.008, parent=root)
    k.lathe([(0.022, 0.168), (0.022, 0.186), (0.018, 0.186), (0.018, 0.168)], k.paint("#cfe6f2"), parent=root)
    decal(symbols.svg("drop", "#ffffff" if filled else None), 0.045, (0, -0.045, 0.09), parent=root)
    if filled:
        k.box((0.102, 0.082, 0.135), k.ceramic("#1f8fe0"), 0.018, at=(0, 0, 0.008), parent=root)
    cap = [(0.027, 0), (0.027, 0.018), (0.024, 0.021), (0, 0.021)]
    k.lathe(
        cap, k.paint("#27679e"), flutes=14, at=(0, 0, 0.171) if capped else (0.095, -0.03, 0), parent=root
    )
