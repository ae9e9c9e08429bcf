"""Green walls, walnut panels and a coffered ceiling."""

import kit as k
from cottage import wallpaper
from workshop.studio import main_camera

from .textiles import BINDINGS, IVORY, WALNUT, trellis_paper

WIDTH, DEPTH, HEIGHT = 3.4, 5.0, 3.15
SIDE_WINDOW = (1.1, 1.5)
SHELF_PITCH = 0.34


def walnut():
    return k.wood(WALNUT, 0.35)


def view(lens):
    return main_camera((0, -4.1, 1.6), (0, 0, 1.3), lens)


def _coffers(parent):
    ceiling = k.group("coffers", (0, 0, HEIGHT), parent=parent)
    k.beams(DEPTH, WIDTH + 0.85, 5, walnut(), (0.11, 0.1), at=(0, -DEPTH / 2, 0), parent=ceiling)
    for y in (-0.05, -0.75, -1.45, -2.15, -2.85):
        k.box((WIDTH, 0.11, 0.098), walnut(), 0.012, at=(0, y, -0.098), parent=ceiling)
        for x in k.spread(4, WIDTH):
            boss = k.group("boss", (x, y - 0.35, 0), (180, 0, 0), parent=ceiling)
            k.lathe(
                [(0.09, 0), (0.075, 0.014), (0.03, 0.012), (0, 0.03)], k.paint(IVORY), flutes=12, parent=boss
            )
    k.sun_screen(ceiling, seen=True)


def _chandelier(parent):
    root = k.group("chandelier", (0, -1.45, HEIGHT - 0.48), parent=parent)
    stem = [
        (0, -0.08),
        (0.04, -0.04),
        (0.018, 0.02),
        (0.032, 0.08),
        (0.009, 0.15),
        (0.009, 0.33),
        (0.06, 0.39),
    ]
    k.lathe(stem, k.brass(), curved=True, parent=root)
    for _, _, angle in k.around(5, 0, 90):
        arm = k.group("arm", turn=angle, parent=root)
        k.tube([(0, 0, 0), (0.1, 0, -0.06), (0.22, 0, -0.05), (0.26, 0, 0.03)], 0.007, k.brass(), parent=arm)
        k.cylinder(0.02, 0.02, k.brass(), top=0.032, at=(0.26, 0, 0.02), parent=arm)
        k.sphere(0.052, k.glow("#ffdfa6", 1.5), at=(0.26, 0, 0.085), parent=arm)
    k.cast_no_shadow(root)


@k.prop
def bookcase(root, width, shelves, seed=0):
    """Full shelves; on every third the books make room for a pile."""
    k.carcass((width, 0.28, shelves * SHELF_PITCH + 0.03), walnut(), 0.03, parent=root)
    k.box((width + 0.06, 0.33, 0.05), walnut(), 0.015, at=(0, 0, shelves * SHELF_PITCH + 0.02), parent=root)
    for level in range(shelves):
        z, gap = 0.03 + level * SHELF_PITCH, 0.27 * (level % 3 == 1)
        k.box((width - 0.05, 0.27, 0.025), walnut(), at=(0, 0, z - 0.024), parent=root)
        k.books(width - 0.06 - gap, 0.27, BINDINGS, seed + level, at=(-gap / 2, -0.03, z), parent=root)
        if gap:
            k.book_pile(4, BINDINGS, seed + level, at=(width / 2 - 0.16, -0.04, z), parent=root)


def build(parent, far, sunny_side, window_along):
    """The shell, with the openings `far` in its end wall and the sun in a window on `sunny_side`."""
    walls = k.room(
        (WIDTH, DEPTH, HEIGHT),
        wallpaper(trellis_paper(), 0.24),
        k.planks("#ad8258", 0.11, 0.9),
        {"far": far, sunny_side: [(window_along, 0.95, *SIDE_WINDOW)]},
        ceiling="#f3e2c0",
        trim=walnut(),
        wainscot=walnut(),
        dado=0.98,
        name=f"{parent.name}.walls",
        parent=parent,
    )
    k.window(*SIDE_WINDOW, panes=(2, 3), at=(window_along, 0, 0.95), parent=k.part(walls, sunny_side))
    _coffers(parent)
    _chandelier(parent)
    k.view(sea=False, at=(0, 0, -3), parent=parent)
