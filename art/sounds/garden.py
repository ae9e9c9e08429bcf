"""Birdsong in a light breeze."""

import numpy as np

from .dsp import curve, dice, looped, mix, noise, phase, reverb, samples, series, swell, unit, vary, wander


def chirp(seconds, *pitches, flutter=0.01):
    """One syllable: a whistle that glides through the pitches."""
    tremble = 1 + flutter * np.sin(phase(curve(seconds, 75, 55)))
    angle = phase(curve(seconds, *pitches) * tremble * vary(1, 0.015))
    voice = np.sin(angle) + 0.07 * np.sin(2 * angle)
    return unit(voice * swell(seconds, seconds * 0.3, seconds * 0.5) * wander(seconds, 40, 0.25))


def warbler():
    """A fluting phrase that is never the same twice."""
    syllables, start = [], 0.0
    for _ in range(dice.integers(5, 9)):
        seconds = dice.uniform(0.07, 0.24)
        pitches = dice.uniform(1800, 2900) * dice.uniform(0.82, 1.22, 4)
        syllables.append(
            (start, dice.uniform(0.5, 1), chirp(seconds, *pitches, flutter=dice.choice((0.005, 0.04))))
        )
        start += seconds + dice.uniform(0.02, 0.09)
    return mix(*syllables)


def tit():
    def call():
        return mix((0, 0.7, chirp(0.08, 4300, 4700, 4500)), (0.13, 1, chirp(0.13, 3400, 3200, 3150)))

    return series(dice.integers(3, 5), 0.37, call)


def finch():
    """A falling trill with a flourish."""
    trill = ((i * 0.075, 0.4 + i * 0.05, chirp(0.05, 5000 - i * 130, 3500 - i * 90)) for i in range(12))
    return mix(*trill, (0.95, 1, chirp(0.2, 2700, 4300, 3600, 2400)))


def dove():
    coos = ((0, 0.25), (0.36, 0.5), (1.0, 0.3))
    return mix(*((start, 1, chirp(seconds, 480, 560, 530, 490, flutter=0.003)) for start, seconds in coos))


def breeze(seconds):
    gusts = wander(seconds, 0.35, 0.55)
    leaves = noise(seconds, 1500, 5000) * wander(seconds, 18, 0.3) * gusts**2
    return mix((0, 1, noise(seconds, 130, 650) * gusts), (0, 0.16, leaves))


def birdsong(seconds):
    """A seamless loop. Each bird keeps its own distance and its own pace."""
    birds = ((warbler, 7, 1.0), (warbler, 6, 0.25), (tit, 4, 0.35), (finch, 3, 0.4), (dove, 2, 0.22))
    calls = []
    for bird, count, nearness in birds:
        turns = np.arange(count) + dice.random() + dice.uniform(-0.2, 0.2, count)
        calls += [(turn * seconds / count % seconds, vary(nearness, 0.25), bird()) for turn in turns]
    song = reverb(mix(*calls), 0.8, 0.16)

    # A call that runs over the end is finished at the start.
    length = samples(seconds)
    wrapped = np.bincount(np.arange(len(song)) % length, song, length)
    return mix((0, 1, wrapped), (0, 0.14, looped(breeze(seconds + 1), seconds)))
