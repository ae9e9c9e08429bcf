"""Panels, cards and wide buttons. All keep their corners when they are stretched."""

from .palette import BRASS, BRASS_DARK, CORAL, CREAM, INK, INK_DEEP, MIST, PAPER, SAND, TEAL, WHITE
from .svg import (BRASS_PAINT, GOLD_PAINT, HIGH_SHADOW, INK_PAINT, LOW_SHADOW, NIGHT_PAINT, PAPER_PAINT,
                  Picture, circle, edge, inset, line, radial, rect, sparkle, vertical)

SHEET = 160
BUTTON_WIDTH, BUTTON_HEIGHT = 128, 96


def _sliced(width, height, border, *parts):
    return Picture(width, height, "".join(parts), border=(border,) * 4)


def _sheet(fill, rule):
    """A large surface with a brass rim, an inner rule and a stud in each corner."""
    studs = [sparkle(x, y, 6, BRASS) for x in (39, SHEET - 39) for y in (39, SHEET - 39)]
    return _sliced(SHEET, SHEET, 60,
                   inset(SHEET, SHEET, 14, 34, BRASS_PAINT, filter=HIGH_SHADOW),
                   inset(SHEET, SHEET, 17, 31, fill),
                   inset(SHEET, SHEET, 25, 23, "none", **edge(rule, 1.2, .6)), *studs)


def _button(face, lip, rim, radius=30):
    """A raised button: the lip under the face gives it thickness."""
    width = BUTTON_WIDTH - 8
    return _sliced(BUTTON_WIDTH, BUTTON_HEIGHT, 40,
                   rect(4, 7, width, 84, radius, lip, filter=LOW_SHADOW),
                   rect(4, 3, width, 83, radius, face),
                   rect(5, 4, width - 2, 81, radius - 1, "none", **edge(rim, 2, .8)))


def _flat(size, radius, fill, **attributes):
    return _sliced(size, size, radius + 2, inset(size, size, 1, radius, fill, **attributes))


def _glass(size, radius, opacity):
    """Dark glass: it lets the room through and still carries cream text."""
    return _flat(size, radius, INK_DEEP, fill_opacity=opacity, **edge(BRASS, 1.5, .75))


def _bar(height, fill, **attributes):
    cap = height // 2
    return Picture(height * 2, height, inset(height * 2, height, 1, cap - 1, fill, **attributes),
                   border=(cap, 0, cap, 0))


def _item_frames():
    size = 108
    well = radial("well", (0, WHITE), (1, SAND))
    lit = radial("lit", (0, WHITE), (.55, "#FFF0BC"), (1, "#FFD16B"))
    return {
        "_flameItemGet": Picture(size, size, well + inset(size, size, 5, 19, "url(#well)", **edge(BRASS_DARK, 1.5))),
        "_flameItemSelect": Picture(size, size, lit + inset(size, size, 4, 21, "url(#lit)", **edge("#FFB526", 8))
                                    + inset(size, size, 8, 17, "none", **edge(CORAL, 2.5))),
        "uiSlotEmpty": Picture(size, size, inset(size, size, 5, 19, INK_DEEP, fill_opacity=.35, **edge(MIST, 1.5, .3))),
    }


def _item_card():
    size = 650
    return Picture(size, size, radial("spot", (0, WHITE), (.6, PAPER), (1, "#EADABA"))
                   + inset(size, size, 0, 44, BRASS_PAINT) + inset(size, size, 3, 41, INK_PAINT)
                   + inset(size, size, 19, 27, BRASS_PAINT) + inset(size, size, 22, 24, "url(#spot)"),
                   border=(48,) * 4)


def _header_shade():
    fade = vertical("fade", (0, INK_DEEP, .7), (.55, INK_DEEP, .35), (1, INK_DEEP, 0))
    return Picture(750, 320, fade + rect(0, 0, 750, 320, 0, "url(#fade)"), density=.5)


def _divider():
    return Picture(360, 24, line("M2 12H158M202 12H358", BRASS, 2) + sparkle(180, 12, 12, BRASS)
                   + circle(158, 12, 3, BRASS) + circle(202, 12, 3, BRASS))


def pictures():
    danger = vertical("coral", (0, "#D9664D"), (1, "#B8452F"))
    danger_button = _button("url(#coral)", "#7F2C1D", "#EE9A85")
    return {
        "uiPanel": _sheet(PAPER_PAINT, BRASS),
        "uiPanelDark": _sheet(NIGHT_PAINT, BRASS),
        "uiCard": _flat(64, 20, CREAM, **edge(SAND, 2)),
        "uiField": _flat(64, 16, WHITE, **edge(MIST, 2)),
        "uiRounded": _flat(64, 24, WHITE),
        "uiMessage": _glass(96, 32, .9),
        "uiTray": _glass(96, 28, .66),
        "uiHeaderBar": _sliced(96, 96, 36, inset(96, 96, 1.5, 30, INK_PAINT, **edge(BRASS_PAINT, 3))),
        "uiHeaderShade": _header_shade(),
        "uiButtonPrimary": _button(GOLD_PAINT, BRASS_DARK, CREAM),
        "uiButtonSecondary": _button(INK_PAINT, INK_DEEP, BRASS),
        "uiButtonDanger": _sliced(BUTTON_WIDTH, BUTTON_HEIGHT, 40, danger, danger_button.body),
        "uiButtonList": _button(CREAM, "#CDB583", SAND, radius=22),
        "uiPill": _bar(48, INK, **edge(BRASS, 1.5)),
        "uiSliderTrack": _bar(20, SAND, **edge(BRASS_DARK, 1, .4)),
        "uiSliderFill": _bar(20, TEAL),
        "uiScrollBar": Picture(10, 40, inset(10, 40, 0, 5, BRASS_DARK, opacity=.7), border=(0, 6, 0, 6)),
        "uiDivider": _divider(),
        "uiItemCard": _item_card(),
        "itemBack": _flat(128, 24, PAPER_PAINT, **edge(SAND, 2)),
        **_item_frames(),
    }
