"""Things from the villa's pool, kitchen and bar."""

import math

import kit as k
import symbols
from symbols.drawing import CREAM, block, fill, line
from workshop.studio import answer, decal

from .register import ALONG_X, builds, print_on, slab, stamp

TIN_RED = "#c8402f"
TIN = (0.11, 0.15, 0.04)


@builds(barNet=False, barNetBox=True)
def _pool_net(root, with_tin):
    k.cylinder(0.014, 0.75, k.steel(), at=(-0.55, 0, 0.1), turn=ALONG_X, parent=root)
    k.cylinder(0.02, 0.18, k.paint("#1f7fc0"), at=(-0.56, 0, 0.1), turn=ALONG_X, parent=root)
    hoop = k.group(at=(0.37, 0, 0.1), parent=root)
    k.torus(0.17, 0.014, k.paint("#1f7fc0"), parent=hoop)
    for offset in k.spread(9, 0.33):
        reach = math.sqrt(0.17**2 - offset**2)
        strand = [
            (offset, y, -0.55 * math.sqrt(max(reach**2 - y**2, 0)))
            for y in (reach * t / 3 for t in range(-3, 4))
        ]
        for turn in (45, 135):
            k.tube(strand, 0.003, k.paint("#8fb8cc"), sides=5, turn=turn, parent=hoop)
    if with_tin:
        _tin(k.group(at=(0, 0, -0.05), turn=-30, scale=1.4, parent=hoop))


@builds("box01")
def _tin(root):
    k.box(TIN, k.paint(TIN_RED, 0.25), 0.008, parent=root)
    k.box(
        (TIN[0] + 0.004, TIN[1] + 0.004, 0.012), k.paint(TIN_RED, 0.25), 0.004, at=(0, 0, 0.031), parent=root
    )
    k.cylinder(0.038, 0.001, k.paint(CREAM), at=(0, 0, 0.043), parent=root)
    stamp(root, "flame", 0.056, (0, 0, 0.044))


# Figures that reach the mirror line at x = 0, so that each makes one closed ornament with its image.
_FIGURES = {
    "0": "M0 0H16V30H0Z",
    "1": "M0 0V30",
    "2": "M0 7Q2 0 9 0Q19 2 16 11L0 30H18",
    "3": "M0 0H16L6 12Q20 13 17 24Q13 33 0 28",
    "4": "M13 30V0L0 21H19",
    "5": "M16 0H0V12Q19 9 17 23Q13 33 0 28",
    "6": "M13 0Q0 5 0 20Q1 30 9 30Q19 28 17 19Q11 9 0 18",
    "7": "M0 0H18L4 30",
    "8": "M8 14A7 7 0 1 1 8.1 14A8 8 0 1 1 8 14",
    "9": "M4 30Q17 25 17 10Q16 0 8 0Q-2 2 0 11Q6 21 17 12",
}


def mirrored_figures(digits):
    """The card in the tin: each figure stands right of a dashed line, joined to its mirror image."""
    body = block(0, 0, 100, 140, CREAM, 4) + line("M50 3V137", 0.7, "#8a8078").replace(
        "/>", ' stroke-dasharray="3 2.5"/>'
    )
    for row, digit in enumerate(digits):
        for side in (1.15, -1.15):
            figure = line(_FIGURES[digit], 3.4, "#7a2418")
            body += f'<g transform="translate(50 {10 + 44 * row}) scale({side} 1.08)" stroke-linejoin="round" stroke-linecap="round">{figure}</g>'
    return symbols.document(body, 100, 140)


@builds("box01Open")
def _open_tin(root):
    paint = k.paint(TIN_RED, 0.25)
    rim = k.rectangle(TIN[0], TIN[1], corner=0.008)
    slab(root, rim, 0.016, paint, holes=[k.rectangle(0.102, 0.142, corner=0.005)])
    slab(root, rim, 0.008, paint)
    print_on(root, mirrored_figures(answer("d03be")), 0.1, (0, 0, 0.008))
    lid = k.group(at=(-0.057, 0, 0.012), turn=(0, 58, 0), parent=root)
    k.box((TIN[0], TIN[1], 0.004), paint, at=(-0.055, 0, 0), parent=lid)
    k.cylinder(0.04, 0.001, k.paint(CREAM), at=(-0.055, 0, 0.004), parent=lid)
    stamp(lid, "flame", 0.062, (-0.055, 0, 0.005))


@builds("food")
def _food(root):
    k.box((0.3, 0.24, 0.008), k.steel(), 0.004, parent=root)
    slab(
        root,
        k.rectangle(0.31, 0.25, corner=0.025),
        0.016,
        k.steel(),
        holes=[k.rectangle(0.285, 0.225, corner=0.02)],
    )
    steak = k.group(at=(-0.07, 0.052, 0.008), parent=root)
    cut = k.smooth(
        [
            (-0.055, 0),
            (-0.035, 0.035),
            (0.025, 0.04),
            (0.057, 0),
            (0.035, -0.04),
            (0, -0.022),
            (-0.04, -0.024),
            (-0.055, 0),
        ]
    )[:-1]
    slab(steak, cut, 0.016, k.paint("#f3dcc8"), bevel=0.004)
    slab(steak, [(0.88 * x, 0.86 * y) for x, y in cut], 0.018, k.stone("#c4414a", 0.35), bevel=0.002)
    k.cylinder(0.009, 0.019, k.paint(CREAM), at=(0.025, -0.004, 0), parent=steak)
    fish = k.group(at=(0.068, 0.052, 0.008), parent=root)
    k.sphere(0.025, k.metal("#8fb6cf"), at=(-0.012, 0, 0.011), scale=(1.9, 1, 0.5), parent=fish)
    slab(fish, [(0.025, 0), (0.06, -0.024), (0.053, 0), (0.06, 0.024)], 0.005, k.metal("#5f8fb0"), z=0.006)
    k.sphere(0.004, k.iron(), at=(-0.042, 0.003, 0.019), parent=fish)
    for x in (-0.019, 0, 0.019):
        k.sphere(0.022, k.ceramic("#eeb01e"), at=(x - 0.07, -0.058, 0.026), scale=(1, 1.7, 0.9), parent=root)
    k.tube(
        [(-0.07, -0.026, 0.03), (-0.068, -0.014, 0.032), (-0.06, -0.008, 0.034)],
        0.005,
        k.paint("#4c9a4a"),
        parent=root,
    )
    loaf = [
        (-0.036, -0.04),
        (0.036, -0.04),
        (0.036, 0.008),
        *k.arc(0.016, -50, 90, (0.028, 0.024), 6),
        *k.arc(0.016, 90, 230, (-0.028, 0.024), 6),
        (-0.036, 0.008),
    ]
    toast = k.group(at=(0.068, -0.054, 0.008), parent=root)
    slab(toast, loaf, 0.012, k.paper("#c48a42"), bevel=0.003)
    slab(toast, [(0.86 * x, 0.86 * y) for x, y in loaf], 0.013, k.stone("#f6e6bc", 1))


@builds(ice=True, iceused=False)
def _ice_tray(root, full):
    """Emptied, each pair of wells shows a snowflake in the one to press."""
    blue = k.paint("#3f8fd0", 0.25)
    wells = [(x, y) for x in k.spread(6, 0.252) for y in (0.024, -0.024)]
    k.box((0.27, 0.11, 0.012), k.paint("#eaf6fc"), parent=root)
    holes = [k.rectangle(0.037, 0.042, well, 0.006) for well in wells]
    slab(root, k.rectangle(0.28, 0.12, corner=0.012), 0.018, blue, holes=holes)
    if full:
        for x, y in wells:
            k.box((0.035, 0.04, 0.024), k.glass("#e2f6ff", 0.75), 0.007, at=(x, y, 0.008), parent=root)
        return
    for column, press in enumerate(answer("d20sh")):
        stamp(root, "snowflake", 0.034, (*wells[2 * column + int(press) - 1], 0.012), "#143f78")
    tab = k.group(at=(0, -0.072, 0), parent=root)
    slab(tab, k.rectangle(0.16, 0.036, corner=0.012), 0.016, blue)
    arrow = line("M6 10H86", 3.5, CREAM) + fill("M82 2L98 10L82 18Z", CREAM)
    print_on(tab, symbols.document(arrow, 100, 20), 0.13, (0, -0.002, 0.016))


@builds(bottle=True, bottlePour=False)
def _bottle(root, capped):
    body = [(0, 0), (0.03, 0), (0.033, 0.006), (0.033, 0.11), (0.028, 0.135), (0.014, 0.17), (0.0125, 0.185)]
    k.lathe(body, k.ceramic("#f5931e"), parent=root)
    k.lathe(
        [(0.0125, 0.185), (0.012, 0.212), (0.009, 0.212), (0.009, 0.185)],
        k.glass("#cfe8dc", 0.5),
        parent=root,
    )
    k.torus(0.0115, 0.0025, k.glass("#cfe8dc", 0.7), at=(0, 0, 0.21), parent=root)
    k.cylinder(0.0337, 0.07, k.paper(CREAM), bevel=0.0003, at=(0, 0, 0.026), parent=root)
    decal(symbols.svg("glass"), 0.05, (0, -0.0337, 0.061), parent=root)
    if capped:
        k.lathe([(0.017, 0.208), (0.015, 0.217), (0, 0.218)], k.metal("#d0402f"), flutes=16, parent=root)


@builds("waGlass")
def _diving_mask(root):
    outline = k.smooth(
        [
            (0, 0.04),
            (-0.06, 0.038),
            (-0.082, 0),
            (-0.06, -0.04),
            (-0.022, -0.034),
            (0, -0.008),
            (0.022, -0.034),
            (0.06, -0.04),
            (0.082, 0),
            (0.06, 0.038),
            (0, 0.04),
        ]
    )
    k.tube([(x, y, 0.034) for x, y in outline], 0.007, k.paint("#f0c020", 0.25), curved=False, parent=root)
    slab(
        root,
        outline[:-1],
        0.03,
        k.paint("#1f6f9a"),
        holes=[[(0.9 * x, 0.84 * y + 0.002) for x, y in outline[:-1]]],
    )
    slab(root, outline[:-1], 0.002, k.glass("#a8e4f4", 0.55), z=0.031, bevel=0)
    k.tube(
        [(-0.082, 0, 0.012), (-0.09, 0.05, 0.007), (0, 0.1, 0.007), (0.09, 0.05, 0.007), (0.082, 0, 0.012)],
        0.006,
        k.paint("#263a52"),
        parent=root,
    )


@builds("match")
def _matches(root):
    k.box((0.06, 0.042, 0.016), k.paper("#27476e"), 0.001, parent=root)
    k.box((0.052, 0.0006, 0.01), k.paper("#7a4030"), 0, at=(0, -0.0212, 0.003), parent=root)
    k.box((0.024, 0.038, 0.011), k.paper("#e9dcc0"), 0.001, at=(0.04, 0, 0.001), parent=root)
    stamp(root, "candle", 0.034, (0, 0, 0.016))
    for y in k.spread(5, 0.032):
        k.box((0.02, 0.003, 0.003), k.wood("#ecd0a4"), 0, at=(0.036, y, 0.011), parent=root)
        k.sphere(0.0028, k.paint("#d9403b"), at=(0.047, y, 0.0135), scale=(1.4, 1, 1), parent=root)
