"""The faces of the terrace's locks. The pad on screen and the lock on the furniture share them."""

import symbols
from symbols.drawing import block, disc, fill, line, oval

from .palette import BLUE, CORAL, CREAM, GOLD, INK, NAVY, TURQUOISE

SQUARE = 275
TREE_CELL = (156, 300)
SKY_CELL = (180, 284)
SKY_BANDS = ("#4a86c8", "#7db6e2", "#b9dfee", "#fdeec2", "#f9c58c")


def shifted(body, x, y, scale=1):
    return f'<g transform="translate({x} {y}) scale({scale})">{body}</g>'


def ring(x, y, radius, width, colour):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def sea_square(value):
    """A sea symbol in a striped border. Four of them make the cushion and the cabinet's lock."""
    stripes = "".join(block(25 * band, 0, 12.5, SQUARE, BLUE, 0) for band in range(11))
    field = block(22, 22, 231, 231, NAVY, 12) + block(26, 26, 223, 223, CREAM, 9)
    symbol = symbols.fragment(symbols.SEA[value], SQUARE / 2, SQUARE / 2, 172)
    return block(0, 0, SQUARE, SQUARE, "#ffffff", 0) + stripes + field + symbol


def sea_quilt(values):
    squares = [shifted(sea_square(v), SQUARE * (i % 2), SQUARE * (i // 2)) for i, v in enumerate(values)]
    return symbols.document("".join(squares), 2 * SQUARE, 2 * SQUARE)


def tree_wheel(value):
    window = block(0, 0, *TREE_CELL, "#4a3418", 22) + block(6, 6, 144, 288, CREAM, 17)
    return window + symbols.fragment(symbols.TOPIARY[value], 78, 150, 215)


def banded_sky(width, height):
    band = height / len(SKY_BANDS)
    return "".join(
        block(0, index * band, width, band + 1, colour, 0)
        + block(0, index * band - 1, width, 2, "#ffffff", 0)
        for index, colour in enumerate(SKY_BANDS)
    )


def balloon_wheel(value):
    sky = banded_sky(168, 272) + symbols.fragment("hotAirBalloon", 84, 54.4 * (value + 0.5), 53)
    return block(0, 0, *SKY_CELL, "#4a3418", 8) + shifted(sky, 6, 6)


def number_wheel(x, y, digit="0"):
    """A wheel showing `digit`, small enough for the pad's own numeral to cover it."""
    barrel = block(x - 56, y - 68, 112, 136, INK, 12) + block(x - 51, y - 64, 102, 128, "#cfc2a4", 8)
    return barrel + block(x - 51, y - 44, 102, 88, CREAM, 0) + symbols.numeral(digit, x, y, 62)


def number_column(count, digits=None):
    """`count` wheels one above the other, at 0 or, from the top, at `digits`."""
    digits = digits or "0" * count
    return symbols.document(
        "".join(number_wheel(60, 75 + 150 * row, digits[row]) for row in range(count)), 120, 150 * count
    )


def glazed_tile(x, y, size):
    glaze = block(0, 0, 100, 100, "#16767f", 9) + block(3, 3, 94, 92, TURQUOISE, 7)
    gleam = fill("M3 60V10Q3 3 10 3H70Q25 18 3 60Z", "#ffffff30") + line("M9 8H60", 2, "#ffffff80")
    return shifted(glaze + gleam, x, y, size / 100)


def enter_key(x, y, colour=NAVY):
    """A key 240 by 96 with a tick on it, centred on x, y."""
    key = (
        block(0, 0, 240, 96, "#4a3418", 48)
        + block(4, 3, 232, 88, GOLD, 44)
        + block(11, 10, 218, 74, colour, 37)
    )
    return shifted(key + line("M92 47L112 66L150 28", 12, CREAM), x - 120, y - 48)


def tile_pad():
    tiles = "".join(glazed_tile(6 + 130 * (cell % 4), 6 + 130 * (cell // 4), 120) for cell in range(16))
    return symbols.document(tiles + enter_key(261, 590), 522, 650)


def fruit_key(value, x, y):
    """One of the six round keys of the train box, 164 across."""
    rim = disc(x, y + 2, 80, "#4a3418") + disc(x, y - 1, 78, GOLD) + disc(x, y - 1, 69, CREAM)
    return rim + symbols.fragment(symbols.FRUIT[value], x, y - 1, 104)


def _held_coin(x, y):
    return (
        disc(x, y, 41, "#f7cb45")
        + ring(x, y, 33, 3, "#b9831f")
        + oval(x - 14, y - 19, 14, 6, "#fff3b8", -35)
        + symbols.fragment("star", x, y - 1, 52, "#c98a2a")
    )


def coin_row(ink=GOLD):
    """The door's five rings, as its cover shows them."""
    body = "".join(ring(55 + 106 * slot, 55, 44, 8, ink) for slot in range(5))
    return symbols.document(body, 534, 110)


COIN_PANEL = (600, 180)
TALLY_HEIGHT = 90


def coin_panel(held, coin, coins):
    """The door's coin panel in small: its brass frame, its navy field and its five dark holes at the same
    spacing, with a coin in the hole that a casket's coin belongs in.

    Under it a tally of `coins` small coins, this casket's (`coin`, counted from 0) bright and the others pale,
    says how many coins there are in all, so that five holes do not send the player looking for five."""
    width, height = COIN_PANEL
    body = block(0, 0, width, height, GOLD, 26) + block(12, 12, width - 24, height - 24, NAVY, 16)
    for slot in range(5):
        x = width / 2 + 106 * (slot - 2)
        body += disc(x, height / 2, 46, "#0f2438") + ring(x, height / 2, 45, 9, GOLD)
    body += _held_coin(width / 2 + 106 * (held - 2), height / 2)
    tally = block(width / 2 - 150, height + 8, 300, TALLY_HEIGHT - 8, NAVY, 20)
    for place in range(coins):
        x, y = width / 2 + 92 * (place - (coins - 1) / 2), height + 8 + (TALLY_HEIGHT - 8) / 2
        if place == coin:
            tally += shifted(_held_coin(0, 0), x, y, 0.78)
        else:
            tally += disc(x, y, 32, "#f7cb4559") + ring(x, y, 26, 3, "#f7cb4580")
    return symbols.document(body + tally, width, height + TALLY_HEIGHT)


def declare(room):
    room.font("00shelfFt", map(sea_square, range(len(symbols.SEA))), (SQUARE, SQUARE))
    room.font("00treeFt", map(tree_wheel, range(len(symbols.TOPIARY))), TREE_CELL)
    room.font("01eqOnFt", map(balloon_wheel, range(len(SKY_BANDS))), SKY_CELL)
    room.flat("touch_lcd1", glazed_tile(0, 0, 188), (188, 188))
    room.flat("lcd_enter0", enter_key(120, 48), (240, 96))
    room.flat("lcd_enter1", enter_key(120, 48, CORAL), (240, 96))
    room.alias("03boxUpEnter1", "lcd_enter0")
    for value in range(len(symbols.FRUIT)):
        room.flat(f"03box{value}", fruit_key(value, 82, 82), (164, 164))
