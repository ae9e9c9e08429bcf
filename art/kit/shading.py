"""A terse way to wire shader nodes, for the materials and the sky."""

import functools
import hashlib

import bpy


def rgba(colour):
    """The linear colour of "#rrggbb"."""
    channels = [int(colour.lstrip("#")[index : index + 2], 16) / 255 for index in (0, 2, 4)]
    return (*[c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels], 1)


def blend(colour, other, share):
    """The hex colour `share` of the way from `colour` to `other`."""
    pairs = zip(bytes.fromhex(colour.lstrip("#")), bytes.fromhex(other.lstrip("#")))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def darker(colour, share=0.2):
    """`colour` in a warm shade."""
    return blend(colour, "#1a0c06", share)


def lighter(colour, share=0.2):
    """`colour` bleached by the sun."""
    return blend(colour, "#fffaf0", share)


class Graph:
    """A node tree. Wherever a value goes, a number, a hex colour or an output socket will do."""

    def __init__(self, tree):
        self.tree = tree
        tree.nodes.clear()

    def node(self, kind, inputs=None, **settings):
        """Adds the node "ShaderNode<kind>" and returns its outputs."""
        node = self.tree.nodes.new("ShaderNode" + kind)
        for setting, value in settings.items():
            setattr(node, setting, value)
        for socket, value in (inputs or {}).items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[socket])
            elif value is not None:
                node.inputs[socket].default_value = rgba(value) if isinstance(value, str) else value
        return node.outputs

    def math(self, operation, *values):
        return self.node("Math", dict(enumerate(values)), operation=operation)[0]

    def vector(self, operation, *values):
        return self.node("VectorMath", dict(enumerate(values)), operation=operation)[0]

    def mix(self, share, first, second, mode="MIX"):
        return self.node("MixRGB", {0: share, 1: first, 2: second}, blend_type=mode)[0]

    def mix_shaders(self, share, first, second):
        return self.node("MixShader", {0: share, 1: first, 2: second})[0]

    def remap(self, value, low, high, to_low=0, to_high=1):
        return self.node("MapRange", dict(enumerate((value, low, high, to_low, to_high))))[0]

    def ramp(self, value, stops):
        """A gradient through (position, colour) stops."""
        output = self.node("ValToRGB", {0: value})[0]
        elements = output.node.color_ramp.elements
        elements.remove(elements[1])
        for index, (position, colour) in enumerate(stops):
            element = elements.new(position) if index else elements[0]
            element.position, element.color = position, rgba(colour)
        return output

    def position(self):
        """Metres in the object's own space, so that a pattern moves with its object."""
        return self.node("TexCoord")["Object"]

    def surface(self):
        """Metres across and up whichever side of the object is seen, for flat patterns."""
        x, y, z = self.node("SeparateXYZ", {0: self.position()})
        side, _, top = self.node("SeparateXYZ", {0: self.vector("ABSOLUTE", self.node("TexCoord")["Normal"])})
        across = self.mix(self.math("GREATER_THAN", side, 0.75), x, y)
        up = self.mix(self.math("GREATER_THAN", top, 0.7), z, y)
        return self.node("CombineXYZ", {0: across, 1: up})[0]

    def noise(self, scale, where=None, detail=1, distortion=0):
        inputs = {
            "Vector": where or self.position(),
            "Scale": scale,
            "Detail": detail,
            "Distortion": distortion,
        }
        return self.node("TexNoise", inputs)[0]

    def bump(self, height, distance):
        return self.node("Bump", {"Height": height, "Distance": distance, "Strength": 0.6})[0]

    def matte(self, colour, normal=None):
        return self.node("BsdfDiffuse", {"Color": colour, "Normal": normal})[0]

    def solid(self, colour, rough, metal=0, normal=None, shine=0.35):
        inputs = {
            "Base Color": colour,
            "Roughness": rough,
            "Metallic": metal,
            "Normal": normal,
            "Specular": shine,
        }
        return self.node("BsdfPrincipled", inputs)[0]


def material(wire):
    """Turns `wire(graph, ...)`, which returns a shader, into a material made once for its arguments."""

    @functools.wraps(wire)
    def make(*args, **options):
        recipe = repr((wire.__module__, args, sorted(options.items())))
        name = f"{wire.__name__}-{hashlib.sha1(recipe.encode()).hexdigest()[:10]}"
        if name not in bpy.data.materials:
            made = bpy.data.materials.new(name)
            made.use_nodes = True
            # Sampling every glowing surface as a lamp would leave few samples for the real ones.
            made.cycles.sample_as_light = False
            graph = Graph(made.node_tree)
            graph.node("OutputMaterial", {0: wire(graph, *args, **options)})
            made["grained"] = any(getattr(node, "attribute_name", "") == "grain" for node in graph.tree.nodes)
        return bpy.data.materials[name]

    return make
