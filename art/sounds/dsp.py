"""Signal basics. A sound is a mono float array at RATE; times are in seconds, pitches in hertz."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi

# One generator serves all recipes, so that they need not hand it to each other.
_bits = np.random.PCG64(0)
dice = np.random.Generator(_bits)


def reseed(name):
    """Makes what follows depend on the name alone, so editing one sound changes no other."""
    _bits.state = np.random.PCG64(zlib.crc32(name.encode())).state


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def vary(value, spread=0.1):
    return value * dice.uniform(1 - spread, 1 + spread)


def unit(sound):
    """Scales to a peak of 1. Every recipe ends with this, so gains in a mix are comparable."""
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """A line through evenly spaced values: an envelope or a pitch glide."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def swell(seconds, rise, fall):
    """An envelope that rises smoothly, holds and falls smoothly."""
    t = clock(seconds)
    ramp = np.clip(t / rise, 0, 1) * np.clip((seconds - t) / fall, 0, 1)
    return np.sin(ramp * np.pi / 2) ** 2


def decay(seconds, attack=0.0005):
    """An envelope that has fallen by 60 dB at its end."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * 1000.0 ** (-t / seconds)


def wander(seconds, changes_per_second, depth):
    """A random drift about 1, which keeps steady sounds alive."""
    points = dice.uniform(1 - depth, 1 + depth, int(seconds * changes_per_second) + 2)
    return curve(seconds, *points)


def phase(pitches):
    return TAU * np.cumsum(pitches) / RATE


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "band", fs=RATE, output="sos"), sound)


def noise(seconds, low, high):
    return unit(band(dice.standard_normal(samples(seconds)), low, high))


def mix(*layers):
    """Adds (start, gain, sound) layers."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        first = samples(start)
        total[first : first + len(sound)] += gain * sound
    return unit(total)


def series(count, gap, recipe, fade=1.0):
    """Repeats a recipe with a hand's unevenness; each time is `fade` times as loud as the last."""
    starts = np.cumsum([0] + [vary(gap, 0.12) for _ in range(count - 1)])
    return mix(*((start, vary(fade**i, 0.2), recipe()) for i, start in enumerate(starts)))


def scatter(seconds, count, recipe, density=(1, 1)):
    """Strews a recipe over a time, thickest and loudest where the density curve is high."""
    weights = curve(seconds, *density)
    places = dice.choice(len(weights), count, p=weights / weights.sum())
    places -= places.min()
    return mix(*((i / RATE, weights[i] * dice.uniform(0.4, 1) ** 2, recipe()) for i in places))


def through(sound, body):
    """Plays a sound through a resonating body, given as that body's response to one tap."""
    return unit(signal.fftconvolve(sound, body))


def reverb(sound, seconds, wet):
    """Adds a room whose treble dies sooner than its bass."""
    room = mix(
        (0.011, 1.0, noise(seconds, 150, 2200) * decay(seconds, 0.006)),
        (0.007, 0.5, noise(seconds / 2, 2200, 7000) * decay(seconds / 2, 0.004)),
    )
    echo = signal.fftconvolve(sound, room / np.linalg.norm(room))
    return mix((0, 1, sound), (0, wet, echo))


def looped(sound, seconds):
    """Cuts a steady sound to a seamless loop by fading what follows its end into its start."""
    length = samples(seconds)
    overlap = min(len(sound) - length, RATE // 2)
    turn = np.linspace(0, np.pi / 2, overlap)
    loop = sound[:length].copy()
    loop[:overlap] = loop[:overlap] * np.sin(turn) + sound[length : length + overlap] * np.cos(turn)
    return loop
