"""Small helpers for setting items on the kitchen's props."""

import bpy
from mathutils import Vector

import kit as k
from items.props import item
from workshop.objects import find
from workshop.studio import camera, hide

UPRIGHT = (90, 0, 0)


def position(name):
    bpy.context.view_layer.update()
    return find(name)[0].matrix_world.translation.copy()


def beside(name, eye, at, lens=50):
    """A camera whose eye and aim are offsets from a prop."""
    return camera(position(name) + Vector(eye), position(name) + Vector(at), lens)


def lit(view, target, watts):
    """A state that lights the inside of something open, from beside the camera."""
    centre = position(target)
    return lambda: k.fill(centre.lerp(view.eye, 0.8) + Vector((-0.15, 0, 0.05)), centre, watts, size=0.5)


def put(kind, on, **placing):
    """An item on the part named `on`, hidden until a state shows it."""
    thing = item(kind, parent=find(on)[0], **placing)
    hide(thing)()
    return thing


def key_in(kind, keyhole):
    """A hidden key in a keyhole; turning it about y works the lock."""
    barrel = k.group(at=(0, 0, 0.004), parent=find(keyhole)[0])
    item(kind, at=(-0.008, -0.05, 0), turn=(90, 0, 90), scale=1.9, parent=barrel)
    hide(barrel)()
    return barrel


def locked(room, key, camera, whole, lock, jolt):
    """The close-up of something shut, with the spots of its body and its lock, and its flash when rattled."""
    shut = room.shot(key, camera, spots={f"{key}Dont": whole, f"{key}Up": lock})
    shut.patch(f"{key}Dont", jolt)
    return shut
