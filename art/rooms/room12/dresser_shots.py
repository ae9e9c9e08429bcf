"""The pictures of view 121."""

from mathutils import Vector

import kit as k
from workshop import answer
from workshop.objects import find
from workshop.studio import face_on, fixed, frame, hide, move, paint, show, turn

from .dresser import scrap
from .pads import pad_camera, solved
from .shell import VIEW
from .staging import UPRIGHT, beside, key_in, lit, locked, position, put
from .steam import steam

KETTLE_SCALE = 1.5
SPOUT = Vector((-0.138, 0, 0.168)) * KETTLE_SCALE


def _boiling(view):
    return steam(view, position("heater.seat") + SPOUT, 0.3, drift=-0.2)


def _door_tips():
    """A tip for each letter in each of the door's sockets, hidden until a state shows it."""
    return {
        (letter, slot): put(f"tip{letter}", f"pondLock.slot{slot}", turn=UPRIGHT, scale=1.5)
        for slot in range(3)
        for letter in "ABC"
    }


def _show_tips(shot, prefix, tips, **options):
    """An overlay for each tip in its socket, which the game lays for each socket that is filled."""
    for (letter, slot), tip in tips.items():
        shot.overlay(f"{prefix}{letter}{slot}", show(tip), **options)


def _answered_tips(tips):
    """The tips that open the door, each in its socket."""
    return show(*(tips[("ABC"[int(digit) - 1], slot)] for slot, digit in enumerate(answer("d121d"))))


def _main_view(room, cold, hot, door_tips):
    spots = {
        "121door": fixed((20, 70, 330, 520), "bedroomDoor"),
        "121shelf": "hutch",
        "121heater0": fixed((580, 230, 740, 330), "heater"),
        "121pic": "painting",
        "121box": "beanBox",
        "121drw": "keyDrawer.drawer0",
    }
    view = room.main("121", VIEW, spots=spots, samples=24)
    view.overlay("121_heater", show(cold))
    view.overlay("121_heaterPlugin", show("heater.cord"))
    view.overlay("121_heaterMist", show(hot, "heater.cord"), drawing=_boiling(VIEW))
    view.overlay("121_doorOpen", show("bedroom"), turn("bedroomDoor.leaf", z=78))
    _show_tips(view, "121_doorTip", door_tips)
    doors = [turn("hutch.left", z=-100), turn("hutch.right", z=92), solved("pencilLock"), show("cabinetLight")]
    view.overlay("121_shelfOpen", doors)
    view.overlay("121_shelfOpen1", doors, hide("balloon"), show("strings", "scraps"))
    # Pulled out as far as its close-up shows it, so that it reads as open from across the room.
    view.overlay("121_drwOpen", move("keyDrawer.drawer0", y=-0.34))
    view.overlay("121_boxOpen", BEAN_BOX_OPEN)


def _heater(room, cold, hot):
    # The note is held to the steam at (130, 600).
    view = beside("heater", (0.02, -1.02, 0.42), (0.02, 0, 0.19))
    bare = room.shot("121heater0", view, spots={"base": "heater"})
    bare.patch("121heater", show(cold))
    plugged = bare.variant("121heaterCode", show("heater.cord"))
    plugged.patch("121heaterSet", show(cold))
    plugged.patch(
        "121heaterSetOn", show(hot), paint("heater.lamp", k.glow("#ff5a2a", 3)), drawing=_boiling(view)
    )
    plugged.lying("_potHot", hot, drawing=_boiling(view))


def _door(room, tips):
    shut = locked(
        room,
        "121door",
        frame("bedroomDoor", yaw=6, pitch=3, fill=0.95),
        "bedroomDoor",
        "pondLock",
        turn("bedroomDoor.leaf", z=1.5),
    )
    # The door is unlocked with the tips in their sockets; once it swings, the glass turns them from view.
    shut.patch("121doorUnlocked", _answered_tips(tips))
    shut.variant("121doorOpen", show("bedroom"), turn("bedroomDoor.leaf", z=78))
    # Under the glass, the tips already laid show in the shut views too.
    _show_tips(shut, "121doorTip", tips)
    cover = room.shot("121doorUp", face_on(position("pondLock"), 0.76, lens=90))
    _show_tips(cover, "121doorUpTip", tips, margin=24)
    pad = room.shot("121doorUpOpen", pad_camera("pondLock"), hide("pondLock.cover", "pondLock.enter"))
    pad.overlay("121doorUpEnter", show("pondLock.enter"))
    _show_tips(pad, "121doorUp", tips, margin=24)


# Opened, the box's dial stays turned; the tip that turned it went back to the player.
BEAN_BOX_OPEN = [turn("beanBox.dial", y=90), move("beanBox.hasp", y=0.0075, z=-0.04), turn("beanBox.lid", x=-98)]


def _drawer(room):
    drawer = "keyDrawer.drawer0"
    view = frame(drawer, yaw=24, pitch=16, fill=0.88)
    shut = locked(room, "121drw", view, drawer, "drawerKeyhole", move(drawer, y=-0.014))
    room.shot("121drwUp", frame("drawerKeyhole", yaw=8, pitch=8, fill=0.42))
    key = key_in("key121dr", "drawerKeyhole")
    shut.patch("121drwSet1", show(key))
    shut.patch("121drwSet2", show(key), turn(key, y=80))
    shut.overlay("121drwOpened", show(key), turn(key, y=80), move(drawer, y=-0.2))
    opened = room.shot(
        "121drwOpen", beside(drawer, (0.08, -0.95, 0.85), (0, -0.17, 0.04)), move(drawer, y=-0.34)
    )
    opened.lying("_tipUraC", put("tipUraC", "keyDrawer.inside0", at=(0, -0.06, 0.09), scale=2.2))
    # The bean box stands on the counter above the drawer, at the edge of its close-up.
    shut.overlay("121drwBox", BEAN_BOX_OPEN)


def _bean_box(room, bean_tip):
    view = beside("beanBox", (-0.12, -1.08, 0.46), (0, 0, 0.25))
    shut = locked(room, "121box", view, "beanBox", "beanBox.lock", turn("beanBox.lid", x=-3))
    lock = room.shot("121boxUp", face_on(position("beanBox.lock") + Vector((0, 0, 0.02)), 0.36))
    tip = show(bean_tip)
    turned, unhooked = turn("beanBox.dial", y=90), move("beanBox.hasp", y=0.0075, z=-0.04)
    lock.patch("121boxUp1", tip)
    lock.patch("121boxUp2", tip, turned)
    lock.patch("121boxUp3", tip, turned, unhooked)
    lid_up = [unhooked, turn("beanBox.lid", x=-98)]
    shut.overlay("121boxOpened", tip, turned, lid_up)
    bag = put("cofBean", "beanBox.inside", at=(0.17, 0, 0.09), turn=(-90, 0, 90), scale=(2, 1.4, 2))
    # Seen from high enough in front that what lies inside shows: the bag, and once it is taken the stamp.
    front = beside("beanBox", (-0.1, -0.86, 0.78), (0, 0, 0.13))
    filled = room.shot("121boxOpen2", front, lid_up, lit(front, "beanBox.stamp", 3), show(bag))
    filled.patch("121boxOpen2Empty", hide(bag))
    above = beside("beanBox", (0, -0.46, 0.92), (0, 0.02, 0.2))
    light = lit(above, "beanBox.stamp", 3)
    opened = room.shot("121boxOpen", above, lid_up, light, spots={"121boxMark": "beanBox.stamp"})
    opened.lying("_cofBean", bag)
    room.shot("121boxMark", face_on(position("beanBox.stamp"), 0.36, "+z", lens=60), lid_up, light)


def _cabinet(room):
    view = frame("hutch", yaw=-4, pitch=3, fill=0.88)
    shut = locked(room, "121shelf", view, ["hutch.left", "hutch.right"], "pencilLock", turn("hutch.left", z=-3))
    doors = [turn("hutch.left", z=-100), turn("hutch.right", z=92)]
    shut.overlay("121shelfOpened", doors, solved("pencilLock"), show("cabinetLight"))
    popped = [hide("balloon"), show("strings", "scraps")]
    shut.overlay("121shelfOpened1", doors, solved("pencilLock"), show("cabinetLight"), popped)
    with room.given(doors, solved("pencilLock"), show("cabinetLight")):
        inside = beside("hutch", (-0.04, -2.6, 0.72), (0, -0.2, 0.41), lens=88)
        whole = room.shot("121shelfOpen", inside, spots={"121shBox": "lensBox", "121baloon": "balloon"})
        cleared = room.shot("121shelfOpen1", inside, popped, spots={"121shBox": "lensBox", "drawing": "card"})
        for shot in (whole, cleared):
            shot.overlay(f"{shot.key}Lens", turn("lensBox.lid", x=-100))
        cleared.lying(
            "_memo", put("memo", "hutch.shelf0", at=(-0.13, -0.12, 0.035), turn=(38, 0, -8), scale=1.8)
        )
        _balloon(room, popped)
        _lens_box(room)


def _burst():
    for index, (x, z, angle) in enumerate(k.around(9, 0.2, 15)):
        at = (x * (1 + index % 2 / 3) - 0.17, -0.1, z + 0.42)
        scrap(at=at, turn=(0, 2.3 * angle, 0), scale=1.7, parent=find("hutch.shelf0")[0])


def _balloon(room, popped):
    whole = room.shot("121baloon", beside("balloon", (0.02, -1.45, 0.46), (0.03, 0, 0.39), lens=58))
    pencil = put("pencilCut", "hutch.shelf0", at=(0.13, -0.25, 0.26), turn=(90, -145, 0), scale=2.4)
    whole.patch("121baloon1", show(pencil))
    whole.patch("121baloon2", show(pencil), move(pencil, x=-0.08, y=0.075, z=0.055))
    whole.variant("121baloon3", hide("balloon"), show("strings"), _burst)
    whole.variant("121baloon4", popped)


def _lens_box(room):
    view = beside("lensBox", (-0.14, -0.6, 0.3), (0.01, 0, 0.11))
    shut = locked(room, "121shBox", view, "lensBox", "recess", turn("lensBox.lid", x=-3))
    room.shot("121shBoxUp", face_on(position("recess"), 0.3))
    lens = put("lupe", "recess", at=(-0.005, 0, 0), turn=(90, 180, 0))
    shut.patch("121shBoxSet1", show(lens))
    shut.patch("121shBoxSet2", show(lens), move(lens, y=0.003), turn("lensBox.lid", x=-9))
    shut.overlay("121shBoxOpened", show(lens), move(lens, y=0.003), turn("lensBox.lid", x=-100))
    opened = room.shot(
        "121shBoxOpen", beside("lensBox", (-0.06, -0.42, 0.6), (0, 0, 0.165)), turn("lensBox.lid", x=-100)
    )
    token = put("suitUra2", "lensBox.inside", at=(0, 0.01, 0.03), turn=(28, 0, 0), scale=1.7)
    opened.lying("_suitUra2", token)
    shut.overlay(
        "121shBox_suitUra2",
        show(lens),
        move(lens, y=0.003),
        turn("lensBox.lid", x=-100),
        show(token),
        spots={"_suitUra2": token},
    )


def declare(room):
    kettles = [put(kind, "heater.seat", scale=KETTLE_SCALE) for kind in ("potWater", "potHot")]
    door_tips = _door_tips()
    bean_tip = put("tipA", "beanBox.dial", at=(0, -0.001, 0), turn=UPRIGHT, scale=1.65)
    _main_view(room, *kettles, door_tips)
    _heater(room, *kettles)
    room.shot("121pic", frame("painting", pitch=0, fill=0.95, lens=70))
    _door(room, door_tips)
    _drawer(room)
    _bean_box(room, bean_tip)
    _cabinet(room)
