"""Surfaces. Colours are "#rrggbb" and sizes metres; leave out the first parameter: `wood("#8a5a33")`.

Patterns are procedural and need no unwrapping. Nothing here refracts or scatters, so a few
bounces are enough.
"""

from .shading import darker, lighter, material


@material
def paint(g, colour="#f4efe6", rough=0.45):
    """Satin paint or plastic; `rough` 0.15 is lacquer and 0.8 rubber."""
    return g.solid(colour, rough)


@material
def plaster(g, colour="#f3e7d3"):
    """A hand-trowelled wall."""
    cloud = g.remap(g.noise(2.2, detail=4), 0.35, 0.7)
    return g.matte(g.mix(cloud, darker(colour, 0.045), colour), g.bump(g.noise(28), 0.003))


def _grain(g, where, colour):
    streaks = g.noise(1, g.vector("MULTIPLY", where, (1.6, 34, 34)), detail=3, distortion=0.9)
    return g.ramp(streaks, [(0.28, darker(colour, 0.22)), (0.5, colour), (0.75, lighter(colour, 0.1))])


@material
def wood(g, colour="#b98550", rough=0.42):
    """Timber, grained along each piece's longest side. Pine #d9b27c, teak #a8683a, walnut #6b4429."""
    shift = g.math("MULTIPLY", g.node("ObjectInfo")["Random"], 40)
    return g.solid(
        _grain(g, g.vector("ADD", g.node("Attribute", attribute_name="grain")["Vector"], shift), colour),
        rough,
    )


def _courses(g, where, size, gap, offset, first, second, joint):
    inputs = {"Vector": where, "Color1": first, "Color2": second, "Mortar": joint, "Scale": 1}
    inputs.update(
        {"Mortar Size": gap / 2, "Mortar Smooth": 0.4, "Brick Width": size[0], "Row Height": size[1]}
    )
    return g.node("TexBrick", inputs, offset=offset)


@material
def planks(g, colour="#c0905c", width=0.14, length=1.7, along="y", rough=0.4):
    """Boards. `along` "y" runs them away from the viewer or up a wall, "x" across."""
    where = g.surface()
    if along == "y":
        x, y, _ = g.node("SeparateXYZ", {0: where})
        where = g.node("CombineXYZ", {0: y, 1: x})[0]
    tone, seam = _courses(g, where, (length, width), 0.005, 0.37, "#ffffff", "#dcd5ce", "#6a5a4c")
    grain = _grain(g, g.vector("MULTIPLY_ADD", tone, (37, 37, 37), where), colour)
    return g.solid(g.mix(1, grain, tone, "MULTIPLY"), g.remap(seam, 0, 1, rough, 1))


def _masonry(g, size, gap, offset, colours, rough, mottle):
    tone, joint = _courses(g, g.surface(), size, gap, offset, *colours)
    stain = g.remap(g.noise(7, detail=3), 0.4, 0.8, 0, mottle)
    relief = g.bump(g.math("SUBTRACT", 1, joint), 0.003)
    return g.solid(
        g.mix(stain, tone, darker(colours[0], 0.3)), g.remap(joint, 0, 1, rough, 0.9), normal=relief
    )


@material
def tiles(g, colour="#cf7f55", size=0.3, second=None, grout="#eadfcd", rough=0.35, offset=0):
    """Tiles of `size` (a side, or width and height), each a shade between `colour` and `second`."""
    size = size if hasattr(size, "__len__") else (size, size)
    gap = min(0.012, 0.07 * min(size))
    return _masonry(g, size, gap, offset, (colour, second or lighter(colour, 0.18), grout), rough, 0.22)


@material
def checker(g, colour="#f2ead8", second="#3f5a52", size=0.3, rough=0.3):
    """A chequered floor."""
    where = g.vector("ADD", g.surface(), (0.001, 0.001, size / 2))
    return g.solid(g.node("TexChecker", {0: where, 1: colour, 2: second, 3: 1 / size})[0], rough)


@material
def brick(g, colour="#b5603f", mortar="#e2d6c2", size=(0.23, 0.078)):
    """Brickwork, or dressed stone with a larger `size`."""
    return _masonry(g, size, 0.014, 0.5, (darker(colour, 0.14), lighter(colour, 0.16), mortar), 0.85, 0.5)


@material
def stone(g, colour="#d8cbb4", rough=0.7):
    """One piece of mottled stone; polished with a low `rough`."""
    stops = [(0.3, darker(colour, 0.12)), (0.5, colour), (0.72, lighter(colour, 0.2))]
    return g.solid(g.ramp(g.noise(9, detail=4), stops), rough)


@material
def rubble(g, colour="#cdb998", size=0.26, mortar="#e6dcc8"):
    """Irregular stones in mortar: a garden wall or crazy paving."""
    cells = {"Vector": g.vector("MULTIPLY", g.surface(), (1, 1.5, 1)), "Scale": 1 / size, "Randomness": 0.85}
    shade = g.node("TexVoronoi", cells, voronoi_dimensions="2D")["Color"]
    edge = g.node("TexVoronoi", cells, voronoi_dimensions="2D", feature="DISTANCE_TO_EDGE")[0]
    face = g.ramp(
        g.mix(0.45, shade, g.noise(18, detail=2)),
        [(0.25, darker(colour, 0.22)), (0.75, lighter(colour, 0.3))],
    )
    return g.matte(g.mix(g.remap(edge, 0.025, 0.05), mortar, face), g.bump(g.remap(edge, 0.02, 0.14), 0.02))


def _woven(g, colour, sheer=0):
    shaded = g.mix(g.remap(g.noise(260, detail=0), 0.3, 0.7, 0, 0.16), colour, "#8a8078", "MULTIPLY")
    if not sheer:
        return g.matte(shaded)
    return g.mix_shaders(sheer, g.matte(shaded), g.node("BsdfTranslucent", {0: shaded})[0])


@material
def fabric(g, colour="#e8dcc6", sheer=0):
    """Woven cloth. With `sheer` about 0.4 it glows against the light, as a curtain or parasol does."""
    return _woven(g, colour, sheer)


def _band(g, value, width):
    return g.math("GREATER_THAN", g.math("FRACT", g.math("MULTIPLY_ADD", value, 0.5 / width, 0.25)), 0.5)


@material
def stripes(g, colour="#2f7fa6", second="#faf4e8", width=0.06, axis="x", sheer=0):
    """Cloth or wallpaper whose colours alternate along the object's `axis`."""
    value = g.node("SeparateXYZ", {0: g.position()})["xyz".index(axis)]
    return _woven(g, g.mix(_band(g, value, width), second, colour), sheer)


@material
def gingham(g, colour="#c8473c", second="#faf4e8", width=0.035):
    """Checked kitchen cloth."""
    x, y, _ = g.node("SeparateXYZ", {0: g.surface()})
    return _woven(g, g.mix(g.mix(0.5, _band(g, x, width), _band(g, y, width)), second, colour))


@material
def rattan(g, colour="#cfa365", weave=0.012):
    """Wickerwork."""
    colours = (colour, lighter(colour, 0.22), darker(colour, 0.5))
    tone, gap = _courses(g, g.surface(), (3.5 * weave, weave), 0.35 * weave, 0.5, *colours)
    return g.solid(tone, 0.55, normal=g.bump(g.math("SUBTRACT", 1, gap), 0.002))


@material
def metal(g, colour, rough=0.3):
    """Any metal. It is a little matt, so that it keeps its colour with nothing to mirror."""
    return g.solid(colour, rough, metal=0.85)


def brass():
    return metal("#e6b95c", 0.28)


def copper():
    return metal("#dd8a5c", 0.28)


def chrome():
    return metal("#e4e7ea", 0.16)


def steel():
    return metal("#b9bdc2", 0.36)


@material
def iron(g, colour="#33363b"):
    """Wrought or cast iron."""
    return g.solid(colour, 0.48, metal=0.4)


@material
def ceramic(g, colour="#f7f3ea"):
    """Glaze or enamel."""
    return g.solid(colour, 0.14, shine=0.5)


def terracotta():
    return stone("#c9744a", 0.8)


def _clear(g, tint, mirror, normal=None):
    """See-through without refraction: it passes sunlight and adds no noise."""
    glancing = g.math("POWER", g.node("LayerWeight", {"Blend": 0.5, "Normal": normal})["Facing"], 3)
    through = g.node("BsdfTransparent", {0: tint})[0]
    gloss = g.node("BsdfGlossy", {"Color": "#ffffff", "Roughness": 0.04, "Normal": normal})[0]
    seen = g.node("LightPath")["Is Camera Ray"]
    return g.mix_shaders(g.math("MULTIPLY", seen, g.remap(glancing, 0, 1, *mirror)), through, gloss)


@material
def glass(g, colour="#f8fdfc", haze=0.04):
    """Clear or tinted glass. `haze` frosts it: 0.3 for ice, 0.6 for juice or a gem."""
    rim = g.remap(
        g.node("LayerWeight", {"Blend": 0.5})["Facing"], 0.45, 1, 0, g.node("LightPath")["Is Camera Ray"]
    )
    tint = g.mix(rim, colour, g.mix(1, colour, "#a9bcbe", "MULTIPLY"))
    return g.mix_shaders(haze, _clear(g, tint, (0.05, 0.6)), g.solid(colour, 0.1))


@material
def water(g, colour="#a6ecf0", ripple=0.02):
    """A rippled surface. Put it on a `sheet` or a thin box, over something to see."""
    return _clear(g, colour, (0.03, 0.6), g.bump(g.noise(4.5, distortion=0.6), ripple))


@material
def paper(g, colour="#f8f1df"):
    """Paper, card or anything else without shine."""
    return g.matte(colour)


@material
def leaf(g, colour="#4c8f3a", second=None):
    """Foliage or petals, lit from both sides; each leaf has its own shade, up to `second`."""
    tone = g.mix(
        g.node("NewGeometry")["Random Per Island"], darker(colour, 0.15), second or lighter(colour, 0.12)
    )
    glow_through = g.node("BsdfTranslucent", {0: g.mix(1, tone, (1.6, 1.6, 0.9, 1), "MULTIPLY")})[0]
    return g.mix_shaders(0.28, g.solid(tone, 0.42, shine=0.3), glow_through)


@material
def grass(g, colour="#74a63f"):
    """A lawn."""
    patches = g.mix(0.55, g.noise(1.3), g.noise(70))
    return g.matte(
        g.ramp(patches, [(0.35, darker(colour, 0.3)), (0.5, colour), (0.66, lighter(colour, 0.2))])
    )


def soil():
    return stone("#4a3426", 1)


@material
def glow(g, colour="#ffd9a0", strength=2):
    """Gives light: a bulb, a flame or a screen."""
    return g.node("Emission", {0: colour, 1: strength})[0]
