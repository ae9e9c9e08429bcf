"""The pads' buttons and wheels, and the faces that show the same pads small on the furniture.

Faces are laid out in the 750 units of the pad itself, with y down.
"""

import symbols
from symbols.drawing import block, disc, fill, line, oval
from workshop.studio import document

from .palette import CREAM, INK

TULIP_COLOURS = ("#e0303c", "#f7c325", "#b45fd0")
NIGHT = "#1d2747"
COFFEE = "#6b3f22"

LIGHT_CENTRES = [(x, y) for x in (160, 590) for y in (120, 270, 420)]
LIGHT_SIZE = 180
SWITCH_Y = 613
HEART_CENTRES = ((375, 175), (575, 375), (375, 575), (175, 375))
HEART_SIZE = 200
BEAN_PLATE = (730, 230)
BEAN_WHEELS = (153, 300, 447, 594)
BEAN_WHEEL = (122, 150)
PANE_WHEEL = 200


def _gradient(name, *colours):
    stops = "".join(
        f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours)
    )
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


_DEFINITIONS = (
    _gradient("brass", "#fbe7a8", "#d9a94e", "#8f6222")
    + _gradient("barrel", "#8a7b60", "#eadfc4", "#fff9ec", "#fff9ec", "#e4d7ba", "#7d6f55")
    + '<radialGradient id="lit"><stop stop-color="#fffef4"/><stop offset=".55" stop-color="#ffe68a"/>'
    '<stop offset="1" stop-color="#ffab2e"/></radialGradient>'
    '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2.5"/></filter>'
)


def sheet(width, height, body):
    return document(width, height, f"<defs>{_DEFINITIONS}</defs>{body}")


def _at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{body}</g>'


def centred(width, height, body):
    """A whole drawing of `body`, which is drawn round the origin."""
    return sheet(width, height, _at(width / 2, height / 2, body))


def _shadow(shape):
    return f'<g opacity=".45" filter="url(#soft)">{shape}</g>'


def light(symbol=None):
    """A push light showing `symbol` unlit, or with no symbol the rim of a lit one.

    The game swaps one rim for the picture of whichever light is lit, so the rim leaves its middle clear: the
    lit face with its own symbol lies underneath (`lit_face`), and the player can still read what was pressed.
    """
    if not symbol:
        halo = f'<g opacity=".6" filter="url(#soft)">{_ring(84, 8, "#ffd36a")}</g>'
        return halo + _ring(77, 10, "url(#brass)") + _ring(71, 2, "#4a3517")
    bezel = _shadow(disc(0, 3, 82, "#000")) + disc(0, 0, 82, "url(#brass)") + disc(0, 0, 72, "#4a3517")
    gleam = f'<g opacity=".22" stroke-linecap="round">{line("M-58 -22A62 62 0 0 1 -14 -60", 5, "#fff")}</g>'
    return bezel + disc(0, 0, 70, NIGHT) + gleam + symbols.fragment(symbol, 0, 0, 100)


def _ring(radius, width, colour):
    return f'<circle r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def lit_face(symbol):
    """What shows through the rim of a lit light: a bright face that keeps its symbol."""
    face = _shadow(disc(0, 3, 82, "#000")) + disc(0, 0, 82, "url(#brass)") + disc(0, 0, 72, "url(#lit)")
    return face + symbols.fragment(symbol, 0, 0, 100)


def lamp_switch():
    """The enter switch at the origin, wired to the lamp that stands between the lights."""
    plate = _shadow(block(-112, -514, 224, 346, "#000", 26)) + block(-112, -518, 224, 346, "url(#brass)", 26)
    lamp = block(-102, -508, 204, 326, NIGHT, 18) + fill("M-70 -352H70L96 -215H-96Z", "#ffefb0e0")
    switch = _shadow(block(-128, -52, 256, 112, "#000", 56)) + block(-128, -56, 256, 112, "url(#brass)", 56)
    switch += block(-118, -46, 236, 92, "#23626a", 46) + fill("M-20 -28L32 0L-20 28Z", CREAM)
    return (
        line("M0 -180C-40 -130 40 -110 0 -50", 8, INK)
        + plate
        + lamp
        + symbols.fragment("lamp", 0, -340, 220)
        + switch
    )


def lights_face():
    lights = "".join(_at(x, y, light(name), 0.75) for (x, y), name in zip(LIGHT_CENTRES, symbols.LIGHTS))
    return sheet(750, 750, lights + _at(375, SWITCH_Y, lamp_switch()))


def foam_heart():
    """A cup seen from above, with a heart of foam whose tip points up."""
    cup = _shadow(disc(0, 0, 95, "#000")) + disc(0, 0, 92, "#fffaf0") + disc(0, 0, 83, "#d9cbb2")
    coffee = disc(0, 0, 80, "#a9713c") + f'<g filter="url(#soft)">{disc(0, 0, 73, COFFEE)}</g>'
    return cup + coffee + symbols.fragment("heart", 0, -9, 112, "#fff3dc", 180)


def hearts_face():
    return sheet(
        750, 750, "".join(_at(x, y, foam_heart(), 1.3, 90 * i) for i, (x, y) in enumerate(HEART_CENTRES))
    )


def number_wheel(digit):
    width, height = BEAN_WHEEL
    barrel = block(-width / 2 + 6, -height / 2 + 5, width - 12, height - 10, "url(#barrel)", 8)
    return (
        block(-width / 2, -height / 2, width, height, "#2a2420", 12)
        + barrel
        + symbols.numeral(digit, 0, 0, 70, INK)
    )


def bean_face():
    width, height = BEAN_PLATE
    wheels = "".join(_at(x - 10, height / 2, number_wheel(0)) for x in BEAN_WHEELS)
    return sheet(width, height, symbols.fragment("bean", 44, height / 2, 88) + wheels)


def pane_wheel(pane):
    half = PANE_WHEEL / 2
    return block(-half, -half, PANE_WHEEL, PANE_WHEEL, "#2a2420", 14) + symbols.panes(
        pane, 0, 0, PANE_WHEEL - 14
    )


def panes_face():
    """Three window wheels in a column, with one, two and three drops beside them."""
    body = ""
    for row in range(3):
        y = 125 + 220 * row
        body += _at(410, y, pane_wheel(0))
        body += "".join(
            symbols.fragment("drop", 255 - 88 * drop, y, 112, "#1f7fc0") for drop in range(row + 1)
        )
    return sheet(540, 690, body)


def tulips_face(digits="000"):
    """A painted pot of tulips above each of three wheels, which show `digits`."""
    body = block(0, 0, 540, 215, CREAM, 14)
    for index, colour in enumerate(TULIP_COLOURS):
        x = 100 + 170 * index
        body += symbols.fragment("tulip", x, 75, 130, colour)
        body += _at(x, 135, fill("M-42 16H42L31 70H-31Z", "#c9744a") + block(-49, 0, 98, 20, "#b25e38", 4))
    wheels = "".join(_at(100 + 170 * index, 320, number_wheel(int(digit))) for index, digit in enumerate(digits))
    return sheet(540, 420, body + block(0, 225, 540, 190, "#c9ced3", 14) + wheels)


def lily_pad(number):
    leaf = symbols.fragment("lilyPad", 50, 50, 106, "#8cc85e", 40) + symbols.fragment(
        "lilyPad", 50, 50, 100, "#3f9142", 40
    )
    veins = "".join(_at(50, 50, line("M0 0V43", 0.9, "#62b04e"), turn=40 + 36 * i) for i in range(-4, 5))
    return document(
        100,
        100,
        leaf + veins + oval(47, 55, 24, 27, "#3f9142") + symbols.numeral(number, 46, 57, 46, "#fffdf0"),
    )
