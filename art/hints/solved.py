"""Each pad as it looks with its answer entered, drawn from content/answers.json."""

import re

from symbols.drawing import CREAM, block, disc, numeral
from workshop import answer, made

from .recipes import CORAL, SIDE, card, draw, lay, recipe

NUMBERS = "numberWhiteBackFt"
LABEL_SIZE = 70


def grid(x, y, height, rows, count, shift=0):
    """The centres of a grid of wheels, from the same measures as the game's pad builders take."""
    columns = count // rows
    width = (SIDE - 2 * x) // columns
    return [
        (x + shift + (i % columns + 0.5) * width, y + (0.5 - i // columns) * height) for i in range(count)
    ]


def cross(reach):
    return [(375, 375 + reach), (375 + reach, 375), (375, 375 - reach), (375 - reach, 375)]


TALL_WHEELS = [(120 + 170 * column, 375) for column in range(4)]


@recipe
def wheels(pad, ground, font, centres, size=LABEL_SIZE):
    """`font` may hold {} for the wheel's index."""
    image = made.picture(ground)
    for index, (value, centre) in enumerate(zip(answer(pad), centres)):
        lay(image, made.glyph(font.format(index), value, size), *centre)
    return image


@recipe
def letters(pad, ground, centres):
    figures = (numeral(letter, x, SIDE - y, 120, "white") for letter, (x, y) in zip(answer(pad), centres))
    return draw(made.picture(ground), "".join(figures))


@recipe
def dials(pad, ground, pictures, centres, scale=1):
    """The first dial is laid last, since rings are listed from the inside."""
    image = made.picture(ground)
    angles = map(int, re.findall(r"-\d+", answer(pad)))
    for picture, centre, angle in reversed(list(zip(pictures.split(), centres, angles))):
        lay(image, made.picture(picture), *centre, scale, angle)
    return image


@recipe
def slots(pad, ground, piece):
    """`piece(slot, value)` names the overlay of a filled slot."""
    image = made.picture(ground)
    for slot, value in enumerate(map(int, answer(pad))):
        if value:
            image.alpha_composite(made.picture(piece(slot, value)))
    return image


def _numbered(number, x, y, radius=30):
    return disc(x, y, radius + 4, CREAM) + disc(x, y, radius, CORAL) + numeral(number, x, y, radius, CREAM)


@recipe
def presses(pad, button, ground="#14383f"):
    """The buttons in the order to press them. `button(value)` gives a picture and its turn."""
    image, values = card(), answer(pad)
    for index, value in enumerate(values):
        x, y = 135 + 240 * (index % 3), 375 if len(values) <= 3 else 520 - 320 * (index // 3)
        key, turn = button(int(value))
        face = made.picture(key)
        face = face.crop(face.getbbox())
        draw(image, block(x - 108, SIDE - y - 108, 216, 216, ground, 28))
        lay(image, face, x, y, 190 / max(face.size), turn)
        draw(image, _numbered(index + 1, x, SIDE - y - 132))
    return image


@recipe
def upper_or_lower(pad, button):
    """Two buttons that look alike, drawn once for each press with the one to press lit."""
    image = card()
    for index, value in enumerate(answer(pad)):
        x = 70 + 122 * index
        draw(image, block(x - 57, 250, 114, 290, "#14383f", 28) + _numbered(index + 1, x, 200))
        for row, y in enumerate((425, 285)):
            face = made.picture(f"{button}{row}")
            if int(value) == row + 1:
                lay(image, face, x, y, 106 / max(face.size))
            else:
                draw(image, disc(x, SIDE - y, 44, "#23626a"))
    return image


def arrows(pad, picture):
    return presses(pad, lambda way: (picture, -90 * way), "#d9b86a")


def _path(text, before=None):
    """Splits button numbers written without gaps into a walk over neighbouring cells of a 4 x 4 grid."""
    if not text:
        return []
    for length in (1, 2):
        cell = int(text[:length]) - 1
        if 0 <= cell < 16 and (
            before is None or abs(cell // 4 - before // 4) + abs(cell % 4 - before % 4) == 1
        ):
            rest = _path(text[length:], cell)
            if rest is not None:
                return [cell, *rest]
    return None


@recipe
def path(pad, ground, key, centres):
    image = made.picture(ground)
    for centre in centres:
        lay(image, made.picture(key), *centre, 0.65)
    for order, cell in enumerate(_path(answer(pad))):
        draw(image, _numbered(order + 1, centres[cell][0], SIDE - centres[cell][1], 42))
    return image
