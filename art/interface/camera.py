"""The camera tool's overlay."""

from .icons import icon
from .palette import BRASS, BRASS_LIGHT, CREAM, INK_DEEP, MIST, WHITE
from .svg import (HIGH_SHADOW, INK_PAINT, LOW_SHADOW, NIGHT_PAINT, PAPER_PAINT, Picture, at, circle, edge, inset,
                  line, rect)

VIEW = 750
STRIP = 150
SLOT = 130


def _frame(*view):
    """The square that is photographed, under a strip for the slots. It is centred on that square."""
    rules = "".join(f"M0 {y}H{VIEW}" for y in (0, STRIP, STRIP + VIEW))
    strip = rect(0, 0, VIEW, STRIP, 0, NIGHT_PAINT) + line(rules, BRASS, 3)
    return Picture(VIEW, VIEW + 2 * STRIP, at(0, STRIP, *view) + strip)


def _viewfinder():
    bracket = "M-345-265v-64q0-16 16-16h64"
    corners = (at(375, 375, line(bracket, INK_DEEP, 11, opacity=.45), line(bracket, CREAM, 6), turn=turn)
               for turn in range(0, 360, 90))
    return _frame(line("M250 0V750M500 0V750M0 250H750M0 500H750", WHITE, 1.5, opacity=.4), *corners)


def _print():
    return _frame(rect(0, 0, VIEW, VIEW, 0, INK_DEEP, opacity=.88),
                  inset(VIEW, VIEW, 24, 10, PAPER_PAINT, filter=HIGH_SHADOW))


def _slot(name, fill, colour):
    return Picture(SLOT, SLOT, inset(SLOT, SLOT, 0, 10, fill) + icon(name, SLOT / 2, SLOT / 2, 60, colour))


def _shutter():
    return Picture(160, 160, circle(80, 80, 70, INK_DEEP, fill_opacity=.35, filter=LOW_SHADOW, **edge(CREAM, 6))
                   + circle(80, 80, 57, CREAM, opacity=.9) + icon("Camera", 80, 79, 64, INK_DEEP))


def pictures():
    return {
        "cameraFrame": _viewfinder(),
        "cameraFrame2": _print(),
        "blank": Picture(VIEW, VIEW, "", density=.02),
        "ScShIconLock": _slot("Lock", INK_DEEP, BRASS_LIGHT),
        "ScShIconCamera": _slot("Camera", INK_PAINT, MIST),
        "uiCameraSlot": Picture(138, 138, inset(138, 138, 4, 12, "none", **edge(WHITE, 7))),
        "uiButtonShutter": _shutter(),
    }
