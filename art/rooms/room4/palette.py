"""The guest bedroom's colours."""

import kit as k

BLUSH = "#f6d6cb"
ROSE = "#dc8f92"
LAVENDER = "#b4a3d6"
HEATHER = "#8772b3"
PLUM = "#5b3f6e"
LINEN = "#f3ead9"
WHITE = "#fcf8f1"
SAGE = "#a3b894"
STRAW = "#e2c48c"


def ash():
    return k.wood("#d3ac7c")
