"""Leather, and paper and cloth that carry a drawing."""

import math

import kit as k
from workshop.studio import texture


@k.material
def wallpaper(g, svg, repeat):
    """A square drawing that repeats every `repeat` metres."""
    where = g.vector("MULTIPLY", g.surface(), (1 / repeat,) * 3)
    return g.matte(g.node("TexImage", {0: where}, image=texture(svg, 512))[0])


@k.material
def _printed_cloth(g, svg, pixels, threads):
    weave = g.remap(g.noise(threads, detail=0), 0.3, 0.7, 0, 0.2)
    dye = g.node("TexImage", image=texture(svg, pixels), extension="EXTEND")[0]
    return g.matte(g.mix(weave, dye, "#8a8078", "MULTIPLY"))


@k.material
def leather(g, colour):
    """Hide, rubbed paler in places."""
    worn = g.mix(g.remap(g.noise(9, detail=5), 0.35, 0.7), k.darker(colour, 0.16), k.lighter(colour, 0.06))
    return g.solid(worn, 0.42, normal=g.bump(g.noise(320), 0.0004))


def _unwrap(thing, place_of):
    mesh = thing.data
    for loop, corner in zip(mesh.loops, mesh.uv_layers.new().data):
        corner.uv = place_of(mesh.vertices[loop.vertex_index])
    return thing


def _from_above(thing, size):
    return _unwrap(thing, lambda vertex: (vertex.co.x / size[0] + 0.5, vertex.co.y / size[1] + 0.5))


def printed_cushion(size, svg, **placing):
    """A cushion with the drawing on its face."""
    return _from_above(k.cushion(size, _printed_cloth(svg, 1024, 500), **placing), size)


def carpet(size, svg, **placing):
    """A rug woven with the drawing."""
    return _from_above(k.box((*size, 0.012), _printed_cloth(svg, 2048, 170), 0.004, **placing), size)


def printed_throw(size, overhang, svg, **options):
    """A cloth over a top, whose drawing carries on down the sides."""
    cloth = k.throw(size, overhang, _printed_cloth(svg, 2048, 420), **options)
    side = math.isqrt(len(cloth.data.vertices))
    return _unwrap(
        cloth, lambda vertex: (vertex.index % side / (side - 1), vertex.index // side / (side - 1))
    )
