"""The garden cabinet with six lights, and the box of foam hearts inside it."""

import kit as k
from workshop.studio import decal

from . import carpentry, drawings, palette
from .potting_bench import spare_pots

WIDTH, DEPTH, HEIGHT, LEGS = 0.72, 0.4, 1.15, 0.2
SHELF = 0.7
PANEL = 0.46


@k.prop
def pad_plate(root, size, material, face):
    """A screwed-on plate that shows a pad's `face`."""
    width, height = size
    k.extrude(k.rectangle(width, height, corner=0.012), 0.008, material, bevel=0.003, parent=root)
    decal(face, width, (0, -0.008, 0), parent=root, roughness=0.5)
    inset = 0.04 * min(size) + 0.004
    for x in (-1, 1):
        for z in (-1, 1):
            at = (x * (width / 2 - inset), -0.008, z * (height / 2 - inset))
            carpentry.screw(0.45 * inset, at=at, parent=root)


def _roof(root, paint):
    rise, top = 0.17, LEGS + HEIGHT
    gable = [(-WIDTH / 2, 0), (WIDTH / 2, 0), (0, rise)]
    k.extrude(gable, DEPTH + 0.02, paint, at=(0, DEPTH / 2, top), parent=root)
    for side in (-1, 1):
        slope = k.group(at=(0, -0.03, top + rise), turn=(0, side * 25, 0), parent=root)
        k.box((0.47, DEPTH + 0.08, 0.02), k.stone("#5f666b"), at=(side * 0.23, 0, 0.006), parent=slope)
        trim_at = (side * 0.225, -DEPTH / 2 - 0.035 + 0.001 * side, -0.04)
        k.box((0.47, 0.02, 0.048), palette.painted_boards(palette.CREAM), at=trim_at, parent=slope)


def _door(root, paint):
    door = k.joint(root, "door", (WIDTH / 2, -DEPTH / 2 - 0.012, LEGS))
    face = k.group(at=(-WIDTH / 2, -0.012, 0), parent=door)
    carpentry.boards(WIDTH - 0.004, HEIGHT - 0.006, paint, 6, 0.022, parent=face)
    k.surround(WIDTH, HEIGHT - 0.004, paint, 0.06, 0.012, at=(0, 0, HEIGHT / 2), parent=face)
    for z in (0.12, HEIGHT - 0.1):
        k.box((WIDTH - 0.1, 0.016, 0.07), k.wood("#d9b27c"), at=(0, 0.03, z - 0.035), parent=face)
        carpentry.strap(0.26, 0.035, at=(WIDTH / 2, -0.008, z), turn=(0, 180, 0), parent=face)
    k.handle(0.13, k.iron(), 0.007, at=(0.03 - WIDTH / 2, -0.012, 0.6), turn=(0, 90, 0), parent=face)
    pad = k.joint(root, "pad", (0, 0, 0.72), face)
    pad_plate((PANEL, PANEL), palette.brushed("#c3c8cc"), drawings.lights_face(), parent=pad)


def _stores(root):
    floor = LEGS + 0.02
    k.basket(0.12, 0.16, at=(-0.18, -0.02, floor), parent=root)
    for x, y, z in ((-0.22, -0.06, 0.16), (-0.14, -0.05, 0.165), (-0.18, 0.03, 0.18)):
        k.sphere(0.045, k.ceramic("#c9452f"), at=(x, y, floor + z), parent=root)
    spare_pots(4, at=(0.22, -0.02, floor), parent=root)
    k.jar(0.05, 0.17, k.stone("#b98a4a"), at=(0.05, -0.06, floor), parent=root)


@k.prop
def cabinet(root):
    """Its "door" swings about its right edge and carries the "pad"."""
    paint, inside = palette.painted_boards(palette.DUCK_EGG), k.planks("#6f4e33", 0.1)
    k.carcass((WIDTH, DEPTH, HEIGHT), paint, 0.02, inside, at=(0, 0, LEGS), parent=root)
    k.legs((WIDTH - 0.08, DEPTH - 0.08, LEGS), paint, 0.032, turned=False, parent=root)
    k.box((WIDTH - 0.04, DEPTH - 0.03, 0.022), k.wood("#d9b27c"), at=(0, 0, SHELF - 0.022), parent=root)
    _roof(root, paint)
    _door(root, paint)
    _stores(root)


@k.prop
def hearts_box(root):
    """The "lid" of its "casket" opens; "pad" is on its front."""
    casket = k.lidded_box(
        (0.27, 0.19, 0.26),
        k.wood("#7b4526"),
        k.fabric("#efe0c2"),
        lid=0.17,
        name=f"{root.name}.casket",
        parent=root,
    )
    k.box((0.245, 0.165, 0.18), k.fabric("#2c5a58"), at=(0, 0, 0.01), parent=root)
    pad = k.joint(root, "pad", parent=k.part(casket, "front"))
    pad_plate((0.19, 0.19), palette.brushed("#d4a64c"), drawings.hearts_face(), parent=pad)
