"""The logo, the window's icon and the banner for a cleared stage."""

from .ornaments import KEYHOLE, key, leaf, rays
from .palette import BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, INK, INK_DEEP, MIST, SERIF, TEAL
from .svg import (BRASS_PAINT, GLOW_PAINT, GOLD_PAINT, HIGH_SHADOW, INK_PAINT, NIGHT_PAINT, Picture, at, circle,
                  clipped, edge, group, inset, line, path, polar, rect, sparkle, text, vertical)


def _lettering(words, x, y, size, **style):
    """Gilded letters. The stroke thickens the hairlines, which would vanish on a small screen."""
    gilt = vertical("gilt", (.25, CREAM), (.55, BRASS_LIGHT), (.85, BRASS))
    layers = ((5, INK_DEEP, 5), (2.5, BRASS_DARK, 2.5), (0, "url(#gilt)", 1.6))
    return gilt + "".join(text(words, x, y + drop, size, SERIF, fill=paint, **edge(paint, width), **style)
                          for drop, paint, width in layers)


def _keyhole_view():
    """A keyhole with the sun over the sea behind it, about 110 units high."""
    hole = path(KEYHOLE, "none", transform="scale(1.9)")
    sky = vertical("dawn", (0, "#8FD3D6"), (.55, "#FFF1C4"), (1, "#FFB463"))
    view = (rect(-40, -56, 80, 74, 0, "url(#dawn)"), circle(0, 8, 30, GLOW_PAINT), circle(0, -2, 12, CREAM),
            rect(-40, 16, 80, 44, 0, "#2E9AA3"), line("M-9 23h18M-13 32h9M3 32h10M-7 42h15", CREAM, 2.2))
    rim = at(0, 0, path(KEYHOLE, "none", **edge(BRASS_PAINT, 2.6)), scale=1.9)
    return sky + clipped("hole", hole, *view) + rim


def _logo():
    """The name on an enamel door plate, so that it reads over any room."""
    plate = ("M70 130H226C236 56 290 20 350 20S464 56 474 130H630Q630 172 676 176V364Q630 368 630 410H420"
             "Q370 412 350 440 330 412 280 410H70Q70 368 24 364V176Q70 172 70 130Z")
    enamel = vertical("enamel", (0, TEAL), (.45, INK), (1, INK_DEEP))
    face = clipped("plate", path(plate, "none"), at(350, 100, rays(460, 36, .09)),
                   circle(350, 100, 130, GLOW_PAINT, opacity=.45),
                   line(plate, BRASS, 27, opacity=.8), line(plate, INK, 24))
    return Picture(700, 460, "".join([
        enamel, path(plate, "url(#enamel)", filter=HIGH_SHADOW), face, line(plate, BRASS_PAINT, 6),
        at(350, 104, _keyhole_view(), scale=.95), _lettering("Latchkey", 350, 272, 124),
        at(350, 342, key(520), scale=.88),
        sparkle(286, 122, 9, BRASS_LIGHT), sparkle(414, 122, 9, BRASS_LIGHT)]))


def _window_icon():
    size = 128
    burst = clipped("tile", inset(size, size, 6, 26, "none"), at(64, 52, rays(120, 20, .16)))
    return Picture(size, size, inset(size, size, 2, 30, BRASS_PAINT) + inset(size, size, 6, 26, INK_PAINT)
                   + burst + at(64, 62, _keyhole_view(), scale=.85))


def _laurel():
    leaves = []
    for angle in range(-118, -14, 13):
        x, y = polar(128, angle)
        leaves += [leaf(x, y, 44, angle + 50, GOLD_PAINT), leaf(x, y, 38, angle + 122, BRASS_PAINT)]
    return group(*leaves, filter=HIGH_SHADOW)


def _congratulations():
    band = "M50 250Q360 214 670 250V358Q360 322 50 358Z"
    tail = path("M100 274H6l30 52-30 54h110l-66-22Z", NIGHT_PAINT, **edge(BRASS, 3))
    stars = (sparkle(x, y, radius, BRASS_LIGHT) for x, y, radius in
             ((130, 150, 20), (84, 204, 10), (176, 70, 11), (596, 130, 24), (644, 196, 11), (540, 56, 10)))
    medal = (circle(0, 0, 96, BRASS_PAINT, filter=HIGH_SHADOW), circle(0, 0, 90, INK_PAINT), rays(88, 20, .18),
             at(0, -4, key(220), scale=.68, turn=-40))
    return Picture(720, 400, "".join([
        circle(360, 190, 190, GLOW_PAINT), at(360, 170, _laurel(), group(_laurel(), transform="scale(-1 1)")),
        at(360, 158, *medal), *stars, tail, group(tail, transform="translate(720 0) scale(-1 1)"),
        path(band, INK_PAINT, filter=HIGH_SHADOW, **edge(BRASS_PAINT, 4)),
        line("M62 259Q360 225 658 259M62 346Q360 312 658 346", MIST, 1, opacity=.4),
        _lettering("Congratulations", 360, 312, 66, font_style="italic")]))


def pictures():
    return {"logo": _logo(), "windowIcon": _window_icon(), "uiCongratulations": _congratulations()}
