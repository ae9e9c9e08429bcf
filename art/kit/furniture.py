"""Things to sit at, sit on and lie in. Each stands on `at` and faces -y."""

from .cloth import cushion, throw
from .joinery import legs, panel
from .materials import fabric, rattan, stripes, wood
from .placing import around, prop, spread
from .shapes import box, cylinder, lathe, sphere, torus, tube

_SEAT = 0.45


@prop
def table(root, size=(1.2, 0.75, 0.74), material=None, top=None, turned=True, cloth=None):
    """A four-legged table. `cloth` is the material of a tablecloth."""
    width, depth, height = size
    material = material or wood()
    box((width, depth, 0.035), top or material, 0.01, at=(0, 0, height - 0.035), parent=root)
    box((width - 0.09, depth - 0.09, 0.075), material, at=(0, 0, height - 0.11), parent=root)
    legs((width - 0.16, depth - 0.16, height - 0.1), material, 0.033, turned, parent=root)
    if cloth:
        throw((width - 0.01, depth - 0.01), 0.17, cloth, 0.012, 0.004, at=(0, 0, height + 0.001), parent=root)


@prop
def round_table(root, radius=0.4, height=0.72, material=None, top=None):
    """A pedestal table on three scrolled feet."""
    material = material or wood()
    cylinder(radius, 0.03, top or material, bevel=0.01, sides=64, at=(0, 0, height - 0.03), parent=root)
    stem = [(0.01, 0.2), (0.045, 0.26), (0.03, 0.38), (0.048, 0.5), (0.022, 0.72), (0.03, 0.88), (0.08, 0.96)]
    lathe([(r, z * height) for r, z in stem], material, curved=True, sides=20, parent=root)
    foot = [
        (0.02, 0, 0.3 * height),
        (0.3 * radius, 0, 0.24 * height),
        (0.55 * radius, 0, 0.05),
        (0.72 * radius, 0, 0.015),
    ]
    for _, _, angle in around(3, 0, 30):
        tube(foot, [0.022, 0.02, 0.016, 0.016], material, turn=angle, parent=root)


@prop
def chair(root, material=None, pad=None):
    """A spindle-backed chair; `pad` is the material of a seat cushion."""
    material = material or wood()
    box((0.43, 0.42, 0.035), material, 0.016, at=(0, 0, _SEAT - 0.035), parent=root)
    legs((0.34, 0.33, _SEAT - 0.03), material, 0.021, parent=root)
    for x in (-0.17, 0.17):
        tube([(x, -0.165, 0.18), (x, 0.165, 0.18)], 0.009, material, parent=root)
    hoop = [(-0.18, 0.17, _SEAT), (-0.2, 0.22, 0.76), (-0.13, 0.245, 0.9), (0, 0.255, 0.935)]
    tube(hoop + [(-x, y, z) for x, y, z in hoop[2::-1]], 0.015, material, parent=root)
    for x in spread(4, 0.3):
        tube([(0.85 * x, 0.18, _SEAT), (1.1 * x, 0.25, 0.935 - 2.2 * x * x)], 0.008, material, parent=root)
    if pad:
        cushion((0.4, 0.38, 0.06), pad, at=(0, -0.015, _SEAT - 0.012), parent=root)


@prop
def stool(root, height=0.68, material=None, seat=None):
    """A round stool with a foot ring."""
    material = material or wood()
    cylinder(0.17, 0.055, seat or rattan(), bevel=0.024, at=(0, 0, height - 0.055), parent=root)
    for x, y, _ in around(4, 1, 45):
        tube(
            [(0.2 * x, 0.2 * y, 0), (0.12 * x, 0.12 * y, height - 0.04)],
            [0.014, 0.019],
            material,
            parent=root,
        )
    torus(0.172, 0.009, material, at=(0, 0, 0.33 * height), parent=root)


@prop
def sofa(root, width=1.9, material=None, pillows=(), frame=None):
    """A sofa 0.88 deep, or at `width` 0.9 an armchair. `pillows` lists a material for each pillow."""
    material = material or fabric("#e9dfcc")
    inner = width - 0.34
    legs((width - 0.16, 0.7, 0.13), frame or wood("#8a5a36"), 0.03, turned=False, parent=root)
    box((width - 0.04, 0.82, 0.19), material, 0.035, at=(0, 0, 0.12), parent=root)
    box((width - 0.08, 0.17, 0.62), material, 0.07, at=(0, 0.34, 0.2), parent=root)
    for side in (-1, 1):
        box((0.18, 0.86, 0.5), material, 0.075, at=(side * (width / 2 - 0.09), 0, 0.125), parent=root)
    seats = max(1, round(inner / 0.7))
    for x in spread(seats, inner):
        box((inner / seats, 0.68, 0.15), material, 0.055, at=(x, -0.1, 0.305), parent=root)
        cushion((inner / seats + 0.05, 0.5, 0.22), material, at=(x, 0.31, 0.65), turn=(76, 0, 0), parent=root)
    for x, cover in zip(spread(len(pillows), inner + 0.15 * len(pillows) - 0.15), pillows):
        cushion((0.42, 0.42, 0.15), cover, at=(x, 0.12, 0.62), turn=(66, 8 * x, -22 * x), parent=root)


@prop
def bed(root, width=1.45, length=2.0, material=None, cover=None, runner=None, pillows=True):
    """A made bed, its head at +y and its mattress 0.52 high. `runner` is a blanket across its foot."""
    material, linen = material or wood(), fabric("#faf6ee")
    box((width + 0.04, length, 0.14), material, at=(0, 0, 0.18), parent=root)
    for y, tall in ((length / 2 + 0.03, 1.1), (-length / 2 - 0.03, 0.56)):
        for x in spread(3, width):
            panel(
                width / 3, tall - 0.22, material, 0.06, 0.035, at=(x, y + 0.018, tall / 2 + 0.07), parent=root
            )
        for x in (-width / 2 - 0.03, width / 2 + 0.03):
            box((0.07, 0.07, tall), material, 0.01, at=(x, y, 0), parent=root)
            sphere(0.042, material, at=(x, y, tall + 0.033), parent=root)
    box((width, length - 0.02, 0.22), linen, 0.06, at=(0, 0, 0.3), parent=root)
    layers = [(cover or stripes("#8fb3c9"), 0.72, -0.135), (linen, 0.12, 0.19), (runner, 0.22, -0.31)]
    for level, (cloth, share, middle) in enumerate(layers):
        if cloth:
            at = (0, middle * length, 0.535 + 0.012 * bool(level))
            throw(
                (width - 0.04 + 0.03 * bool(level), share * length),
                (0.33, 0),
                cloth,
                0.06,
                at=at,
                parent=root,
            )
    count = 2 if width > 1.2 else 1
    for x in spread(count, width) if pillows else ():
        cushion((0.66, 0.44, 0.18), linen, at=(x, length / 2 - 0.22, 0.54), turn=(28, 0, 0), parent=root)
