"""The kitchen's locks, each wearing the cue that ties it to its clue."""

import kit as k
import symbols
from symbols.drawing import block, disc, fill
from workshop.geometry import WHOLE, centre_of
from workshop.studio import answer

from . import dials
from .dials import placed
from .pads import Plate, down
from .shell import CREAM, DEEP_SAGE

THICK = 0.006
TIP_SLOTS = ((310, 528), (217, 363), (499, 310))
TIP_RADIUS = 54
KNOB_CENTRES = ((375, 525), (525, 375), (375, 225), (225, 375))
RECESS = "#2a2420"


def _backed(name, rectangle, width, at, parent, colour, rim):
    plate = Plate(name, rectangle, width, at, parent)
    middle, (wide, high) = centre_of(rectangle), plate.size
    plate.slab(middle, (wide - 4, high - 4), k.paint(colour), THICK, 26)
    plate.slab(middle, plate.size, rim, THICK + 0.003, 28, hole=(wide - 22, high - 22))
    return plate


def _wheels(plate, pad, centres, cell, face):
    for centre in centres:
        plate.slab(centre, (cell[0] + 14, cell[1] + 14), k.brass(), THICK + 0.003, 15, hole=cell)

    def showing(values):
        return "".join(placed(face(int(value)), x, down(y)) for value, (x, y) in zip(values, centres))

    plate.readings(showing("0" * len(centres)), showing(answer(pad)), THICK + 0.0006)


def lily_lock(width, at, parent):
    plate = _backed("lilyLock", (40, 195, 710, 555), width, at, parent, "#bfe0e2", k.brass())
    centres = [(129 + 122 * index, 310) for index in range(5)]
    sizes = (118, 98, 78, 58, 40)
    pads = (symbols.fragment("lilyPad", x, down(470), size, turn=20) for (x, _), size in zip(centres, sizes))
    plate.print("".join(pads), THICK)
    _wheels(plate, "d120b", centres, dials.ROMAN_CELL, dials.roman_wheel)


def picket_lock(width, at, parent):
    plate = _backed("picketLock", (26, 190, 724, 520), width, at, parent, "#d5e8ec", k.copper())
    fence = "".join(fill(f"M{x} 545V488l13 -15l13 15V545Z", "#ffffff") for x in range(56, 680, 38))
    plate.print(block(38, 500, 674, 48, "#86b25c", 12) + block(44, 505, 662, 9, "#e6e2d6") + fence, THICK)
    _wheels(
        plate,
        "d120bl",
        [(131 + 162 * index, 385) for index in range(4)],
        dials.PICKET_CELL,
        dials.picket_wheel,
    )


def teacup_lock(width, at, parent):
    plate = Plate("teacupLock", (25, 25, 725, 725), width, at, parent)
    k.extrude(k.circle(width / 2 - 0.003, steps=64), THICK, k.ceramic(CREAM), parent=plate.root)
    plate.ring((375, 375), 342, 9, k.copper(), THICK)
    faces = ""
    for x, y in KNOB_CENTRES:
        plate.ring((x, y), 82, 5, k.copper(), THICK)
        faces += placed(disc(0, 0, 80, "#fffdf6") + dials.ticks(12, 62, 75, 4, DEEP_SAGE), x, down(y))
        faces += placed(dials.ticks(4, 57, 75, 7, "#2f4a3a"), x, down(y))
        faces += symbols.fragment("teacup", 375 + (x - 375) * 1.88, down(375 + (y - 375) * 1.88), 80)
    plate.print(faces, THICK)

    def showing(turns):
        return "".join(
            placed(dials.clock_knob(), x, down(y), turn) for (x, y), turn in zip(KNOB_CENTRES, turns)
        )

    plate.readings(showing([0] * 4), showing(dials.turns("d120drw")), THICK + 0.0006)


def pencil_lock(width, at, parent):
    plate = _backed("pencilLock", (50, 280, 700, 470), width, at, parent, "#a9a59e", k.steel())

    def showing(turns):
        return "".join(
            placed(dials.pencil_dial(), 150 * (i + 1), 375, turn, 0.75) for i, turn in enumerate(turns)
        )

    plate.readings(showing([0] * 4), showing(dials.turns("d121shelf")), THICK)


def pond_lock(width, at, parent):
    """The door's round plate under a glass cover, with a place for each tip."""
    plate = Plate("pondLock", WHOLE, width, at, parent)
    k.extrude(k.circle(0.485 * width, steps=64), THICK, k.paint(CREAM), parent=plate.root)
    plate.ring((375, 375), 360, 13, k.brass(), THICK)
    hollows = "".join(disc(x, down(y), TIP_RADIUS + 3, "#4a3626") for x, y in TIP_SLOTS)
    plate.print(
        symbols.tree_and_pond(375, 375, 750) + hollows + block(222, down(188), 306, 76, RECESS, 38), THICK
    )
    for index, centre in enumerate(TIP_SLOTS):
        plate.ring(centre, TIP_RADIUS + 4, 5, k.brass(), THICK)
        k.joint(plate.root, f"slot{index}", plate.point(*centre, THICK + 0.001))
    button = plate.slab((375, 150), (300, 70), k.brass(), THICK + 0.012, 34, name="pondLock.enter")
    tick = [(-0.022, 0.002), (-0.008, -0.013), (0.024, 0.015)]
    k.tube([(x, -THICK - 0.012, z) for x, z in tick], 0.004, k.paint(RECESS), curved=False, parent=button)
    cover = k.joint(plate.root, "cover", (-0.51 * width, -0.03, 0))
    k.torus(0.485 * width, 0.012, k.brass(), 64, at=(0.51 * width, 0, 0), turn=k.FACING, parent=cover)
    k.extrude(
        k.circle(0.48 * width), 0.002, k.glass(haze=0.02), bevel=0, at=(0.51 * width, 0, 0), parent=cover
    )
    k.knob(0.018, at=(0.995 * width, -0.006, 0), parent=cover)
    k.cylinder(0.014, 0.12, k.brass(), at=(-0.51 * width, -0.02, -0.06), parent=plate.root)


@k.prop
def keyhole(root, material):
    """An escutcheon 0.11 high, whose hole is at `at`."""
    k.extrude(k.star(0.056, 0.86, 12), 0.005, material, scale=(0.8, 1, 1), parent=root)
    slot = k.arc(0.011, -60, 240, (0, 0.006)) + [(-0.009, -0.026), (0.009, -0.026)]
    k.extrude(slot, 0.0056, k.paper("#120e0c"), bevel=0, parent=root)


@k.prop
def magnifier_recess(root):
    """Lies along x, with the lens on the left."""
    for margin, depth, material in ((0.007, 0.003, k.brass()), (0, 0.0036, k.fabric(RECESS))):
        radius, half = 0.04 + margin, 0.009 + margin
        outline = k.arc(radius, 16, 344, (-0.05, 0), 32) + k.arc(half, -90, 90, (0.085, 0), 8)
        k.extrude(outline, depth, material, bevel=0.0005, parent=root)
