"""The symbols of the puzzles, as SVG. A clue and its pad draw from here, so they cannot disagree.

Every symbol fills a 100 x 100 box and has a silhouette of its own, so none depends on its colour.
The lists give the order of a wheel's values. `NAMES` has every symbol, cue emblems included.
"""

from . import cues, garden, household, seaside, sky
from .cues import abacus, compass, cup_from_above, house, panes, ribbon_shape, scallop_crest, tile_grid, tree_and_pond
from .drawing import SYMBOLS, document, fragment, numeral, pips, svg

NAMES = sorted(SYMBOLS)

SEA = ["shell", "fish", "starfish", "anchor", "crab", "sailboat", "wave", "sun"]
TOPIARY = ["ballTree", "coneTree", "twoBallTree", "cubeTree"]
FRUIT = ["apple", "lemon", "grapes", "cherry", "pear", "melon"]
FOOD = ["steak", "fish", "pepper", "toast"]
SKY = ["sun", "moon", "star"]
RIBBONS = [
    ["shell", "fish", "starfish", "crab"],
    ["apple", "lemon", "cherry", "pear"],
    ["sun", "moon", "star", "cloud"],
    ["flower", "leaf", "butterfly", "acorn"],
]
RIBBON_COLOURS = ["#2f7fa6", "#c8533c", "#3b3f7a", "#4c8a55"]
PICKET = ["pointedPicket", "roundPicket", "cloverPicket", "notchedPicket"]
LIGHTS = ["sun", "moon", "star", "cloud", "butterfly", "flower"]
BALLOON = ["roundBalloon", "heartBalloon", "starBalloon", "longBalloon", "moonBalloon", "flowerBalloon"]
PLATE = ["apple", "pear", "cherry", "grapes", "lemon", "acorn", "leaf", "mushroom"]
"""Round the plate's rim, clockwise from the top."""
TIPS = ["bird", "fish", "cat"]
"""The faces of tips A, B and C, which count 1, 2 and 3 in a slot."""
SUITS = ["spade", "heart", "diamond", "club"]
ANIMALS = ["owl", "rabbit", "catFace", "bear"]
"""Each holds the suit at the same place in `SUITS`."""


def ribbon(wheel, value, x=50, y=50, height=100):
    """A hanging ribbon of one of the four wheels, a quarter as wide as high, centred on x, y.

    It shows the symbol of `value`, or a question mark for None.
    """
    face = numeral("?", 0, -8, 17, "#14383f") if value is None else fragment(RIBBONS[wheel][value], 0, -8, 19)
    body = ribbon_shape(RIBBON_COLOURS[wheel]) + face
    return f'<g transform="translate({x} {y}) scale({height / 100})">{body}</g>'
