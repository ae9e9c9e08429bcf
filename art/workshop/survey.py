"""Describes what a camera can see, so that a picture is made again only when that changes.

Descriptions leave out names, which Blender numbers in order of creation, so adding a prop leaves the others alone.
"""

from dataclasses import dataclass
from functools import cache
from pathlib import Path

import bpy
import numpy as np

from .folder import digest
from .objects import SOLID_TYPES, attribute_array, to_world

DECIMALS = 4
OBJECT_SETTINGS = (
    "visible_camera",
    "visible_shadow",
    "visible_diffuse",
    "visible_glossy",
    "is_shadow_catcher",
    "color",
)
IGNORED = {prop.identifier for kind in (bpy.types.ID, bpy.types.Node) for prop in kind.bl_rna.properties} - {
    "color"
}
IGNORED |= {"execution_time", "is_active", "show_expanded"}


def rounded(values):
    """Bytes that ignore the last digits, and the sign of zero."""
    return np.rint(np.asarray(values, dtype=float) * 10**DECIMALS).astype(np.int64).tobytes()


def _value(value):
    if isinstance(value, bpy.types.Object):
        return rounded(value.matrix_world), value.data and _shape(value.data)
    if isinstance(value, bpy.types.Image):
        file = Path(bpy.path.abspath(value.filepath))
        return digest(file.read_bytes() if file.is_file() else rounded(value.pixels[:]))
    if isinstance(value, bpy.types.NodeTree):
        return _nodes(value)
    if isinstance(value, bpy.types.ColorRamp):
        return value.interpolation, [rounded((stop.position, *stop.color)) for stop in value.elements]
    if isinstance(value, (bpy.types.bpy_struct, bpy.types.bpy_prop_collection)):
        return None
    if isinstance(value, set):
        return sorted(value)
    return value if value is None or isinstance(value, (str, int)) else rounded(value)


def _settings(struct):
    names = [prop.identifier for prop in struct.bl_rna.properties if prop.identifier not in IGNORED]
    return [struct.bl_rna.identifier] + [_value(getattr(struct, name)) for name in names]


def _nodes(tree):
    nodes = [
        (
            _settings(node),
            [_value(getattr(socket, "default_value", None)) for socket in (*node.inputs, *node.outputs)],
        )
        for node in tree.nodes
    ]
    links = [(link.from_socket.path_from_id(), link.to_socket.path_from_id()) for link in tree.links]
    return digest(nodes, links)


@cache
def _material(material):
    return _nodes(material.node_tree) if material.use_nodes else rounded(material.diffuse_color)


@cache
def _shape(data):
    if isinstance(data, bpy.types.Mesh):
        arrays = [
            attribute_array(data.vertices, "co", 3),
            attribute_array(data.polygons, "material_index", 1, np.int32),
        ]
        arrays += [attribute_array(data.polygons, "use_smooth", 1, bool)]
        arrays += [attribute_array(layer.data, "uv", 2) for layer in data.uv_layers]
        arrays += [attribute_array(layer.data, "color", 4) for layer in data.color_attributes]
        # Mesh operators do not always yield their elements in the same order.
        return digest(*(_sorted_rows(array) for array in arrays))
    splines = getattr(data, "splines", ())
    points = [
        rounded((*p.co, p.radius)) for spline in splines for p in (*spline.points, *spline.bezier_points)
    ]
    return digest(_settings(data), points)


def forget():
    """Meshes and materials are described once; a new scene may reuse their addresses."""
    _shape.cache_clear()
    _material.cache_clear()


def _sorted_rows(array):
    rows = np.frombuffer(rounded(array), np.int64).reshape(array.shape)
    return rows[np.lexsort(rows.T)].tobytes()


def _solid(thing):
    return digest(
        rounded(thing.matrix_world),
        _shape(thing.data),
        [slot.material and _material(slot.material) for slot in thing.material_slots],
        [_settings(modifier) for modifier in thing.modifiers],
        [_value(getattr(thing, name)) for name in OBJECT_SETTINGS],
    )


def _within(camera, corners, border):
    """Which boxes are not wholly beyond one side of the pyramid through `border`."""
    view = camera.to_view(corners)
    across, depth = view[..., :2] * camera.focal, view[..., 2:]
    before = (across < np.subtract(border[:2], camera.axis) * depth).all(axis=1).any(axis=1)
    beyond = (across > np.subtract(border[2:], camera.axis) * depth).all(axis=1).any(axis=1)
    return ~(before | beyond | (depth[..., 0] < 0).all(axis=1))


@dataclass
class Survey:
    """The scene at one moment."""

    lighting: str
    solids: list  # A digest of each visible object.
    corners: np.ndarray  # The eight world corners of each.

    @staticmethod
    def take():
        scene, graph = bpy.context.scene, bpy.context.evaluated_depsgraph_get()
        visible = [thing for thing in scene.objects if not thing.hide_render]
        lamps = [digest(rounded(t.matrix_world), _settings(t.data)) for t in visible if t.type == "LIGHT"]
        sky = scene.world and (_value(scene.world.node_tree), _settings(scene.world.light_settings))
        solids = [thing for thing in visible if thing.type in SOLID_TYPES]
        corners = [to_world(thing, thing.evaluated_get(graph).bound_box) for thing in solids]
        lighting = digest(sorted(lamps), sky, rounded(scene.view_settings.exposure))
        return Survey(lighting, [_solid(thing) for thing in solids], np.reshape(corners, (-1, 8, 3)))

    def fingerprint(self, camera, border=None):
        """Of the camera, the light, and the objects within `border` (units from the bottom left corner)."""
        seen = _within(camera, self.corners, border or (0, 0, *camera.size))
        lens = rounded((*camera.eye, camera.focal, *camera.axis, *camera.size, camera.clip)), rounded(
            camera.rotation
        )
        return digest(
            lens, border, self.lighting, sorted(solid for solid, kept in zip(self.solids, seen) if kept)
        )

    def changed_bounds(self, other, camera):
        """The picture rectangle around the objects in view that the two surveys do not share, or None."""
        whole = (0, 0, *camera.size)
        if self.lighting != other.lighting:
            return whole
        changed = set(self.solids) ^ set(other.solids)
        boxes = np.concatenate(
            [side.corners[[solid in changed for solid in side.solids]] for side in (self, other)]
        )
        points = camera.to_picture(boxes[_within(camera, boxes, whole)].reshape(-1, 3))
        return (*points.min(axis=0), *points.max(axis=0)) if len(points) else None
