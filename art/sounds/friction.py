"""Things that rub: scrapes, creaks, paper and footsteps, and the furniture made of them."""

import numpy as np

from .dsp import TAU, curve, dice, mix, noise, phase, scatter, series, swell, through, unit, vary, wander
from .strikes import grains, latch, metal, puff, thud, wood


def rub(seconds, low, high, roughness=0.5):
    """One stroke over a surface."""
    stroke = swell(seconds, seconds * 0.3, seconds * 0.5)
    return unit(noise(seconds, low, high) * wander(seconds, 140, roughness) * stroke)


def scrape(seconds, body):
    """A rub that makes a body sound."""
    stroke = rub(seconds, 200, 4500, 0.9)
    return mix((0, 1, through(stroke, body)), (0, 0.3, stroke))


def creak(seconds, slips_per_second, body):
    """A hinge sticking and slipping: a train of taps on a body, at a gliding rate."""
    turns = phase(curve(seconds, *slips_per_second) * wander(seconds, 30, 0.06)) // TAU
    slips = np.diff(turns, prepend=0) * wander(seconds, 50, 0.5)
    return through(slips * swell(seconds, seconds * 0.25, seconds * 0.4), body)


def paper(seconds):
    crinkles = scatter(
        seconds, int(seconds * 70), lambda: puff(0.02, vary(1800, 0.5), 8000), (0.6, 1, 0.4, 0.9, 0.1)
    )
    return mix((0, 0.7, crinkles), (0, 0.6, rub(seconds, 900, 5500, 0.8)))


def strokes(count, gap, low, high):
    """To and fro, the return a little duller. The beat is strict, since an animation follows it."""
    tints = [(1.0, 0.75)[i % 2] for i in range(count)]
    return mix(*((i * gap, vary(tint), rub(gap, low * tint, high * tint)) for i, tint in enumerate(tints)))


def screw(turns, gap, pitch):
    def turn():
        squeak = creak(gap * 0.7, (180, vary(330), 260), metal(pitch, 0.03))
        return mix(
            (0, 0.5, metal(pitch * 1.5, 0.04)), (0.01, 0.6, squeak), (0, 0.4, rub(gap * 0.7, 1500, 5000))
        )

    return series(turns, gap, turn)


def door(pitch, seconds, slips_per_second):
    hinge = creak(seconds, slips_per_second, wood(pitch, 0.05))
    return mix((0, 1, latch(pitch * 2.6, 0.1)), (0.2, 0.4, hinge), (0.15, 0.2, rub(seconds, 120, 700)))


def lid(pitch, seconds, slips_per_second):
    hinge = creak(seconds, slips_per_second, wood(pitch * 2, 0.04))
    return mix((0, 0.7, wood(pitch * 1.7, 0.06)), (0.04, 0.45, hinge), (seconds, 1, wood(pitch, 0.15)))


def drawer(pitch, seconds):
    runners = scrape(seconds, wood(pitch, 0.05))
    return mix(
        (0, 0.4, wood(pitch * 1.5, 0.07)), (0.01, 0.7, runners), (seconds * 0.88, 1, wood(pitch * 0.8, 0.17))
    )


def board_step(pitch):
    heel = mix((0, 1, thud(vary(pitch), 0.14)), (0, 0.5, wood(vary(pitch * 2.6), 0.07)))
    return mix((0, 1, heel), (0.065, 0.35, wood(vary(pitch * 2), 0.07)), (0.03, 0.1, rub(0.12, 900, 4000)))


def carpet_step():
    return mix((0, 1, puff(0.2, 110, 520, 0.012)), (0.02, 0.22, rub(0.17, 500, 2400)))


def gravel_step():
    crunch = grains(0.19, 90, dice.uniform(1200, 1500), (0.7, 1, 0.4, 0.6, 0.1))
    return mix((0, 0.5, thud(120, 0.12)), (0, 1, crunch), (0, 0.35, rub(0.2, 900, 5500, 0.9)))
