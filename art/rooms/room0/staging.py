"""Helpers for setting the terrace's scenes."""

from contextlib import contextmanager

import bpy
from mathutils import Vector

import kit as k
from items.props import item
from workshop.objects import vertices
from workshop.studio import frame, hide, show


@contextmanager
def side(room, name):
    """What is modelled within is seen only by the shots declared within.

    Each side of the terrace can then be laid out round the origin, with the sun where it suits it.
    """
    before = set(bpy.data.objects)
    root = k.group(name)
    with room.given(show(root)):
        yield
    for thing in set(bpy.data.objects) - before - {root}:
        thing.parent = thing.parent or root
    hide(root)()


def world(thing, offset=(0, 0, 0)):
    """Where a point of `thing` lies."""
    bpy.context.view_layer.update()
    return thing.matrix_world @ Vector(offset)


def lay(name, size, at=(0, 0, 0), turn=0, parent=None, centred=False):
    """An item scaled to `size` along its longest side, resting on `at` or `centred` on it."""
    holder = k.group()
    inner = k.group(turn=turn, parent=holder)
    item(name, parent=inner)
    points = vertices(holder)
    low, high = points.min(axis=0), points.max(axis=0)
    inner.location = -(low + high) / 2
    if not centred:
        inner.location.z = -low[2]
    return k.place(holder, at=at, scale=size / max(high - low), parent=parent)


def concealed(prop):
    """A prop that only some states show."""
    hide(prop)()
    return prop


def peep(prop, watts, reach=0.8):
    """A state that lights the inside of an opened thing from in front of it."""
    centre = Vector(vertices(prop).mean(axis=0))
    return lambda: k.fill(centre + Vector((-0.35, -1, 0.45)) * reach, centre, watts, reach)


def locked(room, key, camera, body, lock, jolt, *state, **spots):
    """The close-up of something shut, and the flash of it being rattled."""
    shot = room.shot(key, camera, *state, spots={f"{key}Dont": body, f"{key}Up": lock, **spots})
    shot.patch(f"{key}Dont", jolt)
    return shot


def framed(prop, change, undo, **framing):
    """A camera that frames `prop` as it stands after `change`."""
    change()
    camera = frame(prop, **framing)
    undo()
    return camera
