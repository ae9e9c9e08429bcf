"""The cushion embroidered with four dominoes, whose sums open the case."""

import kit as k
import symbols
from cottage import printed_cushion
from items.props import item
from symbols.drawing import block, line
from workshop.studio import answer, camera, document

from .cross import cross_outline, heart_button
from .textiles import DEEP_BLUE, ROSE

SIDE, PLUMPNESS = 0.52, 0.11


def _domino(total, quarter):
    """The two halves always differ, so that neither can be taken for the digit."""
    fewer = (total - 1) // 2
    body = block(316, 72, 118, 226, "#fffdf6", 16) + line("M328 185H422", 5, "#2b2a33")
    body += symbols.pips(total - fewer, 375, 129, 112) + symbols.pips(fewer, 375, 241, 112)
    return f'<g transform="rotate({90 * quarter} 375 375)">{body}</g>'


def _embroidery():
    corners = " ".join(f"{x:.0f},{y:.0f}" for x, y in cross_outline((375, 375), 326, 82))
    body = block(0, 0, 750, 750, "#dccdb0", 0)
    for x, y in ((60, 60), (490, 60), (60, 490), (490, 490)):
        body += block(x, y, 200, 200, "#dcb2a2", 24)
        body += f'<rect x="{x + 14}" y="{y + 14}" width="172" height="172" rx="16" fill="none" stroke="{ROSE}" stroke-width="4" stroke-dasharray="12 9"/>'
    body += f'<polygon points="{corners}" fill="{DEEP_BLUE}" stroke="#d9a441" stroke-width="10"/>'
    return document(
        750, 750, body + "".join(_domino(int(total), i) for i, total in enumerate(answer("d140c")))
    )


def build(room, parent, mattress):
    root = k.group("cushion", (0, -0.52, mattress + 0.225), (62, 0, 0), parent=parent)
    printed_cushion((SIDE, SIDE, PLUMPNESS), _embroidery(), parent=root)
    heart_button(0.08, at=(0, 0, PLUMPNESS - 0.002), turn=k.FLAT, parent=root)
    pencil = item("pencil", at=(0.06, -0.8, mattress + 0.012), turn=8, scale=1.8, parent=parent)
    view = camera((0, -1.62, 1.42), (0, -0.62, 0.745), 62)
    room.shot("141pillow", view).lying("_pencil", pencil)
    return root
