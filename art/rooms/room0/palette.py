"""The terrace's colours and the materials that recur on all its sides."""

import kit as k

BLUE = "#2277b5"
NAVY = "#1d4468"
TURQUOISE = "#35b8bd"
CORAL = "#e8694a"
LEMON = "#f6c63a"
CREAM = "#fff9ec"
GOLD = "#e2b04a"
INK = "#2b2a33"
MAGENTA = "#ee3f96"


def whitewash():
    return k.plaster("#fbf4e8")


def limestone():
    return k.stone("#ecdcc0")


def paving():
    return k.tiles("#d98f62", 0.42, "#ecb88c", "#efdfc6", rough=0.6)


def blue_paint():
    return k.paint(BLUE)


def teak():
    return k.wood("#b9804a")
