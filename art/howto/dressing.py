"""Draws the how-to's props where the game drew the items that stand in for them, as the game lays an item out.

An item's frame is the picture `_flameItemGet`, or `_flameItemSelect` while it is selected, with the item's picture
inside it (content/templates/game.json). Up close, the item's picture lies on the card `uiItemCard`
(src/play/item_zoom.cpp). The screen's pixels are the game's points.
"""

from functools import cache

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from workshop.paths import ASSETS

ITEM_IN_FRAME = 92 / 108
CARD_SIDE = 650


@cache
def _interface(key):
    return Image.open(ASSETS / "interface" / f"{key}.webp").convert("RGBA")


def _on(ground, picture, size, at=(0, 0)):
    layer = ground.convert("RGBA")
    layer.alpha_composite(picture.resize(size, Image.LANCZOS), at)
    return layer.convert("RGB")


def frame(screen, rect, slot, picture):
    """The frame at `rect` holding `picture`, or empty without one. It is selected if the game drew it so."""
    if picture is None:
        return slot
    x, y, width, height = rect
    drawn = np.asarray(screen.crop((x, y, x + width, y + height)), float)
    looks = {key: _on(slot, _interface(key), (width, height)) for key in ("_flameItemGet", "_flameItemSelect")}
    # Only the frame's rim is compared: the item inside it is the one that is painted over.
    rim = np.ones((height, width), bool)
    inner = round(width * (1 - ITEM_IN_FRAME) / 2)
    rim[inner:-inner, inner:-inner] = False
    nearest = min(looks, key=lambda key: np.abs(np.asarray(looks[key], float) - drawn)[rim].mean())
    side = round(width * ITEM_IN_FRAME)
    return _on(looks[nearest], picture, (side, side), ((width - side) // 2, (height - side) // 2))


def zoomed(screen, rect, picture):
    """Lays `picture` on the card at `rect`, where the game shows the item that is up close, in place."""
    x, y, width, height = rect
    inset = (CARD_SIDE - width) // 2
    card = _interface("uiItemCard").resize((CARD_SIDE, CARD_SIDE), Image.LANCZOS)
    inside = card.crop((inset, inset, inset + width, inset + height))
    bare = _on(screen.crop((x, y, x + width, y + height)), inside, (width, height))
    screen.paste(_on(bare, picture, (width, height)), (x, y))


def lying(screen, picture, foot, side, shadow):
    """Stands a prop's picture, `side` pixels wide, on a surface of the screen at the point `foot`, in place, and
    returns the middle of the prop. Its shadow falls away from the light: `shadow` is where the shadow's middle
    lies from the foot, in widths of the prop."""
    alpha = np.asarray(picture.getchannel("A"))
    rows = np.nonzero(alpha.max(axis=1) > 128)[0]
    columns = np.nonzero(alpha.max(axis=0) > 128)[0]
    scale = side / (columns[-1] - columns[0] + 1)
    x, y = foot
    left, top = x - (columns[0] + columns[-1] + 1) / 2 * scale, y - (rows[-1] + 1) * scale
    shade = Image.new("L", screen.size, 0)
    draw = ImageDraw.Draw(shade)
    # A soft shadow cast away from the light, joined to a dark one where the prop touches, a little behind its
    # outline's foot, since the surface is seen from above.
    cast = (x + shadow[0] * side, y + shadow[1] * side)
    for (middle_x, middle_y), (half_width, half_height), darkness in (
        (cast, (0.6, 0.14), 110),
        ((x, y - 0.06 * side), (0.42, 0.1), 200),
    ):
        draw.ellipse(
            (
                middle_x - half_width * side,
                middle_y - half_height * side,
                middle_x + half_width * side,
                middle_y + half_height * side,
            ),
            darkness,
        )
    shade = shade.filter(ImageFilter.GaussianBlur(side * 0.05))
    screen.paste(Image.composite(Image.eval(screen, lambda value: value * 0.45), screen, shade))
    layer = screen.convert("RGBA")
    size = (round(picture.width * scale), round(picture.height * scale))
    layer.alpha_composite(picture.resize(size, Image.LANCZOS), (round(left), round(top)))
    screen.paste(layer.convert("RGB"))
    return x, top + (rows[0] + rows[-1] + 1) / 2 * scale
