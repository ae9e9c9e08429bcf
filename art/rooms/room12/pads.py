"""Plates that are modelled in the units of their pad, so that the game's controls land on them."""

import bpy

import kit as k
from workshop.geometry import DETAIL_SIDE, centre_of
from workshop.studio import decal, document, face_on, hide, show


def down(y):
    """The SVG height of a pad's y."""
    return DETAIL_SIDE - y


class Plate:
    """An upright plate `width` metres wide that fills `rectangle` of its close-up."""

    def __init__(self, name, rectangle, width, at, parent):
        self.root = k.group(name, at=at, parent=parent)
        self.rectangle = rectangle
        self.size = (rectangle[2] - rectangle[0], rectangle[3] - rectangle[1])
        self.unit = width / self.size[0]
        self.root["rectangle"], self.root["width"] = rectangle, width

    def point(self, x, y, out=0):
        middle = centre_of(self.rectangle)
        return ((x - middle[0]) * self.unit, -out, (y - middle[1]) * self.unit)

    def slab(self, centre, size, material, depth, corner=16, hole=None, name=None):
        """A rounded slab, or a frame if a `hole` size is given."""
        outline, inner = (
            sides and k.rectangle(sides[0] * self.unit, sides[1] * self.unit, corner=radius * self.unit)
            for sides, radius in ((size, corner), (hole, corner - (size[0] - (hole or size)[0]) / 2))
        )
        holes = [inner] if hole else []
        return k.extrude(
            outline, depth, material, holes, 0.0015, name=name, at=self.point(*centre), parent=self.root
        )

    def ring(self, centre, radius, thickness, material, out):
        at = self.point(*centre, out)
        return k.torus(
            radius * self.unit, thickness * self.unit, material, 64, at=at, turn=k.FACING, parent=self.root
        )

    def print(self, body, out, role="print"):
        """A drawing in the close-up's own SVG coordinates."""
        left, _, _, top = self.rectangle
        svg = document(*self.size, f'<g transform="translate({-left} {-down(top)})">{body}</g>')
        sheet = decal(svg, self.size[0] * self.unit, (0, -out, 0), parent=self.root)
        sheet.name = f"{self.root.name}.{role}"
        return sheet

    def readings(self, unsolved, solved, out):
        """What the controls show from afar. On the pad itself the game draws them."""
        self.print(unsolved, out, "unsolved")
        hide(self.print(solved, out, "solved"))()


def pad_camera(name):
    bpy.context.view_layer.update()
    root = bpy.data.objects[name]
    return face_on(root.matrix_world.translation, root["width"], rectangle=tuple(root["rectangle"]), lens=90)


def blank(name):
    return hide(f"{name}.unsolved")


def solved(name):
    return [blank(name), show(f"{name}.solved")]
