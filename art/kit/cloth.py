"""Soft things: cushions, hanging cloth and cloth thrown over furniture."""

import math

from mathutils import Vector, noise

from .placing import shape
from .shapes import grid_faces, mesh_data


def _steps(count):
    return [2 * step / count - 1 for step in range(count + 1)]


def _wrinkle(x, y, z):
    return noise.noise(Vector((x, y, z)))


@shape
def cushion(size, material):
    """A plump pillow of `size`, lying down, with pinched corners. For a seat use a round `box`."""
    width, depth, height = size
    ticks = [math.sin(step * math.pi / 2) for step in _steps(18)]
    points = []
    for side in (1, -1):
        for v in ticks:
            for u in ticks[::side]:
                swell = max((1 - u * u) * (1 - v * v), 0) ** 0.42 * (
                    1 + 0.16 * _wrinkle(2.4 * u, 2.4 * v, side)
                )
                x, y = u * (0.92 + 0.08 * v * v), v * (0.92 + 0.08 * u * u)
                points.append((x * width / 2, y * depth / 2, (1 + side * swell) * height / 2))
    count = len(ticks)
    faces = grid_faces(count, count) + grid_faces(count, count, first=count * count)
    return mesh_data(points, faces, material, math.pi)


@shape
def drape(width, height, material, folds=5, depth=0.04, gather=0, side=-1):
    """Cloth that hangs down from `at` in folds: a curtain or a towel.

    `gather` (0 to 1) ties it back towards its left (`side` -1) or right (1) edge.
    """
    columns, rows = _steps(10 * folds), _steps(20)
    points = []
    for row in rows:
        drop = (row + 1) / 2
        pinch = gather * (
            math.sin(drop / 0.65 * math.pi / 2) ** 3 if drop < 0.65 else 1 - 0.8 * (drop - 0.65)
        )
        for u in columns:
            wave = math.sin(math.pi * folds * u + 1.6 * _wrinkle(2 * u, drop, width))
            x = (u + (side - u) * pinch) * width / 2
            points.append((x, depth * wave * (0.55 + 0.45 * drop), -drop * height))
    return mesh_data(points, grid_faces(len(rows), len(columns)), material, math.pi)


@shape
def throw(size, overhang, material, corner=0.03, ripple=0.012):
    """A cloth spread over a top of `size` (width, depth) whose middle is `at`.

    It hangs down by `overhang`: one length, or (at the sides, at front and back).
    """
    hang = overhang if hasattr(overhang, "__len__") else (overhang, overhang)
    ticks = _steps(56)
    points = []
    for v in ticks:
        for u in ticks:
            flat = Vector((u * (size[0] / 2 + hang[0]), v * (size[1] / 2 + hang[1])))
            edge = Vector(
                [max(-half, min(half, value)) for value, half in zip(flat, (size[0] / 2, size[1] / 2))]
            )
            beyond = (flat - edge).length
            bend = min(beyond / corner, math.pi / 2)
            fall = beyond - bend * corner
            sway = ripple * min(fall / 0.12, 1.5) * (1 + 2 * _wrinkle(9 * edge.x + u, 9 * edge.y + v, 0))
            spot = edge + (flat - edge).normalized() * (corner * math.sin(bend) + abs(sway))
            lift = 0.3 * ripple * (1 + _wrinkle(4 * flat.x, 7 * flat.y, 1))
            points.append((spot.x, spot.y, lift + corner * (math.cos(bend) - 1) - fall))
    return mesh_data(points, grid_faces(len(ticks), len(ticks)), material, math.pi)
