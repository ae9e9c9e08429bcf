"""Four stamps too small to read. Three pair a letter with a picture, and the last puts the pictures in order."""

import kit as k
import symbols
from cottage import framed, middle_of
from symbols.drawing import INK, block, disc, fill, line, numeral
from workshop.studio import answer, document, face_on

from .textiles import IVORY, NAVY

WORD_PICTURES = ("mushroom", "acorn", "leaf")
PAIR_ORDER = (2, 0, 1)  # Which letter of the word each stamp has, so that the frame does not spell it.
INKS = ("#3f7058", "#b5463c", "#b8823a", "#3f5f9a")
CORNERS = ((-1, -1), (1, -1), (-1, 1), (1, 1))
MOUNT, PITCH = 0.46, 140


def perforated(x, y, width, height, tooth, colour="#fffaf0"):
    """A blank stamp centred on x, y."""
    path = f"M{x - width / 2} {y - height / 2}"
    for across, down, length in ((1, 0, width), (0, 1, height), (-1, 0, width), (0, -1, height)):
        count = round(length / tooth)
        dx, dy = across * length / count, down * length / count
        flat, radius = f"l{0.2 * dx} {0.2 * dy}", 0.3 * length / count
        path += f"{flat}a{radius} {radius} 0 0 0 {0.6 * dx} {0.6 * dy}{flat}" * count
    return fill(path + "Z", colour)


def _design(index):
    if index < len(PAIR_ORDER):
        place = PAIR_ORDER[index]
        picture = symbols.fragment(WORD_PICTURES[place], -92, 0, 140) + line("M-16 -10H16M-16 12H16", 8, INK)
        return picture + numeral(answer("d160box")[place], 92, 0, 112)
    row = "".join(
        symbols.fragment(name, 112 * (place - 1), -22, 106) for place, name in enumerate(WORD_PICTURES)
    )
    return row + line("M-130 66H130M108 50L130 66L108 82", 8, INK)


def _stamp(index, x, y, scale, legible=True):
    design = _design(index) if legible else f'<g filter="url(#tiny)" opacity=".6">{_design(index)}</g>'
    body = perforated(5, 8, 440, 320, 30, "#00000050") + perforated(0, 0, 440, 320, 30)
    body += block(-198, -138, 396, 276, INKS[index], 4) + block(-178, -118, 356, 236, "#fbf1d8", 18) + design
    return f'<g transform="translate({x} {y}) scale({scale})">{body}</g>'


def _mount():
    body = '<filter id="tiny" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="34"/></filter>'
    body += block(0, 0, 600, 600, IVORY, 0)
    for index, (across, down) in enumerate(CORNERS):
        x, y = 300 + PITCH * across, 300 + PITCH * down
        body += block(x - 112, y - 112, 224, 224, "#c99a3e", 8) + block(x - 106, y - 106, 212, 212, NAVY, 5)
        body += _stamp(index, x, y, 0.24, legible=False)
    return document(600, 600, body)


def _through_magnifier(index):
    across, down = CORNERS[index]
    x, y = 375 + 45 * across, 375 + 45 * down
    grip = (
        line("M300 0H350", 40, "#c99a3e")
        + line("M372 0H700", 62, "#5a3420")
        + line("M380 -16H700", 9, "#8a5a3a")
    )
    rim = "".join(
        f'<circle r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}"/>'
        for radius, width, colour in (
            (292, 22, "#00000030"),
            (306, 30, "#8a5f22"),
            (306, 20, "#e6b95c"),
            (309, 5, "#fff0b8"),
        )
    )
    shine = line("M-236 -128A268 268 0 0 1 -90 -253", 13, "#ffffff50")
    held = f'<g transform="rotate({(45, 135, -45, -135)[index]})">{grip}</g>'
    lens = held + disc(0, 0, 300, "#33527a") + _stamp(index, 0, 0, 1.04) + rim + shine
    return (
        block(0, 0, 750, 750, "#24120a60", 0)
        + f'<g transform="translate({x} {y})" stroke-linecap="round">{lens}</g>'
    )


def build(room, parent, at):
    root = framed(_mount(), MOUNT, MOUNT, k.metal("#b98f48", 0.4), 0.05, name="stamps", at=at, parent=parent)
    keys = [f"160pic{index + 1}" for index in range(len(CORNERS))]
    spots = {}
    for key, (across, down) in zip(keys, CORNERS):
        x, y = 375 + 145 * across, 375 - 145 * down
        spots[key] = (x - 135, y - 135, x + 135, y + 135)
    shot = room.shot("160pic", face_on(middle_of(root), 0.61), spots=spots)
    for index, key in enumerate(keys):
        shot.variant(key, drawing=_through_magnifier(index))
    return root
