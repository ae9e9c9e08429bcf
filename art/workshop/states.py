"""States: what differs from the room as it was built.

A state is a function without arguments, or any nesting of lists of them. It may move, show, hide, repaint and
create objects and dim lamps; all that is undone after the shot. It must not edit meshes or materials.
"""

import math
from contextlib import contextmanager

import bpy
from mathutils import Euler, Matrix, Vector

from .objects import SOLID_TYPES, find, lineage, parts

RESTORED = (
    "parent",
    "location",
    "rotation_euler",
    "scale",
    "visible_camera",
    "visible_shadow",
)
LAST_HIDDEN = "hidden in the last shot"
RESTORED_OF_LAMPS = ("energy", "color")


def _setting(things, name, value):
    def change():
        for thing in things():
            setattr(thing, name, value)

    return change


def show(*props):
    return _setting(lambda: find(props), "hide_render", False)


def hide(*props):
    return _setting(lambda: find(props), "hide_render", True)


def unseen(*props):
    """The camera looks through these, but they still cast shadows and reflect light."""
    return _setting(lambda: parts(props), "visible_camera", False)


def only(*props, shaded=False):
    """Shows the props and nothing else. If `shaded`, the room around them still shapes their light."""

    def change():
        kept = set(parts(props))
        for thing in bpy.context.scene.objects:
            if thing.type in SOLID_TYPES and thing not in kept:
                thing.visible_camera = False
                if not shaded and not any(thing in lineage(prop) for prop in find(props)):
                    thing.hide_render = True
        show([list(lineage(prop)) for prop in find(props)])()

    return change


def move(props, x=0, y=0, z=0):
    """Shifts by metres along the axes of the prop's parent."""

    def change():
        for thing in find(props):
            thing.location += Vector((x, y, z))

    return change


def turn(props, x=0, y=0, z=0, about=None):
    """Turns by degrees about the prop's own origin and axes, or about world axes through the point `about`."""
    rotation = Euler([math.radians(angle) for angle in (x, y, z)]).to_matrix().to_4x4()

    def change():
        for thing in find(props):
            if about is None:
                thing.rotation_euler = (thing.rotation_euler.to_matrix() @ rotation.to_3x3()).to_euler()
            else:
                bpy.context.view_layer.update()
                pivot = Matrix.Translation(about)
                thing.matrix_world = pivot @ rotation @ pivot.inverted() @ thing.matrix_world

    return change


def paint(props, material):
    """Gives every surface of the props another material."""

    def change():
        for slot in (slot for thing in parts(props) for slot in thing.material_slots):
            slot.link = "OBJECT"
            slot.material = material

    return change


def _run(state):
    if callable(state):
        state()
    else:
        for change in state or ():
            _run(change)


def _snapshot():
    """(owner, property, value) for everything that a state may change."""
    saved = []
    for thing in bpy.context.scene.objects:
        owners = [(thing, RESTORED)] + [(slot, ("link", "material")) for slot in thing.material_slots]
        if thing.type == "LIGHT":
            owners.append((thing.data, RESTORED_OF_LAMPS))
        for owner, name in ((owner, name) for owner, names in owners for name in names):
            value = getattr(owner, name)
            saved.append((owner, name, value.copy() if hasattr(value, "freeze") else value))
    scene = bpy.context.scene
    return saved + [
        (scene, "world", scene.world),
        (scene.view_settings, "exposure", scene.view_settings.exposure),
    ]


def _quietly_hide(hidden):
    """Sets every object's flag without the scene-wide bookkeeping that Blender does for each assignment."""
    bpy.data.objects.foreach_set("hide_render", [thing in hidden for thing in bpy.data.objects])


def _hidden():
    return {thing for thing in bpy.data.objects if thing.hide_render}


def _hide_parts_of_hidden_props():
    """Blender hides single objects. It is told only of those that differ from the shot before."""
    own = _hidden()
    hidden = {thing for thing in bpy.data.objects if not own.isdisjoint(lineage(thing))}
    _quietly_hide(hidden)
    for thing in bpy.data.objects:
        if thing.get(LAST_HIDDEN) != (thing in hidden):
            thing[LAST_HIDDEN] = thing.hide_render = thing in hidden


@contextmanager
def applied(state):
    """The scene in `state`, in which a hidden prop takes its parts with it."""
    saved, existing, hidden = _snapshot(), set(bpy.data.objects), _hidden()
    try:
        _run(state)
        _hide_parts_of_hidden_props()
        bpy.context.view_layer.update()
        yield
    finally:
        for owner, name, value in saved:
            if getattr(owner, name) != value:
                setattr(owner, name, value)
        bpy.data.batch_remove(set(bpy.data.objects) - existing)
        _quietly_hide(hidden)
