"""A picture as SVG source, and the few shapes and paints that all pictures share."""

import math
from dataclasses import dataclass

from .palette import (BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, INK, INK_DEEP, PAPER, TEAL, WHITE)


@dataclass(frozen=True)
class Picture:
    """A drawing in canvas units, y down. `density` is the file's pixels per unit."""

    width: int
    height: int
    body: str
    border: tuple = None
    density: float = 2

    def document(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}" '
                f'width="{round(self.width * self.density)}" height="{round(self.height * self.density)}" '
                f'stroke-linecap="round" stroke-linejoin="round">'
                f"<defs>{_PAINTS}</defs>{self.body}</svg>")


def tag(name, content="", **attributes):
    written = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name} {written}>{content}</{name}>"


def group(*parts, **attributes):
    return tag("g", "".join(parts), **attributes)


def at(x, y, *parts, scale=1, turn=0):
    return group(*parts, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def rect(x, y, width, height, radius, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def inset(width, height, margin, radius, fill, **attributes):
    """A rounded rectangle that stands `margin` inside a picture of the given size."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, radius, fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, "none", **edge(colour, width), **attributes)


def edge(colour, width, opacity=1):
    return {"stroke": colour, "stroke_width": width, "stroke_opacity": opacity}


def text(words, x, y, size, family, **attributes):
    return tag("text", words, x=x, y=y, font_size=size, font_family=family, font_weight="bold",
               text_anchor="middle", **attributes)


def clipped(name, shape, *parts):
    return tag("clipPath", shape, id=name) + group(*parts, clip_path=f"url(#{name})")


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 2), round(-radius * math.cos(angle), 2)


def polygon(corners):
    return "M" + "L".join(f"{x} {y}" for x, y in corners) + "Z"


def star(outer, inner):
    return polygon(polar(inner if corner % 2 else outer, corner * 36) for corner in range(10))


def sparkle(x, y, radius, fill=CREAM, **attributes):
    outline = "M0-1Q.1-.1 1 0Q.1 .1 0 1Q-.1 .1-1 0Q-.1-.1 0-1Z"
    return at(x, y, path(outline, fill, **attributes), scale=radius)


def _stops(stops):
    return "".join(tag("stop", offset=offset, stop_color=colour, stop_opacity=alpha[0] if alpha else 1)
                   for offset, colour, *alpha in stops)


def vertical(name, *stops):
    """A top-to-bottom gradient; a stop is (offset, colour) or (offset, colour, opacity)."""
    return tag("linearGradient", _stops(stops), id=name, x1=0, y1=0, x2=0, y2=1)


def radial(name, *stops):
    return tag("radialGradient", _stops(stops), id=name)


def _shadow(name, drop, blur, opacity):
    # Built from its parts, because rsvg-convert draws nothing for a shape that uses feDropShadow.
    effect = (f'<feFlood flood-color="{INK_DEEP}" flood-opacity="{opacity}"/>'
              f'<feComposite in2="SourceAlpha" operator="in"/><feGaussianBlur stdDeviation="{blur}"/>'
              f'<feOffset dy="{drop}"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')
    return tag("filter", effect, id=name, x="-40%", y="-60%", width="180%", height="220%",
               color_interpolation_filters="sRGB")


_PAINTS = "".join([
    vertical("ink", (0, TEAL), (1, INK)),
    vertical("night", (0, INK), (1, INK_DEEP)),
    vertical("paper", (0, CREAM), (1, PAPER)),
    vertical("gold", (0, BRASS_LIGHT), (1, BRASS)),
    vertical("brass", (0, BRASS_LIGHT), (.45, BRASS), (1, BRASS_DARK)),
    radial("glow", (0, BRASS_LIGHT, .9), (.4, BRASS_LIGHT, .35), (1, BRASS_LIGHT, 0)),
    radial("light", (0, WHITE), (.35, WHITE, .6), (1, WHITE, 0)),
    _shadow("low", 1.5, 1.3, .45),
    _shadow("high", 4, 4.5, .45),
])

INK_PAINT, NIGHT_PAINT, PAPER_PAINT = "url(#ink)", "url(#night)", "url(#paper)"
GOLD_PAINT, BRASS_PAINT, GLOW_PAINT, LIGHT_PAINT = "url(#gold)", "url(#brass)", "url(#glow)", "url(#light)"
LOW_SHADOW, HIGH_SHADOW = "url(#low)", "url(#high)"
