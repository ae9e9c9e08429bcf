"""Sixteen glazed tiles before the barbecue, whose inlaid line lies under soot."""

import math

import kit as k
import symbols
from symbols.drawing import disc, fill, line
from workshop import answer
from workshop.studio import decal, frame, show

from .palette import CREAM, NAVY, TURQUOISE, limestone
from .staging import concealed

TILE = 0.25


def _walk(text, path=()):
    """Splits the run-together tile numbers of the answer into steps between neighbours."""
    if not text:
        return path
    for length in (1, 2):
        cell = divmod(int(text[:length]) - 1, 4)
        if 0 <= cell[0] < 4 and cell not in path and (not path or math.dist(cell, path[-1]) == 1):
            if rest := _walk(text[length:], (*path, cell)):
                return rest
    return None


def _inlay():
    points = [(50 + 100 * column, 50 + 100 * row) for row, column in _walk(answer("d00sb"))]
    route = "M" + "L".join(f"{x} {y}" for x, y in points)
    (from_x, from_y), (x, y) = points[-2:]
    bearing = math.degrees(math.atan2(y - from_y, x - from_x))
    head = f'<g transform="translate({x} {y}) rotate({bearing})" stroke="{NAVY}" stroke-width="4">{fill("M30 0L-14 27V-27Z", CREAM)}</g>'
    body = (
        line(route, 22, NAVY)
        + disc(*points[0], 31, NAVY)
        + line(route, 14, CREAM)
        + disc(*points[0], 27, CREAM)
    )
    return symbols.document(f'<g stroke-linejoin="round">{body}{head}</g>', 400, 400)


def _soot():
    """Ragged at the rim, but solid over every part of the line."""
    ragged = (
        '<filter id="ragged" x="-20%" y="-20%" width="140%" height="140%">'
        '<feTurbulence type="fractalNoise" baseFrequency=".03" numOctaves="4" seed="3"/>'
        '<feDisplacementMap in="SourceGraphic" scale="46" xChannelSelector="R" yChannelSelector="G"/></filter>'
    )
    dice, body = k.Dice(5), '<rect x="44" y="44" width="392" height="392" rx="50" fill="#5d4a3a"/>'
    body += disc(92, 390, 58, "#5d4a3a") + disc(388, 100, 52, "#5d4a3a")
    for _ in range(90):
        body += disc(
            dice.uniform(70, 410),
            dice.uniform(70, 410),
            dice.uniform(8, 40),
            dice.choice(("#33292455", "#8a705555", "#a8988440")),
        )
    for x, y, _ in k.around(34, 216):
        body += disc(
            240 + x + dice.uniform(-14, 14), 240 + y + dice.uniform(-14, 14), dice.uniform(2, 7), "#5d4a3a"
        )
    return symbols.document(f'{ragged}<g filter="url(#ragged)">{body}</g>', 480, 480)


def build(room, at):
    """Returns the tiles and the soot on them."""
    root = k.group("floorTiles", at)
    k.box((4 * TILE + 0.16, 4 * TILE + 0.16, 0.006), limestone(), parent=root)
    for x in k.spread(4, 4 * TILE):
        for y in k.spread(4, 4 * TILE):
            k.box(
                (TILE - 0.014, TILE - 0.014, 0.012), k.stone(TURQUOISE, 0.3), 0.004, at=(x, y, 0), parent=root
            )
    decal(_inlay(), 4 * TILE, (0, 0, 0.012), "+z", parent=root)
    soot = concealed(decal(_soot(), 4.8 * TILE, (0, 0, 0.013), "+z", parent=root, roughness=1))
    clean = room.shot("03floorClean", frame(root, pitch=68, fill=0.9), spots={"clue": root})
    clean.variant("03floorDirt", show(soot), spots={"soot": root})
    return root, soot
