"""The low dresser, whose drawer is locked by three turning cups."""

import kit as k
import symbols
from cottage import Pad, enter_key, solved
from items.props import item
from symbols.drawing import block
from workshop.studio import answer, camera, document, hide, move

from .shell import cream, pine
from .textiles import CREAM, DEEP_BLUE, ROSE

HEIGHT = 0.66
CELL, FONT_SIZE = (176, 176), 60
COLUMNS, WHEEL_HEIGHT = (165, 375, 585), 347
ENTER_SIZE, ENTER_AT = (280, 104), (375, 120)
HANDLE_PLACES = 4


def _cup(handle):
    saucer = block(0, 0, *CELL, "#e9dcc0", 22) + block(6, 6, 164, 164, "#fff9ec", 18)
    return document(*CELL, saucer + symbols.cup_from_above(handle, 88, 88, 156))


def _lock(drawer):
    pad = Pad("cupLock", 0.36, (0, 0.004, 0.028), drawer)
    pad.slab((30, 40, 720, 596), k.brass(), 12, 40)
    pad.slab((42, 52, 708, 584), k.paint(DEEP_BLUE), 16, 30)
    pad.rivets((76, 86, 674, 550), 16)
    dice, controls = "", [pad.stick(enter_key(*ENTER_SIZE), ENTER_SIZE[0], ENTER_AT, 16)]
    for count, x in enumerate(COLUMNS, 1):
        pad.slab((x - 95, WHEEL_HEIGHT - 95, x + 95, WHEEL_HEIGHT + 95), k.brass(), 19, 26)
        dice += block(x - 44, 200, 88, 88, "#fff9ec", 16) + symbols.pips(count, x, 244, 88)
        controls.append(pad.stick(_cup(0), CELL[0], (x, WHEEL_HEIGHT), 19))
    pad.draw(dice, 16)
    handles = (int(handle) for handle in answer("d140drw"))
    answered = [pad.stick(_cup(handle), CELL[0], (x, WHEEL_HEIGHT), 19) for handle, x in zip(handles, COLUMNS)]
    return pad, controls, solved(controls[1:], answered)


def build(room, parent, at):
    size = (0.9, 0.44, HEIGHT)
    root = k.drawers(
        size,
        pine(),
        rows=1,
        feet=0.27,
        fronts=cream(),
        lining=k.fabric(ROSE),
        handles=False,
        name="dresser",
        at=at,
        parent=parent,
    )
    drawer, inside = k.part(root, "drawer0"), k.part(root, "inside0")
    for x in (-0.3, 0.3):
        k.knob(0.022, pine(), at=(x, 0.006, 0), parent=drawer)
    k.basket(0.16, 0.19, at=(0.14, -0.02, 0), parent=root)
    k.book_pile(3, seed=5, at=(-0.2, -0.08, 0), parent=root)
    k.box((0.8, 0.38, 0.25), k.stripes("#e2b3a6", CREAM, 0.02), 0.03, parent=inside)
    pad, controls, opened = _lock(drawer)

    # Both views keep the coffee box out of sight, since they cannot show whether it is open. Seen from the left
    # and a little above, the opened drawer shows its side and its lining, and reads as pulled out.
    x, y, _ = at
    view = camera((x - 0.4, y - 1.35, 0.82), (x, y - 0.23, 0.23), 50, level=True)
    shut = room.shot("140drw", view, spots={"140drwDont": drawer, "140drwUp": pad.plate})
    shut.patch("140drwDont", move(drawer, y=-0.012))
    shut.overlay("140drwOpened", opened, move(drawer, y=-0.2))
    room.shot("140drwUp", pad.camera(), hide(controls))
    room.font("J 140drwFt", map(_cup, range(HANDLE_PLACES)), CELL, nominal=FONT_SIZE)
    for pressed in (0, 1):
        room.flat(f"lcd_enterC{pressed}", enter_key(*ENTER_SIZE, pressed), ENTER_SIZE)

    lupe = item("lupe", at=(0, -0.02, 0.251), turn=18, scale=1.6, parent=inside)
    view = camera((x - 0.04, y - 1.15, 1.35), (x, y - 0.5, 0.5), 54)
    room.shot("140drwOpen", view, opened, move(drawer, y=-0.32)).lying("_lupe", lupe)
    return root, [opened, move(drawer, y=-0.18)]
