"""The gas barbecue, whose grill sears a numeral into each of four foods."""

import kit as k
import symbols
from workshop import answer
from workshop.studio import camera, decal, frame, hide, show, turn

from .controls import number_column
from .locks import answered, plate
from .palette import CREAM, INK
from .staging import concealed, peep, world

GRILL = 0.93
THICKNESS = 0.028
FLAME = 0.2
# Where each of `symbols.FOOD` lies, so that the order on the grill is not the order on the box.
PLACES = ((0.14, -0.11), (-0.14, 0.11), (-0.14, -0.11), (0.14, 0.11))
# Each food's outline in centimetres, its colour raw and cooked, and the colour of its rim.
FOODS = {
    "steak": (
        [(-11, 2), (-8, 7), (0, 8), (8, 7), (11, 1), (9, -6), (3, -8), (-2, -5), (-8, -4)],
        "#d9585a",
        "#c07a4c",
        "#f3dfb8",
    ),
    "fish": (
        [(-13, 0), (-8, 5.5), (0, 7), (7, 2), (12, 6), (11, 0), (12, -6), (7, -2), (0, -7), (-8, -5.5)],
        "#8fc0dc",
        "#a9c4cc",
        "#4f86a8",
    ),
    "pepper": (
        [
            (0, 6),
            (5, 7.5),
            (8.5, 3),
            (7, -6),
            (3.5, -8),
            (2, -7.4),
            (0, -8.5),
            (-2, -7.4),
            (-3.5, -8),
            (-7, -6),
            (-8.5, 3),
            (-5, 7.5),
        ],
        "#f6c62a",
        "#eeb02a",
        "#d9901c",
    ),
    "toast": (
        [
            (0, 8.5),
            (7, 7.5),
            (9, 4),
            (7, 2),
            (7, -6),
            (6, -8),
            (-6, -8),
            (-7, -6),
            (-7, 2),
            (-9, 4),
            (-7, 7.5),
        ],
        "#f9ecc8",
        "#efc880",
        "#b9772f",
    ),
}


@k.prop
def _food(root, name, numeral=None):
    corners, raw, cooked, rim = FOODS[name]
    outline = [(x / 100, y / 100) for x, y in k.smooth(corners[-1:] + corners + corners[:2], 4)[4:-5]]
    k.extrude(outline, THICKNESS - 0.004, k.stone(rim, 0.4), bevel=0.006, turn=k.FLAT, parent=root)
    k.extrude(
        outline,
        THICKNESS,
        k.stone(cooked if numeral else raw, 0.4),
        bevel=0.004,
        turn=k.FLAT,
        scale=(0.88, 1, 0.86),
        parent=root,
    )
    if name == "fish":
        for radius, colour, lift in ((0.011, CREAM, 0), (0.006, INK, 0.004)):
            k.sphere(
                radius,
                k.ceramic(colour),
                at=(-0.082, 0.012, THICKNESS + lift),
                scale=(1, 1, 0.5),
                parent=root,
            )
    if name == "pepper":
        k.tube(
            [(0, 0.05, 0.02), (0.003, 0.08, 0.025), (0.022, 0.098, 0.025)],
            [0.013, 0.008, 0.007],
            k.paint("#4c9a4a"),
            parent=root,
        )
    if numeral:
        seared = '<filter id="char"><feGaussianBlur stdDeviation="3"/></filter>'
        seared += f'<g filter="url(#char)">{symbols.numeral(numeral, 50, 50, 80, "#7a3a14")}</g>'
        decal(
            symbols.document(seared + symbols.numeral(numeral, 50, 50, 76, "#2e160c")),
            0.105,
            (0, 0, THICKNESS),
            "+z",
            parent=root,
        )


def _meal(root, numerals):
    meal = concealed(k.group("meal", (0, 0, GRILL + 0.006), parent=root))
    for name, place, numeral in zip(symbols.FOOD, PLACES, numerals):
        _food(name, numeral, at=(*place, 0), parent=meal)
    return meal


def _cart(root, enamel):
    k.box((0.8, 0.5, 0.68), k.paint("#39424a"), 0.015, at=(0, 0, 0.1), parent=root)
    k.tray((0.86, 0.56, 0.15), k.steel(), 0.025, k.iron("#1c1a1a"), at=(0, 0, GRILL - 0.15), parent=root)
    for x in k.spread(24, 0.8):
        k.tube([(x, -0.26, GRILL), (x, 0.26, GRILL)], 0.005, k.iron("#55504c"), sides=6, parent=root)
    for side in (-1, 1):
        k.box((0.17, 0.46, 0.03), k.wood("#b9804a"), at=(side * 0.52, 0, GRILL - 0.05), parent=root)
        k.knob(0.024, k.iron(), at=(side * 0.29, -0.28, GRILL - 0.075), parent=root)
        for y in (-0.2, 0.24):
            k.cylinder(
                0.06,
                0.04,
                k.paint(INK, 0.8),
                bevel=0.012,
                at=(side * 0.32, y, 0.06),
                turn=k.FACING,
                parent=root,
            )
    k.panel(0.76, 0.64, enamel, 0.04, 0.015, enamel, at=(0, -0.25, 0.44), parent=root)


def _hood(root, enamel):
    hood = k.joint(root, "hood", (0, 0.28, GRILL))
    shell = k.arc(0.28, 0, 180, (-0.28, 0), 20)
    k.extrude(
        shell + k.arc(0.268, 180, 0, (-0.28, 0), 20), 0.84, enamel, at=(-0.42, 0, 0), turn=90, parent=hood
    )
    for x in (-0.435, 0.415):
        k.extrude(shell, 0.02, k.steel(), at=(x, 0, 0), turn=90, parent=hood)
    k.handle(0.5, k.chrome(), 0.012, at=(0, -0.548, 0.08), parent=hood)
    dial = k.cylinder(0.04, 0.014, k.chrome(), at=(0, -0.475, 0.195), turn=(46, 0, 0), parent=hood)
    k.cylinder(0.032, 0.016, k.ceramic(CREAM), parent=dial)
    k.box((0.004, 0.028, 0.018), k.paint(INK), 0, at=(-0.006, 0.008, 0), turn=35, parent=dial)
    return hood


@k.material
def _embers(g):
    heat = g.noise(26, g.node("NewGeometry")["Position"], detail=2)
    stops = [(0.42, "#211715"), (0.54, "#7a1e0e"), (0.64, "#f0561a"), (0.76, "#ffc24a")]
    return g.node("Emission", {0: g.ramp(heat, stops)})[0]


@k.material
def _flame(g):
    """White-hot at the foot, orange and then red higher up, and see-through but for its core, so that tongues
    that overlap add up to a glow instead of standing as solid cones."""
    height = g.remap(g.node("SeparateXYZ", {0: g.position()})[2], 0, FLAME)
    stops = [(0.0, "#fff4c8"), (0.25, "#ffc83a"), (0.6, "#ff6a12"), (0.95, "#d8300a")]
    light = g.node("Emission", {0: g.ramp(height, stops), 1: 3.2})[0]
    edge = g.remap(g.node("LayerWeight", {"Blend": 0.6})["Facing"], 0, 0.55, 0.55, 1)
    tip = g.remap(height, 0.35, 1, 0, 1)
    faded = g.node("Math", {0: edge, 1: tip}, operation="MAXIMUM")[0]
    return g.mix_shaders(faded, light, g.node("BsdfTransparent")[0])


def _fire(root):
    """Returns the glowing coals and the flames over them."""
    coals, flames = (
        concealed(k.group(name, (0, 0, GRILL - 0.07), parent=root)) for name in ("coals", "flames")
    )
    dice = k.Dice(3)
    # A full foot that pinches in, swells again and licks up to a thin tip.
    tongue = [
        (0, 0),
        (0.024, 0.12 * FLAME),
        (0.026, 0.28 * FLAME),
        (0.016, 0.5 * FLAME),
        (0.012, 0.66 * FLAME),
        (0.005, 0.86 * FLAME),
        (0, FLAME),
    ]
    for x in k.spread(11, 0.78):
        for y in k.spread(7, 0.49):
            at = (x + dice.uniform(-0.01, 0.01), y + dice.uniform(-0.01, 0.01), 0)
            k.sphere(0.038, _embers(), sides=10, at=at, scale=(1, 1, 0.6), parent=coals)
            if dice.random() < 0.45:
                lean = (dice.uniform(-10, 10), dice.uniform(-22, 22), dice.uniform(0, 180))
                width, tall = dice.uniform(0.8, 1.5), dice.uniform(0.45, 1.25)
                scale = (width, width * dice.uniform(0.5, 0.9), tall)
                k.lathe(tongue, _flame(), True, 12, at=at, turn=lean, scale=scale, parent=flames)
    return coals, k.cast_no_shadow(flames)


def build(room, at):
    """Returns the barbecue, the state of it burning, and that of the food searing on it."""
    root, enamel = k.group("barbecue", at), k.paint("#cf3f32", 0.2)
    _cart(root, enamel)
    hood = _hood(root, enamel)
    coals, flames = _fire(root)
    lock = k.group(at=(0, -0.258, 0.46), parent=root)
    plate(number_column(3), 0.095, k.chrome(), at=(0.1, 0, 0), parent=lock)
    lit = answered(number_column(3, answer("d03be")), 0.095, (0.1, -0.0085, 0), lock)
    plate(symbols.svg("flame"), 0.17, k.ceramic(CREAM), at=(-0.11, 0, 0), parent=lock)
    raw, cooked = _meal(root, [None] * 4), _meal(root, answer("d03lb"))

    view = camera(world(root, (-0.1, -2.0, 1.35)), world(root, (0, -0.2, 0.72)), lens=44)
    shut = room.shot("03bbq", view, spots={"03bbqDont": root, "03bbqEq": lock})
    shut.patch("03bbqDont", turn(hood, x=-2))
    # It is lit only once its wheels stand at the answer, so every picture of it burning shows them there.
    burning = [turn(hood, x=-85), show(coals, flames), peep(coals, 4), lit]
    done = [show(cooked), hide(flames)]
    # The lit grill seen from in front, and the food searing on it once laid there.
    shut.variant("03bbqOpen", burning).overlay("03bbqOpen_baked", done, margin=12)
    grill = room.shot(
        "03bbqOpenBurn",
        camera(world(root, (0, -1.05, 1.85)), world(root, (0, 0.02, GRILL + 0.06)), lens=46),
        burning,
    )
    grill.patch("03bbqFoodSet", show(raw), hide(flames))
    grill.patch("03bbqBaked", done)
    room.shot("03bbqBakedUp", frame(cooked, pitch=66, fill=0.9), burning, done, spots={"clue": cooked})
    return root, [turn(hood, x=-85), show(coals, flames), lit], done
