"""The painting over the bed, in which each animal holds its suit."""

import symbols
from symbols.drawing import block, disc, fill, line, oval
from workshop.studio import document

COATS = ("#c8695a", "#5f86ad", "#6f9a68", "#d9a441")


def _sitter(x, y, animal, suit, coat):
    card = block(x - 56, y + 42, 112, 132, "#00000030", 12) + block(x - 56, y + 38, 112, 132, "#fffdf6", 12)
    paws = "".join(oval(x + side * 60, y + 104, 16, 20, "#f3dfc0") for side in (-1, 1))
    body = oval(x, y + 205, 84, 13, "#00000024") + oval(x, y + 112, 82, 98, coat)
    return (
        body + symbols.fragment(animal, x, y - 42, 172) + card + symbols.fragment(suit, x, y + 104, 94) + paws
    )


def animals():
    body = block(0, 0, 800, 600, "#d9ebee", 0) + disc(400, 330, 250, "#f8efd2")
    body += fill("M0 330Q190 230 400 320T800 290V600H0Z", "#bcd49a") + fill(
        "M0 440Q330 370 800 440V600H0Z", "#9dc07c"
    )
    body += line("M0 26Q400 150 800 26", 3, "#8a6a48")
    for index in range(11):
        share = (index + 0.5) / 11
        x, y = 800 * share, 26 + 248 * share * (1 - share)
        body += fill(f"M{x - 22} {y}h44l-22 44Z", COATS[index % 4])
    sitters = zip(symbols.ANIMALS, symbols.SUITS, COATS)
    for index, sitter in enumerate(sitters):
        body += _sitter(112 + 192 * index, 335, *sitter)
    return document(800, 600, body)
