"""Controls of a fixed size: round buttons, the coin, the slider's knob, stars and pad arrows."""

from .icons import icon
from .ornaments import coin
from .palette import BRASS, BRASS_DARK, BRASS_LIGHT, CORAL, CREAM, INK, INK_DEEP, PAPER, SAND, WHITE
from .svg import (BRASS_PAINT, GOLD_PAINT, INK_PAINT, LOW_SHADOW, PAPER_PAINT, Picture, at, circle, edge,
                  inset, line, path, rect, star)

ROUND = 96
FOOTER = 108
CONTROL = 88


def _disc(size, face):
    middle = size / 2
    return (circle(middle, middle, middle - 5, BRASS_PAINT, filter=LOW_SHADOW)
            + circle(middle, middle, middle - 8, face))


def round_button(name, size=ROUND, face=INK_PAINT, colour=CREAM, stroke=3.6):
    return Picture(size, size, _disc(size, face) + icon(name, size / 2, size / 2, size / 2, colour, stroke))


def _coin_counter():
    """The count is written by the game, to the right of the coin."""
    return Picture(200, ROUND, rect(20, 13, 175, 70, 35, BRASS_PAINT, filter=LOW_SHADOW)
                   + rect(23, 16, 169, 64, 32, INK_PAINT) + at(48, 48, coin(), scale=.86))


def _scroll_arrow(name):
    return Picture(CONTROL, CONTROL, icon(name, CONTROL / 2, CONTROL / 2, 42, BRASS_LIGHT, 6))


def _toggle(ticked):
    box = inset(CONTROL, CONTROL, 18, 14, INK_PAINT if ticked else WHITE, **edge(BRASS_DARK, 2.5))
    return Picture(CONTROL, CONTROL, box + (icon("Check", 44, 44, 40, CREAM, 6) if ticked else ""))


def _star(fill, rim):
    return Picture(ROUND, ROUND, at(48, 51, path(star(42, 21), fill, filter=LOW_SHADOW, **edge(rim, 3))))


def _spinner():
    spokes = (at(0, 0, line("M0-24V-40", BRASS_LIGHT, 7, opacity=(step + 1) / 12), turn=step * 30)
              for step in range(12))
    return Picture(ROUND, ROUND, at(48, 48, *spokes))


def _pad_arrow(turn):
    """The dark rim keeps the arrow clear on wood, steel and brass alike."""
    outline = "M0-26 41 23H-41Z"
    return Picture(110, 80, at(55, 40, path(outline, INK, **edge(INK, 15)),
                               path(outline, PAPER, **edge(PAPER, 8)),
                               path("M0-14 25 16H-25Z", GOLD_PAINT, **edge(BRASS, 3)), turn=turn))


def pictures():
    footer = {f"uiButton{key}": round_button(name, FOOTER, stroke=5.2)
              for key, name in (("Left", "Left"), ("Right", "Right"), ("Back", "Down"), ("Close", "Close"))}
    header = {f"uiButton{name}": round_button(name) for name in ("Report", "Camera", "Settings", "Return", "Skip")}
    return {
        **footer,
        **header,
        "uiButtonHint": round_button("Hint", face=GOLD_PAINT, colour=INK_DEEP),
        "uiButtonDelete": round_button("Delete", face=CORAL),
        "uiButtonCoins": _coin_counter(),
        "uiMedallion": Picture(ROUND, ROUND, _disc(ROUND, INK_PAINT)),
        "uiCoin": Picture(ROUND, ROUND, at(48, 47, coin(), scale=.86)),
        "uiScrollLeft": _scroll_arrow("Left"),
        "uiScrollRight": _scroll_arrow("Right"),
        "uiArrowDown": Picture(CONTROL, CONTROL, icon("Down", 44, 44, 72, BRASS_DARK, 6)),
        "uiSliderKnob": Picture(CONTROL, CONTROL, at(12, 12, _disc(64, PAPER_PAINT)) + circle(44, 44, 8, INK_PAINT)),
        "uiToggleOff": _toggle(False),
        "uiToggleOn": _toggle(True),
        "uiStarOn": _star(GOLD_PAINT, BRASS_DARK),
        "uiStarOff": _star(CREAM, SAND),
        "uiSpinner": _spinner(),
        "alphabetArrow1": _pad_arrow(0),
        "alphabetArrow2": _pad_arrow(180),
        "touch_lcdR0": Picture(100, 100, "", density=.16),
    }
