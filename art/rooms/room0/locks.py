"""Lock plates, keyholes and the three caskets that hold the coins."""

import kit as k
from workshop import answer
from workshop.studio import decal, frame, hide, show, turn
from workshop.svg import view_box

from .controls import coin_panel
from .palette import INK, NAVY
from .staging import concealed, framed, lay, locked

COINS = "ABC"
LID_OPEN = -100
# Once a casket is open, its close-up shows the lid raised a little, so that it no longer looks locked.
LID_AJAR = -28
PANEL_WIDTH = 0.32


def digits(pad):
    return [int(digit) for digit in answer(pad)]


@k.prop
def plate(root, drawing, width, metal, rim=0.014):
    """A metal plate centred on `at` that bears a drawing `width` wide."""
    across, up = view_box(drawing)
    outline = k.rectangle(width + 2 * rim, width * up / across + 2 * rim, corner=0.7 * rim)
    k.extrude(outline, 0.008, metal, bevel=0.003, parent=root)
    decal(drawing, width, (0, -0.008, 0), parent=root)


@k.prop
def keyhole(root, size, metal):
    """An escutcheon `size` high, with the round of its keyhole at `at`."""
    k.extrude(
        k.rectangle(0.62 * size, size, (0, -0.08 * size), 0.3 * size), 0.008, metal, bevel=0.003, parent=root
    )
    slot = [*k.arc(0.11 * size, -60, 240), (-0.09 * size, -0.3 * size), (0.09 * size, -0.3 * size)]
    k.extrude(slot, 0.0088, k.paper(INK), bevel=0, parent=root)
    for z in (0.31, -0.47):
        k.sphere(0.04 * size, metal, sides=12, at=(0, -0.007, z * size), parent=root)


def answered(drawing, width, at, parent):
    """The state of a lock opened: its face drawn again at the answer, laid just in front of the face it starts at.

    The game draws a pad's controls itself only in its close-up; every other picture of the lock is a render, so
    the pictures shown once it is open show this face instead.
    """
    face = decal(drawing, width, at, parent=parent)
    hide(face)()
    return show(face)


def inserted(name, length, hole):
    """A hidden key that stands in a `keyhole`, its bit inside."""
    return concealed(lay(name, length, (0, -0.24 * length, 0), (90, 0, 90), hole, centred=True))


def opening(room, key, box, prize, *state, **framing):
    """The close-up of a casket with its lid up. `prize` names the item that lies in it."""
    lid = k.part(box, "lid")
    framing = {"pitch": 40, "fill": 0.86, **framing}
    camera = framed(box, turn(lid, x=LID_OPEN), turn(lid, x=-LID_OPEN), **framing)
    shot = room.shot(f"{key}Open", camera, *state, turn(lid, x=LID_OPEN), spots={"clue": lid})
    shot.lying(*prize)


def casket(size, material, **placing):
    """Its tall front has room for a lock, so a cushion lifts what it holds into sight."""
    width, depth, height = size
    box = k.lidded_box(size, material, k.fabric(NAVY), lid=0.16, **placing)
    k.box((width - 0.02, depth - 0.02, 0.78 * height), k.fabric("#3a72ac"), 0.015, parent=box)
    k.part(box, "inside").location.z = 0.78 * height
    return box


def coin_casket(room, key, coin, box, lock, *state, pitch=16, open_pitch=38, solved=()):
    """A casket's close-ups. Inside its lid, a copy of the door's coin panel shows where its coin belongs.
    `solved` is the state of its lock once open. Returns the state of the casket open, for the views round it."""
    slots = [slot for slot, filled in enumerate(digits("d01d")) if filled]
    rings = coin_panel(slots[COINS.index(coin)], COINS.index(coin), len(COINS))
    decal(rings, PANEL_WIDTH, (0, 0, -0.017), "-z", "-y", k.part(box, "top"), glow=0.25)
    prize = lay("coin", 0.095, (0, 0, 0), (35, 0, 0), k.part(box, "inside"))
    camera = frame(box, yaw=6, pitch=pitch, fill=0.74)
    shut = locked(room, key, camera, box, lock, turn(k.part(box, "lid"), x=-3), *state)
    shut.overlay(f"{key}_open", turn(k.part(box, "lid"), x=LID_AJAR), solved)
    # Open, with its coin still in it: the casket's own close-up shows what its opened view holds.
    shut.overlay(
        f"{key}_coin{coin}",
        turn(k.part(box, "lid"), x=LID_AJAR),
        solved,
        show(prize),
        spots={f"_coin{coin}": prize},
    )
    opening(room, key, box, (f"_coin{coin}", prize), *state, solved, pitch=open_pitch)
    return [turn(k.part(box, "lid"), x=LID_OPEN), solved]
