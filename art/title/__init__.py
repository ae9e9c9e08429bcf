"""The villa late in the afternoon, for the title and the opening movie.

On the title the logo lies on the sky and the buttons on the paving, so the house keeps to the band between.
"""

import bpy

import kit as k
from rooms.room0 import poolside, scenery
from rooms.room0.palette import BLUE, LEMON, MAGENTA, whitewash
from workshop.group import Group
from workshop.studio import main_camera


def _late_afternoon():
    for lamp in bpy.data.lights:
        if lamp.type == "SUN":
            lamp.energy = 0
    k.sky(zenith="#2f88d8", horizon="#fff0c8", clouds=0.58, light="#dde2fa", strength=0.66)
    k.sun(bearing=-66, height=25, strength=4.2, colour="#ffdfb0")


def _beside_the_house():
    """What the game's own views never reach."""
    gable = [(-2.2, 0), (2.2, 0), (0.3, 0.98)]
    k.extrude(gable, 0.1, whitewash(), at=(poolside.VILLA_LEFT + 0.1, 2.05, poolside.VILLA_HEIGHT), turn=-90)
    scenery.balustrade(4, at=(8.2, 1.2, 0))
    k.tree(3.2, 1.15, fruit=LEMON, seed=2, at=(6.4, -0.9, 0))
    k.bush((1.7, 0.9, 1.0), blossom="#fff3f0", seed=3, at=(4.8, -0.55, 0))
    k.cypress(6.6, at=(7.6, 1.6, 0))


def _foreground(view):
    def ground(x, y):
        return view.locate((x, y), z=0)

    k.potted(k.agave, 0.22, k.ceramic(BLUE), True, size=0.6, at=ground(30, -90))
    for seed, (x, y, blossom) in enumerate(
        ((-10, -330, MAGENTA), (760, -300, "#ff8fb4"), (170, -520, "#fff3f0"), (600, -520, MAGENTA))
    ):
        k.bush((1.0, 0.9, 0.75), blossom=blossom, leaf_size=0.05, seed=seed, at=ground(x, y))
    for seed, (x, y) in enumerate(((385, -470), (110, -290), (650, -300))):
        k.lavender(0.55, seed=seed, at=ground(x, y))


def build(group):
    terrace = Group("room0")  # Takes the room's own pictures, which are not made here.
    poolside.build(terrace)
    view = main_camera((-3.6, -10.2, 2.9), (0.7, 0, 2.3), lens=35).window((375, 480), (750, 1622))
    _late_afternoon()
    _beside_the_house()
    _foreground(view)
    with group.given(terrace["00"].state):
        group.main("titleBack", view, samples=24, scale=1.5)
        # The opening movie shuts the gate by dissolving from one of these to the other.
        gateway = terrace["st1clear0"]
        group.shot("openingGateOpen", gateway.camera, gateway.state)
        group.shot("openingGateShut", gateway.camera)
