"""The bedroom's palette, wallpaper, patchwork and rug."""

import random

from symbols.drawing import block, disc, fill, line, oval, spun
from workshop.studio import document

BLUE, DEEP_BLUE, ROSE, CREAM = "#86a5c2", "#456a92", "#cf7f78", "#f6eddb"
MUSTARD, SAGE, PINE = "#e0ae58", "#9db596", "#d6ab74"
PATCHES = (BLUE, DEEP_BLUE, ROSE, MUSTARD, "#b9cddd", "#e9b9ab", SAGE, "#6689ad")


def _sprig(x, y, lean):
    leaves = "".join(
        oval(side * 3.6, 8 - rise, 3.6, 1.5, "#c9d9df", -35 * side) for side, rise in ((1, 0), (-1, 3))
    )
    petals = "".join(
        f'<circle cy="-2.9" r="2" fill="{CREAM}" transform="rotate({72 * i})"/>' for i in range(5)
    )
    bloom = f'<g transform="translate(0 -4)">{petals}{disc(0, 0, 1.4, MUSTARD)}</g>'
    return f'<g transform="translate({x} {y}) rotate({lean})">{line("M0 -2V14", 0.8, "#c9d9df")}{leaves}{bloom}</g>'


def sprigged_paper():
    stripes = "".join(block(x, 0, 1, 100, "#9cb3c9", 0) for x in (0, 3, 50, 53))
    return document(
        100, 100, block(0, 0, 100, 100, "#86a0ba", 0) + stripes + _sprig(27, 22, 14) + _sprig(77, 72, -14)
    )


def _star_patch(colour, heart):
    return (
        block(0, 0, 100, 100, CREAM, 0)
        + spun(4, fill("M27 27V4L50 27L73 4V27Z", colour))
        + block(27, 27, 46, 46, colour, 0)
        + fill("M50 29L71 50L50 71L29 50Z", heart)
    )


def _print_patch(colour, kind):
    cells = [(10 + 20 * column, 10 + 20 * row) for row in range(5) for column in range(5)]
    prints = (
        "".join(disc(x, y, 2.6, CREAM) for x, y in cells),
        "".join(
            block(x - 5, 0, 10, 100, "#ffffff48", 0) + block(0, x - 5, 100, 10, "#ffffff48", 0)
            for x, _ in cells[:5]
        ),
        "".join(block(x - 1.5, 0, 3, 100, "#ffffff90", 0) for x, _ in cells[:5]),
    )
    return block(0, 0, 100, 100, colour, 0) + prints[kind]


def patchwork(columns, rows):
    """Stars alternate with scraps of printed cotton, and every patch is stitched round."""
    dice = random.Random(4)
    seam = '<rect width="100" height="100" fill="none" stroke="#3a304038" stroke-width="3"/>'
    seam += '<rect x="4" y="4" width="92" height="92" fill="none" stroke="#fff" stroke-width=".7" stroke-dasharray="3 3"/>'
    body = ""
    for row in range(rows):
        for column in range(columns):
            colour, other = dice.sample(PATCHES, 2)
            patch = (
                _print_patch(colour, dice.randrange(3)) if (row + column) % 2 else _star_patch(colour, other)
            )
            body += f'<g transform="translate({100 * column} {100 * row})">{patch}{seam}</g>'
    return document(100 * columns, 100 * rows, body)
