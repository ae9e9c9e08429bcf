"""The walnut box that wears an abacus."""

import kit as k
from symbols.drawing import CREAM, block, disc, line
from workshop.studio import answer, frame, move, show

from ..villa.finds import lay
from ..villa.locks import door_swung, lit_inside, locked
from .palette import walnut

BEAD = "#c8533c"
VELVET = "#9c3a35"
SIZE = (0.36, 0.2, 0.42)
PITCH = 0.056
CELL = (570, 125)


def _rod(place):
    """One wheel of the pad: a rod with its bead at `place`."""
    stops = [85 + 100 * stop for stop in range(5)]
    shine = '<radialGradient id="bead" cx=".38" cy=".3" r=".75"><stop stop-color="#f4a58e"/>'
    shine += (
        f'<stop offset=".35" stop-color="{BEAD}"/><stop offset="1" stop-color="#7d2a1c"/></radialGradient>'
    )
    return (
        shine
        + block(0, 0, *CELL, "#a06d3e", 0)
        + block(24, 4, 522, 117, CREAM, 6)
        + block(24, 4, 522, 9, "#00000022", 4)
        + line("M24 62H546", 8, "#8a8078")
        + line("M24 60H546", 2, "#d8d2c8")
        + "".join(disc(x, 62, 11, "#8a8078") for x in stops)
        + disc(stops[place] + 4, 69, 44, "#00000030")
        + disc(stops[place], 62, 44, "url(#bead)")
    )


def _abacus(face):
    """The abacus and its beads, the top rod's first."""
    abacus, side, beads = k.group("abacus", parent=face), 5 * PITCH, []
    k.surround(side + 0.05, side + 0.05, k.wood("#a06d3e"), 0.025, 0.026, parent=abacus)
    k.extrude(k.rectangle(side, side), 0.003, k.paper(CREAM), parent=abacus)
    wire = k.metal("#8a8078")
    for z in k.spread(5, side):
        k.tube([(-side / 2, -0.012, z), (side / 2, -0.012, z)], 0.0025, wire, parent=abacus)
        for x in k.spread(5, side):
            k.sphere(0.0065, wire, sides=12, at=(x, -0.012, z), parent=abacus)
        beads.insert(0, k.sphere(0.023, k.ceramic(BEAD), at=(-2 * PITCH, -0.016, z), parent=abacus))
    arch = [(x, -0.04, z) for x, z in k.arc(0.075, 0, 180, (0, side / 2 + 0.045), 6)]
    ends = [(x, -0.02, side / 2 + 0.015) for x in (0.075, -0.075)]
    k.tube([ends[0], *arch, ends[1]], 0.01, k.ceramic(BEAD), parent=abacus)
    return abacus, beads


def build(room):
    """Returns the box, the state of its beads at the answer that opens it, and the key inside."""
    finish = {"doors": 1, "shelves": 0, "feet": 0.025, "lining": k.fabric(VELVET), "knobs": False}
    box = k.cabinet(SIZE, walnut(), name="abacusBox", at=(-2.55, -0.28, 0.98), **finish)
    abacus, beads = _abacus(k.part(box, "leftFace"))
    solved = [move(bead, x=int(place) * PITCH) for bead, place in zip(beads, answer("d20b"))]
    camera = frame(box, yaw=8, pitch=10, fill=0.76)
    shut = locked(room, "20box", camera, box, abacus, door_swung(box, 2.5))
    room.font("20boxFt", map(_rod, range(5)), CELL)

    floor = k.part(box, "shelf0")
    k.cushion((0.3, 0.17, 0.06), k.fabric(VELVET), at=(0, 0, -0.01), parent=floor)
    opened = room.shot("20boxOpen", camera, door_swung(box), lit_inside(camera))
    key = lay("key20r", 0.25, floor, (0, -0.01, 0.04), (62, -8, 0))
    opened.lying("_key20r", key)
    # The box's own close-up, once open, holds the key too, to be taken there.
    shut.overlay("20box_key20r", door_swung(box), lit_inside(camera), show(key), spots={"_key20r": key})
    return box, solved, key
