"""The books and pictures, each of which is a clue."""

import kit as k
from workshop.studio import decal, frame

from ..villa import shared_clues
from . import drawings
from .palette import BINDINGS, CORAL, IVORY, OCHRE, TEAL, oak, walnut

PAGE = (0.24, 0.32)


@k.prop
def _open_book(root):
    """Stands upright, facing -y."""
    width, height = PAGE
    k.extrude(
        k.rectangle(2 * width + 0.04, height + 0.03, corner=0.008), 0.006, k.paint(TEAL, 0.6), parent=root
    )
    for side, drawing in ((-1, drawings.chart_page()), (1, drawings.compass_page())):
        half = k.group("half", (0, -0.006, 0), -4 * side, parent=root)
        for leaf in range(4):
            size = (width + 0.009 - 0.003 * leaf, 0.005, height)
            k.box(
                size,
                k.paper("#fbf3de"),
                0.002,
                at=(side * size[0] / 2, -0.004 * leaf, -height / 2),
                parent=half,
            )
        decal(drawing, width, (side * width / 2, -0.0146, 0), parent=half)
    k.box((0.012, 0.002, height + 0.05), k.fabric(CORAL), 0, at=(0, -0.023, -height / 2 - 0.05), parent=root)


def lectern(room):
    stand = k.cylinder(0.2, 0.035, oak(), bevel=0.014, sides=48, at=(-1.7, -0.76, 0))
    column = [
        (0.15, 0.03),
        (0.06, 0.07),
        (0.035, 0.14),
        (0.062, 0.27),
        (0.03, 0.5),
        (0.024, 0.66),
        (0.045, 0.7),
        (0.025, 0.75),
        (0.035, 0.92),
    ]
    k.lathe(column, oak(), curved=True, parent=stand)
    desk = k.group("desk", (-1.7, -0.82, 0.92), (-38, 0, 0))
    k.extrude(k.rectangle(0.56, 0.38, corner=0.02), 0.02, oak(), at=(0, 0.02, 0), parent=desk)
    k.box((0.56, 0.05, 0.018), oak(), at=(0, -0.02, -0.195), parent=desk)
    _open_book(parent=desk)
    room.shot("20book", frame(desk, pitch=34, fill=0.94))
    return [desk, stand]


def _hung(room, key, drawing, size, picture_width, material, at):
    picture = k.picture_frame(*size, material, IVORY, 0.03, at=at)
    decal(drawing, picture_width, (0, 0, 0), parent=k.part(picture, "canvas"))
    room.shot(key, frame(picture, pitch=0, fill=0.94, lens=70))
    return picture


def poster(room):
    return _hung(room, "21R", drawings.lighthouse_poster(), (0.7, 0.9), 0.62, oak(), (2.64, 0, 1.9))


def ribbon_picture(room):
    return _hung(room, "21mark", shared_clues.ribbons(0), (0.62, 0.54), 0.49, walnut(), (0.56, 0, 1.8))


def star_book(room):
    """Returns the book, and the vase beside it, which answers a tap in its own close-up."""
    shelf = k.wall_shelf(1.0, 0.17, oak(), at=(1.55, 0, 1.56))
    k.book_pile(3, BINDINGS, 2, at=(-0.34, -0.09, 0), scale=0.9, parent=shelf)
    vase = k.vase(0.055, 0.17, k.ceramic(OCHRE), 9, at=(0.36, -0.09, 0), parent=shelf)
    room.shot("21vase", frame(vase, pitch=10, fill=0.6), spots={"21vaseOperate": vase})
    book = k.group("starBook", (0, -0.11, 0.002), (-9, 0, 0), parent=shelf)
    cover = k.fabric("#dcd0ea")
    k.box((0.3, 0.03, 0.39), k.paper(), 0, at=(0.004, 0.02, 0.005), parent=book)
    for y in (0.003, 0.038):
        k.box((0.32, 0.006, 0.4), cover, 0.002, at=(0, y, 0), parent=book)
    k.box((0.034, 0.046, 0.402), k.paint(shared_clues.VIOLET, 0.6), 0.01, at=(-0.15, 0.02, 0), parent=book)
    for z in (0.025, 0.37):
        k.box((0.25, 0.001, 0.005), k.brass(), 0, at=(0.013, 0, z), parent=book)
    decal(shared_clues.sky_grid(), 0.26, (0.013, 0, 0.2), parent=book)
    room.shot("21book", frame(book, yaw=-5, pitch=7, fill=0.88))
    return book, vase


def notebook(room):
    """Returns the side table and the notebook on it."""
    table = k.round_table(0.27, 0.44, oak(), at=(0.72, -1.38, 0))
    book, side = k.group("notebook", (0, 0, 0.44), 4, parent=table), 0.32
    k.box((side + 0.016, side + 0.016, 0.005), k.paint(CORAL, 0.6), 0.002, parent=book)
    k.box((side, side, 0.012), k.paper("#fdf8ea"), 0.001, at=(0, 0, 0.005), parent=book)
    for x in k.spread(14, side - 0.02):
        k.torus(0.012, 0.0016, k.steel(), sides=16, at=(x, side / 2, 0.012), turn=(0, 90, 0), parent=book)
    decal(drawings.tile_sum(), side, (0, 0, 0.017), "+z", parent=book)
    room.shot("21note", frame(book, yaw=4, pitch=76, fill=0.92))
    return table, book
