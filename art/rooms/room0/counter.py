"""The outdoor kitchen's counter: a cupboard that lacks its handle, and the food box in it."""

import kit as k
import symbols
from workshop import answer
from symbols.drawing import block
from workshop.studio import camera, decal, face_on, frame, hide, show, turn

from .controls import number_wheel, shifted
from .locks import LID_AJAR, LID_OPEN, answered, casket, opening
from .palette import CREAM, INK, LEMON, blue_paint, limestone, teak, whitewash
from .staging import concealed, lay, locked, peep, world

BOX = (0.4, 0.22, 0.3)
DOOR_SWUNG = 100  # degrees that the opened door stands out by, in the counter's own close-up


def _food_lock(digits="0000"):
    """The foods over their wheels, which stand where the pad draws its numerals and show `digits`."""
    body = block(30, 140, 690, 370, "#4a3418", 26) + block(36, 146, 678, 358, CREAM, 21)
    for index, (food, digit) in enumerate(zip(symbols.FOOD, digits)):
        body += symbols.fragment(food, 127 + 165 * index, 240, 135) + number_wheel(127 + 165 * index, 405, digit)
    return symbols.document(shifted(body, -30, -140), 690, 370)


def _handle_outline():
    """The handle as it will stand on its plate, seen face on: a bar from foot to foot, drawn dashed."""
    outline = '<rect x="12" y="16" width="51" height="238" rx="25" fill="#2e5f86" fill-opacity="0.35" '
    outline += 'stroke="#173a5c" stroke-width="5" stroke-dasharray="14 9"/>'
    return symbols.document(outline, 75, 270)


def _masonry(root):
    """Returns the potted fern on the counter."""
    for x in (-0.54, 0.54):
        k.box((0.16, 0.62, 0.92), whitewash(), 0.012, at=(x, 0, 0), parent=root)
    k.box(
        (1.32, 0.7, 0.06), k.tiles("#2f86c0", 0.11, "#9fdbe4", CREAM), 0.012, at=(0, -0.01, 0.92), parent=root
    )
    k.box((0.94, 0.6, 0.08), limestone(), at=(0, 0, 0), parent=root)
    k.carcass((0.92, 0.58, 0.84), teak(), lining=k.planks("#ead2a8", 0.1), at=(0, 0, 0.08), parent=root)
    top = k.group(at=world(root, (0, 0, 0.98)))
    k.bowl(0.15, 0.08, k.ceramic(CREAM), LEMON, at=(-0.3, -0.05, 0), parent=top)
    k.bottle(colour="#8a9a2a", at=(0.05, 0.14, 0), parent=top)
    return k.potted(k.fern, 0.09, size=0.26, at=(0.38, 0.05, 0), parent=top)


def build(room, at):
    """Returns the counter, the states in which it has been given its handle and in which it stands open, and the
    state of the box behind its door open."""
    root = k.group("counter", at)
    fern = _masonry(root)
    door = k.joint(root, "door", (0.46, -0.29, 0.5))
    k.panel(0.91, 0.82, blue_paint(), 0.11, 0.025, at=(-0.46, 0, 0), parent=door)
    k.extrude(
        k.rectangle(0.075, 0.27, corner=0.035),
        0.002,
        k.paint("#7fb6dc"),
        at=(-0.858, -0.025, 0.05),
        parent=door,
    )
    # Until the handle is given, its dashed outline and two deep sockets for its feet say what goes here.
    outline = decal(_handle_outline(), 0.075, (-0.858, -0.0272, 0.05), parent=door)
    for z in (-0.04, 0.14):
        k.torus(0.02, 0.005, k.brass(), at=(-0.858, -0.028, z), turn=k.FACING, parent=door)
        k.extrude(k.circle(0.019), 0.003, k.paper(INK), bevel=0, at=(-0.858, -0.025, z), parent=door)
    handle = concealed(
        k.handle(0.18, thickness=0.012, at=(-0.858, -0.028, 0.05), turn=(0, 90, 0), parent=door)
    )
    # Once the handle stands on its plate, the outline that asked for it is gone.
    handled = [show(handle), hide(outline)]

    floor = k.group(at=(0, 0, 0.098), parent=root)
    box = casket(BOX, k.paint("#d9573f", 0.3), name="foodBox", at=(-0.2, -0.12, 0), parent=floor)
    front = k.part(box, "front")
    lock = decal(_food_lock(), 0.34, (0, 0, 0), parent=front)
    k.box((0.36, 0.5, 0.02), teak(), at=(0.26, 0.02, 0.36), parent=floor)
    for level in range(4):
        k.plate(0.11, at=(0.27, 0.14, 0.38 + 0.014 * level), parent=floor)

    view = camera(world(root, (-0.1, -2.1, 1.0)), world(root, (0, -0.3, 0.62)), lens=44)
    shut = room.shot("03lid", view, spots={"door": door, "pot": fern})
    shut.patch("03lidSet", handled)
    # Its close-up, once opened, shows the door standing wide on its new handle, and what is left inside.
    ajar = shut.variant("03lidSet_open", handled, turn(door, z=DOOR_SWUNG), peep(box, 6))
    opened = [*handled, turn(door, z=112), peep(box, 6)]
    shot = room.shot(
        "03lidOpen",
        camera(world(root, (-0.05, -1.75, 0.9)), world(root, (0, -0.3, 0.48)), lens=48),
        opened,
        spots={"03lBox": box},
    )
    panel = lay("panel", 0.16, (0.25, -0.13, 0.38), (65, 0, 0), floor)
    remote = lay("remote", 0.26, (0.24, -0.16, 0), (0, -30, 80), floor)
    shot.lying("_panelC", panel, margin=24)
    shot.lying("_remote", remote, margin=24)
    ajar.overlay("03lidSet_panel", show(panel), margin=16)
    ajar.overlay("03lidSet_remote", show(remote), margin=16)
    solved = answered(_food_lock(answer("d03lb")), 0.34, (0, -0.0005, 0), front)
    shut = locked(
        room,
        "03lBox",
        frame(box, yaw=6, pitch=14, fill=0.76),
        box,
        lock,
        turn(k.part(box, "lid"), x=-3),
        opened,
    )
    shut.overlay("03lBox_open", turn(k.part(box, "lid"), x=LID_AJAR), solved)
    room.shot("03lBoxUp", face_on(world(lock), 0.34, rectangle=(30, 240, 720, 610)), opened)
    key = lay("key00", 0.2, (0, 0, 0), (40, 0, 0), k.part(box, "inside"))
    shut.overlay("03lBox_key00", turn(k.part(box, "lid"), x=LID_AJAR), solved, show(key), spots={"_key00": key})
    opening(room, "03lBox", box, ("_key00", key), opened, solved, pitch=30)
    box_open = [turn(k.part(box, "lid"), x=LID_OPEN), solved]
    shot.overlay("03lidOpen_boxOpen", box_open, margin=16)
    ajar.overlay("03lidSet_boxOpen", box_open, margin=16)
    return root, handled, [*handled, turn(door, z=112)], box_open
