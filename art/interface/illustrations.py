"""Two vignettes: a cup of coffee for the half-time rest, and an open door for the farewell."""

from .ornaments import key, leaf, rays
from .palette import BRASS, CORAL, CREAM, INK, INK_DEEP, SAND, TEAL, WHITE
from .svg import (BRASS_PAINT, GLOW_PAINT, INK_PAINT, PAPER_PAINT, Picture, at, circle, clipped, edge, ellipse,
                  inset, line, path, rect, vertical)

WIDTH, HEIGHT = 560, 380
WINDOW = "M170 300V140a110 110 0 0 1 220 0V300Z"
GREENS = ("#4F8A5B", "#74A86B", "#37704F")


def _vignette(*parts):
    wall = vertical("wall", (0, "#F3DDB4"), (1, "#E8C08A")) + rect(0, 0, WIDTH, HEIGHT, 0, "url(#wall)")
    return Picture(WIDTH, HEIGHT, clipped("card", inset(WIDTH, HEIGHT, 2, 28, "none"), wall, *parts)
                   + inset(WIDTH, HEIGHT, 2, 28, "none", **edge(BRASS_PAINT, 4)))


def _sea_view():
    sky = vertical("sky", (0, "#7CC7D4"), (.65, "#FDF0C9"), (1, "#FFC47E"))
    view = (rect(170, 28, 220, 180, 0, "url(#sky)"), at(305, 170, rays(220, 18, .14)),
            circle(305, 170, 80, GLOW_PAINT), circle(305, 170, 25, CREAM),
            path("M170 208v-34q30-22 56 4 24 6 40 30Z", "#6FA596"), rect(170, 205, 220, 100, 0, "#3AA0A8"),
            line("M282 216h46M292 229h30M276 243h22M312 243h24M200 230h24M350 262h22", CREAM, 3, opacity=.8),
            line("M232 100q8-8 14 0 6-8 14 0M316 78q6-6 10 0 5-6 11 0", INK, 2.2))
    return sky + line(WINDOW, CREAM, 26) + clipped("view", path(WINDOW, "none"), *view) + line(WINDOW, SAND, 3)


def _plant(x, y, scale):
    leaves = (leaf(0, -48, 112 - abs(turn) * .7, turn, GREENS[index % 3])
              for index, turn in enumerate((-58, 56, -36, 34, -14, 12)))
    return at(x, y, ellipse(4, 0, 40, 7, INK_DEEP, opacity=.18), *leaves,
              path("M-32-48h64L23 0h-46Z", CORAL), rect(-37, -58, 74, 15, 4, "#DB7257"), scale=scale)


def _floor(colour):
    return rect(0, 300, WIDTH, 80, 0, colour) + rect(0, 298, WIDTH, 5, 0, INK_DEEP, opacity=.15)


def _cup():
    return at(270, 340, ellipse(4, 8, 112, 19, INK_DEEP, opacity=.25), ellipse(0, 0, 106, 20, PAPER_PAINT),
              ellipse(0, -2, 58, 10, SAND), line("M62-76c52-10 46 48-12 50", CREAM, 12),
              path("M-72-92C-72-30-50-2 0-2S72-30 72-92Z", PAPER_PAINT),
              line("M-67-66Q0-42 67-66", TEAL, 7), line("M-63-53Q0-30 63-53", BRASS, 2.5),
              ellipse(0, -92, 72, 16, WHITE), ellipse(0, -90, 62, 11, "#6A3B1E"), ellipse(-6, -90, 30, 4.5, "#C08B58"),
              line("M-26-116c-18-22 16-30 0-56M4-120c-20-28 18-40 0-72M32-116c-16-20 14-28 0-50",
                   WHITE, 6, opacity=.85))


def _rest():
    return _vignette(_sea_view(), _floor("#A9713F"), line("M0 330H560M0 358H560", "#8E5B30", 2),
                     _plant(82, 322, 1.1), _cup(), at(462, 338, key(230), scale=.56, turn=-10))


def _farewell():
    door = (path("M390 112Q410 44 474 22V338L390 300Z", INK_PAINT),
            path("M408 124q16-50 50-66v128l-50 4ZM408 212l50 2v92l-50-18Z", "none", **edge(BRASS, 2, .7)),
            circle(464, 202, 7, BRASS_PAINT))
    beach = path("M171 300V268q50-14 104-2t114-6V300Z", "#F6E0AE")
    return _vignette(_sea_view(), beach, _floor("#C99A66"),
                     path("M170 300H390L440 380H60Z", CREAM, opacity=.55),
                     *door, _plant(86, 318, 1.2), _plant(520, 322, .6), at(262, 340, key(240), scale=.62, turn=-6))


def pictures():
    return {"uiRest": _rest(), "uiFarewell": _farewell()}
