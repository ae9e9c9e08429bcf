"""What a movie is made of, and the frames that follow from it."""

from dataclasses import dataclass
from functools import cache
from typing import NamedTuple

from PIL import Image

from workshop import made
from workshop.geometry import DETAIL_SIDE, MAIN_HEIGHT

SIZE = (DETAIL_SIDE, MAIN_HEIGHT)
FRAME_RATE = 30
BLACK, WHITE, SUNLIGHT = "#000000", "#ffffff", "#fff3d6"


class Framing(NamedTuple):
    """`x` and `y` run from 0 to 1 over the room that the zoom leaves, from the top left."""

    zoom: float = 1
    x: float = 0.5
    y: float = 0.5


@dataclass(frozen=True)
class Take:
    """A picture key or a colour, which dissolves in from `start` and stays until the next has covered it."""

    subject: str
    start: float
    first: Framing = Framing()
    last: Framing = Framing()
    dissolve: float = 1
    comes_to_rest: bool = False


@dataclass(frozen=True)
class Movie:
    seconds: float
    mood: str
    takes: tuple
    cues: tuple = ()  # Each is a moment and a sound key.


@cache
def _still(subject):
    if subject.startswith("#"):
        return Image.new("RGB", SIZE, subject)
    return Image.open(made.file(subject)).convert("RGB")


def _view(take, share):
    if take.comes_to_rest:
        share = 1 - (1 - share) ** 2
    zoom, x, y = (a + (b - a) * share for a, b in zip(take.first, take.last))
    still = _still(take.subject)
    height = still.height / zoom
    width = min(still.width, height * SIZE[0] / SIZE[1])
    left, top = (still.width - width) * x, (still.height - height) * y
    # The box keeps its fractions of a pixel; without them a slow move would judder.
    return still.resize(SIZE, Image.LANCZOS, (left, top, left + width, top + height))


def frames(movie):
    ends = [take.start + take.dissolve for take in movie.takes[1:]] + [movie.seconds]
    for index in range(round(movie.seconds * FRAME_RATE)):
        now, frame = index / FRAME_RATE, None
        for take, end in zip(movie.takes, ends):
            if take.start <= now < end:
                view = _view(take, (now - take.start) / (end - take.start))
                cover = min(1, (now - take.start) / take.dissolve)
                frame = Image.blend(frame, view, cover * cover * (3 - 2 * cover)) if frame else view
        yield frame
