"""The garden gate, which is the way out, and the path beyond it."""

import math

from mathutils import Vector

import kit as k
from workshop.studio import camera, hide, main_camera, show, turn

from . import scenery
from .locks import inserted, keyhole
from .palette import NAVY, limestone, whitewash
from .staging import concealed, locked, world

HALF, LOCK_HEIGHT = 0.6, 0.98


def _leaf(root, role, side):
    iron, leaf = k.iron(NAVY), k.joint(root, role, (side * HALF, 0, 0))
    crest = lambda share: 1.5 + 0.35 * math.sin(share * math.pi / 2)
    shares = [0.03 + 0.188 * bar for bar in range(6)]
    for share in shares:
        x = -side * HALF * share
        k.cylinder(
            0.016 if share in shares[::5] else 0.01,
            crest(share) + 0.03,
            iron,
            sides=10,
            at=(x, 0, 0.06),
            parent=leaf,
        )
        k.lathe(
            [(0.008, 0), (0.024, 0.03), (0, 0.11)],
            k.brass(),
            sides=10,
            at=(x, 0, crest(share) + 0.08),
            parent=leaf,
        )
    k.tube([(-side * HALF * share, 0, crest(share)) for share in shares], 0.014, iron, parent=leaf)
    for z in (0.12, 0.62, 0.76):
        k.box((0.95 * HALF, 0.024, 0.026), iron, at=(-side * HALF / 2, 0, z), parent=leaf)
    for share in shares[:-1]:
        k.torus(
            0.047,
            0.007,
            iron,
            sides=20,
            at=(-side * HALF * (share + 0.094), 0, 0.703),
            turn=k.FACING,
            parent=leaf,
        )
    return leaf


@k.prop
def _chain(root, points):
    path = [Vector(point) for point in k.smooth(points, 30)]
    last, count = path[0], 0
    for point in path:
        if (point - last).length > 0.034:
            link = k.torus(
                0.014, 0.0045, k.steel(), sides=14, at=(point + last) / 2, scale=(1.55, 1, 1), parent=root
            )
            turning = (point - last).to_track_quat("X", "Z").to_euler()
            turning.rotate_axis("X", math.pi / 2 * count + 0.5)
            link.rotation_euler, last, count = turning, point, count + 1


def _beyond(x, y):
    k.box((7, 9.5, 3), k.grass("#86b348"), 1.2, at=(x - 0.6, y + 4.2, -3.02))
    k.box((1.3, 7.6, 0.03), k.rubble("#e3cfa8", 0.34), 0, at=(x, y + 3.8, -0.02))
    for step in range(6):
        for side in (-1, 1):
            at = (x + side * 0.98, y + 1.1 + 1.15 * step, 0)
            if (step + (side > 0)) % 2:
                k.lavender(0.65, seed=step, at=at)
            else:
                k.bush((0.8, 0.9, 0.6), blossom=("#fff3f0", "#ff8fb4")[step % 3 == 0], seed=step, at=at)
    k.cypress(4.0, at=(x - 1.9, y + 5.2, 0))
    k.cypress(3.2, seed=2, at=(x - 1.7, y + 7, 0))


def build(room, at):
    """Returns the gate."""
    x, y, _ = at
    gate = k.group("gate", at)
    left, right = _leaf(gate, "left", -1), _leaf(gate, "right", 1)
    for side in (-1, 1):
        k.box((0.34, 0.36, 1.8), whitewash(), 0.015, at=(x + side * (HALF + 0.18), y, 0))
        k.box((0.44, 0.46, 0.07), limestone(), 0.02, at=(x + side * (HALF + 0.18), y, 1.8))
        k.sphere(0.12, limestone(), at=(x + side * (HALF + 0.18), y, 1.98))
    scenery.parapet(4, 1.0, at=(x - HALF - 2.3, y, 0))
    scenery.parapet(1.6, 1.0, at=(x + HALF + 1, y + 0.53, 0))
    _beyond(x, y)

    fastening = k.group("fastening", (0, 0, LOCK_HEIGHT), parent=gate)
    _chain(
        [
            (0, -0.045, 0.02),
            (-0.1, -0.035, 0.08),
            (-0.155, 0, 0.13),
            (0, 0.04, 0.14),
            (0.155, 0, 0.13),
            (0.1, -0.035, 0.08),
            (0, -0.045, 0.02),
        ],
        parent=fastening,
    )
    padlock = k.group("padlock", (0, -0.05, 0.02), parent=fastening)
    k.tube(
        [
            (-0.045, 0, -0.09),
            *[(a, 0, b) for a, b in k.arc(0.045, 180, 0, (0, -0.035), 6)],
            (0.045, 0, -0.09),
        ],
        0.011,
        k.chrome(),
        parent=padlock,
    )
    k.box((0.17, 0.05, 0.15), k.brass(), 0.018, at=(0, 0, -0.225), parent=padlock)
    hole = keyhole(0.11, k.brass(), at=(0, -0.022, -0.14), parent=padlock)
    key = inserted("keyGate", 0.2, hole)
    fallen = concealed(
        _chain([(-0.3, -0.3, 0.01), (-0.1, -0.2, 0.01), (0.1, -0.35, 0.01), (0.3, -0.25, 0.01)], parent=gate)
    )

    view = camera((x - 0.1, y - 3.3, 1.45), (x, y, 1.05), lens=48, level=True)
    shut = locked(
        room, "00gate", view, gate, fastening, [turn(padlock, y=14), turn(left, z=2), turn(right, z=-2)]
    )
    opened = [hide(fastening), show(fallen), turn(left, z=80), turn(right, z=-80)]
    shut.variant("00gateOpen", opened)
    close = camera(world(hole, (-0.32, -0.72, 0.2)), world(hole, (0, 0, 0.08)), lens=52)
    room.shot("00gateUp", close, spots={"keyhole": hole}).patch("00gateUpSet", show(key))
    for step, distance in enumerate((-3.0, -1.0, 2.2)):
        eye = Vector((x, y + distance, 1.55))
        room.shot(f"st1clear{step}", main_camera(eye, eye + Vector((0, 6, -0.5)), lens=40), opened)
    return gate
