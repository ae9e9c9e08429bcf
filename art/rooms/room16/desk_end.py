"""The end of the study with the desk and the books."""

import kit as k
from cottage import carpet, leather

from . import desk, letter_box, plate, shell, stamps
from .shell import walnut
from .textiles import BINDINGS, GOLD, IVORY, persian_rug

WINDOW = (1.22, 1.15, 0.62, 1.3)


@k.material
def _old_map(g):
    return g.solid(
        g.ramp(g.noise(7, detail=5), [(0.5, "#6fa5a5"), (0.53, "#8a6a3a"), (0.55, "#e6cf96")]), 0.3
    )


def _globe(parent, at):
    root = k.round_table(0.2, 0.52, walnut(), at=at, scale=0.74, parent=parent)
    k.lathe([(0.08, 0.52), (0.03, 0.54), (0.012, 0.58)], k.brass(), parent=root)
    axis = k.group("globe", (0, 0, 0.76), (0, 22, 0), parent=root)
    k.sphere(0.17, _old_map(), 48, parent=axis)
    k.torus(0.186, 0.007, k.brass(), 64, turn=(90, 0, 20), parent=axis)


def _window(parent):
    x, sill, width, height = WINDOW
    k.window(width, height, k.paint(IVORY), (2, 4), at=(x, 0, sill), parent=parent)
    k.curtains(width + 0.3, 2.55, k.fabric("#c9923a"), at=(x, -0.04, sill + height + 0.16), parent=parent)
    k.cast_no_shadow(k.tree(5.2, 1.5, blossom="#f7c6cf", at=(4.6, 8, -2.8), parent=parent))
    k.potted(k.broadleaf, 0.15, k.ceramic("#27405e"), True, size=0.72, at=(1.27, -0.5, 0), parent=parent)


def _library(parent):
    k.cabinet((0.66, 0.36, 0.72), walnut(), feet=0.06, knobs=False, at=(-1.36, -0.2, 0), parent=parent)
    shell.bookcase(0.66, 6, at=(-1.36, -0.15, 0.72), parent=parent)
    k.wall_shelf(1.62, 0.22, walnut(), at=(-0.15, 0, 2.28), parent=parent)
    k.books(0.7, 0.27, BINDINGS, 21, at=(-0.56, -0.11, 2.28), parent=parent)
    k.book_pile(3, BINDINGS, 4, at=(-0.04, -0.11, 2.28), parent=parent)
    k.vase(0.06, 0.2, k.brass(), ears=True, at=(-0.04, -0.11, 2.37), parent=parent)
    k.books(0.26, 0.24, BINDINGS, 33, at=(0.27, -0.11, 2.28), parent=parent)
    k.potted(k.trailing, 0.08, k.ceramic(IVORY), size=0.34, at=(0.55, -0.12, 2.28), parent=parent)


def _foreground(parent):
    carpet((2.3, 1.5), persian_rug(17, 11), at=(0, -1.62, 0), parent=parent)
    chair = k.group("armchair", (-0.8, -2.12, 0.01), 72, 0.82, parent=parent)
    k.sofa(0.9, leather("#96583a"), frame=walnut(), parent=chair)
    cover = k.gingham("#2f6a4c", GOLD, 0.04)
    k.cushion((0.42, 0.42, 0.15), cover, at=(0, 0.1, 0.63), turn=(66, 0, 0), parent=chair)
    _globe(parent, (0.56, -2.12, 0.01))


def build(room, parent):
    shell.build(parent, [WINDOW], "right", -0.85)
    k.sun(55, 21, 6, "#ffd49a", 0.8).parent = parent
    k.fill((0.8, -3.0, 2.3), (-0.2, 0, 1.0), 40, 1.8, "#ffeed6", parent=parent)
    _window(parent)
    _library(parent)
    _foreground(parent)
    drawer, drawer_opened = desk.build(room, parent, (-0.1, -0.36, 0))
    box, box_opened = letter_box.build(room, parent, (-0.48, -0.42, desk.HEIGHT))
    # The letter box stands in view behind the drawer, so its close-up shows the box opened too.
    room["160drw"].overlay("160drwBox", box_opened)
    spots = {
        "160drw": drawer,
        "160box": box,
        "160plate": plate.build(room, parent, (-0.55, 0, 1.68)),
        "160pic": stamps.build(room, parent, (0.22, 0, 1.68)),
    }
    view = room.main("160", shell.view(46), spots=spots)
    view.overlay("160_drwOpen", drawer_opened)
    view.overlay("160_boxOpen", box_opened)
