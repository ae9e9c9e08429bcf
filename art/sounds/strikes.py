"""Struck things. A material is its modes: (pitch ratio, strength, share of the ringing time)."""

import numpy as np

from .dsp import RATE, TAU, clock, decay, dice, mix, noise, scatter, series, unit, vary

WOOD = ((1, 1, 1), (1.58, 0.7, 0.8), (2.31, 0.6, 0.6), (3.4, 0.45, 0.5), (4.9, 0.3, 0.35), (7.2, 0.2, 0.25))
METAL = (
    (1, 0.8, 1),
    (1.47, 1, 0.8),
    (2.09, 0.7, 0.9),
    (2.56, 0.6, 0.6),
    (3.43, 0.5, 0.5),
    (4.61, 0.35, 0.4),
    (5.95, 0.25, 0.3),
    (7.7, 0.15, 0.2),
)
GLASS = ((1, 1, 1), (1.006, 0.5, 0.9), (2.32, 0.6, 0.6), (4.25, 0.3, 0.35), (6.63, 0.12, 0.2))
BELL = ((1, 1, 1), (1.003, 0.3, 0.9), (2, 0.25, 0.6), (3.01, 0.1, 0.4), (4.07, 0.16, 0.22), (6.8, 0.05, 0.08))
MARIMBA = ((1, 1, 1), (3.98, 0.3, 0.3), (9.2, 0.08, 0.12))

HIGHEST_MODE = 0.3 * RATE


def ring(modes, pitch, seconds, attack=0.0005):
    total = np.zeros_like(clock(seconds))
    for ratio, strength, share in modes:
        if pitch * ratio < HIGHEST_MODE:
            life = seconds * share
            wave = np.sin(TAU * pitch * ratio * clock(life) + dice.uniform(0, TAU))
            total[: len(wave)] += vary(strength, 0.2) * wave * decay(life, attack)
    return unit(total)


def puff(seconds, low, high, attack=0.0005):
    """A burst of noise that dies away: the contact of a blow, a crack, a splash."""
    return unit(noise(seconds, low, high) * decay(seconds, attack))


def wood(pitch, seconds=0.12):
    contact = puff(seconds / 3, pitch, min(pitch * 9, 9000))
    return mix((0, 1, ring(WOOD, vary(pitch, 0.03), seconds)), (0, 0.6, contact))


def metal(pitch, seconds=0.25):
    return mix((0, 1, ring(METAL, vary(pitch, 0.02), seconds)), (0, 0.6, puff(0.02, 1200, 8000)))


def glass(pitch, seconds=0.35):
    return mix((0, 1, ring(GLASS, pitch, seconds)), (0, 0.35, puff(0.01, 2500, 9000)))


def tick(pitch):
    """A small hard part that is damped at once: a pawl, a switch, a bean."""
    return metal(pitch, 0.035)


def thud(pitch, seconds=0.18):
    """A soft, heavy blow. Its noise reaches high enough for a phone's speaker to carry it."""
    body = ring(WOOD[:4], vary(pitch, 0.05), seconds, 0.003)
    return mix((0, 1, body), (0, 0.8, puff(seconds * 0.7, pitch, pitch * 7, 0.002)))


def switch(pitch, gap=0.06):
    """A button going down and coming up."""
    return mix((0, 1, tick(pitch)), (0, 0.6, wood(pitch / 3, 0.06)), (gap, 0.5, tick(pitch * 1.25)))


def ratchet(count, gap, pitch):
    return series(count, gap, lambda: mix((0, 1, tick(vary(pitch, 0.04))), (0, 0.4, wood(pitch / 3, 0.04))))


def latch(pitch, gap=0.08):
    """A catch that lifts and then snaps home against its case."""
    return mix((0, 0.45, tick(pitch * 1.6)), (gap, 1, metal(pitch, 0.14)), (gap, 0.7, wood(pitch / 4, 0.13)))


def settle(recipe, gap=0.07, bounces=3):
    """A thing put down, which bounces ever sooner and softer."""
    return mix(*((gap * (1 - 0.7**i) / 0.3, 0.45**i, recipe()) for i in range(bounces)))


def chain(seconds, links, density):
    return scatter(seconds, links, lambda: metal(dice.uniform(1300, 3200), 0.13), density)


def grains(seconds, count, pitch, density=(1, 1)):
    """Many small hard things knocking together: beans, gravel."""
    return scatter(seconds, count, lambda: wood(vary(pitch, 0.45), 0.025), density)
