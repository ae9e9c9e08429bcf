"""Chimes, jingles and the movies' music. Notes are MIDI numbers: 60 is middle C."""

from typing import Callable, NamedTuple

import numpy as np

from .dsp import TAU, clock, dice, mix, reverb, samples, scatter, swell, unit, vary, wander
from .strikes import BELL, MARIMBA, puff, ring

STRING = tuple((n * (1 + 0.0003 * n * n), n**-1.5, n**-0.6) for n in range(1, 9))

C_MAJOR, F_MAJOR, G_MAJOR = (48, 55, 60, 64), (53, 57, 60, 65), (43, 55, 59, 62)
A_MINOR, D_MINOR = (45, 52, 60, 64), (50, 57, 62, 65)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def chime(note, seconds=0.9):
    return ring(BELL, hertz(note), seconds, 0.002)


def marimba(note, seconds=0.3):
    return mix((0, 1, ring(MARIMBA, hertz(note), seconds, 0.002)), (0, 0.2, puff(0.015, 600, 3500)))


def harp(note, seconds=2.6):
    return ring(STRING, hertz(note), seconds, 0.005)


def pad(chord, seconds):
    """A soft held chord; each note is doubled slightly out of tune, as in a section of strings."""
    t = clock(seconds)
    pitches = [hertz(note) * tuning for note in chord for tuning in (0.998, 1.002)]
    voices = sum(
        np.sin(TAU * (pitch * n * t + dice.random())) / n**2 for pitch in pitches for n in (1, 2, 3)
    )
    return unit(voices * swell(seconds, seconds * 0.3, seconds * 0.4) * wander(seconds, 2, 0.1))


def run(instrument, gap, *notes):
    return mix(*((i * gap, 1, instrument(note)) for i, note in enumerate(notes)))


def sparkle(seconds):
    def glint():
        return chime(dice.choice((91, 96)) + dice.choice((0, 2, 9)), 0.45)

    return scatter(seconds, int(seconds * 22), glint, (1, 0.8, 0.5, 0.1))


def fanfare():
    return mix(
        (0, 0.8, run(marimba, 0.14, 67, 72, 76, 79, 77, 81, 83)),
        (0, 0.5, run(harp, 0.02, *C_MAJOR)),
        (0.56, 0.45, run(harp, 0.02, *F_MAJOR)),
        (1.12, 0.9, run(harp, 0.035, *C_MAJOR, 67, 72)),
        (1.12, 1, run(lambda note: chime(note, 2.4), 0.05, 76, 79, 84)),
        (0.9, 0.25, pad(C_MAJOR, 2.4)),
    )


class Mood(NamedTuple):
    bar_seconds: float
    lead: Callable
    bars: tuple  # Each is a chord and four beats of melody, with None for a rest.


def _music_box(note):
    return chime(note, 2.2)


def _mallets(note):
    return marimba(note, 0.9)


# Every progression ends on a chord that leads home to C major.
MOODS = {
    "opening": Mood(
        2.7,
        _music_box,
        (
            (C_MAJOR, (76, None, 79, None)),
            (A_MINOR, (81, None, 79, 76)),
            (F_MAJOR, (77, None, 81, None)),
            (G_MAJOR, (79, None, 74, None)),
        ),
    ),
    "clear": Mood(
        1.9,
        _music_box,
        (
            (C_MAJOR, (72, 76, 79, None)),
            (F_MAJOR, (81, None, 84, 81)),
            (D_MINOR, (77, 81, 86, None)),
            (G_MAJOR, (83, 79, 81, 83)),
        ),
    ),
    "ending": Mood(
        3.0,
        harp,
        (
            (F_MAJOR, (81, None, 79, 77)),
            (C_MAJOR, (76, None, 79, None)),
            (D_MINOR, (77, None, 76, 74)),
            (G_MAJOR, (74, None, 71, None)),
        ),
    ),
    "promotion": Mood(
        1.6,
        _mallets,
        (
            (C_MAJOR, (79, 76, 79, 84)),
            (A_MINOR, (81, None, 76, 79)),
            (F_MAJOR, (81, 77, 81, 84)),
            (G_MAJOR, (83, 79, 74, None)),
        ),
    ),
}

LAST_CHORD_SECONDS = 2.8
ARPEGGIO = (0, 1, 2, 3, 2, 3, 2, 1)


def _bar(chord, melody, lead, seconds):
    plucks = ((i * seconds / len(ARPEGGIO), vary(0.3, 0.2), harp(chord[n])) for i, n in enumerate(ARPEGGIO))
    tune = ((i * seconds / len(melody), vary(0.55), lead(note)) for i, note in enumerate(melody) if note)
    return mix((0, 0.2, pad(chord, seconds * 1.4)), *plucks, *tune)


def bed(seconds, mood):
    """Music of exactly this length: the tempo bends so that it closes on its home chord."""
    if mood not in MOODS:
        raise ValueError(f"unknown mood {mood!r}: choose from {', '.join(MOODS)}")
    if seconds < 2 * LAST_CHORD_SECONDS:
        raise ValueError(f"music needs at least {2 * LAST_CHORD_SECONDS} s, not {seconds}")
    bar_seconds, lead, bars = MOODS[mood]
    body = seconds - LAST_CHORD_SECONDS
    count = round(body / bar_seconds)
    pace = body / count
    played = [bars[i % len(bars)] for i in range(count - 1)] + [bars[-1]]
    close = mix(
        (0, 1, run(harp, 0.07, *C_MAJOR, 67, 72)),
        (0, 0.7, lead(84)),
        (0, 0.4, pad(C_MAJOR, LAST_CHORD_SECONDS)),
    )
    piece = mix(*((i * pace, 1, _bar(*bar, lead, pace)) for i, bar in enumerate(played)), (body, 1, close))
    return reverb(piece, 2.0, 0.4)[: samples(seconds)] * swell(seconds, 0.05, 1.0)
