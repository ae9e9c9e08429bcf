"""Clues whose parts lie in both rooms."""

import symbols
from symbols.drawing import CREAM, block, fill, line
from workshop.studio import answer, document

VIOLET = "#6d4aa0"
SHUFFLED_DIGITS = "491637285"
RIBBONS_SIZE = (500, 410)
COMPASS_PLACES = ("television", "book", "glass")


def ribbons(wheel):
    """Three of a wheel's four symbols hang from a rod; the one that is missing is the answer."""
    missing = int(answer("d21b")[wheel])
    values = [value for value in range(4) if value != missing] + [None]
    hung = "".join(
        symbols.ribbon(wheel, value, 70 + 120 * place, 210, 390) for place, value in enumerate(values)
    )
    rod = line("M8 15H492", 12, "#b98a35") + line("M8 13H492", 4, "#f1d58a")
    return document(*RIBBONS_SIZE, f'{hung}<g stroke-linecap="round">{rod}</g>')


def bearing(place):
    """The direction of the compass needle on the television, in the book or on the glass."""
    return int(answer("d21l")[COMPASS_PLACES.index(place)])


def _notched_grid(mark):
    """The violet 3 x 3 frame; `mark(digit, x, y)` draws what a cell holds."""
    body = fill("M0 0H136L170 34L204 0H340V366H0Z", VIOLET)
    for cell, digit in enumerate(SHUFFLED_DIGITS):
        x, y = 66 + 104 * (cell % 3), 92 + 104 * (cell // 3)
        body += block(x - 48, y - 48, 96, 96, CREAM, 6) + mark(digit, x, y)
    return document(340, 366, body)


def sky_grid():
    names = dict(zip(answer("d40shb2"), symbols.SKY))
    return _notched_grid(
        lambda digit, x, y: symbols.fragment(names[digit], x, y, 82) if digit in names else ""
    )


def digit_grid():
    return _notched_grid(lambda digit, x, y: symbols.numeral(digit, x, y, 54))
