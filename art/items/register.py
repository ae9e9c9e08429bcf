"""Which function builds which item, and the strokes that several items share."""

import functools

import kit as k
import symbols
from workshop.studio import decal

BUILDERS = {}

ALONG_X = (0, 90, 0)
"""The turn that lays a cylinder or lathe down, its top to the right."""


def builds(*kinds, **variants):
    """Registers `build(root)` for `kinds`, and `build(root, value)` for each kind=value."""

    def register(build):
        BUILDERS.update({kind: build for kind in kinds})
        BUILDERS.update({kind: functools.partial(_with, build, value) for kind, value in variants.items()})
        return build

    return register


def _with(build, value, root):
    build(root, value)


def slab(root, outline, height, material, z=0, holes=(), bevel=0.001):
    """An outline of (x, y) points lying flat, `height` thick."""
    return k.extrude(outline, height, material, holes, bevel, at=(0, 0, z), turn=k.FLAT, parent=root)


def print_on(root, svg, width, at):
    """A drawing on an upward face."""
    return decal(svg, width, at, facing="+z", parent=root)


def stamp(root, symbol, width, at, colour=None):
    return print_on(root, symbols.svg(symbol, colour), width, at)
