"""The movies: slow moves and dissolves over the rooms' stills, with music and birdsong."""

from .encoding import encode
from .storyboards import MOVIES

READS = (
    "assets/title/*.webp",
    "assets/lane/*.webp",
    "assets/room*/??.webp",
    "assets/room*/1??.webp",
    "assets/room0/st1clear?.webp",
    "assets/sounds/*.ogg",
)


def make(folder):
    for key, movie in MOVIES.items():
        encode(movie, folder / f"{key}.mp4")
    return {"movies": {key: {"file": f"{key}.mp4"} for key in MOVIES}}
