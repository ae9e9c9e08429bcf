"""Gathers thousands of stones, tiles or petals into one object for each material."""

import math
from collections import defaultdict

import kit as k


class Heap:
    def __init__(self):
        self._meshes = defaultdict(lambda: ([], []))

    def add(self, material, points, faces):
        all_points, all_faces = self._meshes[material]
        all_faces += [tuple(len(all_points) + index for index in face) for face in faces]
        all_points += [tuple(point) for point in points]

    def add_rings(self, material, rings):
        """A skin over equally long loops of points, closed across the last."""
        count, total = len(rings[0]), len(rings) * len(rings[0])
        faces = [*k.grid_faces(len(rings), count, closed=True), tuple(range(total - count, total))]
        self.add(material, [point for ring in rings for point in ring], faces)

    def add_strip(self, material, rows):
        self.add(material, [point for row in rows for point in row], k.grid_faces(len(rows), len(rows[0])))

    def build(self, parent, crease=math.pi):
        for material, (points, faces) in self._meshes.items():
            k.instance(k.mesh_data(points, faces, material, crease), parent=parent)
