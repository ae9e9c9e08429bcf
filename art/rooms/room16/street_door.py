"""The street door. Its plate is a doll's house, whose front swings open on six slots for the suits."""

import kit as k
import symbols
from cottage import Pad, enter_key
from items.props import item
from symbols.drawing import block, line
from workshop.studio import camera, decal, document, hide, move, show, turn

from .textiles import IVORY, OXBLOOD

WIDTH, HEIGHT = 0.98, 2.08
FANLIGHT_SILL, FANLIGHT_RADIUS = HEIGHT + 0.13, 0.49
OPENINGS = [(0, 0, WIDTH, HEIGHT), k.arc(FANLIGHT_RADIUS, 0, 180, (0, FANLIGHT_SILL), 32)]
SLOTS = [(x, y) for y in (495, 335) for x in (215, 378, 541)]
WALLS = (112, 244, 644, 590)
ENTER_SIZE, ENTER_AT = (400, 84), (375, 192)
FRONT_OUT = 22
TOKEN_WIDTH = 0.06


def _fanlight(parent):
    root, trim = k.group("fanlight", (0, 0, FANLIGHT_SILL), parent=parent), k.paint(IVORY)
    band = k.arc(FANLIGHT_RADIUS + 0.1, 0, 180, steps=32) + k.arc(FANLIGHT_RADIUS - 0.02, 180, 0, steps=32)
    k.extrude(band, 0.04, trim, bevel=0.008, at=(0, 0, -0.025), parent=root)
    for ray in range(7):
        start, end = 180 * ray / 7, 180 * (ray + 1) / 7
        pane = k.glow(("#ffd98a", "#bfe0e6")[ray % 2], 1.1)
        k.extrude(
            [(0, 0), *k.arc(FANLIGHT_RADIUS, start, end, steps=5)],
            0.004,
            pane,
            bevel=0,
            at=(0, 0.05, 0),
            parent=root,
        )
        x, z = k.arc(FANLIGHT_RADIUS, start, end)[0]
        k.tube([(0, 0.04, 0), (x, 0.04, z)], 0.011, trim, parent=root)
    k.extrude(k.arc(0.15, 0, 180), 0.01, k.glow("#f0953a", 1.1), bevel=0, at=(0, 0.03, 0), parent=root)
    for radius in (0.15, 0.37):
        k.tube([(x, 0.025, z) for x, z in k.arc(radius, 0, 180)], 0.009, trim, parent=root)


def _painted_front():
    body = ""
    for x, y in SLOTS:
        y = 750 - y
        body += block(x - 66, y - 66, 132, 132, "#3f5a52", 6) + block(x - 56, y - 56, 112, 112, "#fdf3d0", 3)
        body += line(f"M{x} {y - 56}v112M{x - 56} {y}h112", 6, "#3f5a52")
    return body


def _house(pad):
    """Returns the hinge of its front."""
    plaster, tiles = k.paint("#e2d0ac"), k.paint("#b5543c")
    pad.slab((36, 112, 714, 742), k.brass(), 6, 40)
    pad.slab((48, 124, 702, 730), k.paint("#bcdbe6"), 8, 30)
    pad.slab((48, 124, 702, 262), k.paint("#7fae68"), 10, 30)
    pad.slab((486, 640, 562, 716), k.paint("#8a4030"), 16, 3)
    pad.slab((476, 704, 572, 724), k.paint("#6b3024"), 22, 3)
    pad.cut([(82, 592), (674, 592), (560, 668), (196, 668)], tiles, 34)
    holes = [k.rectangle(136, 136, slot, 16) for slot in SLOTS]
    left, bottom, right, top = WALLS
    pad.cut([(left, bottom), (right, bottom), (right, top), (left, top)], plaster, FRONT_OUT, holes)
    for x, y in SLOTS:
        pad.slab((x - 70, y - 70, x + 70, y + 70), k.paint("#3f5a52", 0.8), 11)

    hinge = k.group("houseFront", pad.at(left, 375, FRONT_OUT + 2), parent=pad.root)
    front = k.group("front", pad.at(750 - left, 375), parent=hinge)
    pad.slab(WALLS, plaster, 9, 4, parent=front)
    decal(document(750, 750, _painted_front()), pad.width, pad.at(375, 375, 9), parent=front)
    k.knob(11 * pad.unit, at=pad.at(right - 18, 415, 9), parent=front)
    for y in (bottom + 30, top - 80):
        k.cylinder(
            7 * pad.unit, 50 * pad.unit, k.brass(), at=pad.at(left - 2, y, FRONT_OUT + 4), parent=pad.root
        )
    return hinge


def _slot_pictures(shot, pad):
    for suit in range(1, len(symbols.SUITS) + 1):
        token = item(f"suit{suit}", turn=k.FACING, scale=130 * pad.unit / TOKEN_WIDTH, parent=pad.root)
        hide(token)()
        for index, slot in enumerate(SLOTS):
            shot.overlay(f"161doorUp{suit}{index}", show(token), move(token, *pad.at(*slot, 11)), margin=22)


def build(room, parent):
    root = k.door(
        WIDTH,
        HEIGHT,
        k.paint(OXBLOOD, 0.3),
        k.paint(IVORY),
        name="streetDoor",
        at=(0, -0.006, 0),
        parent=parent,
    )
    leaf, face = k.part(root, "leaf"), k.part(root, "face")
    _fanlight(parent)
    k.box((WIDTH - 0.08, 0.008, 0.16), k.brass(), at=(0, -0.003, 0.02), parent=face)
    pad = Pad("housePlate", 0.68, (0, -0.001, 1.42), face)
    front = _house(pad)
    pad.stick(enter_key(*ENTER_SIZE), ENTER_SIZE[0], ENTER_AT, 10)

    view = camera((0.1, -2.7, 1.45), (0, 0, 1.36), 54, level=True)
    shut = room.shot("161door", view, spots={"161doorDont": leaf, "161doorUp": pad.plate})
    shut.patch("161doorDont", turn(leaf, z=1.6))
    opened = room.shot("161doorUp", pad.camera()).variant("161doorUpOpen", turn(front, z=-112))
    _slot_pictures(opened, pad)
    # The game flashes this over the key that the door already shows.
    left, top = ENTER_AT[0] - ENTER_SIZE[0] / 2, 750 - ENTER_AT[1] - ENTER_SIZE[1] / 2
    placed = f'<svg x="{left}" y="{top}" width="{ENTER_SIZE[0]}" height="{ENTER_SIZE[1]}"'
    room.flat(
        "161doorUpEnter", document(750, 750, enter_key(*ENTER_SIZE).replace("<svg", placed, 1)), (750, 750)
    )
    return leaf
