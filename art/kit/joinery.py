"""The small pieces that doors, windows and furniture are put together from."""

from .materials import brass
from .outlines import rectangle
from .placing import prop
from .shapes import FACING, box, extrude, lathe, sphere, tube


@prop
def knob(root, radius=0.016, material=None):
    """A round knob that sticks out towards -y."""
    profile = [(0.8, 0), (0.75, 0.15), (0.38, 0.35), (0.42, 0.8), (1, 1.25), (0.8, 1.75), (0, 1.95)]
    lathe(profile, material or brass(), curved=True, sides=20, turn=FACING, scale=radius, parent=root)


@prop
def handle(root, length=0.11, material=None, thickness=0.005):
    """A bow handle along x that sticks out towards -y. `turn=(0, 90, 0)` stands it up."""
    material = material or brass()
    half, out = length / 2, -5.5 * thickness
    bow = [(-half, 0, 0), (-half + thickness, 0.8 * out, 0), (-half + 4 * thickness, out, 0)]
    tube(bow + [(-x, y, z) for x, y, z in reversed(bow)], thickness, material, parent=root)
    for x in (-half, half):
        sphere(1.8 * thickness, material, sides=12, at=(x, 0, 0), scale=(1, 0.5, 1), parent=root)


@prop
def surround(root, width, height, material, border=0.05, depth=0.02):
    """A frame of outer size `width` by `height`, centred on `at`, with its back at y = 0."""
    bevel = min(0.004, border / 4)
    for side in (-1, 1):
        box(
            (border, depth, height),
            material,
            bevel,
            at=(side * (width - border) / 2, -depth / 2, -height / 2),
            parent=root,
        )
        rail_at = (0, -depth / 2, side * (height - border) / 2 - border / 2)
        box((width - 2 * border + bevel, 0.98 * depth, border), material, bevel, at=rail_at, parent=root)


@prop
def panel(root, width, height, material, border=0.05, depth=0.02, infill=None):
    """A framed panel, centred like a `surround`. Its field is raised, or flat and made of `infill`."""
    surround(width, height, material, border, depth, parent=root)
    inner = (width - 2 * border, height - 2 * border)
    extrude(
        rectangle(inner[0] + 0.01, inner[1] + 0.01),
        0.4 * depth,
        infill or material,
        at=(0, -0.1 * depth, 0),
        parent=root,
    )
    if not infill and min(inner) > 0.08:
        extrude(
            rectangle(inner[0] - 0.036, inner[1] - 0.036),
            0.7 * depth,
            material,
            bevel=0.005,
            at=(0, -0.1 * depth, 0),
            parent=root,
        )


@prop
def louvre(root, width, height, material, border=0.05, depth=0.03):
    """A slatted shutter, centred like a `surround`."""
    surround(width, height, material, border, depth, parent=root)
    count = round((height - 2 * border) / 0.045)
    for index in range(count):
        z = (height - 2 * border) * (index / count - 0.5)
        box(
            (width - 2 * border, 0.007, 0.056),
            material,
            0.002,
            at=(0, -0.9 * depth, z),
            turn=(-24, 0, 0),
            parent=root,
        )


@prop
def carcass(root, size, material, board=0.018, lining=None):
    """A box open towards -y, standing on `at`; `lining` covers the back of its inside."""
    width, depth, height = size
    for side in (-1, 1):
        box((board, depth, height), material, 0.003, at=(side * (width - board) / 2, 0, 0), parent=root)
    for z in (0, height - board):
        box((width - 2 * board, depth, board), material, 0.002, at=(0, 0, z), parent=root)
    back = (width - 2 * board, board / 2, height - 2 * board)
    box(back, lining or material, 0, at=(0, depth / 2 - board / 4, board), parent=root)


@prop
def tray(root, size, material, board=0.012, lining=None):
    """A box open at the top, standing on `at`; `lining` covers its floor."""
    width, depth, height = size
    for side in (-1, 1):
        box((width, board, height), material, 0.003, at=(0, side * (depth - board) / 2, 0), parent=root)
        box(
            (board, depth - 2 * board + 0.002, height),
            material,
            0.003,
            at=(side * (width - board) / 2, 0, 0),
            parent=root,
        )
    box((width - board, depth - board, board), lining or material, 0, at=(0, 0, 0.0005), parent=root)


@prop
def legs(root, size, material, thickness=0.025, turned=True):
    """Four legs under the corners of `size` (width, depth, height), turned or plainly tapered."""
    width, depth, height = size
    profile = [(0, 0), (0.55, 0), (1, 1)]
    if turned:
        profile = [
            (0.4, 0),
            (0.7, 0.04),
            (0.5, 0.1),
            (0.8, 0.4),
            (1.05, 0.66),
            (0.65, 0.74),
            (1.1, 0.79),
            (0.85, 0.85),
            (1, 1),
        ]
    for x in (-width / 2, width / 2):
        for y in (-depth / 2, depth / 2):
            lathe(
                [(r * thickness, z * height) for r, z in profile],
                material,
                turned,
                sides=16,
                at=(x, y, 0),
                parent=root,
            )
