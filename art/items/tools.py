"""Tools, handles and other hardware."""

import math

import kit as k

from .register import ALONG_X, builds, slab, stamp


def _rod(root, radius, start, end, material, z, top=None, sides=32):
    return k.cylinder(
        radius, end - start, material, top, sides=sides, at=(start, 0, z), turn=ALONG_X, parent=root
    )


@builds("battery")
def _battery(root):
    _rod(root, 0.016, -0.04, 0.012, k.paint("#263a52", 0.25), 0.016)
    _rod(root, 0.016, 0.012, 0.04, k.copper(), 0.016)
    _rod(root, 0.006, 0.038, 0.046, k.chrome(), 0.016)
    bolt = [
        (-0.03, -0.002),
        (-0.014, -0.007),
        (-0.015, -0.001),
        (0.002, 0.002),
        (-0.016, 0.007),
        (-0.015, 0.001),
    ]
    slab(root, bolt, 0.003, k.paint("#ffd35a"), z=0.0295, bevel=0.0003)


@builds("brush")
def _brush(root):
    slab(root, k.rectangle(0.2, 0.075, corner=0.036), 0.022, k.wood("#c48d50"), z=0.035, bevel=0.006)
    k.tube(
        [(-0.06, 0, 0.055), (-0.045, 0, 0.085), (0.045, 0, 0.085), (0.06, 0, 0.055)],
        0.008,
        k.paint("#1f9a8f"),
        parent=root,
    )
    for x in k.spread(14, 0.18):
        for y in k.spread(4, 0.06 if abs(x) < 0.07 else 0.04):
            k.cylinder(0.007, 0.037, k.fabric("#e8d08a"), 0.004, 0.001, 8, at=(x, y, 0), parent=root)


@builds("hand")
def _bow_handle(root):
    k.tube(
        [(-0.055, 0, 0.004), (-0.045, 0, 0.03), (0, 0, 0.04), (0.045, 0, 0.03), (0.055, 0, 0.004)],
        [0.005, 0.006, 0.009, 0.006, 0.005],
        k.brass(),
        parent=root,
    )
    for x in (-0.055, 0.055):
        k.cylinder(0.016, 0.006, k.brass(), 0.012, at=(x, 0, 0), parent=root)


@builds("handle")
def _bar_handle(root):
    _rod(root, 0.008, -0.075, 0.075, k.chrome(), 0.032)
    for x in (-0.055, 0.055):
        k.cylinder(0.006, 0.03, k.chrome(), at=(x, 0, 0), parent=root)
        k.box((0.04, 0.022, 0.004), k.chrome(), at=(x * 1.2, 0, 0), parent=root)
        screw = k.cylinder(0.007, 0.003, k.brass(), at=(x * 1.4, 0, 0.004), turn=20, parent=root)
        for slot in ((0.009, 0.0018, 0.0003), (0.0018, 0.009, 0.0004)):
            k.box(slot, k.iron(), 0, at=(0, 0, 0.003), parent=screw)


def _knob_stem(root, radius):
    k.lathe(
        [(0, 0), (radius, 0), (radius, 0.004), (0.01, 0.01), (0.008, 0.03), (0, 0.03)], k.brass(), parent=root
    )


@builds("knob")
def _crystal_knob(root):
    _knob_stem(root, 0.018)
    facets = [(0, 0.024), (0.012, 0.024), (0.027, 0.04), (0.027, 0.046), (0.015, 0.058), (0, 0.058)]
    k.lathe(facets, k.metal("#7fd6e0", 0.12), sides=8, parent=root)


@builds("doorKnob")
def _door_knob(root):
    _knob_stem(root, 0.034)
    k.sphere(0.03, k.brass(), sides=40, at=(0, 0, 0.048), scale=(1, 1, 0.75), parent=root)
    k.torus(0.03, 0.002, k.brass(), at=(0, 0, 0.048), parent=root)


@builds("remote")
def _remote(root):
    k.box((0.05, 0.15, 0.016), k.paint("#33363f"), 0.007, parent=root)
    k.cylinder(0.007, 0.003, k.paint("#e0463b"), at=(-0.011, 0.058, 0.016), parent=root)
    k.torus(0.012, 0.004, k.steel(), at=(0, 0.028, 0.016), parent=root)
    for x in k.spread(3, 0.039):
        for y in k.spread(4, 0.06):
            k.box((0.009, 0.009, 0.003), k.paint("#d8dbe0"), 0.002, at=(x, y - 0.03, 0.016), parent=root)


@builds("opener")
def _opener(root):
    head = k.rectangle(0.05, 0.042, (0.045, 0), 0.016)
    slab(root, head, 0.004, k.chrome(), z=0.005, holes=[k.rectangle(0.024, 0.027, (0.049, 0), 0.007)])
    k.box((0.095, 0.022, 0.014), k.wood("#8a4f2c"), 0.007, at=(-0.022, 0, 0), parent=root)
    for x in (-0.05, 0.005):
        k.cylinder(0.003, 0.001, k.brass(), at=(x, 0, 0.014), parent=root)


@builds("spana")
def _spanner(root):
    jaw = [*k.arc(0.026, 28, 332, (0.075, 0), 24), (0.07, -0.012), (0.064, 0), (0.07, 0.012)]
    slab(root, jaw, 0.008, k.steel())
    slab(root, k.circle(0.02, (-0.08, 0)), 0.008, k.steel(), holes=[k.circle(0.012, (-0.08, 0), 6)])
    k.box((0.125, 0.02, 0.006), k.steel(), at=(-0.004, 0, 0.001), parent=root)
    k.box((0.08, 0.023, 0.009), k.paint("#d9483b"), at=(-0.006, 0, 0), parent=root)


@builds("drPlus")
def _screwdriver(root):
    grip = [(0, 0), (0.011, 0.002), (0.015, 0.02), (0.014, 0.06), (0.009, 0.075), (0.012, 0.088), (0, 0.09)]
    k.lathe(
        grip, k.paint("#f0b020", 0.2), curved=True, flutes=8, at=(-0.1, 0, 0.015), turn=ALONG_X, parent=root
    )
    _rod(root, 0.0035, -0.012, 0.085, k.chrome(), 0.015)
    _rod(root, 0.0048, 0.083, 0.1, k.iron(), 0.015, top=0.001, sides=4)


@builds("lupe")
def _magnifier(root):
    k.torus(0.04, 0.005, k.brass(), at=(0.045, 0, 0.008), parent=root)
    k.sphere(0.039, k.glass("#d6f0f6", 0.35), at=(0.045, 0, 0.008), scale=(1, 1, 0.14), parent=root)
    _rod(root, 0.006, -0.015, 0.004, k.brass(), 0.008)
    _rod(root, 0.009, -0.09, -0.012, k.wood("#5a3420"), 0.009, top=0.007)


# The two bulbs share their glass, so that either looks right in either socket of the lamp; only their
# screw bases, which the sockets hide, tell them apart.
@builds(lamp1=k.brass, lamp2=k.chrome)
def _bulb(root, base):
    lying = k.group(at=(-0.052, 0, 0.03), turn=ALONG_X, parent=root)
    glass = [(0.013, 0.026), (0.017, 0.045), (0.03, 0.07), (0.025, 0.096), (0, 0.106)]
    k.lathe(glass, k.glass("#ffc866", 0.6), curved=True, parent=lying)
    k.cylinder(0.0125, 0.025, base(), at=(0, 0, 0.003), parent=lying)
    k.sphere(0.006, k.iron(), at=(0, 0, 0.004), parent=lying)
    for z in (0.008, 0.014, 0.02):
        k.torus(0.0125, 0.0016, base(), at=(0, 0, z), parent=lying)
    k.tube(
        [(0, -0.004, 0.03), (0, -0.01, 0.07), (0, 0, 0.078), (0, 0.01, 0.07), (0, 0.004, 0.03)],
        0.001,
        k.iron(),
        parent=lying,
    )


@builds("code")
def _cord(root):
    coil = [
        (0.05 * math.cos(t * 0.785) + 0.0012 * t - 0.01, 0.045 * math.sin(t * 0.785), 0.005 + 0.0005 * t)
        for t in range(4, 24)
    ]
    k.tube(
        [(-0.07, 0.06, 0.008), *coil, (0.075, -0.005, 0.01), (0.085, 0.03, 0.01)],
        0.004,
        k.paint("#33363f"),
        parent=root,
    )
    k.box((0.032, 0.036, 0.02), k.paint("#33363f"), 0.007, at=(0.086, 0.045, 0), parent=root)
    k.box((0.02, 0.03, 0.016), k.paint("#5aa39a"), 0.005, at=(-0.07, 0.07, 0), parent=root)
    for x in (0.078, 0.094):
        k.box((0.004, 0.022, 0.005), k.brass(), at=(x, 0.072, 0.008), parent=root)


@builds("hook")
def _hook(root):
    curve = [(x, y, 0.014) for x, y in k.arc(0.028, -90, 130, (0.04, 0.028), 8)]
    k.tube([(-0.02, 0, 0.014), (0.01, 0, 0.014), *curve], [0.005] * 10 + [0.002], k.brass(), parent=root)
    _rod(root, 0.014, -0.06, -0.01, k.wood("#d0a268"), 0.014, top=0.012)
    _rod(root, 0.0135, -0.016, -0.006, k.brass(), 0.014)


@builds("bar2")
def _bamboo(root):
    _rod(root, 0.018, -0.4, 0.4, k.wood("#c9b25a"), 0.02)
    for x in k.spread(5, 0.9):
        k.torus(0.018, 0.004, k.paint("#8f7a30"), at=(x, 0, 0.02), turn=ALONG_X, parent=root)


HOOKED_BOX = (0.55, -0.2, 0)
"""Where the box hangs, from the middle of the pole."""


@k.prop
def acorn_box(root):
    k.box((0.26, 0.2, 0.1), k.wood("#a8683a"), parent=root)
    k.box((0.275, 0.215, 0.03), k.wood("#7a4a2a"), at=(0, 0, 0.1), parent=root)
    k.torus(0.06, 0.008, k.fabric("#d9c08a"), at=(0, 0.15, 0.045), parent=root)
    stamp(root, "acorn", 0.13, (0, 0, 0.13))


@builds(bar2Hook=False, bar2HookBox=True)
def _hooked_pole(root, with_box):
    _bamboo(root)
    _hook(k.group(at=(0.47, 0, -0.005), scale=1.8, parent=root))
    if with_box:
        acorn_box(at=HOOKED_BOX, parent=root)


@builds(pencil=False, pencilCut=True)
def _pencil(root, sharp):
    _rod(root, 0.007, -0.06, 0.05 if sharp else 0.072, k.paint("#eeb52a", 0.25), 0.007, sides=6)
    _rod(root, 0.0072, -0.07, -0.058, k.steel(), 0.007)
    _rod(root, 0.0068, -0.081, -0.068, k.paint("#e08a8a", 0.8), 0.007)
    if sharp:
        _rod(root, 0.0064, 0.047, 0.07, k.wood("#ecd0a4"), 0.007, top=0.0022)
        _rod(root, 0.0026, 0.068, 0.078, k.iron(), 0.007, top=0.0002)


@builds("blade")
def _blade(root):
    outline = [(-0.017, -0.005), (0.017, -0.005), *k.arc(0.005, 0, 180, (0.012, 0), 6)[:4], (-0.017, 0.005)]
    slab(root, outline, 0.001, k.steel(), holes=[k.circle(0.0018, steps=16)], bevel=0.0002)
    k.box((0.034, 0.002, 0.0006), k.chrome(), 0.0002, at=(0, -0.0058, 0), parent=root)


@builds(sharpener=True, sharpener_1=False)
def _sharpener(root, screwed):
    k.box((0.042, 0.028, 0.018), k.paint("#2f9ab0", 0.2), 0.003, parent=root)
    k.cylinder(0.0072, 0.001, k.paint("#10262c"), at=(-0.0213, -0.002, 0.009), turn=ALONG_X, parent=root)
    k.box((0.036, 0.004, 0.0004), k.paint("#10262c"), 0, at=(0, -0.007, 0.018), parent=root)
    _blade(k.group(at=(0, 0.002, 0.018 if screwed else 0.021), turn=0 if screwed else 22, parent=root))
    screw = k.group(at=(0, 0.002, 0.019) if screwed else (0.012, -0.024, 0), parent=root)
    k.cylinder(0.0038, 0.0014, k.brass(), parent=screw)
    for size in ((0.0052, 0.001, 0.0003), (0.001, 0.0052, 0.0003)):
        k.box(size, k.iron(), 0, at=(0, 0, 0.0013), parent=screw)


@builds("pencilSharpening")
def _sharpening(root):
    _sharpener(k.group(at=(0.066, 0.002, -0.002), parent=root), True)
    _pencil(root, True)
    for x, y, turn in ((0.06, -0.035, 10), (0.085, -0.03, 140), (0.075, 0.035, 250)):
        slab(
            k.group(at=(x, y, 0), turn=turn, parent=root),
            [(0, 0), *k.arc(0.014, 0, 130, steps=6)],
            0.001,
            k.wood("#ecd0a4"),
            bevel=0,
        )
