"""The slope-lidded garden store, with the locker and the memo pad that it holds."""

import math

import kit as k
from workshop.studio import decal

from . import carpentry, drawings, memo, palette
from .cabinet import pad_plate

WIDTH, FRONT, BACK = 0.92, -0.3, 0.42
FLOOR, LIP, TOP, HINGE = 0.29, 0.33, 0.8, 0.1
PLATE_WIDTH = 0.6
LOCKER = (0.36, 0.26, 0.44)
MEMO = (0.27, 0.3)


def _lid(root, paint):
    length = math.hypot(HINGE - FRONT, TOP - LIP) + 0.04
    lean = math.degrees(math.atan2(HINGE - FRONT, TOP - LIP))
    lid = k.joint(
        root, "lid", parent=k.group(at=(0, HINGE - 0.016, TOP + 0.02), turn=(-lean, 0, 0), parent=root)
    )
    carpentry.boards(WIDTH + 0.04, length, paint, 7, at=(0, 0, -length), parent=lid)
    trim = palette.painted_boards(palette.SAGE)
    k.surround(WIDTH + 0.05, length + 0.004, trim, 0.05, 0.004, at=(0, 0, -length / 2), parent=lid)
    for x in (-0.35, 0.35):
        carpentry.strap(0.2, 0.04, at=(x, -0.002, 0), turn=(0, 90, 0), parent=lid)
    for z in (-0.12, 0.12 - length):
        k.box((WIDTH - 0.1, 0.015, 0.06), k.wood("#d9b27c"), at=(0, 0.03, z), parent=lid)
    k.handle(0.16, k.iron(), 0.007, at=(0, 0, 0.1 - length), parent=lid)
    across, high = drawings.BEAN_PLATE
    pad = k.joint(root, "pad", (0, 0, -0.47 * length), lid)
    pad_plate(
        (PLATE_WIDTH, PLATE_WIDTH * high / across),
        palette.brushed("#e6cf98"),
        drawings.bean_face(),
        parent=pad,
    )


@k.prop
def bunker(root):
    """Its "lid" lifts about x and carries the "pad"."""
    paint, pine = palette.painted_boards("#80583a"), k.planks("#c9a068", 0.11)
    side = [(FRONT, 0.03), (BACK, 0.03), (BACK, TOP), (HINGE, TOP), (FRONT, LIP)]
    for x in (-WIDTH / 2, WIDTH / 2 - 0.025):
        k.extrude(side, 0.025, paint, at=(x, 0, 0), turn=90, parent=root)
    for z in (0.03, 0.13, 0.23):
        k.box((WIDTH + 0.004, 0.025, 0.1), paint, at=(0, FRONT + 0.008, z), parent=root)
    for x in (-WIDTH / 2 + 0.02, WIDTH / 2 - 0.02):
        k.box(
            (0.06, 0.05, LIP - 0.012),
            palette.painted_boards(palette.SAGE),
            at=(x, FRONT + 0.01, 0),
            parent=root,
        )
    k.box(
        (WIDTH - 0.04, BACK - FRONT - 0.04, 0.02), pine, at=(0, (FRONT + BACK) / 2, FLOOR - 0.02), parent=root
    )
    k.box((WIDTH - 0.04, 0.02, TOP - 0.03), pine, at=(0, BACK - 0.012, 0.03), parent=root)
    k.box(
        (WIDTH + 0.04, BACK - HINGE + 0.02, 0.028), paint, at=(0, (BACK + HINGE) / 2 + 0.01, TOP), parent=root
    )
    _lid(root, paint)


@k.prop
def locker(root):
    """An enamelled locker. Its "door" swings about its left edge and carries the "pad"."""
    width, depth, height = LOCKER
    enamel = k.paint("#b8503c", 0.35)
    k.carcass(LOCKER, enamel, 0.012, k.paint("#f4ead2"), parent=root)
    door = k.joint(root, "door", (-width / 2 + 0.004, -depth / 2 - 0.006, 0))
    k.box((width - 0.008, 0.012, height - 0.008), enamel, at=(width / 2 - 0.004, 0, 0.004), parent=door)
    k.knob(0.013, k.chrome(), at=(width - 0.032, -0.006, height / 2), parent=door)
    pad = k.joint(root, "pad", (width / 2 - 0.02, -0.006, height / 2), door)
    pad_plate((0.27, 0.345), palette.brushed("#d5dade"), drawings.panes_face(), parent=pad)


@k.prop
def memo_pad(root):
    """A pad on a board, centred on `at`. It shows its "dents", or its "rubbing" once pencilled over."""
    width, height = MEMO
    k.extrude(
        k.rectangle(width + 0.04, height + 0.05, (0, 0.005), 0.012),
        0.008,
        k.wood("#7b4f2c"),
        at=(0, 0.018, 0),
        parent=root,
    )
    k.extrude(k.rectangle(width, height), 0.01, k.paper("#d2cec6"), bevel=0.001, at=(0, 0.01, 0), parent=root)
    for x in k.spread(11, width - 0.02):
        k.torus(
            0.009,
            0.0016,
            k.steel(),
            sides=14,
            at=(x, 0.002, height / 2 - 0.002),
            turn=(0, 90, 0),
            parent=root,
        )
    for role, drawing in (("dents", memo.dented()), ("rubbing", memo.rubbed())):
        decal(drawing, width, (0, 0, 0), parent=k.joint(root, role), roughness=1)
