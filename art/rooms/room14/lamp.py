"""The projector lamp, which throws six shapes on the wall once both its sockets hold a bulb."""

import kit as k
import symbols
from cottage import middle_of
from items.props import item
from symbols.drawing import disc
from workshop.studio import answer, camera, hide, paint, show

SHADE = "#efc562"
ARM = 0.085
SOCKET_HEIGHT = 0.2
BEAM = (560, 330)  # The middle of the pool of light, in the close-up's drawing.
LENS = (0.122, -0.045, 0.47)
NIGHT = "#1d2747"  # The face of the pad's push lights.


def _model(parent, at):
    root, walnut = k.group("lamp", at, parent=parent), k.wood("#7a4e2d")
    k.box((0.26, 0.17, 0.075), walnut, 0.012, name="lampBase", parent=root)
    stem = [(0.045, 0.07), (0.02, 0.1), (0.024, 0.14), (0.012, 0.19), (0.011, 0.56)]
    k.lathe(stem, walnut, curved=True, parent=root)
    shade = k.lathe([(0.165, 0.385), (0.08, 0.59)], k.fabric(SHADE), flutes=36, name="lampShade", parent=root)
    for radius, z in ((0.165, 0.385), (0.08, 0.59)):
        k.torus(radius, 0.005, k.brass(), at=(0, 0, z), parent=root)
    for x, y, _ in k.around(28, 0.165):
        k.sphere(0.006, k.brass(), 8, at=(x, y, 0.372), parent=root)
    barrel = k.group("barrel", LENS, (0, 86, -22), parent=root)
    k.lathe(
        [(0.03, -0.03), (0.03, 0.04), (0.04, 0.05), (0.04, 0.066), (0.033, 0.066)], k.brass(), parent=barrel
    )
    k.sphere(
        0.034, k.ceramic("#bfe0ea"), name="lampLens", at=(0, 0, 0.064), scale=(1, 1, 0.45), parent=barrel
    )
    return root, shade


def _socket(root, side):
    x = side * ARM
    arm = [(0, 0, 0.15), (0.45 * x, -0.015, 0.125), (0.9 * x, -0.03, 0.135), (x, -0.03, 0.17)]
    k.tube(arm, 0.006, k.brass(), parent=root)
    socket = k.group("socket", (x, -0.03, SOCKET_HEIGHT - 0.035), parent=root)
    cup = [(0, 0), (0.036, 0.003), (0.036, 0.008), (0.023, 0.012), (0.025, 0.055), (0.02, 0.055)]
    k.lathe(cup, k.brass(), parent=socket)
    k.cylinder(0.021, 0.054, k.paint("#201a16", 0.9), parent=socket)
    bulb = item(
        f"lamp{1 if side < 0 else 2}", at=(0.036, 0, 0.09), turn=(0, -90, 0), scale=1.2, parent=socket
    )
    hide(bulb)()
    return socket, bulb


@k.material
def _glowing_shade(g):
    edge_on = g.node("LayerWeight", {"Blend": 0.5})["Facing"]
    return g.node("Emission", {0: g.ramp(edge_on, [(0.05, "#ffd978"), (0.6, "#c8741c")]), 1: 0.8})[0]


def _switch_on(root, shade, bulbs):
    """The room sinks into dusk round the lit lamp."""

    def darken():
        k.sky(light="#5a68b0", strength=0.17)
        for thing in k.family(root.parent):
            if thing.type == "LIGHT":
                thing.data.energy *= 0.04
        k.bulb((0, -0.09, 0.33), 1.2, parent=root)

    return [darken, paint(shade, _glowing_shade()), paint([*bulbs, "lampLens"], k.glow("#ffe6b0", 1.3))]


def _projection(shape, lens):
    """A shape in its beam of light, over a row of rings that keeps every shape shown so far, in order."""
    (x, y), shown = BEAM, [int(light) for light in answer("d100shelf")]
    step = shown.index(shape)
    left, top = lens[0] + 45, 750 - lens[1]
    soft = "".join(
        f'<filter id="blur{reach}" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{reach}"/></filter>'
        for reach in (1, 14)
    )
    beam = f'<path d="M{left} {top - 22}L{x + 20} {y - 160}L{x - 90} {y + 135}L{left} {top + 26}Z" fill="#ffe2a030"/>'
    figure = symbols.fragment(symbols.LIGHTS[shape], x, y, 240, "#fff3c4")
    # Each ring, once reached, keeps a small copy of the pad's own button for the shape shown at that step, so
    # the last picture, which stays on the wall after the show, reads as the whole sequence from left to right
    # and not as its last shape repeated; a replay plainly starts again from the first ring.
    rings = ""
    for ring, light in enumerate(shown):
        cx, cy = x - 140 + 56 * ring, y + 214
        if ring <= step:
            rings += disc(cx, cy, 26, "#fff3c4") + disc(cx, cy, 22, NIGHT)
            rings += symbols.fragment(symbols.LIGHTS[light], cx, cy, 32)
        else:
            rings += f'<circle cx="{cx}" cy="{cy}" r="23" fill="none" stroke="#fff3c4" stroke-width="3"/>'
    haze = beam + disc(x, y, 165, "#ffd98a48") + figure
    return f'{soft}<g filter="url(#blur14)">{haze}</g><g filter="url(#blur1)">{figure}</g>{rings}'


def build(room, parent, at):
    """Returns the lamp and its two bulbs."""
    root, shade = _model(parent, at)
    sockets, bulbs = zip(*(_socket(root, side) for side in (-1, 1)))
    k.cylinder(0.03, 0.006, k.brass(), at=(0, -0.085, 0.038), turn=k.FACING, parent=root)
    switch = k.cylinder(0.023, 0.016, k.ceramic("#5a3a34"), at=(0, -0.085, 0.038), turn=k.FACING, parent=root)

    foot = middle_of(root)
    view = camera(
        (foot.x + 0.26, foot.y - 1.25, foot.z + 0.42), (foot.x + 0.17, foot.y, foot.z + 0.29), 58, True
    )
    spots = {}
    for number, socket in enumerate(sockets, 1):
        x, y = view.project(middle_of(socket))
        spots[f"140lampSet{number}"] = (x - 72, y - 20, x + 72, y + 170)
    shot = room.shot("140lamp", view, spots={**spots, "140lampSwitch": "lampBase"})
    for number, bulb in enumerate(bulbs, 1):
        shot.overlay(f"140lamp{number}", show(bulb))
    ready = paint(switch, k.glow("#5fe070", 1))
    shot.overlay("140lampSwitch", ready)
    lit = shot.variant("140lamp0", show(bulbs), ready, _switch_on(root, shade, bulbs))
    lens = view.project([a + b for a, b in zip(foot, LENS)])
    for shape in range(len(symbols.LIGHTS)):
        lit.variant(f"140lampOn{shape}", drawing=_projection(shape, lens))
    return root, bulbs
