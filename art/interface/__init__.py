"""The interface's pictures, drawn as SVG. docs/look.md tells how the game lays them out."""

import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from . import camera, controls, effects, emblems, icons, illustrations, number_wheel, surfaces

LABEL = "Common"
FAMILIES = (surfaces, controls, icons, camera, effects, emblems, illustrations)
WHEEL_FONTS = ("DefaultFont", "numberWhiteBackFt")


def _render(picture, file):
    png = subprocess.run(["rsvg-convert"], input=picture.document().encode(), stdout=subprocess.PIPE, check=True)
    # Lossless, because stretching a panel would smear compression marks into streaks.
    Image.open(io.BytesIO(png.stdout)).convert("RGBA").save(file, lossless=True)


def _entry(key, picture):
    entry = {"file": f"{key}.webp", "size": [picture.width, picture.height]}
    if picture.border:
        entry["border"] = list(picture.border)
    return entry


def make(folder: Path) -> dict:
    """Writes every picture and font into `folder` and returns the content of its catalogue."""
    folder.mkdir(parents=True, exist_ok=True)
    pictures = {key: picture for family in FAMILIES for key, picture in family.pictures().items()}
    entries = {key: _entry(key, picture) for key, picture in pictures.items()}
    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda key: _render(pictures[key], folder / entries[key]["file"]), pictures))

    font = {"file": "numberWheel.webp", "glyphs": number_wheel.GLYPHS, "cell": list(number_wheel.CELL),
            "nominal": number_wheel.NOMINAL_SIZE}
    _render(number_wheel.strip(), folder / font["file"])
    return {"label": LABEL, "pictures": entries, "fonts": {key: font for key in WHEEL_FONTS}}
