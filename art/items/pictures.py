"""How each item poses for its picture."""

import bpy
import kit as k
from workshop.studio import frame

from .plates import PLATES, SIZE, plate
from .props import item
from .register import BUILDERS

PICTURE = (600, 600)
ENLARGED = 8  # Keeps the smallest things beyond the camera's near limit.

# A pose is the item's turn and the camera's pitch.
FLAT, DIAGONAL, STANDING, FROM_ABOVE = (-8, 66), (42, 68), (0, 24), (0, 86)
POSES = {
    DIAGONAL: "battery opener spana drPlus lupe lamp1 lamp2 hook bar2 bar2Hook bar2HookBox barNet barNetBox"
    " pencil pencilCut pencilSharpening blade key00 key01sh key20r keyFloor keyGate key101 key120sh key121dr key161dr",
    STANDING: "bottle potOpen potWater potHot cofPot milk",
    (-18, 26): "tank tank2 tankFilled cofBean cofBeanOp knob doorKnob brush hand handle",
    (-12, 38): "mug mugCoffee coffeeMilk cofPower",
    (25, 48): "sharpener sharpener_1 match box01 ice",
    (-35, 62): "remote",
    FROM_ABOVE: "box01Open iceused memoOpen memoHot picture2",
    (0, 89): "coffeeMilk2",
    ((0, 72, 0), 10): "bottlePour",
    # Low enough that the two-coloured edge of a token says it has another face.
    (-8, 40): "tipA tipB tipC tipUraA tipUraB tipUraC suit1 suit2 suit3 suit4 suitUra1 suitUra2 suitUra3 suitUra4",
}
STACKS = {"coin": (3, 0.062), "panel": (4, 0.086), "orb": (3, 0.062)}
"""How many there are of each piece, and how far apart they lie."""
HEAPS = {1: [(0, 0)], 2: [(-0.48, 0.2), (0.48, -0.2)], 3: [(0, 0.5), (-0.5, -0.38), (0.5, -0.38)]}
HEAPS[4] = [(x, y) for x in (-0.5, 0.5) for y in (-0.5, 0.5)]
MID_TURN = {
    "picTurn": "picture",
    "suitTurn": "suitUra1",
    **{f"tipTurn{tip}": f"tipUra{tip}" for tip in "ABC"},
}


def _light():
    """A bright, uneven sky gives the metals something to mirror."""
    world = bpy.context.scene.world = bpy.data.worlds.new("studio")
    world.use_nodes = True
    nodes, links = world.node_tree.nodes, world.node_tree.links
    clouds, ramp = nodes.new("ShaderNodeTexNoise"), nodes.new("ShaderNodeValToRGB")
    clouds.inputs["Scale"].default_value, clouds.inputs["Detail"].default_value = 1.8, 0
    for stop, (position, tone) in zip(ramp.color_ramp.elements, ((0.35, 0.22), (0.62, 0.95))):
        stop.position, stop.color = position, (tone, tone * 0.97, tone * 0.92, 1)
    links.new(clouds.outputs["Fac"], ramp.inputs[0])
    links.new(ramp.outputs[0], nodes["Background"].inputs[0])
    # The second lamp stands behind, where flat metal mirrors it towards the camera.
    for energy, turn in ((1.5, (48, 0, -40)), (0.75, (-14, -16, 0))):
        sun = bpy.data.lights.new("sun", "SUN")
        sun.energy, sun.angle = energy, 0.6
        k.place(k.link("sun", sun), turn=turn)


def _pose_of(kind):
    return next((pose for pose, kinds in POSES.items() if kind in kinds.split()), FLAT)


def _photograph(group, key, prop, pitch, fill=0.88):
    group.cutout(
        f"p_{key}", prop, samples=32, camera=frame(prop, pitch=pitch, fill=fill, lens=85, size=PICTURE)
    )


def build(group):
    _light()
    for kind in sorted(BUILDERS.keys() - STACKS.keys()):
        turn, pitch = _pose_of(kind)
        _photograph(group, kind, item(kind, turn=turn, scale=ENLARGED), pitch)
    for kind, (most, apart) in STACKS.items():
        for count in range(1, most + 1):
            heap = k.group(f"{kind}{count}", turn=-8, scale=ENLARGED)
            for x, y in HEAPS[count]:
                item(kind, at=(x * apart, y * apart, 0), parent=heap)
            _photograph(group, heap.name, heap, 64, 0.7 if count == 1 else 0.88)
    for key, kind in MID_TURN.items():
        _photograph(group, key, item(kind, key, turn=(0, 68, 0), scale=ENLARGED), 80)
    for key, finish in PLATES.items():
        group.flat(key, plate(*finish), (SIZE, SIZE), scale=1)
