"""The pictures of the hints and answers, put together from the rooms' own pictures.

content/hints/ has the steps and their texts; `stage1.py` and `stage2.py` say what each shows.
"""

from workshop.folder import digest, read_json
from workshop.paths import ROOT

from . import stage1, stage2

READS = ("assets/room*/*", "assets/items/*", "content/hints/*/*")

PIXELS = 560
SIZE = [750, 750]


def _wanted():
    """Each picture key that the hints name, with the recipe for it."""
    for stage, recipes in (("stage1", stage1.STEPS), ("stage2", stage2.STEPS)):
        for path in sorted((ROOT / "content" / "hints" / stage).glob("*.json")):
            step = read_json(path)
            keys = [unit["pictures"][0] for unit in (step["hint1"], step["hint2"], *step["answer"])]
            if len(keys) != len(recipes[step["flag"]]):
                raise ValueError(f"{path.name} needs {len(keys)} pictures")
            yield from zip(keys, recipes[step["flag"]])


def make(folder):
    pictures, files = {}, {}
    for key, recipe in _wanted():
        try:
            image = recipe().convert("RGB").resize((PIXELS, PIXELS), reducing_gap=2)
        except LookupError as missing:
            print(f"warning: {key} is left out: {missing}")
            continue
        file = files.setdefault(digest(image.tobytes()), f"{key}.webp")
        if file == f"{key}.webp":
            image.save(folder / file, quality=66, method=6)
        pictures[key] = {"file": file, "size": SIZE}
    return {"pictures": pictures}
