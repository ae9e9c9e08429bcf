"""The cross with a heart in its middle, which the case and the cushion both wear."""

import math

import kit as k

ARMS = ((0, 1), (1, 0), (0, -1), (-1, 0))
"""From the top, clockwise, with y up."""


def cross_outline(centre, reach, half):
    """A cross whose arms are `reach` long and twice `half` wide, with rounded ends."""
    corner = 0.4 * half
    arm = [
        (half, -half),
        *k.arc(corner, -90, 0, (reach - corner, corner - half), 5),
        *k.arc(corner, 0, 90, (reach - corner, half - corner), 5),
    ]
    return [(centre[0] + x * c - y * s, centre[1] + x * s + y * c) for c, s in reversed(ARMS) for x, y in arm]


@k.prop
def heart_button(root, width):
    angles = [math.tau * (step + 0.5) / 48 for step in range(48)]
    outline = [
        (
            16 * math.sin(a) ** 3,
            2 + 13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a),
        )
        for a in angles
    ]
    outline = [(x * width / 32, z * width / 32) for x, z in outline]
    k.extrude(outline, 0.14 * width, k.ceramic("#d9304b"), bevel=0.02 * width, parent=root)
