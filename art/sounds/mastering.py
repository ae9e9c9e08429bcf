"""From a recipe's raw sound to a file: room, loudness, headroom and encoding."""

import subprocess
import wave

import numpy as np
from scipy import ndimage

from .dsp import RATE, band, reverb, samples, swell

# The ceiling leaves room for the overshoot that Vorbis adds to sharp attacks.
CEILING = 0.7
SILENCE = 0.002
EAR_SECONDS = 0.2
FULL_SCALE = 32767


def loudness(sound):
    """The level in dB of the loudest moment, without the bass that a phone cannot play."""
    power = band(np.pad(sound, samples(EAR_SECONDS)), 150, 12000) ** 2
    return 10 * np.log10(ndimage.uniform_filter1d(power, samples(EAR_SECONDS)).max())


def at_level(sound, decibels):
    """Sets the loudness, and rounds off the few peaks that would then pass the ceiling."""
    gain = 10 ** ((decibels - loudness(sound)) / 20)
    reach = samples(0.004)
    allowed = CEILING / np.maximum(np.abs(sound) * gain, CEILING)
    held = ndimage.minimum_filter1d(allowed, 2 * reach + 1)
    return sound * gain * ndimage.uniform_filter1d(held, reach)


def in_room(sound):
    """Puts a one-shot in a small room and trims the silence around it."""
    sound = reverb(sound, 0.35, 0.16)
    audible = np.flatnonzero(np.abs(sound) > SILENCE)
    sound = sound[audible[0] : audible[-1]]
    return sound * swell(len(sound) / RATE, 0.0003, 0.03)


def _pcm(sound):
    return np.round(sound * FULL_SCALE).astype("<i2").tobytes()


def write_ogg(sound, path):
    # The stream's serial number is random unless given, and would change the bytes on every run.
    command = [
        "oggenc",
        "--quiet",
        "--raw",
        "--raw-chan=1",
        f"--raw-rate={RATE}",
        "--quality=4",
        "--serial=1",
    ]
    subprocess.run([*command, f"--output={path}", "-"], input=_pcm(sound), check=True)


def read_ogg(path):
    decoded = subprocess.run(
        ["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True
    )
    return np.frombuffer(decoded.stdout, "<i2") / FULL_SCALE


def write_wav(sound, path):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(_pcm(sound))
