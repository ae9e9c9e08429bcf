"""An edge-avoiding à-trous filter, which makes a few samples look like many.

Only the light is smoothed: the picture is divided by the surfaces' own colour first, so grain and clues stay crisp.
Neighbours count less the more they differ in normal, depth, colour or, measured against the noise, brightness.
Arrays are (channel, row, column).
"""

import numpy as np
from scipy.ndimage import binary_dilation, find_objects, gaussian_filter, median_filter, uniform_filter

STRIDES = (1, 2, 4, 8)
TAPS = ((0, 1, 0.6), (1, 0, 0.6), (1, 1, 0.36), (1, -1, 0.36))  # Each also stands for its mirror image.
ALBEDO_FLOOR = 0.03
NORMAL_STRICTNESS = 30
ALBEDO_STRICTNESS = 12
DEPTH_TOLERANCE = 0.004
NOISE_TOLERANCE = 3.5
FIREFLY_RATIO = 2.5
GLASS_STRIDES = (1, 1, 2, 4)
GLASS_TOLERANCE = 0.9


def _pairs(shape, down, across):
    """Slices of the pixels that have a neighbour at this offset, and of those neighbours."""
    height, width = shape
    left, right = max(0, -across), max(0, across)
    here = np.s_[..., : max(0, height - down), left : max(left, width - right)]
    there = np.s_[..., down:, right : max(right, width - left)]
    return here, there


def _distance(planes, here, there):
    difference = planes[here] - planes[there]
    return np.einsum("chw,chw->hw", difference, difference)


def _without_fireflies(light):
    brightness = light.mean(axis=0)
    ceiling = median_filter(brightness, 3) * FIREFLY_RATIO + 0.1
    return light * np.minimum(1, ceiling / np.maximum(brightness, 1e-6))


def _tone(light):
    """Brightness on a scale where equal steps look about equal."""
    return np.sqrt(np.maximum(light.mean(axis=0), 0))


def _slope(depth):
    """How fast depth changes along a surface; of a pixel's two sides, the one that is no edge."""
    padded = np.pad(depth, 1, "edge")
    down = np.minimum(abs(padded[2:, 1:-1] - depth), abs(padded[:-2, 1:-1] - depth))
    return down + np.minimum(abs(padded[1:-1, 2:] - depth), abs(padded[1:-1, :-2] - depth))


def _smoothed(light, variance, guide, depth, slope, stride):
    tone = _tone(light)
    noise = NOISE_TOLERANCE * np.sqrt(np.maximum(uniform_filter(variance, 3), 0)) + 1e-4
    reach = DEPTH_TOLERANCE * depth + 2 * stride * slope + 1e-6
    total, total_variance, weights = light.copy(), variance.copy(), np.ones_like(tone)
    for down, across, share in TAPS:
        here, there = _pairs(tone.shape, down * stride, across * stride)
        penalty = _distance(guide, here, there)
        penalty += abs(depth[here] - depth[there]) / (reach[here] + reach[there])
        penalty += (2 * (tone[here] - tone[there]) / (noise[here] + noise[there])) ** 2
        weight = share * np.exp(-np.minimum(penalty, 20))
        for target, source in ((here, there), (there, here)):
            total[target] += weight * light[source]
            total_variance[target] += weight * weight * variance[source]
            weights[target] += weight
    return total / weights, total_variance / weights**2


def _noise_variance(tone):
    # The median follows edges, so what it leaves over is noise rather than the rim of a shadow.
    return gaussian_filter((tone - median_filter(tone, 3)) ** 2, 2) * 1.5


def _behind_glass(colour):
    """Each sample either stops at glass or passes it, so there the guides are noisy too: only colour can lead."""
    colour = _without_fireflies(colour)
    variance = _noise_variance(_tone(colour))
    tolerance = GLASS_TOLERANCE * np.sqrt(gaussian_filter(variance, 4)) + 1e-3
    for stride in GLASS_STRIDES:
        guide = np.sqrt(np.maximum(gaussian_filter(colour, (0, 0.7, 0.7)), 0))
        total, weights = colour.copy(), np.ones_like(variance)
        for down, across, share in TAPS:
            here, there = _pairs(variance.shape, down * stride, across * stride)
            penalty = _distance(guide, here, there) / (3 * tolerance[here] * tolerance[there])
            weight = share * np.exp(-np.minimum(penalty, 20))
            for target, source in ((here, there), (there, here)):
                total[target] += weight * colour[source]
                weights[target] += weight
        colour, tolerance = total / weights, tolerance * 0.8
    return colour


def _on_surfaces(colour, albedo, normal, depth):
    surface = np.clip(albedo, 0, 1) + ALBEDO_FLOOR
    light = _without_fireflies(colour / surface)
    variance = _noise_variance(_tone(light))
    guide = np.concatenate([normal * NORMAL_STRICTNESS**0.5, np.sqrt(surface) * ALBEDO_STRICTNESS**0.5])
    slope = _slope(depth)
    for stride in STRIDES:
        light, variance = _smoothed(light, variance, guide, depth, slope, stride)
    return light * surface


def denoise(colour, albedo, normal, depth, glazed):
    """`glazed` marks the pixels whose first surface is see-through."""
    clean = _on_surfaces(colour, albedo, normal, depth)
    glazed = binary_dilation(glazed)
    for box in find_objects(glazed.astype(np.uint8)):
        np.copyto(clean[:, *box], _behind_glass(colour[:, *box]), where=glazed[box])
    return clean
