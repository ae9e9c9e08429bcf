"""Hot spots, measured from the props they stand for."""

from dataclasses import dataclass

from .geometry import WHOLE, area, intersection, touchable

LEAST_SHARED = 0.6


@dataclass(frozen=True)
class Fixed:
    rectangle: tuple
    prop: object


def fixed(rectangle, prop):
    """A spot whose rectangle the game fixes. The workshop warns if `prop` is not seen there."""
    return Fixed(tuple(rectangle), prop)


def measure(camera, spot, label):
    """The rectangle of a spot (a prop, a list of props, a rectangle, or `fixed`), or None with a warning."""
    if isinstance(spot, Fixed):
        seen = intersection(camera.bounds(spot.prop), WHOLE)
        if area(intersection(seen, spot.rectangle)) <= LEAST_SHARED * min(area(seen), area(spot.rectangle)):
            print(f"warning: {label} belongs at {spot.rectangle} but is seen at {tuple(map(round, seen))}")
        spot = spot.rectangle
    if isinstance(spot, (tuple, list)) and isinstance(spot[0], (int, float)):
        return [round(edge) for edge in spot]
    bounds = camera.bounds(spot)
    rectangle = touchable(bounds)
    if not rectangle:
        print(f"warning: {label} is out of reach, at {tuple(map(round, bounds))}")
    return rectangle
