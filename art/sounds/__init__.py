"""The game's sounds, all synthesised. `table` lists them; the other modules hold the recipes."""

from pathlib import Path

import numpy as np

from . import dsp, mastering, music, table

MUSIC_LEVEL = -17
HIGHEST_DECODED_PEAK = 0.95


def _sounds():
    for groups, finish in ((table.ONE_SHOT_GROUPS, mastering.in_room), (table.LOOP_GROUPS, np.asarray)):
        for recipes, level in groups:
            for key, recipe in recipes.items():
                dsp.reseed(key)
                yield key, mastering.at_level(finish(recipe()), level)


def make(folder: Path) -> dict:
    """Writes one Ogg file for each key and returns the content of the folder's catalogue."""
    folder.mkdir(parents=True, exist_ok=True)
    entries = {}
    for key, sound in _sounds():
        path = folder / f"{key}.ogg"
        mastering.write_ogg(sound, path)
        if np.abs(mastering.read_ogg(path)).max() > HIGHEST_DECODED_PEAK:
            raise ValueError(f"{path.name} comes too near clipping once it is decoded")
        entries[key] = {"file": path.name}
    return {"label": "Sound", "sounds": dict(sorted(entries.items()))}


def make_music(path: Path, seconds: float, mood: str) -> None:
    """Writes a movie's music as a WAV file. The mood is opening, clear, ending or promotion."""
    dsp.reseed(mood)
    mastering.write_wav(mastering.at_level(music.bed(seconds, mood), MUSIC_LEVEL), path)
