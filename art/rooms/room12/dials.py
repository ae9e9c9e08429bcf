"""The faces of the kitchen's wheels and dials, drawn round the origin for the pads and their plates alike."""

import re

import symbols
from symbols.drawing import INK, block, disc, line
from workshop.studio import answer, document

ROMAN = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX")
ROMAN_CELL, PICKET_CELL = (106, 150), (138, 150)
PICKET_FONT_SIZE = 65
KNOB_SIZE, PENCIL_DIAL_SIZE = 150, 192

# Each letter stands alone, with its own serifs and a clear gap to the next, so that II, III, IV and VII are told
# apart at a glance: its width, then its strokes round its own middle, 62 high.
_STROKE, _SERIF, _GAP, _WIDEST = 6, 5, 6, 92
_LETTERS = {
    "I": (16, "M0 -26V26", ((0, -31), (0, 26))),
    "V": (34, "M-10 -26L0 28L10 -26", ((-10, -31), (10, -31))),
    "X": (36, "M-11 -26L11 26M11 -26L-11 26", ((-11, -31), (11, -31), (-11, 26), (11, 26))),
}
_DRUM = (
    '<linearGradient id="drum" x2="0" y2="1"><stop stop-color="#a89c84"/><stop offset=".2" stop-color="#f6efdc"/>'
    '<stop offset=".55" stop-color="#fffcf2"/><stop offset=".85" stop-color="#ece2ca"/>'
    '<stop offset="1" stop-color="#9c9078"/></linearGradient>'
)
_COPPER = (
    '<radialGradient id="copper"><stop stop-color="#f7c39a"/><stop offset=".7" stop-color="#d9834f"/>'
    '<stop offset="1" stop-color="#9a4f2a"/></radialGradient>'
)


def placed(body, x, y, turn=0, scale=1):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{body}</g>'


def ticks(count, inner, outer, width, colour):
    tick = block(-width / 2, -outer, width, outer - inner, colour, width / 2)
    return "".join(placed(tick, 0, 0, 360 * index / count) for index in range(count))


def turns(pad):
    """The clockwise degrees of each dial in a pad's answer."""
    return [int(angle) for angle in re.findall(r"\d+", answer(pad))]


def _drum(cell):
    return _DRUM + block(-cell[0] / 2, -cell[1] / 2, *cell, "url(#drum)", 9)


def roman_wheel(value):
    """Letters set apart on the drum, narrowed only as far as VIII needs to fit its wheel."""
    letters = [_LETTERS[letter] for letter in ROMAN[value]]
    whole = sum(width for width, _, _ in letters) + _GAP * (len(letters) - 1)
    squeeze = min(1, _WIDEST / whole)
    strokes, left = "", -whole / 2
    for width, path, serifs in letters:
        body = line(path, _STROKE, INK).replace("/>", ' stroke-linejoin="round"/>')
        body += "".join(block(x - 7, y, 14, _SERIF, INK, 1) for x, y in serifs)
        strokes += placed(body, left + width / 2, 0)
        left += width + _GAP
    return _drum(ROMAN_CELL) + f'<g transform="scale({squeeze:.3f} 1)">{strokes}</g>'


def picket_wheel(value):
    return _drum(PICKET_CELL) + symbols.fragment(symbols.PICKET[value], 0, 0, 124)


def clock_knob():
    hand = f'<path d="M0 -60L11 -4A11.5 11.5 0 1 1 -11 -4Z" fill="{INK}"/>'
    return (
        _COPPER
        + disc(0, 0, 43, "#00000030")
        + disc(0, 0, 40, "url(#copper)")
        + hand
        + disc(0, 0, 4, "#f7c39a")
    )


def pencil_dial():
    rim = _COPPER + disc(0, 0, 95, "#00000030") + disc(0, 0, 92, "url(#copper)") + disc(0, 0, 82, "#2f4a3a")
    return rim + ticks(8, 68, 79, 5, "#f7edd6") + symbols.fragment("pencil", 0, 0, 140)


def _cell(body, size):
    return document(*size, placed(body, size[0] / 2, size[1] / 2))


def declare(room):
    room.font("C120boxFt", [_cell(roman_wheel(value), ROMAN_CELL) for value in range(len(ROMAN))], ROMAN_CELL)
    pickets = [_cell(picket_wheel(value), PICKET_CELL) for value in range(len(symbols.PICKET))]
    room.font("120BoLFt", pickets, PICKET_CELL, nominal=PICKET_FONT_SIZE)
    for key, body, side in (
        ("120drwBtn", clock_knob(), KNOB_SIZE),
        ("121shDial", pencil_dial(), PENCIL_DIAL_SIZE),
    ):
        first = room.flat(f"{key}0", _cell(body, (side, side)), (side, side))
        for index in (1, 2, 3):
            room.alias(f"{key}{index}", first)
