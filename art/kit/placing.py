"""Naming and placing: what every shape and prop has in common."""

import functools
import math

import bpy


def place(thing, name=None, at=(0, 0, 0), turn=0, scale=1, parent=None):
    """Puts `thing` at `at` in its parent's space.

    `turn` is in degrees: one number turns about z, three turn about x, y and z in that order.
    `scale` is one number or three.
    """
    if name:
        thing.name = name
    thing.parent = parent
    thing.location = at
    angles = turn if hasattr(turn, "__len__") else (0, 0, turn)
    thing.rotation_euler = [math.radians(angle) for angle in angles]
    thing.scale = scale if hasattr(scale, "__len__") else (scale,) * 3
    return thing


def link(name, data=None):
    """A new object of the scene."""
    thing = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def group(name="group", at=(0, 0, 0), turn=0, scale=1, parent=None):
    """An empty parent. Give it to shapes as `parent=` to move, hide or frame them together."""
    return place(link(name), None, at, turn, scale, parent)


def shape(build):
    """Makes a function that returns mesh data return an object, placed like a `group`."""

    @functools.wraps(build)
    def make(*args, name=None, at=(0, 0, 0), turn=0, scale=1, parent=None, **options):
        thing = link(name or build.__name__, build(*args, **options))
        return place(thing, None, at, turn, scale, parent)

    return make


def prop(build):
    """Turns `build(root, ...)` into a prop: `build(..., name=, at=, turn=, scale=, parent=)`.

    The function hangs its shapes on `root`, a new group, which the caller gets back.
    """

    @functools.wraps(build)
    def make(*args, name=None, at=(0, 0, 0), turn=0, scale=1, parent=None, **options):
        root = group(name or build.__name__, at, turn, scale, parent)
        build(root, *args, **options)
        return root

    return make


def joint(root, role, at=(0, 0, 0), parent=None):
    """The moving piece "ROOT.role" of a prop. Its origin is its hinge."""
    return group(f"{root.name}.{role}", at, parent=parent or root)


def part(root, role):
    """Finds what `joint` made: `part(chest, "lid")` is the object "chest.lid"."""
    return bpy.data.objects[f"{root.name}.{role}"]


def family(root):
    """`root` and everything below it."""
    return [root, *root.children_recursive]


def cast_no_shadow(root):
    """Leaves `root` in the picture but lets daylight pass through it."""
    for thing in family(root):
        thing.visible_shadow = False
        thing.visible_diffuse = False
    return root


def spread(count, length):
    """The centres of `count` equal cells that fill `length` around zero."""
    return [(index + 0.5) * length / count - length / 2 for index in range(count)]


def around(count, radius, start=0):
    """(x, y, degrees) of `count` places on a circle."""
    angles = [start + 360 * index / count for index in range(count)]
    return [(radius * math.cos(math.radians(a)), radius * math.sin(math.radians(a)), a) for a in angles]
