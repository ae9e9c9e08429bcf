"""From the bean to the cup."""

import math

import kit as k
import symbols
from symbols.drawing import CREAM, disc, line
from workshop.studio import answer, decal

from .register import builds, print_on

COFFEE = "#3a2012"
LATTE = "#66381b"
MUG_RED = "#c8533c"


@builds(cofBean=False, cofBeanOp=True)
def _bag(root, cut_open):
    kraft = k.paper("#c39a62")
    mouth = 0.026 if cut_open else 0.002
    levels = [
        (0, 0.05, 0.03),
        (0.01, 0.055, 0.035),
        (0.1, 0.055, 0.035),
        (0.14, 0.057, mouth + 0.004),
        (0.155, 0.058, mouth),
    ]
    k.sheet(
        [[(x, y, z) for x, y in k.rectangle(2 * w, 2 * d, corner=0.015)] for z, w, d in levels],
        kraft,
        closed=True,
        parent=root,
    )
    decal(
        symbols.document(disc(50, 50, 50, CREAM) + symbols.fragment("bean", 50, 50, 72)),
        0.07,
        (0, -0.0355, 0.058),
        parent=root,
    )
    if not cut_open:
        k.box((0.12, 0.007, 0.022), k.paint("#2f6a4c"), 0.002, at=(0, 0, 0.15), parent=root)
        return
    k.box((0.1, 0.045, 0.004), k.paper(COFFEE), at=(0, 0, 0.143), parent=root)
    for index, (x, y) in enumerate((x, y) for x in k.spread(7, 0.1) for y in k.spread(3, 0.042)):
        at = (x, y, 0.153 + 0.004 * math.sin(index * 2.3))
        k.sphere(
            0.007,
            k.paint("#5e3520", 0.3),
            sides=12,
            at=at,
            turn=(20, 0, 67 * index),
            scale=(1.35, 1, 0.7),
            parent=root,
        )


@builds("cofPower")
def _mill_drawer(root):
    wood = k.wood("#8a5430")
    k.extrude(k.rectangle(0.1, 0.1), 0.04, wood, [k.rectangle(0.088, 0.088)], turn=k.FLAT, parent=root)
    k.box((0.09, 0.09, 0.03), k.stone("#4a2a18", 1), parent=root)
    k.sphere(0.043, k.stone("#4a2a18", 1), at=(0, 0, 0.028), scale=(1, 1, 0.6), parent=root)
    k.sphere(0.009, k.brass(), at=(0, -0.057, 0.02), parent=root)


@builds("cofPot")
def _coffee_jug(root):
    k.lathe(
        [(0, 0), (0.05, 0.003), (0.065, 0.035), (0.058, 0.082)],
        k.ceramic(COFFEE),
        curved=True,
        parent=root,
    )
    k.lathe(
        [(0.058, 0.082), (0.042, 0.112), (0.046, 0.13)],
        k.glass("#e0f0f0", 0.1),
        curved=True,
        parent=root,
    )
    k.cylinder(0.057, 0.002, k.ceramic(COFFEE), at=(0, 0, 0.08), parent=root)
    k.cylinder(0.046, 0.014, k.copper(), 0.044, at=(0, 0, 0.103), parent=root)
    k.torus(0.046, 0.002, k.glass("#e0f0f0", 0.7), at=(0, 0, 0.13), parent=root)
    k.tube([(-0.042, 0, 0.12), (-0.062, 0, 0.133)], [0.01, 0.004], k.glass("#e0f0f0", 0.7), parent=root)
    k.tube(
        [(0.044, 0, 0.11), (0.09, 0, 0.108), (0.1, 0, 0.075), (0.09, 0, 0.04)],
        0.007,
        k.paint("#2f3338"),
        parent=root,
    )


FOAM_HEART = "M50 97L13 55Q1 41 5 26Q11 7 30 7Q44 7 50 23Q56 7 70 7Q89 7 95 26Q99 41 87 55Z"
"""A heart of foam, tip down: slimmer and sharper than the suit's, so that its tip reads at a glance."""


def foam_hearts(directions):
    """Six hearts on a line of foam that begins at a dot. Each tip points the way to press."""
    places = [(25, 37), (50, 25), (75, 37), (75, 64), (50, 76), (25, 64)]
    thread = line(
        "M50 51Q32 53 25 37Q34 22 50 25Q66 22 75 37Q82 50 75 64Q66 79 50 76Q34 79 25 64", 2.6, CREAM
    )
    hearts = "".join(
        f'<g transform="translate({x} {y}) rotate({90 * int(way) - 180}) scale(0.23) translate(-50 -52)">'
        f'<path d="{FOAM_HEART}" fill="{CREAM}" stroke="{COFFEE}" stroke-width="5" stroke-linejoin="round"/></g>'
        for (x, y), way in zip(places, directions)
    )
    # The drawing fills more of the cup than before, so the hearts are as large as the surface allows.
    whole = f'<g transform="translate(50 51) scale(1.16) translate(-50 -51)">{thread}{disc(50, 51, 5.5, CREAM)}{hearts}</g>'
    return symbols.document(whole)


@builds(mug=None, mugCoffee=COFFEE, coffeeMilk=LATTE, coffeeMilk2=LATTE)
def _mug(root, drink):
    k.lathe(
        [(0, 0), (0.038, 0), (0.044, 0.008), (0.046, 0.09), (0.044, 0.092)],
        k.ceramic(MUG_RED),
        sides=64,
        parent=root,
    )
    k.lathe(
        [(0.044, 0.092), (0.042, 0.09), (0.039, 0.01), (0, 0.008)], k.ceramic(CREAM), sides=64, parent=root
    )
    k.tube(
        [(0.044, 0, 0.075), (0.07, 0, 0.074), (0.074, 0, 0.04), (0.043, 0, 0.02)],
        0.0065,
        k.ceramic(MUG_RED),
        parent=root,
    )
    if drink:
        k.cylinder(0.042, 0.002, k.paint(drink, 0.5), sides=64, at=(0, 0, 0.083), parent=root)
    if drink == LATTE:
        print_on(root, foam_hearts(answer("d100shBox")), 0.084, (0, 0, 0.085))


@builds("milk")
def _milk_jug(root):
    glaze = k.ceramic("#7fb2d6")
    k.lathe(
        [(0, 0), (0.034, 0.002), (0.044, 0.035), (0.032, 0.085), (0.036, 0.115)],
        glaze,
        curved=True,
        parent=root,
    )
    k.cylinder(0.0335, 0.002, k.paint("#ffffff"), at=(0, 0, 0.106), parent=root)
    k.tube([(-0.028, 0, 0.1), (-0.05, 0, 0.118)], [0.013, 0.004], glaze, parent=root)
    k.tube(
        [(0.033, 0, 0.1), (0.066, 0, 0.095), (0.068, 0, 0.06), (0.042, 0, 0.035)], 0.005, glaze, parent=root
    )
    decal(symbols.svg("drop", CREAM), 0.036, (0, -0.044, 0.04), parent=root)
