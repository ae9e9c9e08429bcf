"""Cuts a screen to a page's square, so that what is to be tapped lies where the hand comes down.

A hand's point is measured from the middle of the square, y up; a screen's, from its top left.
"""

import numpy as np
from PIL import Image

from workshop.geometry import DETAIL_SIDE

SIDE = 600
FULL_WIDTH = SIDE / DETAIL_SIDE
INVENTORY_Y = 139  # Where the hand taps the items.
HEADER_ROWS = 211  # Of the square, down to the inventory's lower edge.
CARD_SCALE = 0.58  # A zoomed item just fits under the inventory.
MARGIN = 400


def _cut(screen, point, hand, scale):
    """The square in which `point` lies under `hand`. Beyond the screen, its edges are drawn out."""
    padded = Image.fromarray(np.pad(screen, ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), "edge"))
    left = MARGIN + point[0] - (SIDE / 2 + hand[0]) / scale
    top = MARGIN + point[1] - (SIDE / 2 - hand[1]) / scale
    return padded.resize((SIDE, SIDE), Image.LANCZOS, (left, top, left + SIDE / scale, top + SIDE / scale))


def across(game, name="BtnItemsLeft", hand_y=INVENTORY_Y):
    """The screen's whole width, with the named control at the hand's height."""
    return _cut(game.screen(), (DETAIL_SIDE / 2, game.centre_of(name)[1]), (0, hand_y), FULL_WIDTH)


def under_header(game, point, hand, scale=FULL_WIDTH):
    """The header and the inventory, over a part of the screen that is cut on its own."""
    square = _cut(game.screen(), point, hand, scale)
    square.paste(across(game).crop((0, 0, SIDE, HEADER_ROWS)))
    return square


def zoomed_item(game):
    return under_header(game, game.centre_of("Button"), (0, -HEADER_ROWS / 2), CARD_SCALE)
