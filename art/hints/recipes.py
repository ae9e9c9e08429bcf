"""Ways to put a hint's picture together. Each returns a recipe: a function that makes it, 750 square."""

import functools

from PIL import Image
from symbols.drawing import disc
from workshop import made, rasterise

SIDE = 750
BAND_BOTTOM = 400
PAPER, INK, CORAL = "#f7edd8", "#14383f", "#e8432a"


def recipe(build):
    """Puts off `build` until the picture is wanted."""
    return lambda *args, **options: functools.partial(build, *args, **options)


def card():
    return Image.new("RGBA", (SIDE, SIDE), PAPER)


def lay(ground, image, x, y, scale=1, turn=0):
    """Lays `image` with its centre on x, y (y up), turned anticlockwise."""
    image = made.resized(image, image.width * scale, image.height * scale).rotate(turn, Image.BICUBIC, True)
    layer = Image.new("RGBA", ground.size)
    layer.paste(image, (round(x - image.width / 2), round(SIDE - y - image.height / 2)))
    ground.alpha_composite(layer)
    return ground


def draw(ground, svg):
    ground.alpha_composite(rasterise(svg, ground.size))
    return ground


def _ring(left, bottom, right, top):
    left, bottom = max(left - 10, 8), max(bottom - 10, 8)
    right, top = min(right + 10, SIDE - 8), min(top + 10, SIDE - 8)
    shape = f'x="{left}" y="{SIDE - top}" width="{right - left}" height="{top - bottom}" rx="26" fill="none"'
    return (
        f'<rect {shape} stroke="white" stroke-width="15"/><rect {shape} stroke="{CORAL}" stroke-width="8"/>'
    )


@recipe
def view(key, *marked, over=()):
    """A close-up, or a main view's band of hot spots, with overlays and with spots or rectangles ringed."""
    image = made.picture(key)
    for overlay in over.split() if over else ():
        image.alpha_composite(made.picture(overlay))
    if image.height > SIDE:
        left, bottom = (image.width - SIDE) // 2, image.height - BAND_BOTTOM
        image = image.crop((left, bottom - SIDE, left + SIDE, bottom))
    for mark in marked:
        draw(image, _ring(*(made.spot(key, mark) if isinstance(mark, str) else mark)))
    return image


def lying(key, name, over=""):
    """A close-up with the item that lies in it, ringed; `over` is all that the game lays there, in its order."""
    laid = over.split()
    return view(key, f"_{name}", over=" ".join(laid if f"_{name}" in laid else [*laid, f"_{name}"]))


@recipe
def twinkling(place, x, y):
    """A close-up with the game's twinkle on x, y (y up), as large as it grows."""
    return lay(place(), made.picture("blink"), x, y, 0.09)


@recipe
def item(name):
    return lay(card(), made.picture(f"p_{name}"), SIDE / 2, SIDE / 2, 1.15)


@recipe
def using(names, place):
    """A place, with the items to use there on badges along its top."""
    image = place()
    for index, name in enumerate(names.split()):
        x = 112 + 205 * index
        draw(image, disc(x, 112, 102, INK) + disc(x, 112, 96, PAPER))
        lay(image, made.picture(f"p_{name}"), x, SIDE - 112, 0.26)
    return image


@recipe
def together(*recipes):
    """Two pictures corner to corner, the first in front, or up to four in a grid."""
    pair = len(recipes) == 2
    places = [(215, 535), (535, 215)] if pair else [(190, 560), (560, 560), (190, 190), (560, 190)]
    places[-2] = (375, 190) if len(recipes) == 3 else places[-2]
    image = card()
    for part, (x, y) in reversed(list(zip(recipes, places))):
        scale = 0.55 if pair else 0.48
        lay(image, Image.new("RGBA", (SIDE, SIDE), "white"), x, y, scale + 0.016)
        lay(image, part(), x, y, scale)
    return image


@recipe
def items(*names):
    """Several items, clear of each other."""
    places = [(215, 490), (535, 260)] if len(names) == 2 else [(195, 555), (555, 555), (195, 195), (555, 195)]
    image = card()
    for name, (x, y) in zip(names, places):
        lay(image, made.picture(f"p_{name}"), x, y, 0.66 if len(names) == 2 else 0.54)
    return image


def left_behind(room, key, name, over=""):
    """The three pictures of a step that only asks for an item to be picked up."""
    return room, lying(key, name, over), lying(key, name, over)


def unlock(key, room, keyhole):
    """The first three pictures of a step that asks for a key to be used."""
    return item(key), room, using(key, keyhole)


def beside(clue, lock, over=None):
    """A clue next to the lock that it opens, with the lock's overlays."""
    return together(view(clue), view(lock, over=over))
