"""Pictures, china and small lights."""

import math

import kit as k
from symbols.drawing import disc, spun
from workshop.studio import decal

CHINA_BLUE = "#2f5fa8"
SCALLOPS = 16


def scalloped_plate(x, y, size, well=41):
    """A drawing of the white plate with the scalloped blue rim; `well` is the white's radius, of 50."""
    body = spun(SCALLOPS, disc(50, 9.5, 9.2, CHINA_BLUE)) + disc(50, 50, 44, CHINA_BLUE)
    body += spun(SCALLOPS, disc(50, 4.6, 1.1, "#fffdf6")) + disc(50, 50, well, "#fffdf6")
    return f'<g transform="translate({x} {y}) scale({size / 100}) translate(-50 -50)">{body}</g>'


@k.prop
def framed(root, svg, width, height, material, border=0.045):
    """A drawing of `width` by `height` in a moulded frame, centred on `at`."""
    frame = k.picture_frame(width + 2 * border, height + 2 * border, material, border=border, parent=root)
    for inset, radius in ((0.15, 0.2), (0.72, 0.09)):
        across, up = width / 2 + (1 - inset) * border, height / 2 + (1 - inset) * border
        corners = [(x * across, -0.03, z * up) for x, z in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
        for start, end in zip(corners, corners[1:] + corners[:1]):
            k.tube([start, end], radius * border, material, parent=root)
            k.sphere(1.25 * radius * border, material, 12, at=start, parent=root)
    decal(svg, width, (0, 0, 0), parent=k.part(frame, "canvas"), pixels=1400)


@k.prop
def sconce(root, watts=3, shade="#ffd594"):
    """A lit wall lamp with a tulip shade."""
    k.cylinder(0.045, 0.014, k.brass(), turn=k.FACING, parent=root)
    k.tube([(0, 0, 0), (0, -0.06, -0.04), (0, -0.13, -0.03), (0, -0.14, 0.04)], 0.007, k.brass(), parent=root)
    tulip = [(0.012, 0), (0.045, 0.025), (0.052, 0.075), (0.07, 0.125)]
    glass = k.lathe(tulip, k.glow(shade, 1.25), curved=True, flutes=8, at=(0, -0.14, 0.035), parent=root)
    k.cast_no_shadow(glass)
    k.bulb((0, -0.16, 0.11), watts, parent=root)


@k.prop
def garland(root, width, swags=3, sag=0.16, bulbs=7):
    """A string of fairy lights that hangs in swags along x."""
    steps = swags * bulbs
    points = [
        (width * (step / steps - 0.5), 0, -sag * abs(math.sin(math.pi * step / bulbs)))
        for step in range(steps + 1)
    ]
    k.tube(points, 0.003, k.paint("#4a4436"), curved=False, parent=root)
    for x, y, z in points:
        k.cast_no_shadow(k.sphere(0.017, k.glow("#ffc860", 1.7), 12, at=(x, y, z - 0.02), parent=root))
