"""The seaside slot machine: give it a battery and set its balloons, and it drops a key."""

import kit as k
import symbols
from symbols.drawing import block, line
from workshop.studio import camera, decal, hide, move, paint, show, turn

from .controls import SKY_CELL, balloon_wheel, shifted
from .locks import digits
from .palette import CREAM, GOLD, INK, NAVY
from .staging import concealed, lay, locked, world

FRONT = -0.2


def _windows(values, lit):
    body = "".join(shifted(balloon_wheel(value), 194 * index, 0) for index, value in enumerate(values))
    body += "" if lit else block(0, 0, 568, SKY_CELL[1], "#101c2cb0", 8)
    return symbols.document(body, 568, SKY_CELL[1])


def _battery_sign(colour):
    outline = line("M8 8H84V42H8Z", 5, colour) + block(86, 17, 9, 16, colour)
    return symbols.document(outline + line("M18 25H32M58 25H74M66 17V33", 4, colour), 100, 50)


def _body(root):
    red = k.paint("#c93f36", 0.25)
    k.legs((0.56, 0.3, 0.56), k.iron(NAVY), 0.035, parent=root)
    k.box((0.74, 0.46, 0.05), k.brass(), 0.015, at=(0, 0, 0.55), parent=root)
    holes = [k.rectangle(0.26, 0.12, (-0.15, 0.93), 0.01), k.rectangle(0.3, 0.14, (0, 0.72), 0.03)]
    k.extrude(k.arch(0.68, 1.24, (0, 0.6)), 0.1, red, holes, 0.008, at=(0, FRONT + 0.1, 0), parent=root)
    k.extrude(k.arch(0.67, 1.235, (0, 0.6)), 0.3, k.paint("#8f2a26"), at=(0, FRONT + 0.4, 0), parent=root)
    rim = [(0.335, 0.6), *k.arc(0.335, 0, 180, (0, 1.5)), (-0.335, 0.6)]
    k.tube([(x, FRONT, z) for x, z in rim], 0.014, k.brass(), curved=False, parent=root)
    k.extrude(
        k.rectangle(0.6, 0.33, (0, 1.27), 0.02), 0.012, k.brass(), bevel=0.004, at=(0, FRONT, 0), parent=root
    )
    k.extrude(k.arc(0.24, 0, 180, (0, 1.49)), 0.004, k.paint(CREAM), at=(0, FRONT, 0), parent=root)
    decal(symbols.svg("hotAirBalloon"), 0.2, (0, FRONT - 0.004, 1.605), parent=root)
    k.extrude(
        k.rectangle(0.34, 0.18, (0, 0.72), 0.045), 0.01, k.brass(), [holes[1]], at=(0, FRONT, 0), parent=root
    )
    k.tray((0.3, 0.2, 0.03), k.brass(), 0.008, k.fabric(NAVY), at=(0, FRONT - 0.02, 0.645), parent=root)
    k.torus(0.062, 0.011, k.brass(), at=(0.17, FRONT - 0.004, 0.93), turn=k.FACING, parent=root)


def build(room, at):
    """Returns the machine, the state of it powered and waiting, and that of it powered and solved."""
    root = k.group("machine", at)
    _body(root)
    bulbs = [
        k.sphere(0.019, k.ceramic("#d9cdb2"), sides=12, at=(x, FRONT - 0.006, z), parent=root)
        for x, z in k.arc(0.283, 4, 176, (0, 1.49), 8)
    ]
    button = k.cylinder(
        0.052, 0.03, k.ceramic("#3f6a4a"), bevel=0.012, at=(0.17, FRONT, 0.93), turn=k.FACING, parent=root
    )
    dark, waiting, solved = (
        decal(
            _windows(values, lit), 0.56, (0, FRONT - 0.012, 1.27), parent=root, glow=0.35 * lit, roughness=0.3
        )
        for values, lit in (([0] * 3, False), ([0] * 3, True), (digits("d01eq"), True))
    )
    hide(waiting, solved)()
    bay = k.box((0.26, 0.06, 0.12), k.paint(INK), at=(-0.15, FRONT + 0.07, 0.87), parent=root)
    decal(_battery_sign(GOLD), 0.17, (0, -0.03, 0.06), parent=bay, glow=0.3)
    for x in (-0.115, 0.115):
        k.box((0.03, 0.04, 0.04), k.copper(), at=(x, -0.04, 0.04), parent=bay)
    hatch = k.joint(root, "hatch", (-0.15, FRONT, 0.86))
    k.extrude(k.rectangle(0.28, 0.14, (0, 0.07), 0.012), 0.008, k.brass(), bevel=0.003, parent=hatch)
    decal(_battery_sign(NAVY), 0.16, (0, -0.008, 0.068), parent=hatch)
    battery = concealed(lay("battery", 0.2, (0, -0.06, 0.06), 0, bay, centred=True))
    key = concealed(lay("key01sh", 0.2, (0, FRONT - 0.05, 0.66), (25, 0, 8), root))
    powered = [hide(dark), paint(bulbs, k.glow("#ffdf8f", 2))]

    view = camera(world(root, (-0.15, -2.15, 1.55)), world(root, (0, FRONT, 1.2)), lens=48)
    shut = locked(room, "01eq", view, root, [dark, hatch], move(button, y=0.015))
    lit = [powered, show(solved), paint(button, k.glow("#5fe878", 1.3))]
    # Once the battery is in, it stands lit from across the loggia, waiting for its balloons to be set.
    shut.overlay("01eq_on", powered, show(waiting), margin=12)
    won = shut.variant("01eqOpen", lit, spots={"button": button})
    spent = [paint(button, k.ceramic("#3f6a4a")), move(button, y=0.015)]
    won.patch("01eqOpen@", spent, show(key))
    won.patch("01eqReOpen", spent)
    close = room.shot(
        "01eqUp",
        camera(world(root, (0, -1.35, 1.3)), world(root, (0, FRONT, 1.19)), lens=50),
        spots={"01eqUpOpen": hatch},
    )
    close.patch("01eqUpOpen", turn(hatch, x=100), spots={"01eqUpOpenSet": bay})
    close.patch("01eqUpOpenSet", turn(hatch, x=100), show(battery))
    close.patch("01eqUpOn", powered, show(waiting))
    return root, [powered, show(waiting)], [powered, show(solved)]
