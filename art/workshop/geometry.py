"""The game's picture spaces. A rectangle is (left, bottom, right, top), with y up."""

DETAIL_SIDE = 750
DETAIL_SIZE = (DETAIL_SIDE, DETAIL_SIDE)
WHOLE = (0, 0, DETAIL_SIDE, DETAIL_SIDE)
MAIN_HEIGHT = 1622
MAIN_BAND_BOTTOM = 400
SMALLEST_SPOT = 88


def spot_origin(size):
    """The point of a picture, from its bottom left, that its hot spots are measured from."""
    width, height = size
    return ((width - DETAIL_SIDE) / 2, MAIN_BAND_BOTTOM) if height == MAIN_HEIGHT else (0, 0)


def centre_of(rectangle):
    left, bottom, right, top = rectangle
    return (left + right) / 2, (bottom + top) / 2


def area(rectangle):
    left, bottom, right, top = rectangle
    return max(0, right - left) * max(0, top - bottom)


def intersection(a, b):
    return max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])


def touchable(rectangle):
    """The part of `rectangle` within the view, grown to a finger's size; None if no part is."""
    left, bottom, right, top = intersection(rectangle, WHOLE)
    if left > right or bottom > top:
        return None
    (left, right), (bottom, top) = _grown(left, right), _grown(bottom, top)
    return [left, bottom, right, top]


def _grown(low, high):
    length = max(round(high - low), SMALLEST_SPOT)
    start = min(max(round((low + high - length) / 2), 0), DETAIL_SIDE - length)
    return start, start + length
