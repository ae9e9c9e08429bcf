"""Props as the workshop sees them: an object with everything parented to it."""

from functools import cache

import bpy
import numpy as np

SOLID_TYPES = {"MESH", "CURVE", "FONT", "SURFACE", "META"}


def named(name, prop):
    """Names a prop, so that states and spots can refer to it by that name. Returns the prop."""
    if bpy.data.objects.get(name) not in (None, prop):
        bpy.data.objects[name].name = f"{name}.other"
    prop.name = name
    return prop


@cache
def _warn_once(message):
    print(f"warning: {message}")


def find(props):
    """The objects meant by an object, a name, or any nesting of lists of them."""
    if isinstance(props, str):
        if f"{props}.001" in bpy.data.objects:
            _warn_once(f'several objects are called "{props}"; the first one made is used')
        return [bpy.data.objects[props]]
    if isinstance(props, bpy.types.Object):
        return [props]
    return [found for prop in props for found in find(prop)]


def lineage(thing):
    while thing:
        yield thing
        thing = thing.parent


def parts(props):
    """The props' objects and all their descendants."""
    roots = set(find(props))
    return [thing for thing in bpy.context.scene.objects if not roots.isdisjoint(lineage(thing))]


def attribute_array(collection, name, width, dtype=np.float32):
    values = np.empty(len(collection) * width, dtype)
    collection.foreach_get(name, values)
    return values.reshape(-1, width)


def to_world(thing, points):
    matrix = np.array(thing.matrix_world)
    return np.asarray(points) @ matrix[:3, :3].T + matrix[:3, 3]


def vertices(props):
    """The world positions of the props' vertices; of the visible ones, if any part is visible."""
    graph = bpy.context.evaluated_depsgraph_get()
    solids = [thing for thing in parts(props) if thing.type in SOLID_TYPES]
    if not solids:
        raise ValueError(f"{props} has no surface")
    clouds = []
    for thing in [solid for solid in solids if not solid.hide_render] or solids:
        evaluated = thing.evaluated_get(graph)
        if mesh := evaluated.to_mesh():
            clouds.append(to_world(evaluated, attribute_array(mesh.vertices, "co", 3)))
        evaluated.to_mesh_clear()
    return np.concatenate(clouds)
