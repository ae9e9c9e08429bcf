"""Books, rugs, pictures, lamps and baskets: what makes a room look lived in."""

import random

from .daylight import bulb
from .joinery import surround
from .materials import brass, ceramic, fabric, glow, iron, paint, paper, rattan, wood
from .outlines import arc, circle, rectangle
from .placing import around, joint, prop, spread
from .shading import lighter
from .shading import material as shader
from .shapes import FLAT, box, cylinder, extrude, lathe, sphere, torus, tube

BINDINGS = ("#a8433a", "#2f5f7a", "#d9a441", "#4f7a5a", "#eadfc6", "#7a4a35", "#d07a55")


@prop
def book(root, size=(0.035, 0.15, 0.22), colour=BINDINGS[0]):
    """A book standing with its spine towards -y. `turn=(0, 90, 0)` lays it down."""
    thick, depth, height = size
    cover = paint(colour, 0.6)
    box((thick - 0.005, depth - 0.01, height - 0.008), paper(), 0, at=(0, 0, 0.004), parent=root)
    box((thick, 0.012, height), cover, 0.005, at=(0, 0.005 - depth / 2, 0), parent=root)
    for side in (-1, 1):
        box((0.003, depth - 0.004, height), cover, 0, at=(side * (thick / 2 - 0.0015), 0.002, 0), parent=root)
    for share, band in ((0.1, 0.004), (0.62, 0.03), (0.88, 0.004)):
        box(
            (0.75 * thick, 0.002, band),
            paint("#e8cb86"),
            0,
            at=(0, -depth / 2 - 0.0005, share * height),
            parent=root,
        )


@prop
def books(root, width=0.4, height=0.22, colours=BINDINGS, seed=0):
    """A row of assorted books, about `width` long."""
    dice = random.Random(seed)
    x = -width / 2
    while x < width / 2 - 0.025:
        size = (dice.uniform(0.022, 0.044), 0.68 * height, height * dice.uniform(0.78, 1))
        book(size, dice.choice(colours), at=(x + size[0] / 2, dice.uniform(0, 0.014), 0), parent=root)
        x += size[0] + 0.001


@prop
def book_pile(root, count=3, colours=BINDINGS, seed=0):
    """Books lying on one another, each 0.03 thick."""
    dice = random.Random(seed)
    for level, colour in enumerate(dice.sample(colours, count)):
        length = 0.24 - 0.015 * level
        book(
            (0.03, 0.7 * length, length),
            colour,
            at=(-length / 2, 0, 0.015 + 0.03 * level),
            turn=(0, 90, dice.uniform(-9, 9)),
            parent=root,
        )


@prop
def rug(root, size=(2.0, 1.4), colours=("#b9553f", "#f0e3c8", "#2f5f7a"), oval=False):
    """A bordered rug with a lozenge pattern and a fringe, or an `oval` braided one."""
    width, depth = size
    ground, light, accent = map(fabric, colours)
    if oval:
        for ring in range(14):
            share = 1 - ring / 14
            disc = [(x * width / 2, y * depth / 2) for x, y in circle(share, steps=64)]
            extrude(
                disc,
                0.008 + 0.0003 * ring,
                (ground, light, ground, accent, light)[ring % 5],
                turn=FLAT,
                parent=root,
            )
        return
    for level, (inset, cloth) in enumerate(
        ((0, ground), (0.1, light), (0.16, accent), (0.26, light), (0.3, ground))
    ):
        box((width - inset, depth - inset, 0.008 + 0.0003 * level), cloth, 0.003, parent=root)
    cell = (depth - 0.4) / max(1, round((depth - 0.4) / 0.34))
    across = max(1, int((width - 0.36) / cell))
    for x in spread(across, across * cell):
        for y in spread(round((depth - 0.4) / cell), depth - 0.4):
            for level, (share, cloth) in enumerate(
                ((0.47, light), (0.36, ground), (0.22, accent), (0.09, light))
            ):
                box(
                    (1.41 * share * cell,) * 2 + (0.0096 + 0.0003 * level,),
                    cloth,
                    0,
                    at=(x, y, 0),
                    turn=45,
                    parent=root,
                )
    for y in spread(round(depth / 0.03), depth):
        box((width + 0.12, 0.011, 0.004), light, 0, at=(0, y, 0), parent=root)


@prop
def picture_frame(root, width=0.6, height=0.45, material=None, ground="#f8f1df", border=0.04):
    """A frame centred on `at`, its back on the wall. Put the picture on its part "canvas"."""
    surround(width, height, material or wood("#8a5a36"), border, 0.03, parent=root)
    surround(width - 1.8 * border, height - 1.8 * border, brass(), 0.3 * border, 0.022, parent=root)
    extrude(rectangle(width - border, height - border), 0.01, paper(ground), parent=root)
    joint(root, "canvas", (0, -0.0105, 0))


@shader
def _lit_shade(g, colour):
    return g.mix_shaders(0.45, g.matte(colour), g.node("Emission", {0: colour, 1: 1.5})[0])


def _shade(root, radius, z, colour, lit):
    cloth = _lit_shade(lighter(colour)) if lit else fabric(colour, 0.3)
    lathe([(radius, 0), (0.62 * radius, 1.25 * radius)], cloth, flutes=24, at=(0, 0, z), parent=root)
    for share, lift in ((1, 0), (0.62, 1.25)):
        torus(share * radius, 0.005, fabric(colour), at=(0, 0, z + lift * radius), parent=root)
    if lit:
        bulb((0, 0, z + 0.5 * radius), 20 * radius, parent=root)


@prop
def table_lamp(root, base=None, shade="#f7e3bd", lit=True):
    """A lamp 0.48 high with a pleated shade."""
    belly = [(0, 0), (0.05, 0.003), (0.085, 0.08), (0.07, 0.17), (0.025, 0.23), (0.02, 0.25)]
    lathe(belly, base or ceramic("#3f86a0"), curved=True, parent=root)
    cylinder(0.012, 0.07, brass(), at=(0, 0, 0.24), parent=root)
    _shade(root, 0.15, 0.29, shade, lit)


@prop
def floor_lamp(root, height=1.6, material=None, shade="#f7e3bd", lit=True):
    """A standard lamp."""
    stem = [(0, 0), (0.15, 0), (0.15, 0.015), (0.03, 0.04), (0.012, 0.08), (0.012, height - 0.24)]
    lathe(stem, material or brass(), parent=root)
    _shade(root, 0.22, height - 0.275, shade, lit)


@prop
def pendant(root, drop=0.7, radius=0.2, material=None):
    """A domed lamp that hangs `drop` under `at`."""
    cylinder(0.05, 0.025, brass(), at=(0, 0, -0.025), parent=root)
    tube([(0, 0, 0), (0, 0, radius - drop)], 0.004, iron(), parent=root)
    cylinder(0.025, 0.06, brass(), at=(0, 0, radius - drop - 0.005), parent=root)
    lathe(arc(radius, 0, 88), material or rattan(), at=(0, 0, -drop), parent=root)
    torus(radius, 0.006, brass(), at=(0, 0, -drop), parent=root)
    sphere(0.04, glow("#ffe2b0", 3), at=(0, 0, 0.025 - drop), parent=root)


@prop
def lantern(root, height=0.3, material=None):
    """A square lantern with a candle in it."""
    material, side = material or iron(), 0.45 * height
    for z in (0, 0.66 * height):
        box((side, side, 0.04 * height), material, 0.003, at=(0, 0, z), parent=root)
    for x, y, _ in around(4, 0.63 * side, 45):
        box((0.03 * height, 0.03 * height, 0.67 * height), material, 0.001, at=(x, y, 0), parent=root)
    lathe(
        [(0.68 * side, 0.7 * height), (0.15 * side, 0.88 * height), (0, 0.9 * height)],
        material,
        sides=4,
        turn=45,
        parent=root,
    )
    torus(0.07 * height, 0.01 * height, material, at=(0, 0, 0.95 * height), turn=(90, 0, 0), parent=root)
    cylinder(0.22 * side, 0.4 * height, paper("#fff3d8"), parent=root)


@prop
def basket(root, radius=0.2, height=0.26, colour="#cfa365", handles=True):
    """A round basket, woven from real strands."""
    rounds = max(4, round(height / 0.018))
    cane = wood(colour, 0.55)
    cylinder(0.8 * radius, 0.01, rattan(colour), parent=root)
    for level in range(rounds):
        share = (level + 0.5) / rounds
        reach = radius * (0.8 + 0.2 * share**0.6)
        strand = arc(0.55 * height / rounds, -180, 180, (reach, share * height), 6)
        lathe(strand, cane, flutes=12, turn=15 * (level % 2), parent=root)
    torus(radius, 0.012, cane, at=(0, 0, height), parent=root)
    for side in (-1, 1) if handles else ():
        torus(0.25 * radius, 0.008, cane, at=(side * radius, 0, height), turn=(0, 90, 0), parent=root)
