"""What the other groups have made, for the groups that build on it."""

from functools import cache

from PIL import Image

from .folder import Folder
from .paths import ASSETS
from .sheets import load_picture


@cache
def _folders():
    return {key: folder for folder in map(Folder, sorted(ASSETS.glob("*/"))) for key in folder.entries()}


def _folder_of(key):
    if key not in _folders():
        raise LookupError(f'"{key}" is in no catalogue')
    return _folders()[key]


def resized(image, width, height):
    return image.resize((max(1, round(width)), max(1, round(height))), Image.LANCZOS)


def picture(key):
    """The whole picture, one pixel to a unit."""
    return load_picture(_folder_of(key), key)


def file(key):
    """Where a sound lies, or a picture with all its pixels."""
    return _folder_of(key).path / _folder_of(key).entries()[key]["file"]


def glyph(font, character, size):
    """One cell of a bitmap font, as large as the game draws it at font size `size`."""
    strip, entry = picture(font), _folder_of(font).entries()[font]
    width, index = strip.width / len(entry["glyphs"]), entry["glyphs"].index(character)
    cell = strip.crop((round(index * width), 0, round((index + 1) * width), strip.height))
    return resized(cell, *(side * size / entry["nominal"] for side in entry["cell"]))


def spot(key, name):
    """A hot spot of a picture: left, bottom, right, top."""
    if name not in _folder_of(key).spots.get(key, {}):
        raise LookupError(f'"{key}" has no spot "{name}"')
    return _folder_of(key).spots[key][name]
