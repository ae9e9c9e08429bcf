"""The living room's colours."""

import kit as k

CREAM = "#fcedd0"
IVORY = "#faf4e6"
TEAL = "#2b8288"
DEEP_TEAL = "#1c5c66"
SEA_GLASS = "#aedbd0"
CORAL = "#e07b58"
OCHRE = "#e5ad45"
CANE = "#dbb377"
NAVY = "#27476e"
BINDINGS = (TEAL, CORAL, OCHRE, IVORY, DEEP_TEAL, "#b9875a")


def oak():
    return k.wood("#c4925a")


def walnut():
    return k.wood("#6f4528")
