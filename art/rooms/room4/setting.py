"""The guest bedroom itself, and the furnishings that are only there to be looked at."""

import kit as k
from symbols.drawing import disc, line, oval
from workshop.studio import decal, document

from ..villa import interior
from .bed import bed
from .palette import BLUSH, HEATHER, LAVENDER, LINEN, ROSE, SAGE, STRAW, WHITE, ash

WIDTH, HEIGHT = 7.0, 3.3
WINDOW_X, SILL, WINDOW = -0.95, 1.0, (0.86, 1.75)
BED_X, LEDGE = 1.42, 0.93
ALCOVE = (1.5, 1.8)


def build():
    openings = [k.arch(*WINDOW, (WINDOW_X, SILL)), k.arch(*ALCOVE, (BED_X, LEDGE))]
    floor = k.planks("#e0c39c", 0.16)
    interior.shell(
        WIDTH, HEIGHT, k.plaster(BLUSH), floor, openings, "#fdf3ec", wainscot=k.paint(WHITE), dado=0.86
    )
    interior.lets_sun_by(k.beams(5, WIDTH, 12, k.paint(WHITE), (0.09, 0.11), at=(0, -2.5, HEIGHT)))
    patches = [((-2.0, -1.75, 0), 1.3, 1.7), ((-2.75, 0, 2.2), 1.0, 1.3), ((1.6, -1.45, 0.55), 1.3, 1.5)]
    interior.daylight(-36, 34, [*patches, ((2.75, 0, 2.15), 1.0, 1.3)], colour="#ffe8cc")
    k.fill((2.2, -3.2, 2.4), (2.6, 0, 0.6), 22)
    _wardrobe_end()
    _bed_end()


@k.prop
def _chandelier(root, drop, radius):
    brass = k.brass()
    k.cylinder(0.06, 0.025, brass, at=(0, 0, -0.025), parent=root)
    stem = [
        (0, 0),
        (0.03, 0.03),
        (0.012, 0.07),
        (0.04, 0.13),
        (0.01, 0.22),
        (0.02, 0.27),
        (0.006, 0.31),
        (0.006, drop),
    ]
    k.lathe(stem, brass, curved=True, sides=16, at=(0, 0, -drop), parent=root)
    arm = [
        (0.02, 0, 0.13),
        (0.35 * radius, 0, 0.1),
        (0.65 * radius, 0, 0.01),
        (radius, 0, 0.05),
        (radius, 0, 0.13),
    ]
    for x, y, angle in k.around(5, radius, 18):
        k.tube(arm, 0.007, brass, at=(0, 0, -drop), turn=angle, parent=root)
        tulip = [(0.01, 0), (0.04, 0.02), (0.046, 0.07), (0.06, 0.11)]
        k.lathe(tulip, k.fabric(WHITE, 0.4), curved=True, flutes=8, at=(x, y, 0.125 - drop), parent=root)
        k.sphere(
            0.012, k.ceramic(LAVENDER), at=(0.75 * x, 0.75 * y, -drop - 0.025), scale=(1, 1, 1.8), parent=root
        )
    interior.lets_sun_by(root)


@k.prop
def _sun_hat(root):
    """Hangs on the wall by its brim."""
    crown = [(0.21, 0.012), (0.15, 0), (0.095, 0.015), (0.085, 0.07), (0.05, 0.1), (0, 0.105)]
    k.lathe(crown, k.fabric(STRAW), curved=True, turn=k.FACING, parent=root)
    k.cylinder(0.096, 0.03, k.fabric(HEATHER), at=(0, -0.015, 0), turn=k.FACING, parent=root)
    for lean in (-8, 10):
        k.box(
            (0.028, 0.003, 0.24),
            k.fabric(HEATHER),
            0,
            at=(0, -0.03, -0.09),
            turn=(0, 180 + lean, 0),
            parent=root,
        )


def _wardrobe_end():
    interior.arched_window(*WINDOW, k.paint(WHITE), at=(WINDOW_X, 0, SILL))
    k.curtains(1.26, 2.05, k.fabric("#cdbfe8", 0.35), 0.6, at=(WINDOW_X, 0, 2.95))
    vine = [(WINDOW_X + x, 0.55, z) for x, z in ((-0.42, 1.8), (-0.3, 2.6), (0.15, 2.9), (0.7, 2.7))]
    k.climber(vine, 0.16, "#78bd58", "#dcc0ff", leaf_size=0.06)
    _sun_hat(at=(-3.1, -0.02, 1.72))
    k.potted(k.broadleaf, 0.16, k.ceramic(WHITE), True, size=0.9, seed=4, at=(-3.08, -0.5, 0))
    pillow = k.stripes(LAVENDER, WHITE, 0.035)
    k.sofa(0.86, k.fabric("#b5c7a5"), [pillow], ash(), at=(-1.04, -0.58, 0), turn=-18, scale=0.88)
    _chandelier(0.8, 0.27, at=(-1.78, -1.1, HEIGHT))
    k.rug((2.0, 1.7), (LINEN, "#e9c4bf", "#cbbfe2"), oval=True, at=(-1.95, -2.2, 0))
    interior.pouf(0.25, 0.3, k.fabric(LAVENDER), at=(-2.38, -2.35, 0.01))
    basket = k.basket(0.15, 0.2, STRAW, at=(-1.42, -2.85, 0.01))
    k.cylinder(0.118, 0.19, k.soil(), parent=basket)
    k.lavender(0.27, count=110, at=(0, 0, 0.185), parent=basket)


def _wallpaper():
    """Sprigs of lavender in a half drop, over the alcove's whole back."""
    spike = "".join(oval(side * 3, -y, 2.2, 3.6, WHITE, 25 * side) for y in (4, 10, 16) for side in (-1, 1))
    sprig = (
        line("M0 18V-16", 1.4, "#e6f0dc")
        + line("M0 14l-7 -8M0 14l7 -8", 1.8, "#e6f0dc")
        + spike
        + disc(0, -22, 2.4, WHITE)
    )
    places = [(70 * column + 35 * (row % 2), 30 + 56 * row) for row in range(14) for column in range(10)]
    return document(640, 760, "".join(f'<g transform="translate({x} {y})">{sprig}</g>' for x, y in places))


def _bed_end():
    width, height = ALCOVE
    k.box((width + 0.2, 0.04, height + 0.2), k.plaster(LAVENDER), 0, at=(BED_X, 0.15, LEDGE - 0.1))
    decal(_wallpaper(), width + 0.1, (BED_X, 0.13, LEDGE + height / 2), pixels=2048)
    casing = k.arch(width + 0.14, height + 0.09, (0, -0.02))
    k.extrude(casing, 0.025, k.paint(WHITE), [k.arch(width - 0.01, height)], 0.008, at=(BED_X, 0, LEDGE))
    k.box((width + 0.22, 0.36, 0.04), ash(), 0.012, at=(BED_X, -0.03, LEDGE - 0.038))
    k.vase(0.07, 0.2, k.ceramic(WHITE), 10, at=(BED_X + 0.52, -0.02, LEDGE))
    k.flowers(0.3, "#f2a0b4", 14, 5, at=(BED_X + 0.52, -0.02, LEDGE + 0.14))
    k.potted(k.fern, 0.07, k.ceramic(ROSE), size=0.24, at=(BED_X - 0.56, -0.02, LEDGE))
    k.pendant(0.42, 0.13, k.ceramic(WHITE), at=(BED_X, 0.0, LEDGE + height), scale=0.8)
    bed(at=(BED_X, -1.2, 0))
    _chandelier(0.68, 0.27, at=(2.2, -1.1, HEIGHT))
    k.rug((2.3, 1.4), (LINEN, ROSE, SAGE), at=(1.85, -2.3, 0))
    k.potted(k.geranium, 0.13, k.ceramic(WHITE), True, size=0.19, colour="#eaa0c0", at=(2.62, -2.6, 0.01))
