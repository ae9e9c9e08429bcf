"""The garden's colours, and the surfaces that only it has."""

import kit as k

CREAM = "#f6eedb"
INK = "#33261c"
OAK = "#8d6742"
WEATHERED = "#b39871"
STUDY_GREEN = "#1f5a45"
KITCHEN_RED = "#a8362f"
SAGE = "#86a57f"
DUCK_EGG = "#5e9fa3"
MORTAR = "#b9a27c"

HONEY_STONE = ("#c19d6c", "#dbbb88", "#e6cfa6", "#d2ac78", "#eadbbc", "#c9b391")
FLAGSTONE = ("#b5a489", "#d2c0a0", "#c4ab88", "#d9cbb0")
CLAY = ("#80503f", "#a4654a", "#b57c5a", "#955a44", "#7b5d52")


@k.material
def weathered(g, colours, moss=0.0):
    """Stones or tiles of one mesh, each in its own shade of `colours`, with a share of `moss` on them."""
    stops = [(index / (len(colours) - 1), colour) for index, colour in enumerate(colours)]
    tone = g.ramp(g.node("NewGeometry")["Random Per Island"], stops)
    pitting = g.noise(22, detail=3)
    tone = g.mix(g.remap(pitting, 0.4, 0.8, 0, 0.55), tone, "#a8927a", "MULTIPLY")
    tone = g.mix(g.remap(g.noise(1.7, detail=3), 0.52, 0.72, 0, moss), tone, "#77803c")
    return g.matte(tone, g.bump(pitting, 0.008))


@k.material
def lamplit(g, colour, strength=0.3):
    """An indoor surface that glows a little, so that a room seen from the garden needs no lamp."""
    return g.node("AddShader", {0: g.matte(colour), 1: g.node("Emission", {0: colour, 1: strength})[0]})[0]


@k.material
def painted_boards(g, colour):
    """Outdoor paint, through which the grain still shows."""
    grain = g.node("Attribute", attribute_name="grain")["Vector"]
    shift = g.math("MULTIPLY", g.node("ObjectInfo")["Random"], 40)
    streaks = g.noise(1, g.vector("MULTIPLY", g.vector("ADD", grain, shift), (2, 60, 60)), detail=2)
    tone = g.ramp(streaks, [(0.25, k.darker(colour, 0.12)), (0.5, colour), (0.8, k.lighter(colour, 0.1))])
    return g.solid(tone, 0.55, normal=g.bump(streaks, 0.001), shine=0.2)


@k.material
def brushed(g, colour):
    """The metal of a pad's plate, matt enough that the sun cannot glare over its symbols."""
    streaks = g.noise(1, g.vector("MULTIPLY", g.position(), (5, 5, 700)))
    return g.solid(g.mix(streaks, k.darker(colour, 0.16), k.lighter(colour, 0.16)), 0.5, metal=0.45)
