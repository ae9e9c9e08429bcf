"""The keys. Each has its own metal and bow, and its keyhole's plate wears the same metal."""

import kit as k

from .register import ALONG_X, builds, slab

GOLD, SILVER, COPPER, BLACK = "#e6b95c", "#cfd4da", "#dd8a5c", "#4a4d55"
BLUE, VERDIGRIS, ROSE, RED = "#4f86d0", "#5fb59c", "#e8a0a8", "#cf4a40"

KEYS = {
    "key00": (COPPER, k.circle(0.021), k.circle(0.012)),
    "key01sh": (SILVER, k.rectangle(0.036, 0.036, corner=0.008), k.rectangle(0.018, 0.018, corner=0.003)),
    "key20r": (VERDIGRIS, k.circle(0.023, steps=6), k.circle(0.012, steps=6)),
    "keyFloor": (BLUE, k.circle(0.026, steps=4), k.circle(0.013, steps=4)),
    "keyGate": (GOLD, k.star(0.03, 0.72, 12), k.circle(0.012)),
    "key101": (BLACK, k.smooth(k.star(0.025, 0.62, 4) + k.star(0.025, 0.62, 4)[:1])[:-1], k.circle(0.008)),
    "key120sh": (GOLD, k.circle(0.027, steps=3), k.circle(0.007)),
    "key121dr": (RED, k.star(0.027, 0.58), k.circle(0.007)),
    "key161dr": (ROSE, k.rectangle(0.03, 0.046, corner=0.015), k.rectangle(0.013, 0.028, corner=0.006)),
}
"""Metal, bow and the hole in the bow."""


def metal_of(kind):
    return k.metal(KEYS[kind][0])


@builds(**{kind: kind for kind in KEYS})
def _key(root, kind):
    _, bow, hole = KEYS[kind]
    metal = metal_of(kind)
    slab(k.group(at=(-0.035, 0, 0.001), parent=root), bow, 0.007, metal, holes=[hole], bevel=0.002)
    k.cylinder(0.004, 0.078, metal, at=(-0.021, 0, 0.0045), turn=ALONG_X, parent=root)
    for x in (-0.008, -0.002):
        k.torus(0.004, 0.0018, metal, at=(x, 0, 0.0045), turn=ALONG_X, parent=root)
    for tooth in range(3):
        length = 0.011 + 0.004 * ((list(KEYS).index(kind) + 2 * tooth) % 3)
        k.box(
            (0.0075, length, 0.004),
            metal,
            0.001,
            at=(0.036 + 0.007 * tooth, -length / 2, 0.0025),
            parent=root,
        )
