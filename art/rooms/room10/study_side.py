"""View 100 and its close-ups: the study door, the potting bench and the cabinet."""

import kit as k
from items.props import item
from workshop.studio import fixed, hide, show, turn

from . import cabinet, carpentry, cottage, grounds, palette
from .potting_bench import potting_bench
from .staging import brightened, locked, locked_door, look, opened_box, standpoint, swung_open

STATION = -10
DOOR_SPOT = (50, 0, 250, 600)


def _door(room, side):
    door = carpentry.cottage_door(
        palette.STUDY_GREEN, name="studyDoor", at=(cottage.STUDY_DOOR_X, 0, 0), parent=side
    )
    lock = k.part(door, "lock")
    carpentry.lock_plate(palette.brushed("#e0b25a"), parent=lock)
    k.torus(0.034, 0.004, k.brass(), at=(0, -0.007, 0), turn=k.FACING, parent=lock)
    k.extrude(k.circle(0.031), 0.008, k.metal("#8f6a2c", 0.5), parent=lock)
    k.extrude(k.rectangle(0.022, 0.022), 0.009, k.paper("#0c0906"), parent=lock)
    knob = item("doorKnob", at=(0, -0.009, 0), turn=k.FACING, scale=1.2, parent=lock)
    hide(knob)()

    shut, near = locked_door(room, "100door", door)
    near.patch("100doorUpSet", show(knob))
    shut.patch("100doorSet", show(knob))
    shut.variant("100doorOpen", show(knob), swung_open(door))
    return door


def _bench(room, side):
    bench = potting_bench(name="bench", at=(0, -0.23, 0), parent=side)
    pots = k.part(bench, "tulips")
    pole = item("bar2", at=(0.56, -0.26, 0.75), turn=(0, -80, 105), scale=(1.9, 1.15, 1.15), parent=side)
    whole = room.shot(
        "100plant", look(bench, (0.13, 0, 0.78), (0, -2.1, 0.55), 44), spots={"100plantUp": pots}
    )
    whole.lying("_bar2", pole)
    # The close-up ends short of the pole, which may or may not have been taken.
    room.shot("100plantUp", look(pots, (0, 0, 0.3), (0, -1.5, 0.2), 58), spots={"tulips": pots})
    return bench, pole


def _cabinet(room, side):
    body = cabinet.cabinet(name="cabinet", at=(1.13, -0.15, 0), parent=side)
    door = k.part(body, "door")
    box = cabinet.hearts_box(name="heartsBox", at=(-0.13, -0.06, cabinet.SHELF), parent=body)
    key = item("key120sh", at=(0.18, -0.06, 0.915), turn=(90, 90, 0), scale=2.4, parent=body)
    k.tube(
        [(0.18, -0.07, 1.33), (0.18, -0.07, 1.01), (0.18, -0.09, 1.0)],
        0.003,
        k.fabric("#d9c08a"),
        False,
        parent=body,
    )
    token = item("suitUra4", at=(0, -0.01, 0.205), turn=(18, 0, -8), scale=1.9, parent=box)

    view = look(body, (0.1, -0.2, 0.88), (0.75, -1.9, 0.3), 50)
    ajar = [turn(door, z=112), brightened(body, (0.1, -0.7, 1.15), (0, 0, 0.85), 3.5)]
    # Once opened, the cabinet seen from where it was tried stands open too.
    locked(room, "100shelf", view, door, k.part(body, "pad"), turn(door, z=2.5)).overlay("100shelfOpened", ajar)
    with room.given(ajar):
        inside = room.shot(
            "100shelfOpen", look(body, (0.07, -0.2, 0.8), (0.3, -1.6, 0.3), 49), spots={"100shBox": box}
        )
        inside.lying("_key120sh", key)
        inside.overlay("100shelfOpenBox", opened_box(box))
        lid, view = "heartsBox.casket.lid", look(box, (-0.01, -0.09, 0.14), (0.0, -0.75, 0.2), 68)
        locked(room, "100shBox", view, box, k.part(box, "pad"), turn(lid, x=-3)).overlay(
            "100shBoxOpened", opened_box(box)
        )
        opened = room.shot(
            "100shBoxOpen", look(box, (-0.01, -0.03, 0.23), (0, -0.62, 0.42), 55), opened_box(box)
        )
        opened.lying("_suitUra4", token)
    return body


def declare(room):
    side = k.group("studySide", at=(STATION, 0, 0))
    cottage.study_wing(parent=side)
    grounds.study_garden(parent=side)
    door, (bench, pole), body = _door(room, side), _bench(room, side), _cabinet(room, side)
    view = standpoint(STATION)
    left, bottom, _, top = view.bounds(bench)
    bench_and_pole = (left, bottom, view.bounds(pole)[2] + 10, top)
    spots = {"100plant": bench_and_pole, "100door": fixed(DOOR_SPOT, k.part(door, "leaf")), "100shelf": body}
    whole = room.main("100", view, spots=spots)
    whole.overlay("100_bar2", show(pole))
    whole.overlay("100_doorOpen", swung_open(door))
    whole.overlay("100_shelfOpen", turn(k.part(body, "door"), z=112))
    # The study door and the cabinet stand at the edges of the bench's close-up.
    room["100plant"].overlay("100plantDoorOpen", swung_open(door))
    room["100plant"].overlay("100plantShelfOpen", turn(k.part(body, "door"), z=112))
