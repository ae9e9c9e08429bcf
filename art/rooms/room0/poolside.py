"""View 00: across the pool to the villa's door and the garden corner."""

import kit as k
from workshop.studio import fixed, main_camera, show

from . import bedroom_door, garden_corner, pool, scenery
from .palette import BLUE, CREAM, MAGENTA, paving, teak, whitewash
from .staging import side

VILLA_LEFT, VILLA_WIDTH, VILLA_HEIGHT = 0.85, 5.4, 5.3
DOOR_X = 2.15


def _villa():
    middle = VILLA_LEFT + VILLA_WIDTH / 2
    openings = [(DOOR_X - middle, 0, 1.0, 2.1), (DOOR_X - middle, 3.45, 0.8, 1.15), (0.9, 3.45, 0.8, 1.15)]
    k.wall(VILLA_WIDTH, VILLA_HEIGHT, whitewash(), openings, at=(middle, 0, 0))
    k.box((0.16, 4, VILLA_HEIGHT), whitewash(), at=(VILLA_LEFT + 0.08, 2.15, 0))
    scenery.eaves(VILLA_WIDTH + 0.1, 2.4, at=(middle, 0, VILLA_HEIGHT))
    scenery.eaves(3.9, 0.8, at=(VILLA_LEFT, 2.05, VILLA_HEIGHT), turn=-90)
    for x in (DOOR_X, middle + 0.9):
        scenery.shuttered_window(at=(x, 0, 3.45))
    k.climber(
        [
            (3.85, -0.15, 0),
            (3.8, -0.12, 1.6),
            (3.6, -0.15, 2.6),
            (2.7, -0.15, 2.8),
            (1.7, -0.15, 2.82),
            (1.0, -0.1, 2.7),
        ],
        0.24,
        blossom=MAGENTA,
        leaf_size=0.075,
    )
    k.climber(
        [(3.7, -0.12, 2.7), (3.45, -0.12, 3.7), (3.5, -0.15, 4.8), (3.0, -0.3, 5.15)],
        0.24,
        blossom=MAGENTA,
        leaf_size=0.075,
        seed=2,
    )
    scenery.wall_lantern(at=(1.25, 0, 1.7))
    k.potted(k.geranium, 0.19, k.ceramic(BLUE), True, size=0.3, at=(1.25, -0.33, 0))
    k.potted(k.agave, 0.2, size=0.5, at=(3.25, -0.4, 0))


def _distance():
    k.view(at=(0, 0, -9))
    scenery.yacht(at=(-26, 120, -9))
    k.palm(6.6, (1.3, -0.4), 2.3, at=(-5.0, 2.9, 0))
    k.palm(5.4, (-0.6, 0), 1.9, seed=3, at=(0.1, 5.5, 0))


def _foreground():
    scenery.lounger(at=(-0.72, -5.0, 0), turn=108, scale=0.82)
    scenery.straw_hat(at=(-0.3, -4.86, 0.275), scale=0.85)
    k.round_table(0.22, 0.36, teak(), at=(0.55, -4.8, 0))
    k.tumbler(0.035, 0.12, "#ffb030", at=(0.48, -4.78, 0.36))
    k.bowl(0.09, 0.045, fruit="#f6c63a", at=(0.63, -4.84, 0.36))
    k.potted(k.parlour_palm, 0.19, k.ceramic(CREAM), True, size=0.85, at=(1.3, -5.15, 0))
    k.potted(k.geranium, 0.15, size=0.22, colour="#ff6f9c", at=(1.0, -5.68, 0))


def build(room):
    with side(room, "poolside"):
        k.sun(bearing=-38, height=44, strength=2.7)
        k.extrude(
            k.rectangle(18, 11, (0, -3.4)), 0.1, paving(), [pool.outline(0.1)], at=(0, 0, -0.1), turn=k.FLAT
        )
        _villa()
        _distance()
        _foreground()
        water, tin, afloat = pool.build(room)
        door, door_open, letterbox_halfway, letterbox_open = bedroom_door.build(room, DOOR_X)
        corner, cabinet_open, small_box_open = garden_corner.build(room, VILLA_LEFT)
        view = main_camera((0, -7.8, 2.6), (0, 0, 1.3), lens=36)
        spots = {"00L": corner, "00door": door, "00poolBox": fixed((0, 100, 750, 200), water)}
        main = room.main("00", view, spots=spots, scale=1.5)
        main.overlay("00_poolBox", show(tin))
        main.overlay("00_doorOpen", door_open)
        for name, state in letterbox_halfway.items():
            main.overlay(f"00_eqSet{name}", state, margin=12)
        main.overlay("00_eqOpen", letterbox_open, margin=12)
        main.overlay("00_shelfOpen", cabinet_open).overlay("00_sBoxOpen", small_box_open, margin=16)
        # Beyond the floating tin stand the yellow cabinet and the front door, open once they are.
        afloat.overlay("00poolBox_shelfOpen", cabinet_open).overlay("00poolBox_sBoxOpen", small_box_open, margin=16)
        afloat.overlay("00poolBox_doorOpen", door_open, margin=12)
