"""Pots, bottles and crockery. Each stands on `at`."""

from .materials import brass, ceramic, glass, paint, paper, soil, terracotta, wood
from .placing import around, prop
from .shapes import cylinder, lathe, sphere, torus, tube


def _spun(root, profile, radius, height, material, curved=True, flutes=0):
    """Spins a profile given in shares of `radius` and `height`."""
    lathe([(r * radius, z * height) for r, z in profile], material, curved, flutes=flutes, parent=root)


@prop
def pot(root, radius=0.15, height=0.25, material=None, bellied=False):
    """A flower pot, filled with earth to 0.9 of its height."""
    material = material or terracotta()
    if bellied:
        _spun(
            root,
            [(0.5, 0), (0.72, 0.1), (1.08, 0.5), (1.05, 0.78), (0.9, 0.92), (0.95, 0.98)],
            radius,
            height,
            material,
        )
    else:
        _spun(
            root,
            [(0, 0), (0.68, 0), (0.92, 0.78), (0.99, 0.79), (1.01, 0.97), (0.9, 0.97), (0.88, 0.8)],
            radius,
            height,
            material,
            False,
        )
    torus(0.95 * radius, 0.075 * radius, material, at=(0, 0, height - 0.05 * radius), parent=root)
    cylinder(0.88 * radius, 0.01, soil(), at=(0, 0, 0.9 * height - 0.01), parent=root)


@prop
def vase(root, radius=0.08, height=0.26, material=None, flutes=0, ears=False):
    """A vase; with `ears` it is an amphora."""
    material = material or ceramic("#3f86a0")
    outside = [
        (0, 0),
        (0.5, 0.005),
        (0.6, 0.06),
        (0.95, 0.35),
        (0.97, 0.58),
        (0.45, 0.8),
        (0.42, 0.92),
        (0.56, 1),
    ]
    _spun(root, outside + [(0.46, 0.99), (0.33, 0.88), (0.3, 0.7)], radius, height, material, flutes=flutes)
    for side in (-1, 1) if ears else ():
        ear = [
            (side * r * radius, 0, z * height) for r, z in ((0.42, 0.9), (0.85, 0.9), (1, 0.78), (0.88, 0.62))
        ]
        tube(ear, 0.075 * radius, material, parent=root)


@prop
def jar(root, radius=0.055, height=0.16, contents=None, material=None, lid=None):
    """A labelled storage jar; `contents` is the material of what is in it."""
    _spun(
        root,
        [(0, 0.01), (0.92, 0.01), (1, 0.06), (1, 0.74), (0.82, 0.85), (0.82, 0.9)],
        radius,
        height,
        material or glass(),
        False,
    )
    cylinder(0.88 * radius, 0.11 * height, lid or wood("#d9b27c"), at=(0, 0, 0.89 * height), parent=root)
    sphere(radius / 2, paper(), at=(0, -0.94 * radius, 0.42 * height), scale=(1, 0.2, 0.75), parent=root)
    if contents:
        cylinder(0.93 * radius, 0.64 * height, contents, at=(0, 0, 0.02 * height), parent=root)


@prop
def bottle(root, radius=0.037, height=0.3, colour="#3f7a45", label="#f8f1df"):
    """A wine bottle."""
    body = [
        (0, 0.005),
        (0.9, 0.005),
        (1, 0.03),
        (1, 0.55),
        (0.92, 0.62),
        (0.68, 0.68),
        (0.42, 0.73),
        (0.35, 0.8),
        (0.34, 0.98),
    ]
    _spun(root, body, radius, height, glass(colour, 0.65), False)
    cylinder(0.39 * radius, 0.13 * height, brass(), bevel=0.002, at=(0, 0, 0.87 * height), parent=root)
    if label:
        _spun(root, [(1.02, 0.15), (1.02, 0.45)], radius, height, paper(label), False)
        _spun(root, [(1.03, 0.27), (1.03, 0.33)], radius, height, paper(colour), False)


@prop
def tumbler(root, radius=0.036, height=0.11, drink=None):
    """A drinking glass; `drink` is the colour of what is in it."""
    _spun(root, [(0, 0.01), (0.8, 0.01), (1, 1)], radius, height, glass(haze=0.1), False)
    torus(radius, 0.0013, glass(haze=0.6), at=(0, 0, height), parent=root)
    if drink:
        cylinder(
            0.78 * radius,
            0.68 * height,
            glass(drink, 0.75),
            top=0.92 * radius,
            at=(0, 0, 0.07 * height),
            parent=root,
        )


@prop
def cup(root, radius=0.042, height=0.085, material=None, drink=None):
    """A mug with its handle at +x."""
    material = material or ceramic()
    wall = [
        (0, 0),
        (0.7, 0),
        (0.9, 0.07),
        (0.98, 0.25),
        (1, 0.97),
        (0.96, 1),
        (0.91, 0.97),
        (0.87, 0.2),
        (0, 0.1),
    ]
    _spun(root, wall, radius, height, material, False)
    ear = [(r * radius, 0, z * height) for r, z in ((0.95, 0.8), (1.45, 0.8), (1.55, 0.48), (0.95, 0.24))]
    tube(ear, 0.13 * radius, material, parent=root)
    if drink:
        cylinder(0.9 * radius, 0.004, ceramic(drink), at=(0, 0, 0.78 * height), parent=root)


@prop
def plate(root, radius=0.12, material=None, rim="#3f76a8"):
    """A plate with a coloured line round it."""
    dish = [(0, 0), (0.6, 0), (1, 0.12), (0.99, 0.145), (0.7, 0.08), (0.6, 0.04), (0, 0.04)]
    _spun(root, dish, radius, radius, material or ceramic(), False)
    _spun(root, [(0.94, 0.137), (0.84, 0.115)], radius, radius, ceramic(rim), False)


@prop
def bowl(root, radius=0.13, height=0.07, material=None, fruit=None):
    """A bowl, heaped with fruit if `fruit` gives their colour."""
    wall = [
        (0.35, 0),
        (0.45, 0.1),
        (0.82, 0.45),
        (1, 0.97),
        (0.95, 0.97),
        (0.76, 0.5),
        (0.4, 0.22),
        (0, 0.18),
    ]
    _spun(root, wall, radius, height, material or ceramic())
    heap = [(x, y, height, angle) for x, y, angle in around(5, 0.5 * radius)] + [
        (0, 0, height + 0.36 * radius, 20)
    ]
    for x, y, z, angle in heap if fruit else ():
        sphere(0.27 * radius, paint(fruit), at=(x, y, z), turn=1.7 * angle, scale=(1.18, 1, 1), parent=root)


@prop
def jug(root, radius=0.07, height=0.2, material=None):
    """A pitcher with its handle at +x."""
    material = material or ceramic()
    wall = [
        (0, 0),
        (0.7, 0.005),
        (1, 0.28),
        (0.88, 0.55),
        (0.62, 0.8),
        (0.72, 1),
        (0.65, 0.98),
        (0.54, 0.8),
        (0, 0.7),
    ]
    _spun(root, wall, radius, height, material)
    ear = [(r * radius, 0, z * height) for r, z in ((0.6, 0.86), (1.3, 0.86), (1.45, 0.6), (0.95, 0.33))]
    tube(ear, 0.11 * radius, material, parent=root)
    tube(
        [(-0.45 * radius, 0, 0.82 * height), (-0.9 * radius, 0, 0.99 * height)],
        [0.25 * radius, 0.1 * radius],
        material,
        parent=root,
    )
