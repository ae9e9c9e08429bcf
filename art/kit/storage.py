"""Furniture that opens. Each stands on `at`, and `size` is its (width, depth, height) overall.

Moving pieces are found with `part(prop, role)` or by the name "PROP.role". Whatever is given
such a piece as its parent moves with it.
"""

from .joinery import carcass, handle, knob, legs, louvre, panel, tray
from .materials import brass, fabric, paint, wood
from .placing import joint, prop, spread
from .shapes import box, cylinder

_TOP = 0.03
_BOARD = 0.018


def _body(root, size, material, top, feet, lining):
    """Builds a case on its feet, under an overhanging top, and returns the case's height."""
    width, depth, height = size
    carcass((width, depth, height - feet - _TOP), material, _BOARD, lining, at=(0, 0, feet), parent=root)
    box(
        (width + 0.05, depth + 0.05, _TOP), top or material, 0.009, at=(0, -0.015, height - _TOP), parent=root
    )
    if feet > 0.07:
        legs((width - 0.08, depth - 0.08, feet), top or material, 0.028, turned=False, parent=root)
    elif feet:
        box((width + 0.02, depth + 0.03, feet), material, at=(0, -0.01, 0), parent=root)
    return height - feet - _TOP


@prop
def cabinet(
    root,
    size=(0.9, 0.42, 0.85),
    material=None,
    top=None,
    doors=2,
    shelves=1,
    feet=0.1,
    lining=None,
    infill=None,
    slatted=False,
    knobs=True,
):
    """A cupboard with two doors (parts "left" and "right"), one ("left") or none.

    Open "left" by turning it -110 degrees about z and "right" by 110. "leftFace" and "rightFace"
    are the middles of the doors' fronts. "shelf0" (the floor), "shelf1"... are the middles of the
    surfaces inside. `infill` is a material for the doors' fields, such as glass or rattan.
    """
    width, depth, _ = size
    material = material or paint("#7fa9a0")
    tall = _body(root, size, material, top, feet, lining)
    for level in range(shelves + 1):
        shelf = joint(root, f"shelf{level}", (0, 0, feet + _BOARD + level * (tall - _BOARD) / (shelves + 1)))
        if level:
            box(
                (width - 2 * _BOARD, depth - 0.03, _BOARD),
                top or material,
                0.003,
                at=(0, 0.005, -_BOARD),
                parent=shelf,
            )
    for role, side in (("left", -1), ("right", 1))[:doors]:
        span = width / doors
        leaf = joint(root, role, (side * width / 2, -depth / 2, feet + tall / 2))
        face = joint(root, role + "Face", (-side * span / 2, -0.02, 0), leaf)
        if slatted:
            louvre(span - 0.005, tall - 0.008, material, depth=0.02, at=(0, 0.02, 0), parent=face)
        else:
            panel(span - 0.005, tall - 0.008, material, infill=infill, at=(0, 0.02, 0), parent=face)
        for z in (-0.33 * tall, 0.33 * tall):
            cylinder(0.005, 0.05, brass(), sides=10, at=(0, -0.018, z - 0.025), parent=leaf)
        if knobs:
            knob(at=(-side * (span / 2 - 0.028), 0, 0.08 * tall), parent=face)


@prop
def drawers(
    root,
    size=(0.9, 0.45, 0.85),
    material=None,
    top=None,
    rows=3,
    columns=1,
    feet=0.1,
    fronts=None,
    lining=None,
    handles=True,
):
    """A chest of drawers: parts "drawer0"... in reading order, which slide along -y.

    A drawer's origin is the middle of its front, and stays put in "slot0"..., so its y is 0 when
    shut. "inside0"... are the middles of the drawers' floors.
    """
    width, depth, _ = size
    material = material or wood()
    tall = _body(root, size, material, top, feet, None)
    wide, high = (width - 2 * _BOARD) / columns, (tall - 2 * _BOARD) / rows
    cells = [(x, z) for z in reversed(spread(rows, rows * high)) for x in spread(columns, columns * wide)]
    for index, (x, z) in enumerate(cells):
        slot = joint(root, f"slot{index}", (x, -depth / 2 - 0.012, feet + tall / 2 + z))
        drawer = joint(root, f"drawer{index}", parent=slot)
        panel(
            wide - 0.007,
            high - 0.007,
            fronts or material,
            0.022,
            0.018,
            fronts or material,
            at=(0, 0.016, 0),
            parent=drawer,
        )
        inside = joint(root, f"inside{index}", (0, depth / 2 - 0.004, 0.026 - high / 2), drawer)
        tray(
            (wide - 0.02, depth - 0.04, high - 0.035),
            wood("#d9b27c"),
            lining=lining,
            at=(0, 0, -0.0125),
            parent=inside,
        )
        if handles:
            handle(min(0.11, wide / 3), at=(0, 0.006, 0), parent=drawer)


@prop
def lidded_box(root, size=(0.3, 0.2, 0.16), material=None, lining=None, fittings=None, lid=0.25):
    """A casket with metal corners, whose part "lid" (that share of the height) opens to -105 about x.

    "inside" is the middle of its padded floor, "front" of its body's front and "top" of the lid.
    """
    width, depth, height = size
    material, fittings = material or wood("#8a5230"), fittings or brass()
    lining = lining or fabric("#a32f3a")
    low, high = height * (1 - lid), height * lid
    tray((width, depth, low - 0.001), material, parent=root)
    box((width - 0.022, depth - 0.022, 0.45 * low), lining, at=(0, 0, 0.002), parent=root)
    joint(root, "inside", (0, 0, 0.45 * low + 0.002))
    joint(root, "front", (0, -depth / 2, low / 2))
    cover = joint(root, "lid", (0, depth / 2, low))
    top = joint(root, "top", (0, -depth / 2, high), cover)
    tray(
        (width, depth, high - 0.004), material, lining=lining, at=(0, 0, -0.004), turn=(180, 0, 0), parent=top
    )
    box((width + 0.006, depth + 0.006, 0.01), material, 0.004, at=(0, 0, -0.01), parent=top)
    cap = min(0.03, 0.8 * high)
    for side in (-1, 1):
        cylinder(
            0.005, 0.04, fittings, sides=10, at=(side * width / 3 - 0.02, 0, 0), turn=(0, 90, 0), parent=cover
        )
        for y in (-1, 1):
            corner = (side * (width / 2 - cap / 2 + 0.0045), y * (depth / 2 - cap / 2 + 0.0045))
            box((cap,) * 3, fittings, 0.004, at=(*corner, 0), parent=root)
            box((cap, cap, 0.014), fittings, 0.004, at=(*corner, -0.0125), parent=top)


@prop
def wall_shelf(root, width=0.8, depth=0.2, material=None):
    """A board on two brackets. `at` is where the middle of its top meets the wall."""
    material = material or wood()
    box((width, depth, 0.028), material, at=(0, -depth / 2, -0.028), parent=root)
    for x in (-0.36 * width, 0.36 * width):
        box((0.025, 0.02, 0.8 * depth), material, at=(x, -0.01, -0.028 - 0.8 * depth), parent=root)
        box(
            (0.02, 0.02, 0.95 * depth),
            material,
            at=(x, -0.005, -0.02 - 0.7 * depth),
            turn=(45, 0, 0),
            parent=root,
        )
