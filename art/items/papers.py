"""Letters, notes and a photograph."""

import kit as k
import symbols
from symbols import fragment
from symbols.drawing import CREAM, INK, block, disc, fill, line, numeral
from workshop.studio import answer

from .register import builds, print_on, stamp

NOTE = "#fbf0cf"
SCORCHED = "#7a4420"
CUP_TURNS = (1, -1, 2)
"""Quarter turns from one cup to the next, in each row of the steamed note."""


def _sheet(root, body, width, height, colour=CREAM):
    """A sheet 15 cm wide that bears a drawing `width` by `height`."""
    k.box((0.15, 0.15 * height / width, 0.0015), k.paper(colour), 0.0003, parent=root)
    print_on(root, symbols.document(body, width, height), 0.15, (0, 0, 0.0015))


@builds("envelope")
def _envelope(root):
    folds = fill("M0 0H150L75 58Z", "#e6c9a8") + line(
        "M0 0L75 58L150 0M0 100L58 45M150 100L92 45", 1, "#b08f68"
    )
    _sheet(root, folds, 150, 100, "#f0dcc0")
    k.cylinder(0.013, 0.003, k.ceramic("#b3303c"), at=(0, -0.005, 0.0015), parent=root)
    stamp(root, "shell", 0.016, (0, -0.005, 0.0045), "#e88a8a")


@builds("picture")
def _photograph(root):
    sea = block(6, 6, 138, 60, "#a8daf0", 0) + block(6, 62, 138, 42, "#2f9ab8", 0)
    shore = fill("M6 104V52Q34 46 52 70Q70 92 104 104Z", "#e6cf9a")
    villa = (
        block(14, 38, 26, 20, "#ffffff", 0)
        + fill("M10 39L27 27L44 39Z", "#c9603f")
        + block(24, 46, 7, 12, "#2f7fa6")
    )
    curl = fill("M150 88L128 110H150Z", "#d9c8a4") + line("M133 104Q141 105 144 96", 1.4, INK)
    _sheet(
        root,
        sea + fragment("sun", 120, 26, 26) + shore + villa + fragment("sailboat", 104, 66, 26, CREAM) + curl,
        150,
        110,
    )


@builds("picture2")
def _back_of_photograph(root):
    boards = line("M8 56H142M30 56L12 104M58 56L50 104M92 56L100 104M120 56L138 104", 0.8, "#a89a80")
    hatch = fill("M57 76H93L97 100H53Z", "#d9b888") + fill("M75 79L85 88L75 97L65 88Z", "#3f76c8")
    arrow = line("M122 66Q122 86 106 88", 3, "#c8402f") + fill("M99 88L109 81V95Z", "#c8402f")
    _sheet(root, boards + fragment("television", 75, 33, 54) + hatch + arrow, 150, 110)


@builds("memo")
def _folded_note(root):
    for turn, z, colour in ((0, 0, "#e8d8a8"), (4, 0.002, NOTE)):
        k.box((0.08, 0.08, 0.002), k.paper(colour), 0.0005, at=(0, 0, z), turn=turn, parent=root)
    stamp(root, "kettle", 0.045, (0, 0, 0.004))


def _note_rows():
    creases = line("M75 0V150M0 75H150", 0.5, "#d9c8a0")
    return creases + "".join(symbols.pips(row + 1, 15, 29 + 46 * row, 20, SCORCHED) for row in range(3))


@builds("memoOpen")
def _blank_note(root):
    """Blank but for the advice to hold it over steam."""
    sheet = f'<g transform="rotate(-10 70 38)">{block(46, 22, 44, 30, "#ffffff")}{line("M46 22h44v30h-44Z", 1.2, INK)}</g>'
    _sheet(
        root, _note_rows() + sheet + numeral("?", 68, 38, 15) + fragment("kettle", 94, 96, 80), 150, 150, NOTE
    )


def cup_rows(handles):
    """Three rows of cups that turn by a rule of their own and stop just short of the answer."""
    body = _note_rows()
    for row, (last, step) in enumerate(zip(handles, CUP_TURNS)):
        for place in range(3):
            body += symbols.cup_from_above(
                (int(last) - (3 - place) * step) % 4, 43 + 31 * place, 29 + 46 * row, 30
            )
        body += disc(134, 29 + 46 * row, 11, "#ecd9a8") + numeral("?", 134, 29 + 46 * row, 13, SCORCHED)
    return body


@builds("memoHot")
def _steamed_note(root):
    _sheet(root, cup_rows(answer("d140drw")), 150, 150, "#f6e4b8")
