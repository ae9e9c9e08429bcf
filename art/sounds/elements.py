"""Water, steam and fire."""

import numpy as np

from .dsp import curve, decay, dice, mix, noise, phase, scatter, swell, unit, vary, wander
from .strikes import puff


def bubble(pitch):
    """A bubble rings at a pitch set by its size, and sharpens as it nears the surface."""
    seconds = 0.012 + 45 / pitch
    return np.sin(phase(curve(seconds, pitch, pitch * vary(1.6, 0.2)))) * decay(seconds, 0.001)


def bubbles(seconds, per_second, low, high, density=(1, 1)):
    def one():
        return bubble(low * (high / low) ** dice.random())

    return scatter(seconds, int(seconds * per_second), one, density)


def stream(seconds):
    """Steadily running water."""
    spray = noise(seconds, 1200, 7000) * wander(seconds, 35, 0.35)
    return mix((0, 1, bubbles(seconds, 420, 500, 4200)), (0, 0.45, spray))


def pour(seconds, empty_pitch, full_pitch, spray=0.4):
    """Water filling a vessel, whose note climbs as the air in it shortens."""
    starts = np.sort(dice.uniform(0, seconds, int(seconds * 75)))
    notes = np.interp(starts, (0, seconds), (empty_pitch, full_pitch))
    gurgle = mix(
        *((start, dice.uniform(0.2, 1), bubble(vary(note, 0.22))) for start, note in zip(starts, notes))
    )
    flow = swell(seconds, 0.06, seconds * 0.3)
    water = mix((0, 1, gurgle), (0, spray, stream(seconds)))[: len(flow)] * flow
    return mix(
        (0, 1, water),
        (seconds * 0.93, 0.3, bubble(full_pitch)),
        (seconds + 0.09, 0.15, bubble(full_pitch * 1.2)),
    )


def splash(seconds, weight):
    return mix(
        (0, weight, bubble(210)),
        (0, 1, puff(seconds, 450, 6000, 0.03)),
        (0.04, 0.8, bubbles(seconds * 0.6, 170, 300, 2200, (1, 0.6, 0.1))),
        (seconds * 0.4, 0.3, bubbles(seconds * 0.6, 25, 900, 3000, (1, 0.3))),
    )


def steam(seconds):
    hiss = noise(seconds, 2400, 6500) * wander(seconds, 5, 0.2)
    return mix((0, 1, hiss), (0, 0.3, noise(seconds, 1250, 1500)), (0, 0.4, bubbles(seconds, 40, 220, 700)))


def crackle(seconds, per_second, low):
    def spit():
        return puff(dice.uniform(0.004, 0.02), vary(low, 0.5), 9000) * dice.random() ** 2

    return scatter(seconds, int(seconds * per_second), spit)


def flame(seconds):
    roar = noise(seconds, 110, 650) * wander(seconds, 11, 0.45)
    return mix((0, 0.4, roar), (0, 0.05, noise(seconds, 1200, 5000)), (0, 1, crackle(seconds, 30, 1400)))


def sizzle(seconds):
    fat = noise(seconds, 2500, 8000) * wander(seconds, 60, 0.45)
    return mix((0, 0.45, fat), (0, 1, crackle(seconds, 240, 2200)), (0, 0.1, flame(seconds)))


def burst(steady, seconds, rise):
    """A steady recipe that flares up and dies away."""
    envelope = swell(seconds, rise, seconds * 0.6)
    return unit(steady(seconds)[: len(envelope)] * envelope)
