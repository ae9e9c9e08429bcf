"""Motifs that several pictures share. Each is drawn about the origin."""

from .palette import BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, INK_DEEP, TEAL
from .svg import (BRASS_PAINT, GOLD_PAINT, LOW_SHADOW, at, circle, edge, group, line, path, polar, polygon, rect)

KEYHOLE = "M-8.5 5A17 17 0 1 1 8.5 5L14 29H-14Z"


def coin():
    """A hint coin of radius 50."""
    beads = (circle(*polar(43, step * 15), 1.5, BRASS_DARK, opacity=.7) for step in range(24))
    return group(circle(0, 0, 50, BRASS_DARK, filter=LOW_SHADOW), circle(0, -1, 48, GOLD_PAINT), *beads,
                 circle(0, 0, 36, BRASS_PAINT, **edge(BRASS_DARK, 1.5)),
                 at(0, 1, path(KEYHOLE, BRASS_LIGHT), scale=.82), at(0, -1, path(KEYHOLE, "#6B4516"), scale=.8))


def key(length):
    """An old door key lying level: a trefoil bow at the left, the bit at the right."""
    bow, tip = -length / 2 + 46, length / 2
    loops = (circle(bow + x, y, 18, "none", **edge(colour, width))
             for colour, width in ((BRASS_DARK, 12), (GOLD_PAINT, 8))
             for x, y in ((-22, 0), (6, -22), (6, 22)))
    collars = (rect(bow + x, -half, width, 2 * half, width / 2, BRASS_PAINT, **edge(BRASS_DARK, 1))
               for x, half, width in ((36, 11, 7), (44, 17, 11), (56, 11, 7)))
    bit = path(f"M{tip - 76} 0v46h15V33h10v13h11V26h9v20h14V0Z", BRASS_PAINT, **edge(BRASS_DARK, 1.5))
    return group(bit, rect(bow + 10, -7, tip - bow - 10, 14, 7, BRASS_PAINT, **edge(BRASS_DARK, 1)),
                 line(f"M{bow + 72} -3H{tip - 12}", CREAM, 1.8, opacity=.8), *loops, *collars,
                 circle(bow, 0, 11, BRASS_PAINT, **edge(BRASS_DARK, 1)), circle(bow, 0, 6, TEAL, **edge(INK_DEEP, 1)),
                 filter=LOW_SHADOW)


def rays(radius, count, opacity):
    """A sunburst."""
    step = 360 / count
    wedges = (polygon([(0, 0), polar(radius, (n - .22) * step), polar(radius, (n + .22) * step)]) for n in range(count))
    return path("".join(wedges), BRASS, opacity=opacity)


def leaf(x, y, length, turn, fill):
    return at(x, y, path("M0 0C-.3-.3-.25-.7 0-1 .25-.7.3-.3 0 0Z", fill), scale=length, turn=turn)
