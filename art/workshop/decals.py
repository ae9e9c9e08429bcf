"""Drawings on the surfaces of a model: clues, labels, pictures."""

from functools import cache

import bpy
from mathutils import Matrix, Vector

from .cameras import orientation
from .folder import digest
from .paths import TEXTURES
from .svg import rasterise, view_box

LIFT = 0.0006  # Keeps a decal clear of the surface it lies on.


def _aspect(svg):
    box = view_box(svg)
    if not box:
        raise ValueError("a texture needs a whole SVG document: use document(width, height, body)")
    return box[1] / box[0]


def texture(svg, pixels=1024):
    """A Blender image of a drawing, `pixels` along its longer side."""
    file = TEXTURES / f"{digest(svg, pixels)}.png"
    if not file.exists():
        TEXTURES.mkdir(parents=True, exist_ok=True)
        aspect = _aspect(svg)
        rasterise(svg, (1, aspect), pixels / max(1, aspect)).save(file)
    return bpy.data.images.load(str(file), check_existing=True)


@cache
def printed(svg, roughness=0.7, glow=0, pixels=1024):
    """A material that shows a drawing by the mesh's UV map. It is clear where the drawing is."""
    material = bpy.data.materials.new("printed")
    material.use_nodes = True
    material.cycles.sample_as_light = False
    nodes, links = material.node_tree.nodes, material.node_tree.links
    shader, image = nodes["Principled BSDF"], nodes.new("ShaderNodeTexImage")
    image.image, image.extension = texture(svg, pixels), "EXTEND"
    for output, name in (("Color", "Base Color"), ("Color", "Emission"), ("Alpha", "Alpha")):
        links.new(image.outputs[output], shader.inputs[name])
    for name, value in (("Roughness", roughness), ("Specular", 0.15), ("Emission Strength", glow)):
        shader.inputs[name].default_value = value
    return material


def decal(svg, width, at, facing="-y", up=None, parent=None, **finish):
    """A drawing `width` metres wide, centred on the surface point `at`; in the space of `parent`, if given."""
    x, y = width / 2, width * _aspect(svg) / 2
    mesh = bpy.data.meshes.new("decal")
    mesh.from_pydata([(-x, -y, LIFT), (x, -y, LIFT), (x, y, LIFT), (-x, y, LIFT)], [], [(0, 1, 2, 3)])
    mesh.uv_layers.new().data.foreach_set("uv", (0, 0, 1, 0, 1, 1, 0, 1))
    mesh.materials.append(printed(svg, **finish))
    sheet = bpy.data.objects.new("decal", mesh)
    bpy.context.scene.collection.objects.link(sheet)
    sheet.parent = parent
    sheet.matrix_basis = Matrix.Translation(Vector(at)) @ orientation(facing, up).to_4x4()
    sheet.visible_shadow = sheet.visible_diffuse = False
    return sheet
