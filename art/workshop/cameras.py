"""Cameras, as pinholes measured in canvas units.

Picture points are given as the game gives them: from the bottom left of a close-up, or from the bottom left
of a main view's band of hot spots.
"""

import math
from dataclasses import dataclass, replace

import numpy as np
from mathutils import Matrix, Vector

from .geometry import DETAIL_SIDE, DETAIL_SIZE, MAIN_HEIGHT, WHOLE, centre_of, spot_origin
from .objects import vertices

SENSOR = 36  # A lens is in millimetres over this much film, which spans 750 units.
NEAR = 0.02
AXES = {"x": (1, 0, 0), "y": (0, 1, 0), "z": (0, 0, 1)}


@dataclass(frozen=True)
class Camera:
    eye: Vector
    rotation: Matrix  # Its columns point right, up and backwards.
    focal: float
    axis: tuple  # Where the line of sight meets the picture, from the bottom left corner.
    size: tuple
    clip: float = NEAR  # Nothing nearer than this is seen.

    def to_view(self, points):
        """World points as (right, up, depth)."""
        return (np.asarray(points) - self.eye) @ np.array(self.rotation) * (1, 1, -1)

    def to_picture(self, points):
        """World points in units from the picture's bottom left corner."""
        view = self.to_view(points)
        return view[..., :2] / np.maximum(view[..., 2:], NEAR) * self.focal + self.axis

    def project(self, point):
        """The picture point at which a world point appears."""
        return tuple(self.to_picture(point) - spot_origin(self.size))

    def bounds(self, prop):
        """The rectangle that a prop, or a list of them, covers."""
        points = self.to_picture(vertices(prop)) - spot_origin(self.size)
        return (*points.min(axis=0), *points.max(axis=0))

    def locate(self, point, plane=None, **coordinate):
        """The world point seen at picture `point` on a plane: `y=2.5`, `z=0` or `plane=(point, normal)`."""
        if plane is None:
            ((name, value),) = coordinate.items()
            plane = (Vector(AXES[name]) * value, AXES[name])
        anchor, normal = map(Vector, plane)
        offset = (np.add(point, spot_origin(self.size)) - self.axis) / self.focal
        ray = self.rotation @ Vector((*offset, -1))
        return self.eye + ray * ((anchor - self.eye).dot(normal) / ray.dot(normal))

    def span(self, rectangle, **plane):
        """The world centre, width and height of what fills a picture rectangle on a plane."""
        left, bottom, right, top = rectangle
        x, y = centre_of(rectangle)
        west, east, south, north = (
            self.locate(p, **plane) for p in ((left, y), (right, y), (x, bottom), (x, top))
        )
        return (south + north) / 2, (east - west).length, (north - south).length

    def window(self, centre, size):
        """The camera that sees just `size` units around a picture point of this one."""
        corner = np.add(centre, spot_origin(self.size)) - np.divide(size, 2)
        return replace(self, axis=tuple(self.axis - corner), size=tuple(size))


def direction(facing):
    """A unit vector from "-y", "+x" and the like, or from any vector."""
    if isinstance(facing, str):
        return Vector(AXES[facing[-1]]) * (-1 if facing[0] == "-" else 1)
    return Vector(facing).normalized()


def orientation(backwards, up=None):
    """The rotation whose z is `backwards` and whose y is as near `up` as can be."""
    backwards = direction(backwards)
    up = direction(up or ("+y" if abs(backwards.z) > 0.999 else "+z"))
    right = up.cross(backwards).normalized()
    return Matrix((right, backwards.cross(right), backwards)).transposed()


def camera(eye, at, lens=50, level=False, size=DETAIL_SIZE, clip=NEAR):
    """Looks from `eye` with `at` in the middle. A `level` camera shifts instead of tilting, so uprights stay so."""
    eye, backwards = Vector(eye), Vector(eye) - Vector(at)
    if level:
        backwards.z = 0
    is_main = size[1] == MAIN_HEIGHT
    middle = np.add(spot_origin(size), centre_of(WHOLE)) if is_main else np.divide(size, 2)
    focal = lens / SENSOR * (DETAIL_SIDE if is_main else size[0])
    unshifted = Camera(eye, orientation(backwards), focal, (0, 0), tuple(size), clip)
    return replace(unshifted, axis=tuple(middle - unshifted.to_picture(at)))


def main_camera(eye, at, lens=40, width=DETAIL_SIDE, level=True, clip=NEAR):
    """The camera of a main view, with `at` in the middle of the band of hot spots."""
    return camera(eye, at, lens, level, (width, MAIN_HEIGHT), clip)


def frame(prop, facing="-y", yaw=0, pitch=15, fill=0.8, lens=50, size=DETAIL_SIZE, clip=NEAR):
    """Frames a prop, as it stands now, so that it spans `fill` of the picture.

    The camera stands on the side that the prop is `facing`, `yaw` degrees to the right and `pitch` degrees up.
    """
    side = direction(facing)
    heading, pitch = math.atan2(side.y, side.x) + math.radians(yaw), math.radians(pitch)
    rotation = orientation(
        (math.cos(heading) * math.cos(pitch), math.sin(heading) * math.cos(pitch), math.sin(pitch))
    )
    points = vertices(prop) @ np.array(rotation)
    focal = lens / SENSOR * size[0]
    slope = np.multiply(size, fill / 2 / focal)
    # Each side of the viewing pyramid is pushed in until it touches the prop.
    high = (points[:, :2] + points[:, 2:] * slope).max(axis=0)
    low = (points[:, :2] - points[:, 2:] * slope).min(axis=0)
    eye = rotation @ Vector((*((high + low) / 2), ((high - low) / 2 / slope).max()))
    return Camera(eye, rotation, focal, (size[0] / 2, size[1] / 2), tuple(size), clip)


def face_on(centre, width, facing="-y", rectangle=WHOLE, lens=70, up=None, size=DETAIL_SIZE, clip=NEAR):
    """Looks squarely at a surface, so that `width` metres around its point `centre` fill `rectangle`."""
    rotation = orientation(facing, up)
    metres_per_unit = width / (rectangle[2] - rectangle[0])
    focal = lens / SENSOR * size[0]
    middle = (size[0] / 2, size[1] / 2)
    offset = Vector((*np.subtract(middle, centre_of(rectangle)), focal)) * metres_per_unit
    return Camera(Vector(centre) + rotation @ offset, rotation, focal, middle, tuple(size), clip)
