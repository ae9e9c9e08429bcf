"""What a modelled package's `build(group)` declares its pictures to. Nothing is rendered until it returns."""

from contextlib import contextmanager

from .cameras import frame
from .pictures import Backdrop, Flat, Shot
from .states import only

FIRST_ROOM_OF_STAGE_2 = 10
NOMINAL_FONT_SIZE = 70
FLAT_SCALE = 1.5  # Drawings cost little, so they get pixels enough for a dense screen.


def _label(name):
    if not name.startswith("room"):
        return "Common"
    return "Stage1" if int(name.removeprefix("room")) < FIRST_ROOM_OF_STAGE_2 else "Stage2"


class Group:
    def __init__(self, name):
        self.label = _label(name)
        self.pictures = {}
        self.aliases = {}
        self.pending = set()  # Keys that must be rendered afresh, whatever was kept of them.
        self._given = []

    def forced(self, picture):
        return picture.key in self.pending

    def add(self, picture):
        self._claim(picture.key)
        self.pictures[picture.key] = picture
        return picture

    def _claim(self, key):
        if key in self.pictures or key in self.aliases:
            raise ValueError(f"{key} is declared twice")

    def __getitem__(self, key):
        return self.pictures[self.aliases.get(key, key)]

    @contextmanager
    def given(self, *state):
        """Every shot declared within starts from this state."""
        self._given.append(state)
        try:
            yield
        finally:
            self._given.pop()

    def shot(self, key, camera, *state, **options):
        return self.add(Shot(self, key, camera, [list(self._given), state], **options))

    def main(self, key, camera, *state, **options):
        """A main view and its blurred backdrop."""
        view = self.shot(key, camera, *state, **options)
        self.add(Backdrop(f"{key}blur", view))
        return view

    def cutout(self, key, prop, *state, size=None, camera=None, **options):
        """`prop` alone on a transparent ground, seen by `camera` or else framed to fill `size`."""
        camera = camera or frame(prop, yaw=20, pitch=25, fill=0.9, size=size)
        return self.shot(key, camera, only(prop), state, transparent=True, **options)

    def alias(self, key, original):
        """A second key for the file and the spots of `original`, a key or a picture."""
        self._claim(key)
        self.aliases[key] = self[getattr(original, "key", original)].key

    def flat(self, key, svg, size, border=None, scale=FLAT_SCALE):
        entry = {"size": size, **({"border": border} if border else {})}
        return self.add(Flat(key, [svg], size, scale, entry))

    def font(self, key, cells, cell, glyphs=None, nominal=NOMINAL_FONT_SIZE, scale=FLAT_SCALE):
        """A bitmap font of one drawing for each glyph; the glyphs are the digits from 0 unless given."""
        cells = list(cells)
        glyphs = glyphs or "0123456789"[: len(cells)]
        if len(glyphs) != len(cells):
            raise ValueError(f"{key} has {len(cells)} cells for {len(glyphs)} glyphs")
        return self.add(
            Flat(key, cells, cell, scale, {"glyphs": glyphs, "cell": cell, "nominal": nominal}, "fonts")
        )
