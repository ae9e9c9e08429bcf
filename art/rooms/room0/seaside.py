"""View 03: the table and the barbecue, above the sea."""

import kit as k
from workshop.studio import camera, fixed, main_camera, show

from . import barbecue, counter, dining, floor_tiles, scenery
from .palette import BLUE, CORAL, CREAM, LEMON, TURQUOISE, limestone, paving
from .staging import side

EDGE = 1.35
BED_EDGE = -2.35


def _surroundings():
    k.box((14, EDGE + 0.15 - BED_EDGE, 0.1), paving(), 0, at=(0, (EDGE + 0.15 + BED_EDGE) / 2, -0.1))
    scenery.balustrade(7, at=(-3.5, EDGE, 0))
    scenery.parapet(6, 1.25, at=(3, EDGE, 0))
    k.view(at=(0, 0, -9), turn=-32)
    scenery.yacht(at=(-12, 85, -9))
    scenery.yacht(at=(-62, 170, -9), turn=180)
    k.tree(3.5, 1.25, fruit=LEMON, seed=2, at=(2.75, 2.3, 0))
    k.palm(7.4, (1.2, 0), 2.1, seed=1, at=(-4.1, 2.6, -1))
    k.potted(k.agave, 0.2, k.ceramic(BLUE), True, size=0.5, at=(2.3, -1.3, 0))
    k.bush((2.2, 1, 1.5), blossom="#ff7fb0", seed=3, at=(1.1, 2.1, 0.2))
    scenery.festoon((-3.4, 0, 4.3), (3.2, 0, 4.0), 0.6, 22, (CORAL, CREAM, BLUE, LEMON, TURQUOISE))


def _flower_bed():
    k.box((14, 4, 0.1), k.grass("#7fb046"), 0, at=(0, BED_EDGE - 2, -0.1))
    for x in k.spread(14, 7):
        k.box((0.49, 0.14, 0.06), limestone(), 0.015, at=(x, BED_EDGE, 0))
    for y, x in ((-2.72, 0.05), (-3.15, -0.05), (-3.58, 0.04)):
        k.cylinder(0.2, 0.02, limestone(), bevel=0.008, at=(x, y, 0), scale=(1.25, 0.85, 1))
    for seed, sign in enumerate((-1, 1)):
        k.lavender(0.5, seed=seed, at=(sign * 1.15, -2.7, 0))
        k.geranium(0.24, ("#ff6f9c", "#e8383a")[seed], seed=seed, at=(sign * 0.68, -2.85, 0))
        k.flowers(0.32, count=16, seed=seed, at=(sign * 0.55, -3.25, 0))
        k.bush(
            (0.55, 0.55, 0.45),
            blossom=(LEMON, "#9fb6f5")[seed],
            leaf_size=0.05,
            seed=seed,
            at=(sign * 0.95, -3.25, 0),
        )
        k.tuft(0.16, seed=seed, at=(sign * 0.36, -2.58, 0))


def build(room):
    with side(room, "seaside"):
        k.sun(bearing=-30, height=42, strength=2.7)
        _surroundings()
        _flower_bed()
        table, box_open = dining.build(room)
        grill, burning, baked = barbecue.build(room, (0.58, 0.55, 0))
        cupboard, handled, hatch_open, food_box_open = counter.build(room, (1.95, 0.88, 0))
        tiles, dirt = floor_tiles.build(room, (1.3, -0.45, 0))

        spots = {"03bbq": grill, "03lid": cupboard, "03floorDirt": tiles}
        corner = room.shot("03C", camera((1.2, -3.0, 2.0), (1.28, 0.3, 0.52), lens=42), spots=spots)
        spots = {"03table": fixed((0, 60, 290, 330), table), "03C": [grill, cupboard, tiles]}
        view = room.main("03", main_camera((0, -5.2, 2.1), (0, 0, 1.58), lens=36), spots=spots, scale=1.5)
        for shot, dirty, with_handle in ((corner, "03C_dirt", "03C_hand"), (view, "03_dirt", "03_lidHand")):
            shot.overlay(dirty, show(dirt), margin=12)
            shot.overlay(with_handle, handled, margin=16)
        # The grill once lit, the food on it and the hatch once opened are seen so from further off too.
        for shot, prefix in ((corner, "03C"), (view, "03")):
            shot.overlay(f"{prefix}_bbqOpen", burning, margin=16).overlay(f"{prefix}_bbqBaked", baked, margin=12)
            hatch = shot.overlay(f"{prefix}_lidOpen", hatch_open, margin=16)
            hatch.overlay(f"{prefix}_lBoxOpen", food_box_open, margin=16)
        view.overlay("03_boxOpen", box_open, margin=16)
