"""The flat pictures and fonts of the garden's pads."""

import symbols

from . import drawings
from .drawings import centred

# The game centres the enter picture on its switch, so this much height lets it reach up to the lamp.
_SWITCH_SIZE = (280, 1060)


def declare(room):
    side = drawings.LIGHT_SIZE
    lights = {**{f"100shelf{index}": name for index, name in enumerate(symbols.LIGHTS)}, "100shelfOn": None}
    for key, symbol in lights.items():
        room.flat(key, centred(side, side, drawings.light(symbol)), (side, side))
    for index, name in enumerate(symbols.LIGHTS):
        room.flat(f"100shelfLit{index}", centred(side, side, drawings.lit_face(name)), (side, side))
    room.flat("100shelfUpEnter1", centred(*_SWITCH_SIZE, drawings.lamp_switch()), _SWITCH_SIZE)
    heart = (drawings.HEART_SIZE,) * 2
    room.flat("100shBoxBtn", centred(*heart, drawings.foam_heart()), heart)

    cell = drawings.BEAN_WHEEL
    room.font(
        "B 101lidFt", [centred(*cell, drawings.number_wheel(digit)) for digit in range(10)], cell, nominal=45
    )
    cell = (drawings.PANE_WHEEL,) * 2
    room.font(
        "E 101liEqFt", [centred(*cell, drawings.pane_wheel(pane)) for pane in range(9)], cell, nominal=65
    )
