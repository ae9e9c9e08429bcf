"""The bitmap font of number locks: each digit on the face of an ivory wheel."""

from .palette import CREAM, INK_DEEP, SANS
from .svg import Picture, at, line, rect, text, vertical

GLYPHS = "0123456789"
CELL = (112, 136)
NOMINAL_SIZE = 70


def _wheel(digit):
    # The bar tells 6 from 9 on pads whose wheels stand in a ring.
    bar = line("M43 110H69", INK_DEEP, 4) if digit in "69" else ""
    return (rect(0, 0, *CELL, 12, "#2A2420") + rect(5, 4, 102, 128, 8, "url(#barrel)")
            + line("M12 6V130M100 6V130", "#6E6048", 1.5, opacity=.3)
            + text(digit, 56, 99, 86, SANS, fill=INK_DEEP) + bar)


def strip():
    barrel = vertical("barrel", (0, "#857860"), (.14, "#DDD1B6"), (.36, CREAM), (.6, CREAM),
                      (.85, "#D9CCAF"), (1, "#756850"))
    width, height = CELL
    return Picture(width * len(GLYPHS), height,
                   barrel + "".join(at(index * width, 0, _wheel(digit)) for index, digit in enumerate(GLYPHS)))
