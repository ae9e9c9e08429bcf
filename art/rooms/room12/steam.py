"""Steam, drawn over a finished picture: soft vapour is slow and grainy to render."""

import random

from symbols.drawing import disc

PUFFS = 46


def steam(camera, source, height, drift=0):
    """A plume that rises `height` metres from the world point `source` and leans `drift` of that to the right."""
    x, y = camera.to_picture(source)
    tall = camera.to_picture((source[0], source[1], source[2] + height))[1] - y
    scatter, puffs = random.Random(3), ""
    for step in range(PUFFS):
        rise = step / PUFFS
        across = x + tall * (drift * rise**0.7 + scatter.uniform(-0.13, 0.13) * rise)
        colour = f"rgba(255,255,255,{0.42 * (1 - rise) ** 0.8:.2f})"
        puffs += disc(
            across, camera.size[1] - y - tall * rise, round(tall * (0.018 + 0.13 * rise), 1), colour
        )
    return (
        '<filter id="vapour" x="-1" y="-.5" width="3" height="2">'
        f'<feTurbulence type="fractalNoise" baseFrequency="{6 / tall:.4f}" numOctaves="3" seed="4"/>'
        f'<feDisplacementMap in="SourceGraphic" scale="{tall / 9:.1f}" xChannelSelector="R" yChannelSelector="G"/>'
        f'<feGaussianBlur stdDeviation="{tall / 60:.1f}"/></filter>'
        f'<g filter="url(#vapour)" color-interpolation-filters="sRGB">{puffs}</g>'
    )
