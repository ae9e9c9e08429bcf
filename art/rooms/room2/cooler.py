"""The bottle cooler, in which the cold turns some caps to pearl."""

import random

from mathutils import Vector

import kit as k
import symbols
from workshop.studio import answer, camera, decal, document, hide, paint, show

from ..villa.finds import lay
from ..villa.locks import lit_inside

INSIDE = (0.42, 0.28)
HEIGHT = 0.15
NECK = 0.2
PLACES = [(x, y) for y in (0.07, -0.07) for x in (-0.135, 0, 0.135)]


def _tub(root):
    """Returns the walls, which frost over."""
    inner = k.rectangle(*INSIDE, corner=0.07)
    outer = k.rectangle(INSIDE[0] + 0.024, INSIDE[1] + 0.024, corner=0.08)
    rim = k.rectangle(INSIDE[0] + 0.05, INSIDE[1] + 0.05, corner=0.09)
    walls = k.group("walls", parent=root)
    k.extrude(outer, HEIGHT, k.copper(), [inner], turn=k.FLAT, parent=walls)
    k.extrude(inner, 0.02, k.copper(), turn=k.FLAT, parent=walls)
    k.extrude(rim, 0.012, k.brass(), [inner], 0.004, at=(0, 0, HEIGHT), turn=k.FLAT, parent=root)
    for side in (-1, 1):
        k.handle(
            0.12, thickness=0.006, at=(side * (INSIDE[0] / 2 + 0.012), 0, 0.11), turn=90 * side, parent=root
        )
    crest = k.group("crest", (0, -INSIDE[1] / 2 - 0.05, HEIGHT - 0.012), (28, 0, 0), parent=root)
    k.cylinder(0.062, 0.012, k.brass(), parent=crest)
    k.cylinder(0.055, 0.014, k.ceramic(), parent=crest)
    decal(
        document(100, 100, symbols.scallop_crest(turn=180)),
        0.088,
        (0, 0, 0.014),
        "+z",
        parent=crest,
    )
    return walls


def _bottle(root, x, y):
    """Returns its cap."""
    body = [(0, 0.02), (0.04, 0.02), (0.041, 0.12), (0.034, 0.15), (0.019, 0.175), (0.016, NECK)]
    k.lathe(body, k.ceramic("#3b9460"), at=(x, y, 0), parent=root)
    return k.cylinder(0.024, 0.02, k.iron("#2f3c55"), bevel=0.005, at=(x, y, NECK), parent=root)


@k.material
def _frozen(g, colour):
    """Ice carries light within itself, which an opaque surface has to feign."""
    return g.mix_shaders(0.3, g.solid(colour, 0.12, shine=0.6), g.node("Emission", {0: colour})[0])


def _heaped(x, y):
    """The height of the ice's top at x, y: at the rim by the walls, above it in the middle."""
    centre = 1 - max(abs(x) / (INSIDE[0] / 2), abs(y) / (INSIDE[1] / 2))
    return 0.125 + 0.04 * centre


def _ice(root):
    """Heaped up to the rim and over it in the middle, so that it reads from across the room too."""
    ice, dice = k.group("ice", parent=root), random.Random(2)
    k.extrude(k.rectangle(*INSIDE, corner=0.07), 0.12, _frozen("#8cc8e6"), turn=k.FLAT, parent=ice)
    for x in k.spread(10, INSIDE[0] - 0.03):
        for y in k.spread(7, INSIDE[1] - 0.02):
            clear = all((Vector((x, y)) - Vector(place)).length > 0.046 for place in PLACES)
            if clear and abs(x) + abs(y) < 0.27:
                tint = _frozen(dice.choice(("#d5effa", "#bfe4f7", "#eaf8fd")))
                tumble = [dice.uniform(-35, 35) for _ in range(3)]
                k.box(
                    (0.033,) * 3, tint, 0.006, at=(x, y, _heaped(x, y) + dice.uniform(-0.006, 0.006)),
                    turn=tumble, parent=ice,
                )
    return ice


def build(room, at):
    """Returns the cooler and the states of its two later stages: iced, then frosted."""
    root = k.group("cooler", at)
    walls, ice = _tub(root), _ice(root)
    caps = [_bottle(root, *place) for place in PLACES]
    # The cooler is the casket turned half round.
    chosen = [index for index, digit in enumerate(reversed(answer("d41b"))) if digit == "1"]
    pearls = [lay("orb", 0.066, root, (*PLACES[index], NECK - 0.008)) for index in chosen]
    collars = [
        k.torus(0.03, 0.007, k.brass(), at=(*PLACES[index], NECK + 0.004), parent=root) for index in chosen
    ]
    hide(ice, pearls, collars)()
    frost = paint(walls, k.stone("#e9cfc4", 0.6))
    stages = {1: [show(ice)], 2: [show(ice, pearls, collars), hide([caps[index] for index in chosen]), frost]}

    # The ice tray is emptied over the top of the picture, so the cooler lies low in it.
    view = camera(Vector(at) + Vector((0, -0.5, 1.15)), Vector(at) + Vector((0, 0, 0.19)), lens=64)
    warm = room.shot("20cooler", view, lit_inside(view, 3, 0))
    for stage, state in stages.items():
        warm.variant(f"20cooler{stage}", state)
    return root, stages
