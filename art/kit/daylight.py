"""Sky, sun and the soft light of interiors.

Outdoors: `sky()` and `sun()`. Indoors: `sky(strength=0.9)`, `sun(strength=4)` and one `fill()`;
build with `room()`, whose ceiling and
side walls stop the sun but not the sky's light: the room is evenly lit with little noise, and
sunlight falls only through its openings.
"""

import math

import bpy
from mathutils import Vector

from .placing import family, link, place
from .shading import Graph, rgba


def _clouds(g, direction, height, cover):
    """How much cloud lies in a direction, and how brightly it is lit from above."""
    where = g.vector("MULTIPLY", direction, (1, 1, 2.6))
    body = g.noise(3.1, where, detail=6)
    above = g.noise(3.1, g.vector("ADD", where, (0.02, 0, 0.06)), detail=2)
    edge = 0.68 - 0.25 * cover
    amount = g.math("MULTIPLY", g.remap(body, edge, edge + 0.09), g.remap(height, 0.01, 0.1))
    return amount, g.mix(g.remap(g.math("SUBTRACT", body, above), -0.07, 0.03), "#d5e2f3", "#fffdf8")


def sky(zenith="#2f86dc", horizon="#cfeaf7", clouds=0.5, light="#eef1fa", strength=0.7):
    """The world. The camera and mirrors see the gradient and its clouds; things are lit by `light`."""
    world = bpy.context.scene.world = bpy.data.worlds.new("sky")
    world.use_nodes = True
    # Unsampled, the sky arrives along diffuse rays only, which is what lets `sun_screen` work.
    world.cycles.sampling_method = "NONE"
    g = Graph(world.node_tree)
    direction = g.node("TexCoord")["Generated"]
    height = g.node("SeparateXYZ", {0: direction})[2]
    amount, cloud = _clouds(g, direction, height, clouds)
    blue = g.mix(g.math("POWER", g.remap(height, 0, 0.55), 0.5), horizon, zenith)
    seen = g.node("Background", {0: g.mix(amount, blue, cloud)})[0]
    felt = g.node("Background", {0: light, 1: strength})[0]
    g.node("OutputWorld", {0: g.mix_shaders(g.node("LightPath")["Is Camera Ray"], felt, seen)})
    return world


def _lamp(kind, name, colour, energy):
    data = bpy.data.lights.new(name, kind)
    data.color, data.energy = rgba(colour)[:3], energy
    thing = link(name, data)
    thing.visible_camera = False
    return thing


def sun(bearing=-40, height=48, strength=2.6, colour="#fff0d6", softness=1.5):
    """The sun, `height` degrees up. `bearing` 0 is at -y (behind the viewer), 90 at +x, 180 at +y."""
    lamp = _lamp("SUN", "sun", colour, strength)
    lamp.data.angle = math.radians(softness)
    lamp.data.cycles.use_multiple_importance_sampling = False
    return place(lamp, turn=(90 - height, 0, bearing))


def fill(at, towards, watts=40, size=2, colour="#fff1dc", name="fill", parent=None):
    """An unseen panel of soft light that gives a room its direction. 1 W brightens an open cupboard."""
    lamp = _lamp("AREA", name, colour, watts)
    lamp.data.size = size
    place(lamp, at=at, parent=parent)
    lamp.rotation_euler = (Vector(towards) - Vector(at)).to_track_quat("-Z", "Y").to_euler()
    return lamp


def bulb(at, watts=4, colour="#ffc98a", name="bulb", parent=None):
    """The warm pool of light round a lamp or a flame."""
    lamp = _lamp("POINT", name, colour, watts)
    lamp.data.shadow_soft_size = 0.04
    return place(lamp, at=at, parent=parent)


def sun_screen(root, seen=False):
    """Makes `root` cast the sun's shadow but let the sky's light by, and hides it unless `seen`."""
    for thing in family(root):
        thing.visible_diffuse = thing.visible_glossy = False
        thing.visible_camera = seen
    return root
