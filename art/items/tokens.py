"""The pieces that go into slots."""

import kit as k
import symbols
from symbols.drawing import line, spun

from .register import builds, print_on, slab, stamp

TIP_COLOURS = {"A": "#d9604a", "B": "#2f8fc0", "C": "#6a6488"}


@builds(pieceA=90, pieceB=-90)
def _half_sun(root, start):
    """The half of the sun disc that begins `start` degrees from the right."""
    slab(root, k.arc(0.06, start, start + 180, steps=32), 0.008, k.brass(), bevel=0.002)
    slab(root, k.arc(0.026, start, start + 180), 0.005, k.ceramic("#f08a20"), z=0.007, bevel=0.002)
    for ray in range(5):
        arm = k.group(turn=start + 18 + 36 * ray, parent=root)
        slab(arm, [(0.03, -0.008), (0.055, 0), (0.03, 0.008)], 0.003, k.ceramic("#e0661c"), z=0.007)


@builds("coin")
def _coin(root):
    k.cylinder(0.03, 0.005, k.brass(), bevel=0.001, parent=root)
    k.torus(0.0275, 0.0024, k.brass(), at=(0, 0, 0.005), parent=root)
    slab(root, k.star(0.02), 0.002, k.metal("#c98a2a"), z=0.005, bevel=0.0006)


@builds("panel")
def _panel(root):
    k.box((0.08, 0.08, 0.01), k.ceramic("#2f6fb0"), 0.003, parent=root)
    stamp(root, "flowerTile", 0.075, (0, 0, 0.01))


@builds("orb")
def _orb(root):
    k.sphere(0.03, k.metal("#fde8ee", 0.42), sides=48, at=(0, 0, 0.03), parent=root)


def _ornament(colour):
    return symbols.document(spun(8, line("M50 50Q66 30 50 8Q34 30 50 50", 2.5, colour)))


# Each token is two discs or tiles glued back to back, so its edge shows the colour of the face it hides.
_CREAM = "#fbf3df"
SUIT_BACKS = ("#27476e", "#9a2f3f", "#b8642a", "#2f6a4c")
"""The backs of suits 1 to 4."""


def _tip_blank(root, letter, ground, underside):
    k.cylinder(0.03, 0.0056, k.ceramic(underside), bevel=0.0012, parent=root)
    k.cylinder(0.03, 0.0048, k.ceramic(ground), bevel=0.0012, at=(0, 0, 0.0054), parent=root)
    k.torus(0.0285, 0.003, k.ceramic(TIP_COLOURS[letter]), at=(0, 0, 0.0085), parent=root)


@builds(tipA="A", tipB="B", tipC="C")
def _tip(root, letter):
    _tip_blank(root, letter, _CREAM, TIP_COLOURS[letter])
    stamp(root, symbols.TIPS["ABC".index(letter)], 0.04, (0, 0, 0.0102))


@builds(tipUraA="A", tipUraB="B", tipUraC="C")
def _tip_back(root, letter):
    _tip_blank(root, letter, TIP_COLOURS[letter], _CREAM)
    print_on(root, _ornament("#fff9ec"), 0.05, (0, 0, 0.0102))


def _suit_blank(root, ground, underside):
    outline = k.rectangle(0.06, 0.06, corner=0.009)
    slab(root, outline, 0.0054, k.ceramic(underside), bevel=0.0012)
    slab(root, outline, 0.0066, k.brass(), z=0.0052)
    slab(root, k.rectangle(0.053, 0.053, corner=0.006), 0.002, ground, z=0.0112, bevel=0.0005)


@builds(**{f"suit{index + 1}": index for index in range(len(symbols.SUITS))})
def _suit(root, index):
    _suit_blank(root, k.ceramic(_CREAM), SUIT_BACKS[index])
    stamp(root, symbols.SUITS[index], 0.04, (0, 0, 0.0132))


@builds(**{f"suitUra{index + 1}": colour for index, colour in enumerate(SUIT_BACKS)})
def _suit_back(root, colour):
    _suit_blank(root, k.ceramic(colour), _CREAM)
    print_on(root, _ornament("#f0cf80"), 0.05, (0, 0, 0.0132))
