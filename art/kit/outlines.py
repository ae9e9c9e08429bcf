"""Lists of points for `extrude`, `lathe` and `tube`."""

import math

from mathutils import Vector


def arc(radius, start, end, centre=(0, 0), steps=16):
    """Part of a circle, from `start` to `end` degrees, anticlockwise from the right."""
    angles = [math.radians(start + (end - start) * step / steps) for step in range(steps + 1)]
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def circle(radius, centre=(0, 0), steps=40):
    """A circle or, with few `steps`, a regular polygon that points up."""
    return arc(radius, 90, 450, centre, steps)[:-1]


def rectangle(width, height, centre=(0, 0), corner=0):
    """A rectangle whose corners are rounded to the radius `corner`."""
    corner = min(corner, 0.499 * min(width, height))
    points = []
    for quarter, (right, up) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        pivot = (centre[0] + right * (width / 2 - corner), centre[1] + up * (height / 2 - corner))
        points += arc(corner, 90 * quarter, 90 * quarter + 90, pivot, 6) if corner else [pivot]
    return points


def arch(width, height, base=(0, 0)):
    """A round-headed opening that stands on `base`."""
    x, y = base
    return [(x - width / 2, y), (x + width / 2, y), *arc(width / 2, 0, 180, (x, y + height - width / 2), 24)]


def star(radius, inner=0.45, points=5, centre=(0, 0)):
    """A star that points up. With many points and `inner` near 1 it is a cog."""
    outer_ring = circle(radius, centre, 2 * points)
    inner_ring = circle(radius * inner, centre, 2 * points)
    return [(inner_ring if index % 2 else outer_ring)[index] for index in range(2 * points)]


def smooth(points, steps=6):
    """A flowing curve through `points`, which may have any number of coordinates."""
    knots = [Vector(point) for point in (points[0], *points, points[-1])]
    curve = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in (step / steps for step in range(steps)):
            bend = (2 * a - 5 * b + 4 * c - d) * t**2 + (3 * b - a - 3 * c + d) * t**3
            curve.append(tuple(b + ((c - a) * t + bend) / 2))
    return curve + [tuple(points[-1])]
