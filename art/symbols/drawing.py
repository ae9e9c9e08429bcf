"""The register of symbols, and the few strokes that they are all drawn with."""

import math

INK = "#2b2a33"
CREAM = "#fff9ec"
GREEN = "#4c9a4a"
BROWN = "#7a4e2d"

SYMBOLS = {}
"""Name to (own colour, drawing). A drawing writes its main colour as currentColor."""


def define(name, colour, *strokes):
    SYMBOLS[name] = (colour, "".join(strokes))


def fragment(name, x, y, size, colour=None, turn=0):
    """The symbol centred on x, y, `size` wide, turned clockwise by `turn` degrees."""
    own, body = SYMBOLS[name]
    placing = f"translate({x} {y}) rotate({turn}) scale({size / 100}) translate(-50 -50)"
    body = body.replace("currentColor", colour or own)
    return f'<g transform="{placing}" stroke-linejoin="round" stroke-linecap="round">{body}</g>'


def document(body, width=100, height=100):
    size = f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{body}</svg>'


def svg(name, colour=None):
    """A whole document that holds one symbol."""
    return document(fragment(name, 50, 50, 100, colour))


def fill(path, colour="currentColor"):
    return f'<path d="{path}" fill="{colour}" fill-rule="evenodd"/>'


def line(path, width=4, colour="currentColor"):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def disc(x, y, radius, colour="currentColor"):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius}" fill="{colour}"/>'


def oval(x, y, rx, ry, colour="currentColor", turn=0):
    return (
        f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{colour}" transform="rotate({turn} {x} {y})"/>'
    )


def block(x, y, width, height, colour="currentColor", corner=2):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{corner}" fill="{colour}"/>'


def mirrored(*strokes):
    """The strokes and their mirror image about the box's upright middle."""
    half = "".join(strokes)
    return half + f'<g transform="matrix(-1 0 0 1 100 0)">{half}</g>'


def spun(count, *strokes):
    """The strokes repeated evenly round the box's centre."""
    return "".join(
        f'<g transform="rotate({360 * i / count} 50 50)">{"".join(strokes)}</g>' for i in range(count)
    )


def star_path(outer, inner, points=5, x=50, y=53):
    corners = []
    for index in range(2 * points):
        radius, angle = inner if index % 2 else outer, math.pi * index / points
        corners.append(f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}")
    return "M" + " L".join(corners) + "Z"


def numeral(text, x, y, height, colour=INK, family="Noto Sans"):
    """Bold figures or capitals about `height` high, centred on x, y."""
    style = f'font-family="{family}" font-weight="bold" font-size="{height / 0.715:.1f}" fill="{colour}"'
    return f'<text x="{x}" y="{y + height / 2}" text-anchor="middle" {style}>{text}</text>'


def pips(count, x, y, size, colour=INK):
    """0 to 6 dots laid out as on a die whose face is `size` wide."""
    pairs = [(-1, -1), (1, 1), (1, -1), (-1, 1), (-1, 0), (1, 0)]
    places = pairs[: count - count % 2] + [(0, 0)] * (count % 2)
    return "".join(
        disc(x + 0.27 * size * dx, y + 0.27 * size * dy, 0.105 * size, colour) for dx, dy in places
    )
