"""The shell and the daylight of a long room whose two main views look at the halves of one wall, y = 0."""

import math
from dataclasses import replace

from mathutils import Vector

import kit as k
from workshop.studio import main_camera

DEPTH = 5.4
SCREEN_Y = -6
LENS = 50
TRIM = "#faf6ec"


def wall_camera(eye, middle):
    """Looks squarely at the wall, shifted so that its point `middle` (x, z) is the middle of the band."""
    straight = main_camera(eye, (eye[0], 0, middle[1]), LENS)
    shift = (eye[0] - middle[0]) * straight.focal / -eye[1]
    return replace(straight, axis=(straight.axis[0] + shift, straight.axis[1]))


@k.material
def _limewash(g, colour):
    """A ceiling faces away from all the light, so it gives a little of its own."""
    return g.mix_shaders(0.4, g.matte(colour), g.node("Emission", {0: colour, 1: 1.3})[0])


@k.material
def webbing(g, colour, pitch=0.016):
    """Open cane weave: pale strands round rows of small holes."""
    cells = {"Vector": g.surface(), "Scale": 1 / pitch, "Randomness": 0}
    distance = g.node("TexVoronoi", cells, voronoi_dimensions="2D")["Distance"]
    stops = [
        (0.2, k.darker(colour, 0.55)),
        (0.3, colour),
        (0.46, k.lighter(colour, 0.3)),
        (0.66, k.darker(colour, 0.1)),
    ]
    return g.solid(g.ramp(distance, stops), 0.55)


def lets_sun_by(prop):
    for thing in k.family(prop):
        thing.visible_shadow = False
    return prop


def boards(outline, material, holes=(), **placing):
    """Flooring cut to an outline of world (x, y) points; the boards of separate pieces line up."""
    return k.extrude(outline, 0.02, material, holes, bevel=0.001, at=(0, 0, -0.02), turn=k.FLAT, **placing)


def shell(width, height, plaster, floor, openings, ceiling, floor_holes=(), **finish):
    """Three walls, the floor and the ceiling. Only the far wall stops the sun."""
    boards(k.rectangle(width + 0.4, DEPTH + 0.4, (0, -DEPTH / 2)), floor, floor_holes)
    finish = {"trim": k.paint(TRIM), **finish}
    k.wall(width + 0.3, height, plaster, openings, **finish)
    for side in (-1, 1):
        lets_sun_by(
            k.wall(DEPTH, height, plaster, at=(side * width / 2, -DEPTH / 2, 0), turn=-90 * side, **finish)
        )
    lid = k.box((width + 0.4, DEPTH, 0.1), _limewash(ceiling), 0, at=(0, 0.1 - DEPTH / 2, height))
    lets_sun_by(k.sun_screen(lid, seen=True))


def _panes(x, z, width, height, bar=0.05):
    """The openings of an arched window of two lights, centred on x, z."""
    half, foot = width / 2, z - height / 2
    rows, spring = 3, height - half
    panes = [
        k.rectangle(
            half - bar, spring / rows - bar, (x + side * half / 2, foot + spring * (row + 0.5) / rows)
        )
        for side in (-1, 1)
        for row in range(rows)
    ]
    for side, start in ((1, 0), (-1, 90)):
        corner = (x + side * bar / 2, foot + spring + bar / 2)
        panes.append([corner, *k.arc(half - bar, start, start + 90, corner, 10)])
    return panes


def daylight(bearing, height, patches, strength=3.4, colour="#ffe6bd"):
    """Sun from behind the viewer, through one unseen window for each (point it lights, width, height)."""
    k.sky(strength=1.05, light="#fbf5ef")
    k.sun(bearing, height, strength, colour, softness=0.55)
    k.fill((0.04 * bearing, -5.3, 1.9), (0, 0, 0.9), 125, size=3.6, colour="#fff6ea")
    k.view(at=(0, 0, -6))
    turn, climb = math.radians(bearing), math.radians(height)
    sunward = Vector((math.sin(turn), -math.cos(turn), math.tan(climb)))
    holes = []
    for point, wide, high in patches:
        window = Vector(point) + sunward * ((SCREEN_Y - point[1]) / sunward.y)
        holes += _panes(window.x, window.z, wide, high)
    screen = k.extrude(k.rectangle(26, 12, (0, 4)), 0.01, k.paper(), holes, bevel=0, at=(0, SCREEN_Y, 0))
    k.sun_screen(screen)


@k.prop
def arched_window(root, width, height, material):
    """Fills the `k.arch` whose sill's middle is `at`."""
    trim, spring = k.paint(TRIM), height - width / 2
    casing = k.arch(width + 0.16, height + 0.1, (0, -0.02))
    k.extrude(casing, 0.03, trim, [k.arch(width - 0.01, height - 0.005)], 0.008, parent=root)
    sash = [k.arch(width - 0.1, height - 0.1, (0, 0.05))]
    k.extrude(k.arch(width, height), 0.05, material, sash, 0.005, at=(0, 0.12, 0), parent=root)
    k.box((width + 0.26, 0.24, 0.04), trim, 0.012, at=(0, 0.02, -0.03), parent=root)
    k.box((0.04, 0.04, height - 0.02), material, at=(0, 0.09, 0), parent=root)
    for z, bar in ((spring / 2, 0.02), (spring, 0.045)):
        k.box((width, 0.034, bar), material, at=(0, 0.09, z - bar / 2), parent=root)
    for lean in (-45, 45):
        k.box((0.02, 0.03, width / 2 - 0.02), material, at=(0, 0.09, spring), turn=(0, lean, 0), parent=root)


@k.prop
def folded_cloths(root, size, materials):
    """A pile of linen, each piece of `size`."""
    for level, cloth in enumerate(materials):
        for fold in (0, 0.48):
            at = (0, 0, (level * 0.96 + fold) * size[2])
            k.box((*size[:2], 0.54 * size[2]), cloth, 0.02, at=at, turn=3 * (-1) ** level, parent=root)


@k.prop
def pouf(root, radius, height, material):
    """A ribbed floor cushion with a button."""
    profile = [(0, 0), (0.7, 0.02), (1, 0.35), (0.98, 0.72), (0.66, 0.99), (0.15, 0.96), (0, 0.9)]
    k.lathe([(r * radius, z * height) for r, z in profile], material, curved=True, flutes=18, parent=root)
    k.sphere(0.1 * radius, material, at=(0, 0, 0.93 * height), scale=(1, 1, 0.5), parent=root)
