"""Lock plates, laid out in the units of their own close-up so that the game's controls fit them."""

import bpy
import kit as k
from symbols.drawing import block, line
from workshop.studio import decal, document, face_on, hide, show

SIDE = 750
MIDDLE = SIDE / 2


def middle_of(thing):
    """The world position of an object's origin."""
    bpy.context.view_layer.update()
    return thing.matrix_world.translation.copy()


class Pad:
    """A square of a surface that faces -y, `width` metres across, which fills a close-up exactly.

    Points and rectangles are the game's, y up; only drawings have y down.
    """

    def __init__(self, name, width, at, parent):
        self.root = k.group(name, at, parent=parent)
        self.width, self.unit = width, width / SIDE
        self.plate = None  # The first thing cut, which the rest lies on.

    def at(self, x, y, out=0):
        """A picture point, `out` units in front of the surface, in the space of `root`."""
        return ((x - MIDDLE) * self.unit, -out * self.unit, (y - MIDDLE) * self.unit)

    def outline(self, points):
        return [self.at(x, y)[::2] for x, y in points]

    def cut(self, points, material, depth, holes=(), parent=None):
        """A raised plate of any outline."""
        loops = [self.outline(hole) for hole in holes]
        bevel = 3 * self.unit
        made = k.extrude(
            self.outline(points), depth * self.unit, material, loops, bevel, parent=parent or self.root
        )
        self.plate = self.plate or made
        return made

    def slab(self, rectangle, material, depth, corner=20, parent=None):
        left, bottom, right, top = rectangle
        centre = ((left + right) / 2, (bottom + top) / 2)
        return self.cut(
            k.rectangle(right - left, top - bottom, centre, corner), material, depth, parent=parent
        )

    def rivets(self, rectangle, out):
        left, bottom, right, top = rectangle
        for x, y in ((left, bottom), (right, bottom), (left, top), (right, top)):
            k.sphere(9 * self.unit, k.brass(), 12, at=self.at(x, y, out), scale=(1, 0.6, 1), parent=self.root)

    def draw(self, body, out):
        """Lays a drawing of the whole close-up on the pad."""
        return decal(document(SIDE, SIDE, body), self.width, self.at(MIDDLE, MIDDLE, out), parent=self.root)

    def stick(self, svg, width, centre, out):
        """Lays a whole document, `width` units wide, round a picture point."""
        return decal(svg, width * self.unit, self.at(*centre, out), parent=self.root, pixels=512)

    def camera(self):
        return face_on(middle_of(self.root), self.width, lens=90)


def solved(starting, answered):
    """The state of a lock whose controls stand at its answer, for the picture of it opened.

    The game draws a pad's controls itself only in its close-up; every other picture of the lock is a render. So the
    faces the answer leaves lie where the starting ones do, and stay hidden until this state swaps them in.
    """
    hide(answered)()
    return [hide(starting), show(answered)]


def enter_key(width, height, pressed=False):
    """The brass key, marked with a tick, that submits a pad."""
    sunk = 6 if pressed else 0
    face, edge = ("#fff0b8", "#c99a3e") if pressed else ("#e6bb62", "#8a5f22")
    x, y = width / 2, height / 2 - 4 + sunk
    body = (
        block(0, sunk, width, height - sunk, edge, height / 2 - 4)
        + block(4, 3 + sunk, width - 8, height - 14, face, height / 2 - 8)
        + block(height / 2, 9 + sunk, width - height, 7, "#ffffff70", 4)
        + line(f"M{x - 26} {y + 2}l18 17l34 -35", 13, "#3a2a14")
    )
    return document(width, height, f'<g stroke-linecap="round" stroke-linejoin="round">{body}</g>')
