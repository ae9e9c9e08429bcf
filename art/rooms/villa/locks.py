"""Lock plates, and the shots that every locked thing needs."""

import bpy
from mathutils import Vector

import kit as k
import symbols
from symbols.drawing import block
from workshop.studio import decal, document, face_on, turn

from .finds import lay

PAD = 750
TEAL = "#1f6f73"


class Plate:
    """A pad on a piece of furniture, laid out in the game's own 750 units with y up.

    It is `side` metres square and faces -y, so the pad's close-up and the room's view of it agree.
    """

    def __init__(self, side, parent, at=(0, 0, 0), turn=0):
        self.side, self.unit = side, side / PAD
        self.root = k.group("plate", at, turn, parent=parent)

    def point(self, x, y, out=0):
        """The place of a pad point, `out` metres in front of the furniture."""
        return ((x - PAD / 2) * self.unit, -out, (y - PAD / 2) * self.unit)

    def group(self, x=PAD / 2, y=PAD / 2, out=0):
        return k.group("fitting", self.point(x, y, out), parent=self.root)

    def slab(self, outline, depth, material, holes=(), out=0, parent=None):
        """A piece cut to an outline of pad points."""
        outline, *holes = ([self.point(*corner)[::2] for corner in loop] for loop in (outline, *holes))
        return k.extrude(outline, depth, material, holes, 0.0015, at=(0, -out, 0), parent=parent or self.root)

    def enamel(self, size, centre, colour, corner=36, rim=12):
        """A glazed field in a brass rim. Its face is 6 mm out."""
        field = k.rectangle(size[0] - 2 * rim, size[1] - 2 * rim, centre, max(corner - rim, 1))
        self.slab(field, 0.006, k.paint(colour, 0.3))
        self.slab(k.rectangle(*size, centre, corner), 0.009, k.brass(), [field])

    def draw(self, body, size, x=PAD / 2, y=PAD / 2, out=0.006, parent=None):
        """A drawing of `size` pad units, centred on a pad point."""
        return decal(
            document(*size, body), size[0] * self.unit, self.point(x, y, out), parent=parent or self.root
        )

    def symbol(self, name, size, x, y, out=0.006, parent=None):
        return self.draw(symbols.fragment(name, size / 2, size / 2, size), (size, size), x, y, out, parent)

    def button(self, face, radius, x, y, colour, out=0.006):
        """A round push button in a brass collar. `face` is drawn in a box of 100."""
        button, radius = self.group(x, y, out), radius * self.unit
        k.cylinder(radius, 0.004, k.brass(), bevel=0.002, sides=64, turn=k.FACING, parent=button)
        k.cylinder(0.88 * radius, 0.01, k.ceramic(colour), sides=64, turn=k.FACING, parent=button)
        decal(document(100, 100, face), 1.45 * radius, (0, -0.01, 0), parent=button)
        return button

    def enter_button(self, radius, x, y, out=0.006):
        tick = '<path d="M22 53L42 72L78 30" fill="none" stroke="#fff9ec" stroke-width="14"'
        return self.button(
            tick + ' stroke-linecap="round" stroke-linejoin="round"/>', radius, x, y, TEAL, out
        )

    def inset(self, item, size, x, y, out):
        """An item `size` pad units wide, set face outwards into a slot."""
        return lay(item, size * self.unit, k.group("slot", self.point(x, y, out), k.FACING, parent=self.root))

    def camera(self, out=0.006):
        """Sees exactly the pad's 750 units."""
        bpy.context.view_layer.update()
        world = self.root.matrix_world
        facing, up = (world.to_3x3() @ Vector(axis) for axis in ((0, -1, 0), (0, 0, 1)))
        return face_on(world @ Vector((0, -out, 0)), self.side, facing, up=up, lens=85)


def digit_wheel(digit, size):
    """The ivory face of a number wheel in its dark slot."""
    width, height = size
    stops = (
        (0, "#857860"),
        (0.15, "#ddd1b6"),
        (0.38, "#fff9ec"),
        (0.62, "#fff9ec"),
        (0.85, "#d9ccaf"),
        (1, "#756850"),
    )
    shading = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in stops)
    return (
        f'<linearGradient id="barrel" x2="0" y2="1">{shading}</linearGradient>'
        + block(0, 0, width, height, "#2a2420", 12)
        + block(5, 4, width - 10, height - 8, "url(#barrel)", 8)
        + symbols.numeral(digit, width / 2, height / 2, 0.46 * height)
    )


@k.prop
def keyhole(root, metal, height=0.1):
    """An escutcheon centred on `at`."""
    k.extrude(k.rectangle(0.6, 1, corner=0.3), 0.06, metal, bevel=0.015, scale=height, parent=root)
    hole = [(-0.1, -0.24), (0.1, -0.24), *k.arc(0.11, -65, 245, (0, 0.1))]
    k.extrude(hole, 0.064, k.paper("#120e0b"), bevel=0, scale=height, parent=root)
    for z in (-0.38, 0.38):
        k.sphere(0.04 * height, metal, sides=12, at=(0, -0.055 * height, z * height), parent=root)


def locked(room, key, camera, body, lock, rattle, *state):
    """The close-up of a locked thing and its flash. The lock's spot lies above the body's."""
    shut = room.shot(key, camera, *state, spots={f"{key}Dont": body, f"{key}Up": lock})
    shut.patch(f"{key}Dont", rattle)
    return shut


def door_swung(cabinet, degrees=112):
    return turn(k.part(cabinet, "left"), z=-degrees)


def lit_inside(camera, watts=2.5, ahead=0.3):
    """A state that lights what an opened thing holds, from `ahead` metres in front of the camera."""
    forward = camera.rotation @ Vector((0, 0, -1))
    source = camera.eye + forward * ahead + camera.rotation @ Vector((-0.15, 0.1, 0))
    return lambda: k.fill(source, camera.eye + forward * (ahead + 1), watts, size=0.5)
