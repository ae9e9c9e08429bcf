"""The wardrobe, its lock of three rings, and what it holds."""

import kit as k
import symbols
from symbols.drawing import CREAM, disc, line
from workshop.studio import decal, document, frame, hide, move, show, turn

from ..villa.finds import lay
from ..villa.interior import folded_cloths, webbing
from ..villa.locks import lit_inside, locked
from ..villa.shared_clues import digit_grid
from . import boxes
from .maze import maze
from .palette import HEATHER, LAVENDER, LINEN, ROSE, STRAW, WHITE, ash

FRONT, DEPTH = -0.5, 0.44
RINGS = (178, 340, 506)  # Their diameters on the pad, from the innermost.
GLAZES = ("#6fc4d6", "#8fd6e0", "#6fc4d6")
NAVY = "#27476e"


def _ring(index):
    """Eight glazed segments, with a fish in the one at the top."""
    outer = RINGS[index] / 2
    inner = RINGS[index - 1] / 2 if index else 12
    middle, wide = (outer + inner) / 2, outer - inner
    body = ""
    for segment in range(8):
        start, end = k.arc(middle, 45 * segment - 112.5, 45 * segment - 67.5, steps=1)
        colour = GLAZES[index] if segment else CREAM
        body += line(f"M{start[0]} {start[1]}A{middle} {middle} 0 0 1 {end[0]} {end[1]}", wide, colour)
    for x, y, _ in k.around(8, 1, 22.5):
        body += line(f"M{x * inner} {y * inner}L{x * outer} {y * outer}", 5, NAVY)
    for colour, width in ((NAVY, 8), ("#f1d58a", 3)):
        body += f'<circle r="{outer - 4}" fill="none" stroke="{colour}" stroke-width="{width}"/>'
    body += symbols.fragment("fish", 0, -middle if index else -58, 72 if index else 50, "#e8604c")
    hub = "" if index else disc(0, 0, 16, "#6e4f16") + disc(0, 0, 14, "#f1d58a")
    return f'<g transform="translate({outer} {outer})">{body}{hub}</g>'


def _padlock(room, wardrobe, z):
    """Returns the lock: a dial on a bolt that runs through a staple on each door."""
    for door, side in (("left", -1), ("right", 1)):
        face = k.part(wardrobe, f"{door}Face")
        k.handle(
            0.11,
            thickness=0.007,
            at=(-side * 0.04, 0.004, z - face.parent.location.z),
            turn=(0, 90, 0),
            parent=face,
        )
    lock = k.group("padlock", (0, -DEPTH / 2 - 0.03, z), parent=wardrobe)
    k.box((0.56, 0.014, 0.05), k.brass(), at=(0, 0, -0.025), parent=lock)
    k.cylinder(0.15, 0.04, k.brass(), bevel=0.01, sides=64, turn=k.FACING, parent=lock)
    for index, size in enumerate(RINGS):
        room.flat(f"lcd_40s{index + 1}", _ring(index), (size, size))
        decal(
            document(size, size, _ring(index)),
            0.26 * size / RINGS[-1],
            (0, -0.0412 + 0.0004 * index, 0),
            parent=lock,
        )
    hide(lock)()
    return lock


def _case(width, height, x):
    paint = k.paint("#a596cc")
    finish = {"lining": k.stripes("#f3d9d4", WHITE, 0.03), "infill": k.paint("#c9bde4"), "knobs": False}
    size, at = (width, DEPTH, height), (x, FRONT + DEPTH / 2, 0)
    wardrobe = k.cabinet(size, paint, k.paint(WHITE), 2, 2, 0.1, name="wardrobe", at=at, **finish)
    for door in ("left", "right"):
        face = k.part(wardrobe, f"{door}Face")
        for foot, tall in ((0.14, 0.52), (-0.66, 0.56)):
            outer, inner = (k.arch(0.31 - inset, tall - inset, (0, foot + inset / 2)) for inset in (0, 0.024))
            k.extrude(outer, 0.008, k.paint(WHITE), [inner], at=(0, 0.01, 0), parent=face)
            k.extrude(inner, 0.003, webbing(STRAW), at=(0, 0.01, 0), parent=face)
    return wardrobe


def _on_top(x, z):
    """Returns the hat boxes, which answer a tap in their own close-up."""
    y, hat_boxes = FRONT + DEPTH / 2, []
    for radius, lift, colour in ((0.19, 0, ROSE), (0.14, 0.18, LAVENDER)):
        hat_boxes.append(
            k.cylinder(radius, 0.85 * radius, k.stripes(colour, WHITE, 0.03), at=(x - 0.2, y, z + lift))
        )
        lid_at = (x - 0.2, y, z + lift + 0.85 * radius - 0.02)
        hat_boxes.append(k.cylinder(radius + 0.006, 0.04, k.paper(colour), at=lid_at))
    k.potted(k.fern, 0.09, k.ceramic(WHITE), size=0.3, seed=3, at=(x + 0.28, y, z))
    return hat_boxes


def _pictures(room, shelf):
    """The maze and the grid of digits, which lean on the top shelf. Returns their spots."""
    spots = {}
    for key, drawing, width, x in (("40Q3", maze(), 0.33, -0.225), ("40Q4", digit_grid(), 0.28, 0.225)):
        spots[key] = k.picture_frame(
            0.39, 0.39, ash(), WHITE, 0.022, at=(x, -0.1, 0.196), turn=(-8, 0, 0), parent=shelf
        )
        decal(drawing, width, (0, 0, 0), parent=k.part(spots[key], "canvas"))
        view = frame(spots[key], pitch=5, fill=0.9, lens=60)
        room.shot(key, view, lit_inside(view, 1.5, 0))
    return spots


def build(room, front):
    """`front` is the centre, width and height that the wardrobe must fill.

    Returns it, its lock and the hat boxes on top of it.
    """
    centre, width, height = front
    wardrobe = _case(width - 0.04, height, centre.x)
    hat_boxes = _on_top(centre.x, height)
    room.shot("40hatBoxes", frame(hat_boxes, pitch=12, fill=0.8), spots={"40hatBoxesOperate": hat_boxes})
    lock = _padlock(room, wardrobe, 0.86)
    left, right = k.part(wardrobe, "left"), k.part(wardrobe, "right")
    view = frame(wardrobe, pitch=6, fill=0.94)
    rattle = [turn(left, z=-1.2), turn(right, z=1.2), move(lock, y=-0.008, z=-0.008)]
    shut = locked(room, "40shelf", view, wardrobe, lock, rattle, show(lock))
    shut.patch("40shelf0", hide(lock))

    bottom, middle, top = (k.part(wardrobe, f"shelf{level}") for level in range(3))
    folded_cloths(
        (0.36, 0.3, 0.075), map(k.fabric, (HEATHER, LINEN, ROSE, WHITE)), at=(-0.23, 0, 0), parent=bottom
    )
    folded_cloths((0.38, 0.32, 0.07), [k.fabric(HEATHER)], at=(0.22, -0.02, 0), parent=bottom)
    with room.given(turn(left, z=-118), turn(right, z=108)):
        box_spots, unlocked = boxes.build(room, middle)
        spots = {**_pictures(room, top), **box_spots}
        opened = room.shot("40shelfOpen", view, lit_inside(view, 6, 0.8), spots=spots)
        # Each box that has been unlocked keeps its answer and hangs a little open here too.
        for key, state in unlocked.items():
            opened.overlay(f"40shelfOpen_{key}Ajar", state, margin=20)
        opened.lying("_envelope", lay("envelope", 0.28, bottom, (0.22, -0.1, 0.07), (58, 0, -6)))
    return wardrobe, lock, hat_boxes
