"""One family of line icons: a 48-unit grid, one stroke weight, round ends."""

from .palette import WHITE
from .svg import Picture, at, line, polar, polygon

GRID = 48
STROKE = 3.4
ICON_SIZE = 64


def _ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _box(x, y, width, height, r):
    across, down = width - 2 * r, height - 2 * r
    return (f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}"
            f"h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}Z")


def _about_centre(corners):
    return polygon((x + GRID / 2, y + GRID / 2) for x, y in corners)


_TOOTH = ((14.5, -15), (19.5, -9), (19.5, 9), (14.5, 15))
_GEAR = _about_centre(polar(radius, tooth * 45 + angle) for tooth in range(8) for radius, angle in _TOOTH)
_STAR = _about_centre(polar(9.5 if corner % 2 else 20, corner * 36) for corner in range(10))

OUTLINES = {
    "Home": "M5 23 24 6l19 17M10 20v21h10V29h8v12h10V20",
    "HowTo": _ring(24, 24, 19) + "M18 19c0-8 12.5-8 12.5-.5 0 5-6.5 4.5-6.5 9.5M24 34.5v.2",
    "Review": _STAR,
    "Reset": "M9 17A17 17 0 1 1 7.5 28M8 7v10.5h10.5",
    "Report": _box(5, 10, 38, 28, 4) + "M7 13l17 14 17-14",
    "OtherApps": "".join(_box(x, y, 14, 14, 4) for x in (7, 27) for y in (7, 27)),
    "Shop": "M10 16h28l2.5 26h-33ZM17 22V13a7 7 0 0 1 14 0v9",
    "Language": _ring(24, 24, 19) + "M5 24h38M24 5c-11 10-11 28 0 38 11-10 11-28 0-38",
    "Chat": "M12 8h24q7 0 7 7v12q0 7-7 7H23l-10 8v-8q-8 0-8-7V15q0-7 7-7ZM15.5 21h.2M24 21h.2M32.5 21h.2",
    "Music": "M18 35V11l22-4v24M18 19l22-4" + _ring(12.5, 35.5, 5.5) + _ring(34.5, 31.5, 5.5),
    "Sound": "M6 18h8l11-9v30l-11-9H6ZM32 18q4.5 6 0 12M37.5 12q9.5 12 0 24",
    "Speed": _ring(24, 27, 16) + "M19 5h10M24 5v6M24 27l6-7M36 15l3-3",
    "Hint": "M18 34c0-6-7-8-7-16a13 13 0 0 1 26 0c0 8-7 10-7 16ZM19.5 41h9M24 33V23M20 19.5l4 3.5 4-3.5",
    "Answer": _ring(15, 33, 9) + "M21.5 26.5 41 7M36 12l6 6M30 18l4.5 4.5",
    "Camera": "M9 14h6l3-5h12l3 5h6q4 0 4 4v17q0 4-4 4H9q-4 0-4-4V18q0-4 4-4Z" + _ring(24, 26, 7),
    "Settings": _GEAR + _ring(24, 24, 6),
    "Video": _box(4, 9, 40, 30, 6) + "M20 17v14l12-7Z",
    "Skip": "M8 12v24l14-12ZM23 12v24l14-12ZM41 12v24",
    "Lock": _box(9, 21, 30, 21, 4) + "M15 21v-6a9 9 0 0 1 18 0v6M24 29v5",
    "Delete": "M8 13h32M18 13V7h12v6M12 13l2 28h20l2-28M20.5 21v12M27.5 21v12",
    "Check": "M10 25l10 10 19-21",
    "Close": "M12 12l24 24M36 12 12 36",
    "Left": "M29 9 14 24l15 15",
    "Right": "M19 9l15 15-15 15",
    "Down": "M9 18l15 15 15-15",
    "Return": "M40 24H9M22 10 8 24l14 14",
}


def icon(name, x, y, size, colour, stroke=STROKE):
    """The named icon, `size` units large, centred on (x, y)."""
    return at(x - size / 2, y - size / 2, line(OUTLINES[name], colour, stroke), scale=size / GRID)


def pictures():
    """The icons are white so that the game can tint them for ink or for paper."""
    middle = ICON_SIZE / 2
    return {f"icon{name}": Picture(ICON_SIZE, ICON_SIZE, icon(name, middle, middle, ICON_SIZE, WHITE))
            for name in OUTLINES}
