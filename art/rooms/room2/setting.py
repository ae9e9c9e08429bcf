"""The living room itself, and the furnishings that are only there to be looked at."""

import math

import kit as k
from workshop.studio import hide

from ..villa import interior
from . import hatch
from .palette import BINDINGS, CANE, CORAL, CREAM, DEEP_TEAL, IVORY, OCHRE, SEA_GLASS, TEAL, oak

WIDTH, HEIGHT = 6.4, 3.2
WINDOW_X, SILL, WINDOW = -1.74, 1.02, (0.9, 1.72)


def build():
    """Returns the furniture in the foreground, which is hidden so that no close-up has to look past it."""
    opening = k.arch(*WINDOW, (WINDOW_X, SILL))
    walls = {"wainscot": k.paint(SEA_GLASS), "dado": 0.92, "floor_holes": [hatch.outline()]}
    interior.shell(WIDTH, HEIGHT, k.plaster(CREAM), hatch.flooring(), [opening], "#fff6e6", **walls)
    interior.lets_sun_by(k.beams(5, WIDTH, 10, k.wood("#b07f4c"), (0.1, 0.13), at=(0, -2.5, HEIGHT)))
    patches = [((-1.5, -1.6, 0), 1.2, 1.4), ((-2.75, 0, 2.0), 0.95, 1.25), ((1.2, -2.3, 0), 1.2, 1.2)]
    interior.daylight(38, 36, [*patches, ((1.55, 0, 2.15), 1.1, 1.3)])
    _window()
    foreground = k.group("foreground")
    _bar_end(foreground)
    _television_end(foreground)
    hide(foreground)()
    return foreground


def _window():
    interior.arched_window(*WINDOW, k.paint(TEAL), at=(WINDOW_X, 0, SILL))
    k.curtains(1.3, 1.95, k.stripes("#e9c27a", IVORY, 0.035, sheer=0.3), 0.6, at=(WINDOW_X, 0, 2.92))
    vine = [(WINDOW_X + x, 0.55, z) for x, z in ((0.42, 1.9), (0.3, 2.6), (-0.15, 2.85), (-0.6, 2.7))]
    k.climber(vine, 0.17, "#78bd58", "#ff86c0", leaf_size=0.06)


@k.prop
def _cane_shade(root, drop, radius):
    """A pendant of bent cane round a pale globe."""
    cane = k.wood(CANE, 0.55)
    k.cylinder(0.05, 0.025, k.brass(), at=(0, 0, -0.025), parent=root)
    k.tube([(0, 0, 0), (0, 0, 0.1 - drop)], 0.004, k.iron(), parent=root)
    rib = [(0.14, 1.25), (0.3, 1.0), (0.8, 0.62), (1, 0.15), (0.9, -0.2)]
    for _, _, angle in k.around(36, 0):
        k.tube(
            [(r * radius, 0, z * radius - drop) for r, z in rib],
            0.0045,
            cane,
            sides=6,
            turn=angle,
            parent=root,
        )
    for r, z in (rib[0], *rib[2:]):
        k.torus(r * radius, 0.007, cane, at=(0, 0, z * radius - drop), parent=root)
    k.sphere(0.3 * radius, k.paint("#fff6dc"), at=(0, 0, 0.3 * radius - drop), parent=root)
    interior.lets_sun_by(root)


@k.prop
def _woven_platter(root, radius, colours):
    """A coiled basket hung flat on the wall."""
    coils = round(radius / 0.016)
    for coil in range(coils):
        share = (coil + 0.5) / coils
        straw = k.fabric(colours[int(share * len(colours))])
        k.torus(
            share * radius, 0.0095, straw, at=(0, -0.008 - 0.04 * share**2, 0), turn=k.FACING, parent=root
        )


@k.prop
def _coffee_table(root, radius, height):
    k.cylinder(radius, 0.035, oak(), bevel=0.014, sides=64, at=(0, 0, height - 0.035), parent=root)
    cane = k.wood(CANE, 0.55)
    for x, y, angle in k.around(40, 0.82 * radius):
        twist = math.radians(angle + 40)
        top = (0.82 * radius * math.cos(twist), 0.82 * radius * math.sin(twist), height - 0.03)
        k.tube([(x, y, 0.01), top], 0.007, cane, sides=6, parent=root)
    k.torus(0.82 * radius, 0.014, cane, at=(0, 0, 0.014), parent=root)


def _bar_end(foreground):
    for x, z, radius, colours in (
        (-2.78, 2.12, 0.21, (CANE, TEAL, IVORY, CANE, DEEP_TEAL, CANE)),
        (-2.6, 1.74, 0.12, (CORAL, IVORY, CANE)),
        (-2.95, 1.72, 0.1, (IVORY, CANE, TEAL)),
    ):
        _woven_platter(radius, colours, at=(x, 0, z))
    _cane_shade(0.62, 0.24, at=(-0.82, -1.0, HEIGHT))
    k.rug((2.3, 1.55), (IVORY, TEAL, CORAL), at=(-1.5, -2.2, 0))
    chair = k.sofa(0.92, k.fabric("#3a9499"), frame=oak(), at=(-2.42, -2.42, 0), turn=58, parent=foreground)
    k.cushion(
        (0.4, 0.4, 0.14), k.stripes(OCHRE, IVORY, 0.04), at=(0.12, 0.0, 0.56), turn=(52, 0, -42), parent=chair
    )
    k.throw(
        (0.15, 0.3),
        (0.26, 0),
        k.stripes(CORAL, IVORY, 0.022, "y"),
        0.06,
        0.004,
        at=(0.37, -0.16, 0.632),
        scale=(0.72, 1, 1),
        parent=chair,
    )
    table = _coffee_table(0.36, 0.38, at=(-1.2, -2.5, 0), parent=foreground)
    k.bowl(0.12, 0.06, k.ceramic(), "#f5c92e", at=(-0.1, -0.1, 0.38), parent=table)
    k.vase(0.06, 0.15, k.ceramic(CORAL), 10, at=(0.13, 0.06, 0.38), parent=table)
    k.flowers(0.17, count=13, spread=38, at=(0.13, 0.06, 0.49), parent=table)


def _television_end(foreground):
    _cane_shade(0.48, 0.24, at=(1.5, -1.2, HEIGHT))
    k.rug((1.9, 1.25), ("#e6cfa3", "#f3e6c9", "#7fb5ae"), oval=True, at=(1.45, -2.3, 0))
    interior.pouf(0.24, 0.27, k.fabric(TEAL), at=(0.98, -2.42, 0.01), parent=foreground)
    k.cushion(
        (0.46, 0.46, 0.14),
        k.stripes(CORAL, IVORY, 0.045),
        at=(1.42, -2.72, 0.005),
        turn=24,
        parent=foreground,
    )
    basket = k.basket(0.17, 0.24, CANE, at=(2.08, -2.72, 0), parent=foreground)
    k.potted(k.broadleaf, 0.14, size=0.42, seed=3, parent=basket)
    k.potted(
        k.agave, 0.12, k.ceramic(IVORY), True, size=0.62, colour="#4f9058", spread=11, at=(0.04, -0.3, 0)
    )
    shelf = k.wall_shelf(1.0, 0.17, oak(), at=(1.55, 0, 2.42))
    k.books(0.3, 0.2, BINDINGS, 4, at=(-0.28, -0.09, 0), parent=shelf)
    k.vase(0.07, 0.24, k.ceramic(IVORY), ears=True, at=(0.05, -0.09, 0), parent=shelf)
    k.potted(k.trailing, 0.07, size=0.5, at=(0.38, -0.1, 0), parent=shelf)
