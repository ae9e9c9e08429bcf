"""The corner left of the villa: stairs, clipped trees and the low cabinet, beside the gate."""

import math

from mathutils import Vector

import kit as k
import symbols
from workshop.studio import camera, frame, show, turn

from . import controls, gate
from .locks import answered, casket, coin_casket, digits, plate
from .palette import BLUE, CREAM, MAGENTA, NAVY, TURQUOISE, blue_paint, limestone, teak, whitewash
from .staging import concealed, lay, locked, peep

WALL_Y, STAIRS_Y = 2.0, 1.0
STEPS, RISE, GOING = 13, 0.2, 0.24
POT_PIPS = (3, 1, 4, 2)
TWINKLE = (728, 684)
"""Where the game marks the tile on the stairs, in the corner's close-up."""


def _clipped(surface, core, parent):
    """Small leaves all over a `core`; `surface(dice)` gives a point of it and the way out."""
    dice, leaves = k.Dice(2), k.Foliage(k.leaf("#3f8a34", "#86bd4a"))
    core.parent = parent
    for _ in range(2600):
        point, out = surface(dice)
        leaves.blade(core.location + point, out * 0.35 + dice.direction(), 0.028, 0.02, facing=out)
    leaves.grow(parent)


def _ball(radius, z, parent):
    def surface(dice):
        out = dice.direction()
        return out * radius, out

    _clipped(surface, k.sphere(radius, k.paper("#2c6428"), at=(0, 0, z)), parent)


def _cone(radius, height, z, parent):
    def surface(dice):
        share, out = math.sqrt(dice.random()), k.heading(dice.uniform(0, 360), 0)
        return out * radius * share + k.UP * height * (1 - share), out

    _clipped(surface, k.cylinder(radius, height, k.paper("#2c6428"), top=0.005, at=(0, 0, z)), parent)


def _cube(side, z, parent):
    def surface(dice):
        out, point = Vector(), Vector([dice.uniform(-side / 2, side / 2) for _ in range(3)])
        axis, sign = dice.randrange(3), dice.choice((-1, 1))
        out[axis], point[axis] = sign, sign * side / 2
        return point + k.UP * side / 2, out

    _clipped(surface, k.box((side,) * 3, k.paper("#2c6428"), at=(0, 0, z)), parent)


@k.prop
def _topiary(root, shape, pips):
    k.box((0.32, 0.32, 0.32), k.terracotta(), 0.015, parent=root)
    k.tray((0.37, 0.37, 0.05), k.terracotta(), 0.035, k.soil(), at=(0, 0, 0.31), parent=root)
    plate(
        symbols.document(symbols.pips(pips, 50, 50, 100, NAVY)),
        0.19,
        k.ceramic(CREAM),
        at=(0, -0.16, 0.16),
        parent=root,
    )
    k.cylinder(
        0.018, 0.72 if shape == "twoBallTree" else 0.4, k.stone("#7d6045"), at=(0, 0, 0.3), parent=root
    )
    if shape == "coneTree":
        _cone(0.2, 0.66, 0.54, root)
    elif shape == "cubeTree":
        _cube(0.34, 0.64, root)
    else:
        for radius, z in ((0.2, 0.82),) if shape == "ballTree" else ((0.16, 0.69), (0.12, 1.06)):
            _ball(radius, z, root)


def _trees(room):
    row, shapes = k.group("topiaries", at=(-1.86, 0.4, 0)), digits("d01sBox")
    for x, pips in zip(k.spread(4, 2.0), POT_PIPS):
        _topiary(symbols.TOPIARY[shapes[pips - 1]], pips, at=(x, 0, 0), parent=row)
    room.shot("00tree", frame(row, pitch=8, fill=0.92, lens=55), spots={"clue": row})
    return row


def _stairs(room, right):
    """Returns the flight and the place of the tile on its landing."""
    foot, top = right - 0.5 - STEPS * GOING, STEPS * RISE
    middle = (STAIRS_Y + WALL_Y) / 2
    flight = k.stairs(
        WALL_Y - STAIRS_Y, STEPS, whitewash(), k.terracotta(), RISE, GOING, at=(foot, middle, 0), turn=-90
    )
    k.box((0.5, WALL_Y - STAIRS_Y, top - 0.03), whitewash(), 0, at=(right - 0.25, middle, 0))
    k.box(
        (0.5, WALL_Y - STAIRS_Y + 0.04, 0.035), k.terracotta(), 0.01, at=(right - 0.25, middle, top - 0.035)
    )
    # Pots crowd the steps, which is why nobody simply walks up.
    for seed, (step, colour) in enumerate(((7, "#e8383a"), (9, "#ff8fb4"), (11, "#e8383a"))):
        for y in (0.2, 0.7):
            k.potted(
                k.geranium,
                0.1,
                k.ceramic(BLUE),
                size=0.17,
                colour=colour,
                seed=seed,
                at=(foot + (step - 0.5) * GOING, STAIRS_Y + y, step * RISE),
            )
    # The door upstairs is the villa's own, and only answers that it won't open.
    door = k.door(
        0.7,
        1.8,
        blue_paint(),
        limestone(),
        at=(right - 0.05, middle + 0.04, top),
        turn=-90,
        scale=(1, 0.5, 1),
    )
    vine = [
        (right - 0.05, STAIRS_Y - 0.45, top + 1.3),
        (right - 0.05, STAIRS_Y - 0.3, top),
        (right - 0.4, STAIRS_Y - 0.04, top - 0.5),
    ]
    k.climber(
        [*vine, (right - 1.1, STAIRS_Y - 0.04, top - 0.85)], 0.13, blossom=MAGENTA, leaf_size=0.05, seed=4
    )
    star = Vector((right - 0.36, STAIRS_Y + 0.06, top + 0.1))
    tile = concealed(lay("panel", 0.2, star - k.UP * 0.1, (78, 0, 0)))
    from_below = camera(star + Vector((-0.75, -1.9, -0.45)), star, lens=44).window((250, 365), (750, 750))
    shot = room.shot("00stairUp", from_below, spots={"door": door})
    shot.patch("00stairUpStar", show(tile), spots={"tile": tile})
    return flight, star


def _cabinet(room, at):
    cabinet = k.cabinet(
        (1.0, 0.5, 0.92),
        k.paint("#f3c64a"),
        teak(),
        doors=1,
        shelves=0,
        lining=k.planks("#e2c79a", 0.1),
        name="lowCabinet",
        at=at,
    )
    door, floor = k.part(cabinet, "left"), k.part(cabinet, "shelf0")
    lock = plate(
        controls.sea_quilt([0] * 4), 0.42, k.chrome(), at=(0, 0.004, 0), parent=k.part(cabinet, "leftFace")
    )
    k.potted(k.trailing, 0.09, size=0.04, reach=0.1, at=(0.36, 0.05, 0.92), parent=cabinet)
    k.jug(0.08, 0.24, k.ceramic(BLUE), at=(-0.3, 0.05, 0.92), parent=cabinet)
    box = casket((0.36, 0.24, 0.32), k.paint(CREAM), name="tileBox", at=(-0.2, -0.08, 0), parent=floor)
    pad = plate(controls.tile_pad(), 0.18, k.chrome(), 0.01, parent=k.part(box, "front"))
    for level, colour in enumerate((NAVY, BLUE, TURQUOISE)):
        k.box((0.36, 0.2, 0.06), k.fabric(colour), 0.026, at=(0.25, 0.12, 0.06 * level), parent=floor)

    view = camera(Vector(at) + Vector((0.05, -2.0, 1.05)), Vector(at) + Vector((0, -0.25, 0.56)), lens=46)
    shut = locked(room, "00shelf", view, cabinet, lock, turn(door, z=-1.5))
    # Opened, the door stands open with its shells turned to the answer, and what lies inside shows as it stands.
    shells = answered(controls.sea_quilt(digits("d00s")), 0.42, (0, -0.0045, 0), k.part(cabinet, "leftFace"))
    ajar = shut.overlay("00shelf_open", turn(door, z=-65), shells)
    opened = [turn(door, z=-112), peep(box, 4.5)]
    inside = camera(
        Vector(at) + Vector((0.05, -1.8, 0.85)), Vector(at) + Vector((-0.02, -0.25, 0.48)), lens=48
    )
    shot = room.shot("00shelfOpen", inside, opened, spots={"00sBox": box})
    piece = lay("pieceA", 0.22, (0.25, -0.05, 0), (62, 0, 0), floor)
    shot.lying("_pieceA", piece)
    box_open = coin_casket(room, "00sBox", "A", box, pad, opened, open_pitch=24)
    shot.overlay("00shelfOpen_boxOpen", box_open, margin=16)
    ajar.overlay("00shelf_pieceA", show(piece), margin=16)
    ajar.overlay("00shelf_boxOpen", box_open, margin=16)
    return cabinet, turn(door, z=-112), box_open


def build(room, right):
    """The corner reaches to x = `right`. Returns all that can be tapped in it, and the states of its cabinet
    open and of the small box in it open."""
    way_out = gate.build(room, (-3.72, WALL_Y - 0.4, 0))
    trees = _trees(room)
    flight, star = _stairs(room, right)
    cabinet, cabinet_open, box_open = _cabinet(room, (-0.2, 0.68, 0))
    view = camera((-1.9, -4.4, 1.7), (-1.9, 1, 1.3), lens=39, level=True)
    x, y = view.project(star)
    view = view.window((375 + x - TWINKLE[0], 375 + y - TWINKLE[1]), (750, 750))
    corner = room.shot("00L", view, spots={"00gate": way_out, "00tree": trees, "00shelf": cabinet})
    # The small box in the open cabinet stands open too once it has been.
    corner.overlay("00L_shelfOpen", cabinet_open).overlay("00L_sBoxOpen", box_open, margin=16)
    return [way_out, trees, cabinet, flight], cabinet_open, box_open
