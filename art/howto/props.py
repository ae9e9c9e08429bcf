"""Two toys that only the how-to shows: they are no item of the game, so no page points at anything the player
will meet. They are photographed as the items are (art/items), and the pages lay them over the game's screenshots.

Neither looks like a symbol of a pad: a ball and a spool of thread, no cube, no letters, no numbers.
"""

import os
import subprocess
import sys

from PIL import Image

from workshop.paths import ART, SCRATCH

FOLDER = SCRATCH / "howto-props"
BALL, SPOOL = "ball", "spool"


def _ball(k, root):
    """A child's rubber ball with a yellow band round it."""
    radius = 0.034
    k.sphere(radius, k.paint("#d6372c", 0.55), sides=64, at=(0, 0, radius), parent=root)
    band = k.group("band", at=(0, 0, radius), turn=(-10, 25, 0), parent=root)
    k.torus(radius - 0.0022, 0.0034, k.paint("#f2c23a", 0.5), sides=96, parent=band)


def _spool(k, root):
    """A wooden spool, wound with blue thread, one end hanging loose."""
    beech = k.wood("#d7ad74", 0.5)
    for z in (0, 0.034):
        k.cylinder(0.021, 0.005, beech, bevel=0.0015, sides=64, at=(0, 0, z), parent=root)
    k.cylinder(0.008, 0.034, beech, sides=32, at=(0, 0, 0.004), parent=root)
    thread = k.stripes("#2f66ad", "#3c79c2", 0.0011, "z")
    k.cylinder(0.0165, 0.029, thread, sides=64, at=(0, 0, 0.0045), parent=root)
    k.tube(
        [(0.0162, -0.004, 0.02), (0.018, -0.012, 0.012), (0.024, -0.02, 0.003), (0.033, -0.022, 0.0004)],
        0.0008,
        k.paint("#2f66ad", 0.7),
        parent=root,
    )


def build(group):
    """Inside Blender: the props, lit and seen as the items are."""
    import kit as k
    from items import pictures as items
    from workshop.studio import frame

    items._light()
    for key, model, pitch, fill in ((BALL, _ball, 30, 0.72), (SPOOL, _spool, 34, 0.82)):
        root = k.group(key, scale=items.ENLARGED)
        model(k, root)
        camera = frame(root, pitch=pitch, fill=fill, lens=85, size=items.PICTURE)
        group.cutout(f"p_{key}", root, samples=32, camera=camera)


def main():
    """Inside Blender: brings the props' pictures in FOLDER up to date."""
    from workshop import renderer
    from workshop.folder import Folder
    from workshop.group import Group
    from workshop.production import produce

    sys.stdout = sys.stderr
    group = Group("howto-props")
    renderer.prepare()
    build(group)
    FOLDER.mkdir(parents=True, exist_ok=True)
    produce(group, Folder(FOLDER))


def render():
    """The props' pictures, each an RGBA image of the items' size, made again only when they changed."""
    start = f"import sys; sys.path.insert(0, {str(ART)!r}); from howto.props import main; main()"
    command = ["nice", "-n", "5", "blender", "--background", "--factory-startup", "-noaudio"]
    command += ["--python-use-system-env", "--python-exit-code", "1", "--python-expr", start]
    environment = {"PYTHONHASHSEED": "0", "OPENBLAS_NUM_THREADS": "1"}
    subprocess.run(command, stdout=subprocess.DEVNULL, env={**os.environ, **environment}, check=True)
    return {key: Image.open(FOLDER / f"p_{key}.webp").convert("RGBA") for key in (BALL, SPOOL)}

