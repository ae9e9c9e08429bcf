"""From light to pixels: the colour grade, and the cutting of overlays."""

from dataclasses import dataclass

import numpy as np
from PIL import Image
from scipy.ndimage import binary_dilation, binary_opening, gaussian_filter

from .denoise import denoise

SHOULDER = 0.7  # Light is shown as it is up to here, and rolls off softly towards white above.
SATURATION = 1.06
LUMA = np.array([0.2126, 0.7152, 0.0722], np.float32)

SURFACE_CHANGE = 0.04
FAINTEST_CHANGE, CLEAR_CHANGE = 0.008, 0.025
FEATHER = 20


@dataclass
class Negative:
    """A developed render, as (row, column, channel)."""

    pixels: np.ndarray  # RGBA bytes.
    surface: np.ndarray  # Albedo, normal and log depth: what is there, however it is lit.

    def image(self):
        return Image.fromarray(self.pixels)

    def cut(self, box):
        left, top, right, bottom = box
        return Negative(self.pixels[top:bottom, left:right], self.surface[top:bottom, left:right])


def _graded(light):
    grey = (light * LUMA).sum(axis=-1, keepdims=True)
    light = np.maximum(grey + (light - grey) * SATURATION, 0)
    headroom = 1 - SHOULDER
    light = np.minimum(light, SHOULDER) + headroom * np.tanh(np.maximum(light - SHOULDER, 0) / headroom / 1.4)
    return np.where(light < 0.0031308, light * 12.92, 1.055 * light ** (1 / 2.4) - 0.055)


def _bytes(colour, alpha):
    return np.rint(np.clip(np.dstack([colour, alpha]), 0, 1) * 255).astype(np.uint8)


def develop(channels, exposure):
    def planes(name, letters):
        return np.nan_to_num(np.stack([channels[f"{name}.{letter}"] for letter in letters]))

    alpha = channels["Combined.A"]
    coverage = np.maximum(alpha, 1e-3)
    albedo, normal = planes("Denoising Albedo", "RGB"), planes("Denoising Normal", "XYZ")
    depth = np.clip(planes("Denoising Depth", "Z"), 1e-3, 1e3)
    glazed = channels["IndexMA.X"] > 0
    light = denoise(planes("Combined", "RGB"), albedo, normal, depth[0], glazed) / coverage * 2**exposure
    surface = np.concatenate([albedo, normal, np.log(depth)]).astype(np.float16)
    return Negative(_bytes(_graded(np.moveaxis(light, 0, -1)), alpha), np.moveaxis(surface, 0, -1))


def _feather(shape, open_sides):
    """Falls to nothing towards those of the left, top, right and bottom sides that lie inside the picture."""
    rows, columns = np.indices(shape)
    distances = (columns, rows, shape[1] - 1 - columns, shape[0] - 1 - rows)
    ramps = [np.minimum(distance / FEATHER, 1) for distance, is_open in zip(distances, open_sides) if is_open]
    return np.prod([np.ones(shape), *ramps], axis=0)


def difference(before, after, open_sides):
    """The RGBA image that turns `before` into `after` when laid over it.

    It is opaque only where another surface is seen. Shadows and glows get the least alpha that reproduces them,
    so they tint a neighbouring overlay instead of wiping it out.
    """
    old, new = (negative.pixels[..., :3] / np.float32(255) for negative in (before, after))
    moved = abs(after.surface.astype(np.float32) - before.surface).max(axis=-1) > SURFACE_CHANGE
    solid = binary_dilation(binary_opening(moved, np.ones((2, 2))), iterations=1)
    change = new - old
    least = np.where(change < 0, -change / np.maximum(old, 0.02), change / np.maximum(1 - old, 0.02)).max(
        axis=-1
    )
    strength = abs(gaussian_filter(change, (2, 2, 0))).max(axis=-1)
    kept = np.clip((strength - FAINTEST_CHANGE) / (CLEAR_CHANGE - FAINTEST_CHANGE), 0, 1)
    alpha = np.where(solid, 1, np.clip(least, 1e-3, 1))
    colour = old + change / alpha[..., None]
    alpha = np.where(solid, 1, alpha * kept * _feather(solid.shape, open_sides))
    return Image.fromarray(_bytes(colour * (alpha[..., None] > 0), alpha))
