"""The study's palette, wallpaper and rugs."""

import math

from symbols.drawing import block, disc, fill, line, mirrored, oval, spun
from workshop.studio import document

GREEN, DEEP_GREEN, WALNUT = "#356251", "#24503f", "#7d5637"
OXBLOOD, NAVY, GOLD, IVORY = "#933d36", "#2e435c", "#d9ab52", "#efe2c4"
BINDINGS = (OXBLOOD, NAVY, "#b8823a", "#3f7058", "#d9c8a0", "#6b3c26", "#b5613f", "#7a2c34")


def _placed(body, x, y, size):
    return f'<g transform="translate({x} {y}) scale({size / 100}) translate(-50 -50)">{body}</g>'


def trellis_paper():
    pale = "#487a65"
    ogee = mirrored(line("M50 0C50 22 0 28 0 50S50 78 50 100", 1.4, pale))
    bud = fill("M50 31Q61 46 50 58Q39 46 50 31Z", pale) + mirrored(
        line("M48 60Q42 45 35 50T40 58", 2.6, pale)
    )
    palmette = bud + fill("M50 62L54 68L50 75L46 68Z", pale) + oval(50, 60, 6, 1.8, "#a9a060")
    corners = "".join(_placed(palmette, x, y, 100) for x in (0, 100) for y in (0, 100))
    return document(100, 100, block(0, 0, 100, 100, GREEN, 0) + ogee + palmette + corners)


def _rosette(x, y, size, petals, heart):
    body = (
        spun(8, fill("M50 50Q70 24 50 2Q30 24 50 50Z", petals))
        + disc(50, 50, 17, heart)
        + disc(50, 50, 7, IVORY)
    )
    return _placed(body, x, y, size)


def _lozenge(x, y, across, down, colour):
    outline = f"M{x} {y - down}L{x + across} {y}L{x} {y + down}L{x - across} {y}Z"
    return fill(outline, colour) + line(outline, 5, colour).replace("<path", '<path stroke-dasharray="6 6"')


def persian_rug(columns, rows):
    """A medallion on a flowered field, within a border one knot of the pattern wide."""
    width, height = 50 * columns, 50 * rows
    bands = ((0, OXBLOOD), (5, GOLD), (8, NAVY), (46, IVORY), (52, GOLD), (55, OXBLOOD))
    body = "".join(
        block(inset, inset, width - 2 * inset, height - 2 * inset, colour, 0) for inset, colour in bands
    )
    for row in range(rows):
        for column in range(columns):
            x, y, odd = 25 + 50 * column, 25 + 50 * row, (row + column) % 2
            if row in (0, rows - 1) or column in (0, columns - 1):
                body += _rosette(x, y, 30, IVORY if odd else GOLD, OXBLOOD)
            else:
                body += _rosette(x, y, 26, NAVY, GOLD) if odd else _lozenge(x, y, 7, 9, "#c97a4a")
    x, y = width / 2, height / 2
    for share, colour in ((1, IVORY), (0.93, NAVY), (0.62, GOLD), (0.57, DEEP_GREEN)):
        body += _lozenge(x, y, share * (x - 85), share * (y - 75), colour)
    for step in range(16):
        angle = math.tau * step / 16
        reach = 0.77 / (abs(math.cos(angle)) + abs(math.sin(angle)))
        across, down = reach * math.cos(angle) * (x - 85), reach * math.sin(angle) * (y - 75)
        body += _rosette(x + across, y + down, 22, GOLD if step % 2 else "#c97a4a", NAVY)
    body += _rosette(x, y, 0.95 * (min(x, y) - 80), "#c97a4a", OXBLOOD)
    return document(width, height, body + _rosette(x, y, 0.6 * (min(x, y) - 80), IVORY, OXBLOOD))
