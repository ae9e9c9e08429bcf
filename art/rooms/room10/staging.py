"""What the shots of both sides of the garden share."""

import bpy
import kit as k
from mathutils import Vector
from workshop.studio import camera, main_camera, turn

VIEW_WIDTH = 851
DOOR_SWING = 72


def standpoint(x):
    return main_camera((x, -4.1, 1.75), (x, 0, 1.4), 45, VIEW_WIDTH)


def world(thing, offset=(0, 0, 0)):
    """Where a point of `thing` lies in the garden."""
    bpy.context.view_layer.update()
    return thing.matrix_world @ Vector(offset)


def look(thing, target, step_back, lens=50, level=False):
    """Looks at the point `target` of `thing`, from `step_back` away from it."""
    at = world(thing, target)
    return camera(at + Vector(step_back), at, lens, level)


def brightened(thing, at, towards, watts, size=0.5):
    """A state that lights an inside which the sun cannot reach."""
    return lambda: k.fill(world(thing, at), world(thing, towards), watts, size)


def locked(room, key, view, whole, lock, rattle):
    """The close-up of a thing that is shut, and its flash when it is tried."""
    shut = room.shot(key, view, spots={f"{key}Dont": whole, f"{key}Up": lock})
    shut.patch(f"{key}Dont", rattle)
    return shut


def locked_door(room, key, door):
    """Declares the shut door and its lock; returns both shots."""
    leaf, lock = k.part(door, "leaf"), k.part(door, "lock")
    view = look(door, (0, 0, 1.27), (0.3, -3, 0.25), 40, level=True)
    shut = locked(room, key, view, leaf, lock, turn(leaf, z=3.5))
    return shut, room.shot(f"{key}Up", look(lock, (-0.02, 0, 0), (-0.16, -0.6, 0.1), 55))


def swung_open(door):
    lamp = brightened(door, (0.3, 0.7, 2.3), (0, 1.6, 0.8), 16, 0.8)
    return [turn(k.part(door, "leaf"), z=DOOR_SWING), lamp]


def opened_box(box):
    """A state for the tulip box or the box of hearts."""
    return turn(f"{box.name}.casket.lid", x=-100)
