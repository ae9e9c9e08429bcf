"""The pool: the tin that floats out of reach, and the mosaic under the water."""

import math
import re

import kit as k
import symbols
from symbols.drawing import block, fill
from workshop import answer
from workshop.studio import camera, decal, face_on, hide, paint, show

from .controls import ring
from .palette import CORAL, CREAM, GOLD, NAVY, limestone
from .staging import concealed, lay

LEFT, RIGHT, NEAR, FAR, DEPTH = -2.75, 4.3, -4.1, -1.25, 1.5
MIDDLE = ((LEFT + RIGHT) / 2, (NEAR + FAR) / 2)
LEVEL = -0.07
TIN = (0.1, -1.95, LEVEL)
# The centre and radius of the small, middling and large ring on the 750-unit mosaic.
RINGS = ((150, 150, 98), (190, 555, 142), (520, 270, 192))


def outline(margin=0):
    return k.rectangle(RIGHT - LEFT + 2 * margin, FAR - NEAR + 2 * margin, MIDDLE, 0.45 + margin)


def _sparkle(g, scale):
    """The net of light that ripples focus, which is far cheaper painted than traced."""
    place = g.node("NewGeometry")["Position"]
    wobble = g.node("TexNoise", {"Vector": place, "Scale": 2.2, "Detail": 1})["Color"]
    bent = g.vector("MULTIPLY_ADD", wobble, (0.5, 0.5, 0.5), place)
    edge = g.node("TexVoronoi", {"Vector": bent, "Scale": scale}, feature="DISTANCE_TO_EDGE")[0]
    return g.math("POWER", g.remap(edge, 0.2, 0), 4), wobble


@k.material
def _lining(g, fog):
    net, wobble = _sparkle(g, 2.3)
    where = g.vector("MULTIPLY_ADD", wobble, (0.1 - 0.08 * fog,) * 3, g.surface())
    inputs = {"Vector": where, "Color1": "#22b4d2", "Color2": "#48d0dc", "Mortar": "#6fdbe4", "Scale": 1}
    sizes = {"Mortar Size": 0.005, "Brick Width": 0.13, "Row Height": 0.13}
    colour = g.mix(
        g.math("MULTIPLY", net, 0.55), g.node("TexBrick", {**inputs, **sizes}, offset=0)[0], "#e2fffb"
    )
    colour = g.mix(g.remap(g.node("CameraData")["View Distance"], 0.8, 5, 0, 0.8 * fog), colour, "#1497c4")
    depth = g.node("SeparateXYZ", {0: g.node("NewGeometry")["Position"]})[2]
    colour = g.mix(g.remap(depth, 0, -DEPTH, 0, 0.55), colour, "#0a8fcc")
    return g.mix_shaders(0.5, g.matte(colour), g.node("Emission", {0: colour, 1: 1.0})[0])


@k.material
def _surface_from_below(g):
    net, _ = _sparkle(g, 3.5)
    return g.node("Emission", {0: g.mix(net, g.mix(g.noise(3), "#2cb6dc", "#9aeaf2"), "#ffffff")})[0]


def _fish_ring(x, y, radius, bearing):
    """Eight segments, with a fish in the one `bearing` degrees clockwise from the top."""

    def point(reach, degrees):
        return x + reach * math.sin(math.radians(degrees)), y - reach * math.cos(math.radians(degrees))

    inner = 0.36 * radius
    body = ring(x, y, (radius + inner) / 2, radius - inner + 12, NAVY)
    for middle in range(0, 360, 45):
        turns = [middle - 20.5 + 4.1 * step for step in range(11)]
        corners = [point(radius, t) for t in turns] + [point(inner, t) for t in reversed(turns)]
        body += fill(
            "M" + "L".join(f"{a:.1f} {b:.1f}" for a, b in corners) + "Z",
            CREAM if middle == bearing else "#8fd6e0",
        )
    return body + symbols.fragment("fish", *point(0.7 * radius, bearing), 0.47 * radius, CORAL)


def _mosaic(blur=0):
    """The rings' mosaic; `blur` is how far the water smears it for a diver who is still far from it."""
    bearings = [int(angle) for angle in re.findall(r"\d+", answer("d40sh"))]
    body = (
        block(0, 0, 750, 750, NAVY, 14)
        + block(8, 8, 734, 734, GOLD, 8)
        + block(16, 16, 718, 718, "#2f93c0", 4)
    )
    body += "".join(_fish_ring(*place, bearing) for place, bearing in zip(RINGS, bearings))
    joints = "".join(
        block(at, 0, 1, 750, "#ffffff28", 0) + block(0, at, 750, 1, "#ffffff28", 0)
        for at in range(0, 750, 15)
    )
    if blur:
        murk = f'<filter id="murk" x="-0.1" y="-0.1" width="1.2" height="1.2"><feGaussianBlur stdDeviation="{blur}"/></filter>'
        return symbols.document(f'{murk}<g filter="url(#murk)">{body + joints}</g>', 750, 750)
    return symbols.document(body + joints, 750, 750)


@k.prop
def _ladder(root):
    for x in (-0.24, 0.24):
        rail = [
            (x, -0.14, -1.1),
            (x, -0.14, -0.3),
            (x, -0.14, 0.35),
            (x, -0.03, 0.6),
            (x, 0.2, 0.6),
            (x, 0.3, 0.35),
            (x, 0.3, 0),
        ]
        k.tube(rail, 0.02, k.chrome(), parent=root)
    for z in (-0.3, -0.62, -0.94):
        k.box((0.48, 0.08, 0.025), k.chrome(), at=(0, -0.14, z), parent=root)


def _bubbles():
    dice = k.Dice(4)
    for _ in range(26):
        at = (
            dice.uniform(2.2, 3),
            MIDDLE[1] + dice.choice((-1, 1)) * dice.uniform(0.42, 0.62),
            dice.uniform(-1.2, -0.2),
        )
        k.sphere(dice.uniform(0.006, 0.02), k.glass("#ffffff", 0.3), sides=16, at=at)


def build(room):
    """Returns the water, the floating tin and the close-up of it, on whose far side stand the yellow cabinet
    and the front door."""
    basin = k.group("basin")
    k.extrude(
        outline(0.2),
        DEPTH - 0.02,
        _lining(0),
        [outline()],
        bevel=0,
        at=(0, 0, -DEPTH),
        turn=k.FLAT,
        parent=basin,
    )
    k.box((RIGHT - LEFT, FAR - NEAR, 0.1), _lining(0), 0, at=(*MIDDLE, -DEPTH - 0.1), parent=basin)
    k.extrude(outline(0.26), 0.06, limestone(), [outline(-0.03)], bevel=0.018, at=(0, 0, -0.025), turn=k.FLAT)
    water = k.sheet([[(x, y, LEVEL) for x in (LEFT, RIGHT)] for y in (NEAR, FAR)], k.water("#d2f8fb", 0.035))
    _ladder(at=(0.95, FAR, 0))

    tin = concealed(k.group("tin", at=TIN))
    lay("box01", 0.36, (0, 0, -0.02), (4, -5, 20), tin)
    for radius in (0.27, 0.38):
        k.cast_no_shadow(k.torus(radius, 0.004, k.glass("#ffffff", 0.5), parent=tin))
    above = room.shot("00poolBox", camera((-0.35, -4.5, 1.35), (0.1, -1.95, 0.1), lens=42))
    above.overlay("00poolBox_box01", show(tin), spots={"tin": tin})

    centre = (RIGHT, MIDDLE[1], -0.79)
    mosaic = decal(_mosaic(), 1.15, centre, "-x", glow=0.55, pixels=1500)
    # From across the pool the water smears the mosaic: it shows that something is there, and the diver swims
    # up to it to read it.
    smeared = concealed(decal(_mosaic(blur=48), 1.15, (RIGHT - 0.002, *centre[1:]), "-x", glow=0.55))
    diving = [paint(basin, _lining(1)), paint(water, _surface_from_below())]
    room.shot(
        "00poolIn",
        camera((1.3, MIDDLE[1] - 0.15, -0.6), centre, lens=36),
        diving,
        hide(mosaic),
        show(smeared),
        _bubbles,
        spots={"00poolMark": smeared},
    )
    room.shot("00poolMark", face_on(centre, 1.24, "-x", lens=50), diving, spots={"clue": mosaic})
    return water, tin, above
