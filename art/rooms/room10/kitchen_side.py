"""View 101 and its close-ups: the garden store, the fence, the kitchen door and the urn."""

import kit as k
from items.keys import KEYS
from items.props import item
from items.tools import HOOKED_BOX, acorn_box
from workshop.studio import answer, decal, face_on, fixed, hide, show, turn

from . import bunker, carpentry, cottage, drawings, fence, grounds, palette, urn
from .staging import brightened, locked, locked_door, look, opened_box, standpoint, swung_open, world

FENCE_Y = 2.2
DOOR_SPOT = (370, 50, 560, 550)
# The fence's spot reaches down to take the whole box on the stump; the store's spot lies over it where they meet.
FENCE_SPOT = (0, 245, 325, 420)
BEAN_PLATE = (10, 260, 740, 490)


def _door(room, tank):
    door = carpentry.cottage_door(palette.KITCHEN_RED, name="kitchenDoor", at=(cottage.KITCHEN_DOOR_X, 0, 0))
    lock = k.part(door, "lock")
    carpentry.lock_plate(palette.brushed(k.lighter(KEYS["key101"][0], 0.12)), parent=lock)
    keyhole = [(-0.011, -0.058), (0.011, -0.058), *k.arc(0.012, -65, 245, (0, -0.02))]
    k.extrude(keyhole, 0.008, k.paper("#030303"), bevel=0, parent=lock)
    k.extrude(k.rectangle(0.046, 0.072, (0, -0.034), 0.022), 0.0076, k.steel(), bevel=0.0004, parent=lock)
    k.knob(0.023, k.iron(), at=(0, -0.007, 0.048), parent=lock)
    key = item("key101", at=(0.007, -0.035, -0.02), turn=(90, 0, 90), scale=1.5, parent=lock)
    hide(key)()

    # The tank cannot have been taken while the kitchen is shut.
    with room.given(show(tank)):
        shut, near = locked_door(room, "101door", door)
    near.patch("101doorUpSet", show(key))
    shut.variant("101doorOpen", swung_open(door))
    return door


def _locker(room, store):
    locker = bunker.locker(name="locker", at=(-0.22, 0.26, bunker.FLOOR), parent=store)
    door = k.part(locker, "door")
    kettle = item("potOpen", at=(0.01, -0.02, 0.012), turn=8, scale=1.12, parent=locker)
    view = look(locker, (-0.02, -0.13, 0.235), (0, -0.9, 0.22), 64)
    shut = locked(room, "101liEq", view, door, k.part(locker, "pad"), turn(door, z=-3))
    shut.variant("101liEqOpen", turn(door, z=-95)).lying("_potOpen", kettle)
    shut.overlay("101liEq_potOpen", turn(door, z=-95), show(kettle), spots={"_potOpen": kettle})
    return locker, kettle


def _memo(room, store):
    pad = bunker.memo_pad(
        name="memoPad", at=(0.215, 0.17, bunker.FLOOR + 0.165), turn=(-22, 0, 0), parent=store
    )
    rubbing = k.part(pad, "rubbing")
    hide(rubbing)()
    blank = room.shot("101memo", face_on(world(pad), 0.36, world(pad, (0, -1, 0)) - world(pad)))
    blank.variant("101memo2", rubbed(pad), spots={"route": rubbing})
    return pad


def rubbed(pad):
    """The pad once pencilled over: its rubbing in place of the dents."""
    return [hide(k.part(pad, "dents")), show(k.part(pad, "rubbing"))]


def _store(room, box_opened):
    store = bunker.bunker(name="store", at=(-1.1, 0.05, 0))
    lid, plate = k.part(store, "lid"), k.part(store, "pad")
    spanner = item("spana", at=(0.2, -0.14, bunker.FLOOR), turn=8, scale=1.75, parent=store)

    lifted = [turn(lid, x=-138), brightened(store, (-0.15, -0.55, 0.8), (-0.25, 0.2, 0.45), 3)]
    shut = locked(room, "101lid", look(store, (0, -0.1, 0.47), (0.12, -1.55, 0.75), 46), lid, plate, turn(lid, x=-2))
    face = world(plate, (0, -0.008, 0))
    room.shot("101lidUp", face_on(face, bunker.PLATE_WIDTH, face - world(plate), BEAN_PLATE))
    with room.given(lifted):
        locker, kettle = _locker(room, store)
        pad = _memo(room, store)
        spots = {"101liEq": locker, "101memo": pad}
        opened = room.shot("101lidOpen", look(store, (0, 0, 0.56), (0, -1.4, 0.75), 48), spots=spots)
        opened.lying("_spana", spanner)
        # Opened, the locker shows the kettle inside until it is taken.
        opened.overlay("101lidOpenLocker", turn(k.part(locker, "door"), z=-95)).overlay(
            "101lidOpenKettle", show(kettle), margin=12
        )
        opened.overlay("101lidOpenMemo", rubbed(pad))
    # Declared after the store's inside, so that the open lid shows the locker and the memo in it, as they stand.
    inside = shut.overlay("101lidOpened", lifted)
    inside.overlay("101lidOpenedLocker", turn(k.part(locker, "door"), z=-95))
    inside.overlay("101lidOpenedMemo", rubbed(pad))
    # The tulip box on its stump shows over the store's back.
    shut.overlay("101lidBox", box_opened)
    return store, locker, pad


def _tulip_box(room):
    stump = fence.stump(at=(-0.58, FENCE_Y - 0.32, 0))
    box = fence.tulip_box(name="tulipBox", at=(0, 0, fence.STUMP), turn=-6, parent=stump)
    key = item("key101", at=(0, 0, 0.245), turn=(14, 0, 10), scale=2, parent=box)
    view = look(box, (0, -0.1, 0.15), (-0.18, -0.85, 0.25), 58)
    shut = locked(room, "101box", view, box, k.part(box, "pad"), turn("tulipBox.casket.lid", x=-3))
    # Once open, its wheels stand at the answer that opened it, just in front of the face they started on.
    solved = decal(drawings.tulips_face(answer("d101b")), 0.275, (0, -0.001, 0.005), parent=k.part(box, "pad"))
    hide(solved)()
    shut.overlay("101boxOpened", opened_box(box), show(solved))
    shut.overlay("101box_key101", opened_box(box), show(solved), show(key), spots={"_key101": key})
    opened = room.shot(
        "101boxOpen", look(box, (0, -0.02, 0.27), (-0.12, -0.68, 0.55), 54), opened_box(box), show(solved)
    )
    opened.lying("_key101", key)
    return box, [opened_box(box), show(solved)]


def _fence(room):
    pickets = fence.fence(-0.2, name="fence", at=(-1.36, FENCE_Y, 0))
    hole = k.part(pickets, "hole")
    reach = k.group(at=(-0.1, 0.12, 0.03), turn=101, parent=hole)
    prize = acorn_box(at=(*HOOKED_BOX[:2], -0.018), parent=reach)
    pole = [item("bar2Hook", parent=reach), item("bar2", at=(-0.8, 0, 0), parent=reach)]
    hide(prize, pole)()

    box, box_opened = _tulip_box(room)
    spots = {"101fenceHole": hole, "101box": box, "pickets": k.part(pickets, "blues")}
    beyond = brightened(hole, (-0.3, 0.3, 0.85), (0, 0.7, 0), 8, 0.25)
    view = look(pickets, (0.19, 0, 0.68), (0.02, -2.7, 0.2), 49, level=True)
    whole = room.shot("101fence", view, hide("store"), beyond, spots=spots)
    whole.overlay("_box", show(prize))
    whole.overlay("101fenceBoxOpen", box_opened)
    empty = room.shot("101fenceHole", look(hole, (0, 0, 0.25), (0.06, -0.95, 0.22), 48), beyond)
    empty.variant("101fenceHole1", show(prize), spots={"101fenceHoleOperate": hole})
    empty.variant("101fenceHole2", show(prize, pole))
    return box_opened


def _urn(room, door):
    vessel = urn.urn(name="urn", at=(1.25, -0.36, 0))
    dry, flooded = k.part(vessel, "dry"), k.part(vessel, "flooded")
    # The hook is tied to a float, so that the dry bottom says: bring water and it comes up.
    item("hook", at=(-0.01, 0, 0.03), turn=30, scale=1.3, parent=dry)
    urn.bobber(at=(0.062, -0.07, 0), turn=-8, scale=1.3, parent=dry)
    urn.tether([(0.0, -0.062, 0.029), (-0.035, -0.07, 0.026), (-0.078, -0.039, 0.045)], dry)
    hook = [
        item("hook", at=(-0.118, -0.066, -0.008), turn=5, scale=1.2, parent=flooded),
        urn.bobber(at=(-0.145, -0.125, -0.019), turn=-75, scale=0.85, parent=flooded),
        urn.tether([(-0.156, -0.085, 0.0), (-0.175, -0.076, 0.002), (-0.19, -0.072, 0.008)], flooded),
    ]
    hide(flooded)()

    beside = room.shot("101vase", look(vessel, (-0.03, 0, 0.48), (-0.3, -1.35, 0.55), 42))
    # The kitchen door stands at the edge of the urn's close-up.
    beside.overlay("101vaseDoorOpen", swung_open(door))
    above = face_on(world(flooded), 0.56, "+z", lens=50)
    room.shot("101vaseUp", above, brightened(vessel, (0, -0.05, 0.7), (0, 0, 0), 0.5, 0.2))
    soft_light = brightened(vessel, (-0.5, -0.5, 1.5), (0, 0, urn.WATER), 5, 0.6)
    risen = room.shot("101vaseUp2", above, hide(dry), show(flooded), soft_light, spots={"lilyPads": flooded})
    risen.lying("_hook", hook)
    risen.patch("101vaseUp@", show(hook))
    return vessel


def declare(room):
    wing = cottage.kitchen_wing(name="kitchenWing")
    grounds.kitchen_garden(FENCE_Y)
    tank = item("tank", scale=1.9, parent=k.part(wing, "humidifier"))
    hide(tank)()
    box_opened = _fence(room)
    (store, locker, pad), door = _store(room, box_opened), _door(room, tank)
    spots = {
        "101lid": store,
        "101fence": FENCE_SPOT,
        "101door": fixed(DOOR_SPOT, k.part(door, "leaf")),
        "101vase": _urn(room, door),
    }
    whole = room.main("101", standpoint(0), spots=spots)
    whole.overlay("101_tank", show(tank))
    whole.overlay("101_doorOpen", swung_open(door))
    lifted = whole.overlay("101_lidOpen", turn(k.part(store, "lid"), x=-138))
    lifted.overlay("101_liEqOpen", turn(k.part(locker, "door"), z=-95))
    lifted.overlay("101_memo", rubbed(pad))
    whole.overlay("101_boxOpen", box_opened)
