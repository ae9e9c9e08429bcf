"""The pictures of view 120."""

from workshop.studio import face_on, fixed, frame, hide, move, show, turn

from .counter import WINDOW_SIDE
from .pads import blank, pad_camera, solved
from .shell import VIEW
from .staging import beside, key_in, lit, locked, position, put
from .steam import steam

MILL_FRAMES = 6


def _mist(view):
    return steam(view, position("humidifier.nozzle"), 0.5, drift=-0.25)


def _main_view(room, empty_tank, full_tank):
    spots = {
        "120cofMaker": "maker",
        "120cofMill": "mill",
        "120pic": "recipe",
        "120shelf": "wallCupboard",
        "120faucet": ["tap", "basin"],
        "120BoL": "cupboard.left",
        "120drw": "teaDrawer.drawer0",
        # The stopcock's pipe rises behind the basin, so its spot ends below the basin, which is the tap's.
        "120pipe": fixed((472, 47, 560, 182), "stopcock"),
        "120box": "lilyBox",
        "120moist": fixed((630, 240, 730, 340), "humidifier"),
    }
    view = room.main("120", VIEW, hide("maker.jug"), spots=spots, samples=24)
    view.overlay("120_cofMaker", show("maker.jug"))
    view.overlay("120_tank", show(empty_tank))
    view.overlay("120_tankfill", show(full_tank, "mist"), drawing=_mist(VIEW))
    view.overlay("120_BoLOpen", solved("picketLock"), turn("cupboard.left", z=-105))
    view.overlay("120_drwOpen", solved("teacupLock"), move("teaDrawer.drawer0", y=-0.2))
    view.overlay("120_boxOpen", solved("lilyLock"), turn("lilyBox.lid", x=-100))
    view.overlay("120_shelfOpen", turn("wallCupboard.left", z=-110))
    return view


def _humidifier(room, empty_tank, full_tank):
    view = beside("humidifier", (-0.3, -1.75, 0.7), (-0.08, 0.1, 0.64), lens=44)
    bare = room.shot("120moist", view, spots={"120moistOperate": "humidifier"})
    bare.lying("_tank", empty_tank)
    bare.overlay("120moistSet", show(full_tank))
    bare.patch("120moistMist", show(full_tank), drawing=_mist(view))
    bare.variant("120moistMark", show(full_tank, "mist"), drawing=_mist(view), spots={"window": "mist"})
    panes = face_on(position("mist"), WINDOW_SIDE, rectangle=(70, 60, 680, 670), lens=90)
    room.shot("120moistMarkUp", panes, show(full_tank, "mist"))


def _cupboard(room):
    view = frame("cupboard", yaw=8, pitch=14, fill=0.88)
    locked(room, "120BoL", view, "cupboard", "picketLock", turn("cupboard.left", z=-2))
    room.shot("120BoLUp", pad_camera("picketLock"), blank("picketLock"))
    opened = room.shot(
        "120BoLOpen",
        view,
        solved("picketLock"),
        turn("cupboard.left", z=-105),
        lit(view, "cupboard.shelf1", 7),
    )
    opened.lying(
        "_tipUraA", put("tipUraA", "cupboard.shelf1", at=(0.1, -0.19, 0.06), turn=(60, 0, 0), scale=2.3)
    )


def _drawer(room):
    drawer = "teaDrawer.drawer0"
    view = beside(drawer, (-0.12, -1.2, 0.2), (0, 0, -0.1))
    shut = locked(room, "120drw", view, drawer, "teacupLock", move(drawer, y=-0.015))
    shut.overlay("120drwOpened", solved("teacupLock"), move(drawer, y=-0.2))
    room.shot("120drwUp", pad_camera("teacupLock"), blank("teacupLock"))
    above = beside(drawer, (-0.1, -1.2, 0.95), (0, -0.27, 0.02))
    opened = room.shot("120drwOpen", above, solved("teacupLock"), move(drawer, y=-0.42))
    opened.lying("_lamp2", put("lamp2", "teaDrawer.inside0", at=(0, -0.03, 0.27), turn=20, scale=2))


def _lily_box(room):
    view = frame("lilyBox", yaw=10, pitch=16, fill=0.74)
    shut = locked(room, "120box", view, "lilyBox", "lilyLock", turn("lilyBox.lid", x=-3))
    cord = put("code", "lilyBox.inside", at=(-0.01, 0, 0.075), turn=(25, 0, 0), scale=1.5)
    # Opened, the box shows the cord inside until it is taken.
    shut.overlay("120boxOpened", solved("lilyLock"), turn("lilyBox.lid", x=-100)).overlay(
        "120box_code", show(cord), margin=12, spots={"_code": cord}
    )
    room.shot("120boxUp", pad_camera("lilyLock"), blank("lilyLock"))
    above = beside("lilyBox", (0.06, -0.68, 0.86), (0, 0, 0.27))
    opened = room.shot(
        "120boxOpen",
        above,
        solved("lilyLock"),
        turn("lilyBox.lid", x=-100),
        lit(above, "lilyBox.inside", 2.5),
    )
    opened.lying("_code", cord)


def _wall_cupboard(room):
    door = "wallCupboard.left"
    shut = room.shot(
        "120shelf", frame("wallCupboard", yaw=-24, pitch=6, fill=0.84), spots={"120shelfUpSet": "wallKeyhole"}
    )
    shut.patch("120shelfDont", turn(door, z=-2))
    key = key_in("key120sh", "wallKeyhole")
    shut.overlay("120shelfSet", show(key))
    shut.overlay("120shelfOpened", show(key), turn(door, z=-110))
    # The jars and the jug answer a tap, as the sharpener beside them does.
    shelves = {"jars": (170, 370, 595, 555), "jug": (190, 155, 305, 305)}
    opened = room.shot(
        "120shelfOpen", frame("wallCupboard", yaw=5, pitch=12, fill=0.84), turn(door, z=-110), spots=shelves
    )
    opened.lying(
        "_sharpener", put("sharpener", "wallCupboard.shelf0", at=(0.07, -0.08, 0), turn=35, scale=3.6)
    )


def _water(room, main):
    pipe = room.shot(
        "120pipe", beside("stopcock", (0.08, -1.0, 0.14), (0, 0, 0.02)), spots={"valve": "stopcock.nut"}
    )
    spanner = put("spana", "stopcock.nut", at=(0.128, -0.008, 0), turn=(90, 0, 0), scale=1.6)
    pipe.patch("120pipe1", show(spanner), turn("stopcock.nut", y=-45))
    opened = [show(spanner), turn("stopcock.nut", y=55)]
    pipe.patch("120pipe2", *opened)
    # From across the kitchen too, the spanner stays on the turned stopcock once the water is on.
    main.overlay("120_pipeFixed", *opened, margin=12)

    view = beside("tap", (0.3, -1.3, 0.6), (0, -0.15, 0.12))
    off = room.shot("120faucet", view, spots={"120faucetOn": fixed((200, 160, 550, 610), "tap")})
    opened, running = turn("tap.lever", x=70), show("tap.water")
    # The handle turns but nothing comes: seen from further back, so the shut valve under the sink shows.
    below = beside("tap", (0.22, -1.95, 0.12), (0.02, -0.3, -0.12))
    room.shot("120faucetOn0", below, opened)
    off.patch("120faucetOn", opened, running, show("tap.splash"))
    for key, kind in (("120faucetOnKettle", "potOpen"), ("120faucetOnCase", "tank2")):
        off.patch(key, opened, running, show(put(kind, "tap.outlet", at=(0, 0, -0.4), scale=1.45)))


def _coffee(room):
    shut = room.shot("120cofMill", beside("mill", (0.04, -0.9, 0.56), (0.0, 0, 0.23)))
    lid_up = turn("mill.lid", y=-100)
    shut.patch("120cofMillOpen", lid_up)
    shut.patch("120cofMillIn", lid_up, show("mill.beans"))
    shut.patch("120cofMillDrwOpen", move("mill.drawer", y=-0.125), show("mill.powder"))
    room.alias("120cofMill0", shut)
    # The lily box stands at the close-up's left edge, and shows open once it is.
    shut.overlay("120cofMillBox", solved("lilyLock"), turn("lilyBox.lid", x=-100))
    for step in range(1, MILL_FRAMES):
        shut.patch(f"120cofMill{step}", turn("mill.crank", z=-360 * step / MILL_FRAMES))

    # The powder and the kettle are poured in from just above (350, 560).
    empty = room.shot("120cofMaker1", beside("maker", (0, -0.78, 0.62), (0.015, 0, 0.25)))
    empty.patch("120cofMaker2", show("maker.powder"))
    empty.patch("120cofMaker3", show("maker.bloom", "maker.trickle"))
    warmth = steam(empty.camera, position("maker.bloom"), 0.18)
    empty.patch("120cofMaker4", show("maker.powder", "maker.coffee"), drawing=warmth)
    empty.patch("120cofMakerDone", show("maker.powder"), hide("maker.jug"))


def declare(room):
    tanks = [put(kind, "humidifier.seat", scale=1.45) for kind in ("tank", "tankFilled")]
    main = _main_view(room, *tanks)
    _humidifier(room, *tanks)
    room.shot("120pic", frame("recipe", pitch=0, fill=0.92))
    for declare_some in (_cupboard, _drawer, _lily_box, _wall_cupboard):
        declare_some(room)
    _water(room, main)
    _coffee(room)
