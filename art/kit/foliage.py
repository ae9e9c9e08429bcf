"""Leaves and blossoms, gathered by the thousand into one mesh for speed."""

import math
import random

from mathutils import Matrix, Vector

from .shapes import grid_faces, instance, mesh_data

UP = Vector((0, 0, 1))

# A leaf's half-width, in shares of the widest, at even steps from its stalk to its tip.
SMALL = (0.05, 0.95, 0.85, 0.03)
OVAL = (0.04, 0.62, 0.92, 1, 0.95, 0.76, 0.44, 0.02)
HEART = (0.3, 0.88, 1, 0.97, 0.85, 0.64, 0.34, 0.02)
SWORD = (0.55, 0.8, 0.95, 1, 0.9, 0.7, 0.42, 0.02)
PETAL = (0.15, 0.7, 1, 0.9, 0.4)


class Dice(random.Random):
    """Repeatable chance, with directions."""

    def direction(self, lowest=-1):
        """A unit vector whose z is at least `lowest`."""
        return heading(self.uniform(0, 360), math.degrees(math.asin(self.uniform(lowest, 1))))


def heading(bearing, climb):
    """The unit vector `bearing` degrees round from +x and `climb` degrees up."""
    bearing, climb = math.radians(bearing), math.radians(climb)
    return Vector((math.cos(bearing) * math.cos(climb), math.sin(bearing) * math.cos(climb), math.sin(climb)))


def arching(start, direction, length, droop, steps):
    """Points along a stem that sets out in `direction` and sags under its own weight."""
    points, direction = [Vector(start)], Vector(direction).normalized()
    for _ in range(steps):
        points.append(points[-1] + direction * length / steps)
        direction = (direction - UP * droop / steps).normalized()
    return points


class Foliage:
    """Collects blades of one material; `grow` makes them an object."""

    def __init__(self, material):
        self.material, self.points, self.faces = material, [], []

    def blade(self, start, direction, length, width, outline=SMALL, droop=0.4, facing=UP, fold=0.3):
        """One leaf, creased along its midrib, its upper side towards `facing`."""
        rib = arching(start, direction, length, droop, len(outline) - 1)
        across = Vector(direction).cross(facing).normalized()
        lift = across.cross(Vector(direction)).normalized() * fold
        self.faces += grid_faces(len(outline), 3, first=len(self.points))
        for point, share in zip(rib, outline):
            half = share * width / 2
            self.points += [point + (lift - across) * half, point, point + (lift + across) * half]

    def rosette(self, centre, facing, radius, petals=5, cup=0.3, outline=PETAL):
        """A blossom that looks towards `facing`."""
        axis = Vector(facing).normalized()
        out = axis.orthogonal().normalized()
        for petal in range(petals):
            direction = Matrix.Rotation(math.tau * petal / petals, 3, axis) @ out + axis * cup
            self.blade(centre, direction, radius, 4.2 * radius / petals, outline, 0, axis, 0.15)

    def frond(self, rib, reach, width, sag=0.5):
        """Pairs of leaflets along the points of `rib`, as on a palm or a fern."""
        for index in range(len(rib) // 6, len(rib) - 1):
            along = (rib[index + 1] - rib[index]).normalized()
            across = along.cross(UP).normalized()
            share = index / len(rib)
            length = reach * (0.3 + 0.7 * math.sin(math.pi * share**0.9))
            for side in (-1, 1):
                self.blade(
                    rib[index], across * side + along * (0.35 + share) + UP * 0.15, length, width, droop=sag
                )

    def cloud(self, dice, centre, radii, count, size, slender=0.55):
        """Leaves over the outside of an ellipsoid, turned to the light."""
        for _ in range(count):
            out = dice.direction(-0.75)
            spot = Vector(centre) + out * Vector(radii) * dice.uniform(0.72, 1)
            length = size * dice.uniform(0.7, 1.2)
            self.blade(spot, out * 0.6 + dice.direction(), length, slender * length, facing=out + UP * 0.8)

    def data(self):
        return mesh_data(self.points, self.faces, self.material, math.pi)

    def grow(self, parent):
        return instance(self.data(), name="foliage", parent=parent)
