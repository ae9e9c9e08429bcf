"""Walls and what is set into them.

A wall runs along x with its face at y = 0 and its foot on `at`. An opening is (x of its middle,
z of its sill, width, height), or any outline such as `arch(...)`. Hang windows, doors and
pictures on a wall with `parent=wall, at=(x, 0, z)`.
"""

from .cloth import drape
from .daylight import sun_screen
from .joinery import knob, louvre, panel, surround
from .materials import brass, glass, iron, paint, planks, plaster, wood
from .outlines import rectangle
from .placing import joint, prop, spread
from .shading import material as shader
from .shapes import box, extrude, sphere, tube

_TRIM = "#f8f4ea"


def _outline(opening):
    if hasattr(opening[0], "__len__"):
        return opening
    x, sill, width, height = opening
    return rectangle(width, height, (x, sill + height / 2))


def _runs(width, openings, below):
    """The (middle, length) of each stretch of wall that no opening lower than `below` breaks."""
    gaps = [[x for x, _ in loop] for loop in map(_outline, openings) if min(z for _, z in loop) < below]
    ends = sorted([-width / 2, width / 2, *map(min, gaps), *map(max, gaps)])
    return [((left + right) / 2, right - left) for left, right in zip(ends[::2], ends[1::2])]


@prop
def panelling(root, width, height, material, bay=0.5):
    """Wainscot with a rail on top, to stand against a wall."""
    bays = max(1, round(width / bay))
    for x in spread(bays, width):
        panel(
            width / bays,
            height - 0.1,
            material,
            border=0.055,
            depth=0.018,
            at=(x, 0, height / 2 + 0.05),
            parent=root,
        )
    box((width, 0.07, 0.035), material, 0.01, at=(0, 0, height), parent=root)


@prop
def wall(root, width, height, material=None, openings=(), thickness=0.16, trim=None, wainscot=None, dado=0.9):
    """A wall. `trim` is the material of its skirting and cornice, `wainscot` of panels `dado` high."""
    # It reaches a little below the floor so that a doorway is a hole like any other.
    face = rectangle(width, height + 0.1, (0, height / 2 - 0.05))
    holes = [_outline(opening) for opening in openings]
    extrude(face, thickness, material or plaster(), holes, bevel=0.008, at=(0, thickness, 0), parent=root)
    if trim:
        for x, length in _runs(width, openings, 0.1):
            box((length, 0.05, 0.12), trim, 0.008, at=(x, 0, 0), parent=root)
        for reach, drop in ((0.06, 0.13), (0.14, 0.06)):
            box((width, reach, drop), trim, 0.014, at=(0, 0, height - drop), parent=root)
    if wainscot:
        for x, length in _runs(width, openings, dado):
            panelling(length, dado, wainscot, at=(x, 0, 0), parent=root)


@shader
def _ceiling(g, colour):
    """Faces away from all the light, so it makes a little of its own."""
    return g.mix_shaders(0.42, g.matte(colour), g.node("Emission", {0: colour, 1: 1.05})[0])


@prop
def room(root, size, material=None, floor=None, openings=None, ceiling="#fbf5ea", **finish):
    """A room of `size` (width, depth, height) for a camera that looks along +y.

    The far wall's face is at y = 0 and the floor reaches to y = -depth. The walls are the parts
    "far", "left", "right" and "near", each facing inwards; `openings` maps those names to lists.
    The near wall is unseen, but the sun shines through its openings. `finish` goes to `wall`.
    """
    width, depth, height = size
    slab = (width + 0.4, depth + 0.4, 0.1)
    box(slab, floor or planks(), 0, at=(0, -depth / 2, -0.1), parent=root)
    sun_screen(box(slab, _ceiling(ceiling), 0, at=(0, -depth / 2, height), parent=root), seen=True)
    sides = {
        "far": (width, (0, 0, 0), 0),
        "left": (depth, (-width / 2, -depth / 2, 0), 90),
        "right": (depth, (width / 2, -depth / 2, 0), -90),
        "near": (width, (0, -depth, 0), 180),
    }
    for side, (length, at, turn) in sides.items():
        holes = (openings or {}).get(side, ())
        made = wall(
            length + 0.3,
            height,
            material,
            holes,
            name=f"{root.name}.{side}",
            at=at,
            turn=turn,
            parent=root,
            **finish,
        )
        if side != "far":
            sun_screen(made, seen=side != "near")


@prop
def beams(root, length, span, count, material=None, section=(0.12, 0.16)):
    """`count` joists along y, spread over `span` in x, hanging under `at`."""
    for x in spread(count, span):
        box(
            (section[0], length, section[1]),
            material or wood("#8a5a36"),
            0.012,
            at=(x, 0, -section[1]),
            parent=root,
        )


@prop
def curtains(root, width, height, material, gather=0.5):
    """A pair of curtains that hang from a pole at `at`."""
    tube([(-width / 2 - 0.06, -0.11, 0), (width / 2 + 0.06, -0.11, 0)], 0.012, brass(), parent=root)
    for side in (-1, 1):
        sphere(0.026, brass(), at=(side * (width / 2 + 0.07), -0.11, 0), parent=root)
        drape(
            0.3 * width,
            height,
            material,
            5,
            0.03,
            gather,
            side,
            at=(side * 0.35 * width, -0.11, -0.01),
            parent=root,
        )


@prop
def window(root, width, height, material=None, panes=(2, 3), curtain=None, shutters=None, glazing=None):
    """Fills the opening whose sill's middle is `at`. `curtain` and `shutters` are materials.

    From outside, `glazing=ceramic("#5f8fa8")` spares building a room behind it.
    """
    material = material or paint(_TRIM)
    surround(width + 0.13, height + 0.13, material, 0.07, 0.025, at=(0, 0, height / 2), parent=root)
    surround(width, height, material, 0.05, 0.05, at=(0, 0.1, height / 2), parent=root)
    box((width + 0.22, 0.2, 0.04), material, 0.01, at=(0, 0, -0.034), parent=root)
    for column in range(1, panes[0]):
        box((0.032, 0.036, height), material, at=(width * (column / panes[0] - 0.5), 0.075, 0), parent=root)
    for row in range(1, panes[1]):
        box((width, 0.03, 0.022), material, at=(0, 0.075, height * row / panes[1] - 0.011), parent=root)
    if glazing:
        box((width, 0.004, height), glazing, 0, at=(0, 0.085, 0), parent=root)
    if curtain:
        curtains(width + 0.5, height + 0.45, curtain, at=(0, 0, height + 0.17), parent=root)
    for side in (-1, 1) if shutters else ():
        louvre(
            width / 2,
            height + 0.06,
            shutters,
            at=(side * (0.75 * width + 0.07), -0.005, height / 2),
            parent=root,
        )


@prop
def door(root, width=0.9, height=2.05, material=None, trim=None, hinge=-1, knobs=True, glazed=False):
    """Fills the doorway whose threshold's middle is `at`. The part "leaf" swings about z.

    `hinge` is -1 (left) or 1 (right); turning the leaf by `-hinge * 80` degrees opens it inwards
    (+y). The part "face" is on the leaf's front, at the middle of its foot: hang locks on it.
    """
    material, trim = material or wood("#a8683a"), trim or paint(_TRIM)
    for side in (-1, 1):
        box((0.1, 0.2, height), trim, 0.01, at=(side * (width / 2 + 0.045), 0.065, 0), parent=root)
    box((width + 0.24, 0.22, 0.11), trim, 0.012, at=(0, 0.065, height - 0.004), parent=root)
    leaf = joint(root, "leaf", (hinge * width / 2, 0.06, 0))
    face = joint(root, "face", (-hinge * width / 2, -0.04, 0), leaf)
    surround(width - 0.012, height - 0.014, material, 0.07, 0.042, at=(0, 0.041, height / 2), parent=face)
    inner = height - 0.14
    for x in spread(2, width - 0.14):
        for foot, share, infill in ((0, 0.42, None), (0.42, 0.58, glass() if glazed else None)):
            at = (x, 0.04, 0.07 + inner * (foot + share / 2))
            panel(width / 2 - 0.068, inner * share, material, 0.045, 0.039, infill, at=at, parent=face)
    if knobs:
        x = -hinge * (width / 2 - 0.07)
        extrude(
            rectangle(0.055, 0.17, corner=0.027),
            0.006,
            brass(),
            at=(x, 0, 0.47 * height - 0.025),
            parent=face,
        )
        knob(0.028, at=(x, -0.005, 0.47 * height), parent=face)


@prop
def stairs(root, width, steps, material, tread=None, rise=0.18, going=0.27, rail=0):
    """A solid flight that climbs along +y from `at`, with an iron rail on side `rail` (-1 or 1)."""
    for step in range(steps):
        y, top = (step + 0.5) * going, (step + 1) * rise
        box((width, going, top - 0.03), material, 0, at=(0, y, 0), parent=root)
        box(
            (width + 0.04, going + 0.03, 0.035),
            tread or material,
            0.01,
            at=(0, y - 0.015, top - 0.035),
            parent=root,
        )
        if rail:
            tube([(rail * (width / 2 - 0.05), y, z) for z in (top, top + 0.85)], 0.009, iron(), parent=root)
    if rail:
        ends = [(rail * (width / 2 - 0.05), step * going, (step + 0.5) * rise + 0.85) for step in (0, steps)]
        tube(ends, 0.02, iron(), parent=root)


@prop
def fence(root, width, height=1.0, material=None, picket=0.085, gap=0.045):
    """A picket fence along x; with a tiny `gap` it is close-boarded."""
    material, half = material or paint(_TRIM), picket / 2
    board = [(-half, 0.03), (half, 0.03), (half, height - half), (0, height), (-half, height - half)]
    for x in spread(round(width / (picket + gap)), width):
        extrude(board, 0.02, material, bevel=0.003, at=(x, 0, 0), parent=root)
    for share in (0.2, 0.7):
        box((width, 0.035, 0.07), material, at=(0, 0.018, share * height), parent=root)
    for x in (-width / 2, width / 2):
        box((0.1, 0.1, height + 0.04), material, 0.01, at=(x, 0.02, 0), parent=root)
        sphere(0.05, material, at=(x, 0.02, height + 0.08), parent=root)
