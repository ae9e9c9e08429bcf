"""Things that flash, flicker or point: particles, the touch mark and the how-to's hand."""

from .palette import BRASS, BRASS_LIGHT, CORAL, CREAM, INK, INK_DEEP, WHITE
from .svg import (GLOW_PAINT, HIGH_SHADOW, INK_PAINT, LIGHT_PAINT, PAPER_PAINT, Picture, at, circle, edge, ellipse,
                  line, path, radial, rect, sparkle, vertical)


def _hand():
    """The fingertip is the picture's centre, so placing the picture at a point touches that point."""
    outline = ("M-13 13a13 13 0 0 1 26 0V50c4-11 22-9 23 4 6-9 21-5 22 8 7-7 20-2 20 10v26c0 18-8 26-11 40H2"
               "C-6 122-26 108-41 82c-7-14 9-23 18-12l10 13Z")
    return Picture(200, 340, at(100, 170, path(outline, PAPER_PAINT, filter=HIGH_SHADOW, **edge(INK, 4)),
                                line("M13 50v22M36 54v20M58 62v16", INK, 3),
                                rect(-4, 134, 78, 22, 6, INK_PAINT, **edge(INK, 3)), circle(60, 145, 4, BRASS)))


def _ring(size, colour):
    middle = size / 2
    return Picture(size, size, circle(middle, middle, middle - 8, WHITE, fill_opacity=.25, **edge(CREAM, 11))
                   + circle(middle, middle, middle - 8, "none", **edge(colour, 6)))


def _candle_flame():
    """It is always shown tiny, so a small file serves its large native size."""
    outline = "M0-600C60-380 250-120 250 200 250 430 130 560 0 560S-250 430-250 200C-250-120-60-380 0-600Z"
    heat = vertical("heat", (0, "#FF6A1F"), (.5, "#FFA62B"), (1, "#FF8A24"))
    return Picture(700, 1300, heat + at(350, 650, ellipse(0, 60, 350, 590, GLOW_PAINT), path(outline, "url(#heat)"),
                                        at(0, 170, path(outline, "#FFF6CF"), scale=.6)), density=.1)


def _twinkle():
    return Picture(750, 750, circle(375, 375, 330, GLOW_PAINT) + at(375, 375, sparkle(0, 0, 210, BRASS_LIGHT), turn=45)
                   + sparkle(375, 375, 365, WHITE, **edge(BRASS, .025)), density=.25)


def pictures():
    ember = radial("ember", (0, "#FFF3B8"), (.35, "#FFAA33", .85), (1, "#F0501A", 0))
    return {
        "uiHand": _hand(),
        "uiTapRing": _ring(120, CORAL),
        "uiTouchMark": Picture(88, 88, circle(44, 44, 30, LIGHT_PAINT)
                               + circle(44, 44, 36, "none", **edge(INK_DEEP, 6, .2))
                               + circle(44, 44, 36, "none", **edge(CREAM, 3))),
        "particleFlame": Picture(64, 64, ember + circle(32, 32, 32, "url(#ember)")),
        # White, so that each drop takes the colour of the wax it runs down; its bulb is at the bottom.
        "particleDrip": Picture(24, 40, path("M12 2C15 14 21 22 21 30A9 9 0 0 1 3 30C3 22 9 14 12 2Z", WHITE,
                                             **edge("#c9c9c9", 2))),
        "particleConfetti": Picture(20, 32, path("M3 2Q12 6 18 2L17 30Q10 26 2 30Z", WHITE)),
        "particleSparkle": Picture(64, 64, circle(32, 32, 22, LIGHT_PAINT) + sparkle(32, 32, 31, WHITE)),
        "blink": _twinkle(),
        "fire": _candle_flame(),
    }
