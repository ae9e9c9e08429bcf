"""The kinds of picture a group can declare.

Each has a `plan(draft)`, which is cheap: it returns a fingerprint, and a function that makes the image and its
catalogue entry should that fingerprint be new.
"""

import math
from dataclasses import dataclass, field
from functools import cached_property

from PIL import Image, ImageFilter

from . import renderer
from .darkroom import FEATHER, difference
from .folder import digest
from .geometry import intersection, spot_origin
from .renderer import LOOK, Quality
from .spots import measure
from .states import applied, hide, only, show
from .survey import Survey
from .svg import rasterise

SAMPLES, DRAFT_SAMPLES, DRAFT_SCALE = 16, 6, 0.5
NARROWEST_MARGIN, WIDEST_MARGIN = 2 * FEATHER, 110
BLUR_REDUCTION, BLUR_RADIUS = 4, 5


class Picture:
    section = "pictures"
    base = None  # The picture that this one is made from, if any.
    spots = None


@dataclass(eq=False)
class Shot(Picture):
    """A camera and a state. Its methods declare further pictures from the same camera."""

    group: object
    key: str
    camera: object
    state: list
    spots: dict = None
    drawing: str = None
    samples: int = SAMPLES
    scale: float = 1
    transparent: bool = False

    def variant(self, key, *changes, **options):
        """The whole picture again, with further changes."""
        return self.group.add(
            Shot(self.group, key, self.camera, [self.state, changes], **self._inherited(options))
        )

    def overlay(self, key, *changes, **options):
        """Only what `changes` alter, to be laid over this picture. Its spots are recorded under this picture."""
        return self._derive(Overlay, key, changes, options)

    def patch(self, key, *changes, **options):
        """A whole picture for the price of an overlay, for small changes such as a rattled door."""
        return self._derive(Patch, key, changes, options)

    def lying(self, key, prop, **options):
        """An item to pick up: hidden everywhere else, an overlay here, and a spot named `key`."""
        hide(prop)()
        return self.overlay(key, show(prop), spots={key: prop}, **options)

    def piece(self, key, prop, centre, size, *changes, **options):
        """`prop` alone as it appears here, in a picture of `size` that the game lays at the point `centre`."""
        state = [self.state, changes, only(prop, shaded=True)]
        return self.group.add(
            Shot(self.group, key, self.camera.window(centre, size), state, transparent=True, **options)
        )

    def _inherited(self, options):
        return {"samples": self.samples, "scale": self.scale, "drawing": self.drawing, **options}

    def _derive(self, kind, key, changes, options):
        options = self._inherited(options if kind is Patch else {"drawing": None, **options})
        return self.group.add(kind(self.group, key, self.camera, [self.state, changes], base=self, **options))

    @property
    def spot_owner(self):
        return self.key

    @cached_property
    def survey(self):
        with applied(self.state):
            return Survey.take()

    def measure_spots(self):
        with applied(self.state):
            found = {
                name: measure(self.camera, spot, f"{self.key}/{name}") for name, spot in self.spots.items()
            }
        return {name: rectangle for name, rectangle in found.items() if rectangle}

    def quality(self, draft):
        if draft:
            return Quality(DRAFT_SAMPLES, DRAFT_SCALE, self.transparent)
        return Quality(self.samples, self.scale, self.transparent)

    def negative(self, quality, box=None):
        fingerprint = self.survey.fingerprint(self.camera)
        if whole := not self.group.forced(self) and renderer.kept(fingerprint, quality):
            return whole.cut(box) if box else whole
        with applied(self.state):
            negative = renderer.render(self.camera, quality, box)
        if not box:
            renderer.keep(negative, fingerprint, quality)
        return negative

    def finished(self, image, quality):
        if self.drawing:
            image = Image.alpha_composite(image, rasterise(self.drawing, self.camera.size, quality.scale))
        return image

    def fingerprint(self, quality):
        return digest(LOOK, quality, self.survey.fingerprint(self.camera), self.drawing)

    def make(self, quality):
        return self.finished(self.negative(quality).image(), quality), {"size": self.camera.size}

    def plan(self, draft):
        quality = self.quality(draft)
        return self.fingerprint(quality), lambda: self.make(quality)


@dataclass(eq=False)
class Overlay(Shot):
    base: Shot = None
    margin: float = None  # How far shadows and glows may reach beyond the changed objects, in units.
    region: tuple = None  # The rectangle to render, in place of the one around the changed objects.

    @property
    def spot_owner(self):
        return self.base.spot_owner

    @cached_property
    def border(self):
        """What to render, in units from the picture's bottom left corner."""
        whole = (0, 0, *self.camera.size)
        if self.region:
            return intersection(
                [edge + shift for edge, shift in zip(self.region, spot_origin(whole[2:]) * 2)], whole
            )
        bounds = self.survey.changed_bounds(self.base.survey, self.camera)
        if not bounds:
            if not self.drawing:
                print(f"warning: {self.key} changes nothing that {self.base.key} shows")
            return (0, 0, FEATHER, FEATHER)
        left, bottom, right, top = bounds
        margin = self.margin or min(NARROWEST_MARGIN + max(right - left, top - bottom) / 4, WIDEST_MARGIN)
        return intersection(
            [round(edge) for edge in (left - margin, bottom - margin, right + margin, top + margin)], whole
        )

    def fingerprint(self, quality):
        seen = [shot.survey.fingerprint(self.camera, self.border) for shot in (self.base, self)]
        return digest(LOOK, quality, seen, self.drawing)

    def layer(self, quality):
        """The change alone, on a transparent image of the picture's size."""
        width, height = quality.pixels(self.camera.size)
        left, bottom, right, top = (math.floor(edge * quality.scale + 0.5) for edge in self.border)
        box = (left, max(0, height - top), min(right, width), height - bottom)
        open_sides = (left > 0, top < height, right < width, bottom > 0)
        layer = Image.new("RGBA", (width, height))
        layer.paste(
            difference(self.base.negative(quality, box), self.negative(quality, box), open_sides), box[:2]
        )
        return layer

    def make(self, quality):
        layer = self.finished(self.layer(quality), quality)
        box = layer.getchannel("A").getbbox()
        if not box:
            print(f"warning: {self.key} is empty; is its change hidden behind something?")
            box = (0, 0, 2, 2)
        crop = [round(side / quality.scale) for side in (box[0], box[1], box[2] - box[0], box[3] - box[1])]
        return layer.crop(box), {"size": self.camera.size, "crop": crop}


class Patch(Overlay):
    @property
    def spot_owner(self):
        return self.key

    def fingerprint(self, quality):
        return digest(super().fingerprint(quality), self.base.fingerprint(quality))

    def make(self, quality):
        image = Image.alpha_composite(self.base.negative(quality).image(), self.layer(quality))
        return self.finished(image, quality), {"size": self.camera.size}


@dataclass(eq=False)
class Backdrop(Picture):
    """A main view out of focus, shown behind its close-ups."""

    key: str
    view: Shot

    def plan(self, draft):
        quality = self.view.quality(draft)

        def make():
            image, entry = self.view.make(quality)
            small = image.resize([side // BLUR_REDUCTION for side in self.view.camera.size], Image.LANCZOS)
            return small.convert("RGB").filter(ImageFilter.GaussianBlur(BLUR_RADIUS)), entry

        return digest(self.view.fingerprint(quality), BLUR_RADIUS), make


@dataclass(eq=False)
class Flat(Picture):
    """Drawings in a row: one for a picture, or one for each glyph of a font."""

    key: str
    cells: list
    size: tuple
    scale: float
    entry: dict = field(default_factory=dict)
    section: str = "pictures"

    def plan(self, _draft):
        def make():
            cells = [rasterise(cell, self.size, self.scale) for cell in self.cells]
            row = Image.new("RGBA", (cells[0].width * len(cells), cells[0].height))
            for index, cell in enumerate(cells):
                row.paste(cell, (index * cell.width, 0))
            return row, self.entry

        return digest(self.cells, self.size, self.scale, self.entry), make
