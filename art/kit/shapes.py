"""Bevelled solids. Each also takes name=, at=, turn=, scale= and parent= (see `place`).

Boxes, cylinders, lathes and cushions STAND on `at`: it is the middle of their underside.
Spheres and tori are centred on it. Flat things (`extrude`, `text`) stand upright facing -y,
with their back at `at`; `turn=FLAT` lays them down face up.
"""

import functools
import math
import subprocess

import bmesh
import bpy
from mathutils import Matrix, Vector

from .outlines import arc, smooth
from .placing import shape

FLAT = (-90, 0, 0)
"""The turn that lays an upright thing on its back, its top away from the viewer."""
FACING = (90, 0, 0)
"""The turn that points a cylinder or lathe at the viewer, as a knob or a dial."""

_CREASE = math.radians(40)


def finish(data, material, crease=_CREASE):
    """Shades mesh data smoothly up to the `crease` angle and gives it its material."""
    data.materials.clear()
    data.materials.append(material)
    if crease:
        data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
        data.use_auto_smooth = crease < math.pi
        data.auto_smooth_angle = crease
    if material and material.get("grained"):
        _lay_grain(data)
    return data


def _lay_grain(data):
    """A joiner cuts every piece with the grain along its longest side, so wood needs no direction."""
    flat = [0.0] * (3 * len(data.vertices))
    data.vertices.foreach_get("co", flat)
    axes = sorted((flat[axis::3] for axis in range(3)), key=lambda values: min(values) - max(values))
    grain = data.attributes.new("grain", "FLOAT_VECTOR", "POINT")
    grain.data.foreach_set("vector", [value for point in zip(*axes) for value in point])


def mesh_data(points, faces, material, crease=_CREASE):
    """Mesh data from points and faces, for `instance` or for a `@shape` of your own."""
    data = bpy.data.meshes.new("mesh")
    data.from_pydata(points, [], faces)
    return finish(data, material, crease)


def grid_faces(rows, columns, closed=False, first=0):
    """The quads of a sheet of points given row by row; `closed` joins each row into a ring."""
    return [
        tuple(first + r * columns + c % columns for r, c in ((i, j), (i, j + 1), (i + 1, j + 1), (i + 1, j)))
        for i in range(rows - 1)
        for j in range(columns if closed else columns - 1)
    ]


@shape
def instance(data):
    """One more object that shows existing mesh data (`other.data`), at no cost in memory."""
    return data


@shape
def sheet(rows, material, closed=False):
    """A smooth surface through rows of (x, y, z) points of equal length."""
    points = [point for row in rows for point in row]
    return mesh_data(points, grid_faces(len(rows), len(rows[0]), closed), material, math.pi)


@shape
def box(size, material, bevel=0.006):
    """A box of `size` (width, depth, height). A large `bevel` makes it a soft, rounded block."""
    solid = bmesh.new()
    bmesh.ops.create_cube(solid, size=1, matrix=Matrix.Diagonal((*size, 1)) @ Matrix.Translation((0, 0, 0.5)))
    bevel = min(bevel, 0.45 * min(size))
    if bevel > 0:
        segments = 5 if bevel > 0.015 else 3
        bmesh.ops.bevel(
            solid, geom=solid.edges[:], offset=bevel, segments=segments, profile=0.5, affect="EDGES"
        )
        solid.normal_update()
    for face in solid.faces:
        face.smooth = max(map(abs, face.normal)) < 0.9999
    data = bpy.data.meshes.new("box")
    solid.to_mesh(data)
    solid.free()
    return finish(data, material, crease=0)


def _revolve(profile, material, sides, flutes=0, crease=_CREASE):
    points = []
    for radius, height in profile:
        for angle in (math.tau * side / sides for side in range(sides)):
            reach = radius * (1 + 0.035 * math.cos(flutes * angle)) if flutes else radius
            points.append((reach * math.cos(angle), reach * math.sin(angle), height))
    return mesh_data(points, grid_faces(len(profile), sides, closed=True), material, crease)


@shape
def lathe(profile, material, curved=False, sides=40, flutes=0):
    """Spins (radius, z) points, listed from the bottom up, about z.

    `curved` draws a flowing line through them; `flutes` ribs the surface that many times.
    """
    return _revolve(smooth(profile, 5) if curved else profile, material, max(sides, 6 * flutes), flutes)


@shape
def cylinder(radius, height, material, top=None, bevel=0.004, sides=32):
    """A cylinder with rounded rims, or a cone if the `top` radius differs."""
    top = radius if top is None else top
    edge = max(min(bevel, 0.45 * height, 0.45 * radius), 1e-5)
    top_edge = min(edge, 0.45 * top)
    foot = [(0, 0), (max(radius - 1.2 * edge, 0), 0), *arc(edge, -90, 0, (radius - edge, edge), 3)]
    head = [
        *arc(top_edge, 0, 90, (top - top_edge, height - top_edge), 3),
        (top - 1.2 * top_edge, height),
        (0, height),
    ]
    return _revolve(foot + head, material, sides)


@shape
def sphere(radius, material, sides=24):
    """A ball. Squash it with `scale=`."""
    return _revolve(arc(radius, -90, 90, steps=sides // 2), material, sides, crease=math.pi)


@shape
def torus(radius, thickness, material, sides=40):
    """A ring lying flat; `thickness` is the radius of its wire. `turn=FACING` stands it up."""
    return _revolve(arc(thickness, -180, 180, (radius, 0), 12), material, sides)


@shape
def tube(points, radius, material, curved=True, sides=10):
    """A capped pipe, cord or stem through (x, y, z) points. `radius` may list one for each point."""
    radii = radius if hasattr(radius, "__len__") else [radius] * len(points)
    path = [(*point, size) for point, size in zip(points, radii)]
    if curved and len(path) > 2:
        path = smooth(path)
    centres = [Vector(step[:3]) for step in path]
    across = (centres[1] - centres[0]).orthogonal()
    skin = []
    for index, centre in enumerate(centres):
        along = (centres[min(index + 1, len(path) - 1)] - centres[max(index - 1, 0)]).normalized()
        across = (across - along * across.dot(along)).normalized()
        for angle in (math.tau * side / sides for side in range(sides)):
            skin.append(
                centre + (across * math.cos(angle) + along.cross(across) * math.sin(angle)) * path[index][3]
            )
    caps = [tuple(reversed(range(sides))), tuple(range(len(skin) - sides, len(skin)))]
    return mesh_data(skin, grid_faces(len(path), sides, closed=True) + caps, material, math.radians(75))


def _solidify(curve, depth, bevel, material):
    """Turns a flat curve into an upright slab that reaches from y = 0 to y = -depth."""
    bevel = min(bevel, 0.45 * depth)
    curve.extrude = depth / 2 - bevel
    curve.bevel_depth = bevel
    curve.bevel_resolution = 2
    curve.offset = -bevel
    holder = bpy.data.objects.new("holder", curve)
    data = bpy.data.meshes.new_from_object(holder)
    bpy.data.objects.remove(holder)
    bpy.data.curves.remove(curve)
    data.transform(Matrix.Translation((0, -depth / 2, 0)) @ Matrix.Rotation(math.pi / 2, 4, "X"))
    return finish(data, material, math.radians(21))


@shape
def extrude(outline, depth, material, holes=(), bevel=0.002):
    """A slab cut to an outline of (x, z) points, less the outlines in `holes`."""
    curve = bpy.data.curves.new("outline", "CURVE")
    curve.dimensions = "2D"
    curve.fill_mode = "BOTH"
    for loop in (outline, *holes):
        spline = curve.splines.new("POLY")
        spline.points.add(len(loop) - 1)
        spline.points.foreach_set("co", [value for x, z in loop for value in (x, z, 0, 1)])
        spline.use_cyclic_u = True
    return _solidify(curve, depth, bevel, material)


@functools.lru_cache
def _font_file(pattern):
    return subprocess.check_output(["fc-match", "--format=%{file}", pattern], text=True)


@shape
def text(words, size, material, depth=0.001, font="DejaVu Sans:bold"):
    """Raised lettering centred on `at`, about `size` high. `font` is a fontconfig pattern."""
    curve = bpy.data.curves.new("text", "FONT")
    curve.body = words
    curve.font = bpy.data.fonts.load(_font_file(font), check_existing=True)
    curve.align_x = "CENTER"
    curve.resolution_u = 5
    data = _solidify(curve, depth, 0, material)
    heights = [vertex.co.z for vertex in data.vertices]
    factor = size * len(words.splitlines()) / (max(heights) - min(heights))
    centring = Matrix.Translation((0, 0, -(max(heights) + min(heights)) / 2))
    data.transform(Matrix.Diagonal((factor, 1, factor, 1)) @ centring)
    return data
