"""Lays the things to be picked up where they are found."""

import bpy
import numpy as np

import kit as k
from items.props import item
from workshop.objects import vertices


def lay(name, size, parent, at=(0, 0, 0), turn=0):
    """An item, enlarged to `size` metres so that it reads well, resting on `at` however it is turned."""
    holder = k.group(name)
    thing = item(name, parent=holder)
    bpy.context.view_layer.update()
    k.place(thing, turn=turn, scale=size / np.ptp(vertices(thing), axis=0).max(), parent=holder)
    bpy.context.view_layer.update()
    points = vertices(thing)
    low, high = points.min(axis=0), points.max(axis=0)
    thing.location = (*-(low + high)[:2] / 2, -low[2])
    return k.place(holder, at=at, parent=parent)
