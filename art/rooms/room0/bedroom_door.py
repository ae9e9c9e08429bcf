"""The bedroom's door, and the letterbox beside it that holds the battery."""

import kit as k
import symbols
from items.keys import metal_of
from symbols.drawing import block
from workshop.studio import camera, decal, face_on, frame, show, turn

from . import scenery
from .locks import inserted, keyhole
from .palette import CORAL, CREAM, blue_paint, limestone
from .staging import concealed, lay, locked, peep, world

SUN = 0.19


def _letterbox(room, at):
    red, box = k.paint(CORAL, 0.3), k.group("letterbox", at)
    k.carcass((0.36, 0.16, 0.2), red, 0.012, k.paint(CREAM), at=(0, -0.08, -0.36), parent=box)
    k.extrude(k.arch(0.36, 0.42, (0, -0.16)), 0.16, red, bevel=0.008, parent=box)
    k.tube([(x, -0.16, z) for x, z in k.arc(0.178, 0, 180, (0, 0.08))], 0.009, k.brass(), parent=box)
    k.extrude(k.rectangle(0.17, 0.022, (0, 0.175), 0.01), 0.162, k.paper("#3a1f18"), bevel=0, parent=box)
    k.extrude(
        k.circle(0.56 * SUN), 0.007, k.brass(), [k.circle(0.51 * SUN)], at=(0, -0.16, -0.012), parent=box
    )
    recess = symbols.fragment("sun", 50, 50, 88, "#7a5a34") + block(49.4, 0, 1.2, 100, "#20140c", 0)
    decal(
        symbols.document('<circle cx="50" cy="50" r="50" fill="#45301e"/>' + recess),
        1.03 * SUN,
        (0, -0.16, -0.012),
        parent=box,
    )

    flap = k.joint(box, "flap", (0, -0.178, 0.125))
    k.extrude(k.rectangle(0.29, 0.265, (0, -0.135), 0.02), 0.008, k.paint(CREAM), parent=flap)
    decal(symbols.svg("sun"), 0.17, (0, -0.008, -0.125), parent=flap)
    k.knob(0.011, at=(0, -0.008, -0.243), parent=flap)
    k.tube([(-0.13, 0, 0), (0.13, 0, 0)], 0.008, k.brass(), parent=flap)
    hatch = k.joint(box, "hatch", (0, -0.16, -0.358))
    k.panel(0.35, 0.195, red, 0.03, 0.012, at=(0, 0, 0.098), parent=hatch)

    halves = {
        name: concealed(
            lay(f"piece{name}", SUN, (side * SUN / 4, -0.167, -0.012), k.FACING, box, centred=True)
        )
        for name, side in (("A", -1), ("B", 1))
    }
    lifted = turn(flap, x=-150)
    # Once a half is in, the flap stays up over it; once both are, the hatch below stands open too.
    halfway = {name: [lifted, show(half)] for name, half in halves.items()}
    emptied = [lifted, show(*halves.values()), turn(hatch, x=95)]
    whole = room.shot("00eq0", frame(box, yaw=-14, pitch=8, fill=0.78), spots={"flap": flap})
    for name, state in halfway.items():
        whole.overlay(f"00eq0_set{name}", state, margin=16)
    spare = concealed(lay("battery", 0.17, (0, -0.115, -0.347), 12, box))
    whole.overlay("00eq0_open", emptied, margin=16).overlay("00eq0_battery", show(spare), margin=10)
    recessed = room.shot("00eq", face_on(world(box, (0, -0.16, 0.02)), 0.56), lifted)
    for name, half in halves.items():
        recessed.overlay(f"00eqSet{name}", show(half), margin=14)
    gleam = lambda: k.bulb(world(box, (0, -0.34, 0)), 0.9, "#ffe2a0")
    recessed.overlay("00eqSet", show(*halves.values()), gleam, region=(150, 110, 600, 560))
    below = camera(world(box, (-0.12, -1.05, 0.02)), world(box, (0, -0.16, -0.15)), lens=54)
    opened = room.shot(
        "00eqOpen", below, lifted, show(*halves.values()), turn(hatch, x=95), peep(hatch, 1.2, 0.5)
    )
    opened.lying("_battery", lay("battery", 0.17, (0, -0.115, -0.347), 12, box))
    return box, halfway, emptied


def build(room, x):
    """Returns the door and its letterbox, the state of the door standing open, those of the letterbox with each
    half of its sun in (by the half's letter), and that of the letterbox once emptied."""
    door = k.door(1.0, 2.1, blue_paint(), limestone(), knobs=False, name="bedroomDoor", at=(x, 0, 0))
    leaf, face = k.part(door, "leaf"), k.part(door, "face")
    k.knob(0.034, at=(0.42, 0, 1.15), parent=face)
    hole = keyhole(0.14, metal_of("key00"), at=(0.42, 0, 1.0), parent=face)
    key = inserted("key00", 0.17, hole)
    k.extrude(k.arc(0.5, 0, 180), 0.04, limestone(), bevel=0.01, at=(x, 0, 2.2), scale=(1.2, 1, 0.62))
    k.extrude(
        k.arc(0.4, 0, 180), 0.045, k.tiles("#2f86c0", 0.07, "#7fd0dc"), at=(x, 0, 2.22), scale=(1.25, 1, 0.55)
    )
    k.box((1.4, 0.4, 0.035), limestone(), 0.012, at=(x, -0.16, 0))
    # The guest bedroom as it is inside: blush walls over white wainscot, the lilac niche, the gingham throw.
    inside = concealed(scenery.glimpse("#f1cfc2", k.planks("#e0c49a"), picture=False, at=(x + 0.35, 0, 0)))
    white = k.paint("#fbf7f0")
    k.panelling(2.9, 0.86, white, at=(0, 3.17, 0), parent=inside)
    k.extrude(k.arch(1.25, 1.25), 0.01, k.paint("#a58fd0"), at=(0, 3.165, 0.95), parent=inside)
    k.extrude(k.arch(1.35, 1.3), 0.006, white, [k.arch(1.25, 1.25)], at=(0, 3.168, 0.95), parent=inside)
    runner = k.gingham("#e08f98", "#fbf7f0", 0.05)
    k.bed(material=white, cover=k.fabric("#b9a6d6"), runner=runner, at=(0, 2.1, 0), parent=inside)
    letterbox, halfway, emptied = _letterbox(room, (x + 0.98, 0, 1.36))

    view = camera((x + 0.2, -3.9, 1.5), (x + 0.3, 0, 1.25), lens=48, level=True)
    shut = locked(room, "00door", view, leaf, hole, turn(leaf, z=2), **{"00eq0": letterbox})
    opened = [turn(leaf, z=78), show(inside)]
    # The door is unlocked long after the letterbox is emptied, so the pictures of its unlocking show it so.
    shut.patch("00doorUnlocked", emptied)
    shut.variant("00doorOpen", opened, emptied)
    # Once unlocked, the close-up shows the door standing open onto the bedroom.
    shut.overlay("00door_open", opened, margin=16)
    for name, state in halfway.items():
        shut.overlay(f"00door_eqSet{name}", state, margin=16)
    shut.overlay("00door_eqOpen", emptied, margin=16)
    close = room.shot(
        "00doorUp",
        camera(world(hole, (-0.3, -0.55, 0.12)), world(hole, (0, 0, 0.04)), lens=55),
        spots={"keyhole": hole},
    )
    close.patch("00doorUpSet", show(key))
    return [door, letterbox], opened, halfway, emptied
