"""View 01: under the pergola, along the wall of the living room."""

import kit as k
import symbols
from symbols.drawing import fill, line, oval
from workshop.studio import decal, fixed, frame, main_camera

from . import coin_door, cupboard, machine, scenery
from .controls import banded_sky
from .locks import digits
from .palette import BLUE, CORAL, CREAM, LEMON, MAGENTA, TURQUOISE, limestone, paving, teak, whitewash
from .staging import side

DOOR_X, HEIGHT, RAFTERS = -2.4, 3.55, 3.15


def _balloon_painting():
    width, height = 660, 600
    body = banded_sky(width, height)
    for x, y in ((90, 70), (520, 52), (570, 190), (120, 300)):
        body += oval(x, y, 58, 13, "#ffffff90") + oval(x - 12, y - 11, 30, 15, "#ffffff90")
    body += fill("M0 600V566Q70 528 150 566T330 584Q420 600 470 600Z", "#c98f6e")
    body += line("M395 305q10 -12 20 0q10 -12 20 0M440 280q7 -9 14 0q7 -9 14 0", 3, "#4a5a78")
    for index, band in enumerate(digits("d01eq")):
        body += symbols.fragment("hotAirBalloon", 130 + 200 * index, height / 5 * (band + 0.5), 116)
    return symbols.document(body, width, height)


def _painting(room):
    painting = k.picture_frame(1.04, 0.955, teak(), border=0.055, name="painting", at=(-1.05, 0, 1.62))
    decal(_balloon_painting(), 0.92, (0, 0, 0), parent=k.part(painting, "canvas"))
    room.shot("01pic", frame(painting, pitch=0, fill=0.92, lens=60), spots={"clue": painting})
    return painting


def _wall():
    k.wall(10, HEIGHT, whitewash(), [(DOOR_X, 0, 1.0, 2.05)])
    scenery.eaves(10, 2.0, at=(0, 0, HEIGHT))
    k.box((6.6, 0.03, 0.62), k.tiles("#3f9fc8", 0.155, "#a9dfe4", CREAM), at=(1.52, 0, 0))
    k.box((6.6, 0.06, 0.04), limestone(), 0.012, at=(1.52, 0, 0.62))
    scenery.wall_lantern(at=(0.1, 0, 2.15))


def _pergola():
    """Only its first arm's length casts a shadow, which keeps stripes off the painting."""
    timber = k.wood("#9a6a40")
    k.beams(0.7, 7.2, 9, timber, (0.08, 0.13), at=(0, -0.35, RAFTERS + 0.13))
    overhead = k.group("pergola")
    k.beams(4.8, 7.2, 9, timber, (0.08, 0.13), at=(0, -3.1, RAFTERS + 0.13), parent=overhead)
    for y in (-1.6, -3.0, -3.9):
        k.box((7.4, 0.05, 0.05), timber, at=(0, y, RAFTERS + 0.13), parent=overhead)
    vines = (
        [(-3.2, -1.0, 3.1), (-1.9, -2.2, 3.2), (-1.2, -3.2, 3.2), (-0.75, -4.2, 3.25)],
        [(3.0, -1.2, 3.1), (1.9, -2.4, 3.2), (1.2, -3.1, 3.2), (0.7, -3.9, 3.25), (0.1, -4.4, 3.3)],
    )
    for seed, points in enumerate(vines):
        k.climber(points, 0.2, "#3f8a34", MAGENTA, 0.045, seed, core=0, parent=overhead)
    for thing in k.family(overhead):
        thing.visible_shadow = False
    k.climber(
        [
            (2.95, -0.2, 0),
            (2.9, -0.15, 2.4),
            (2.3, -0.3, 3.05),
            (0.8, -0.35, 3.15),
            (-1.2, -0.35, 3.15),
            (-3.2, -0.3, 3.0),
        ],
        0.22,
        blossom=MAGENTA,
        seed=5,
    )
    scenery.festoon((-2.4, -3.0, RAFTERS + 0.13), (2.4, -3.0, RAFTERS + 0.13), 0.2, 16)


def _seating():
    k.box((1.15, 0.36, 0.05), teak(), 0.012, at=(-1.05, -0.24, 0.4))
    k.legs((1.0, 0.26, 0.4), teak(), 0.03, turned=False, at=(-1.05, -0.24, 0))
    k.cushion((0.4, 0.36, 0.13), k.fabric(CORAL), at=(-1.35, -0.06, 0.62), turn=(72, 0, 0))
    scenery.straw_hat(at=(-0.8, -0.25, 0.45))
    k.rug((2.5, 1.9), ("#f1e4c8", "#2f86b8", "#e8a23a"), at=(0, -2.95, 0))
    pillows = [k.fabric(TURQUOISE)]
    k.sofa(0.9, k.fabric("#fbf3e2"), pillows, at=(-1.3, -2.75, 0), turn=62, scale=0.9)
    k.sofa(0.9, k.fabric("#fbf3e2"), [k.fabric(CORAL)], at=(1.35, -2.8, 0), turn=-62, scale=0.9)
    k.round_table(0.4, 0.4, teak(), k.tiles("#2f9fc0", 0.06, "#bfe8e6"), at=(0, -3.15, 0.01))
    k.jug(0.06, 0.19, k.ceramic(CREAM), at=(-0.14, -3.02, 0.41))
    k.flowers(0.24, LEMON, at=(-0.14, -3.02, 0.54))
    k.bowl(0.11, 0.05, fruit="#f79a2e", at=(0.14, -3.2, 0.41))
    k.potted(k.fern, 0.15, size=0.5, at=(-0.85, -4.15, 0))
    k.potted(k.broadleaf, 0.14, k.ceramic(BLUE), True, size=0.55, at=(0.9, -4.15, 0))


def build(room):
    with side(room, "loggia"):
        k.sun(bearing=-30, height=40, strength=2.5)
        k.box((12, 9, 0.1), paving(), 0, at=(0, -4.3, -0.1))
        _wall()
        _pergola()
        _seating()
        door, door_open = coin_door.build(room, DOOR_X)
        machine_root, machine_on, machine_won = machine.build(room, (0.12, -0.3, 0))
        cupboard_root, cupboard_open, locker_open, net, tree_box_open = cupboard.build(room, (1.72, -0.32, 0))
        spots = {
            "01door": fixed((0, 240, 150, 500), door),
            "01picMain": _painting(room),
            "01eq": machine_root,
            "01shelf": cupboard_root,
        }
        main = room.main("01", main_camera((0, -6.05, 2.0), (0, 0, 1.09), lens=36), spots=spots, scale=1.5)
        # Whatever has been opened here is seen open from across the loggia too.
        main.overlay("01_doorOpen", door_open)
        main.overlay("01_eqOn", machine_on, margin=12)
        main.overlay("01_eqOpen", machine_won)
        main.overlay("01_shelfOpen", cupboard_open).overlay("01_sBoxOpen", tree_box_open, margin=16)
        main.overlay("01_lidOpen", cupboard_open, locker_open).overlay("01_lidNet", net)
