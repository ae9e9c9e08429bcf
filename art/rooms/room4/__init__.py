"""The villa's guest bedroom: blush, lavender, linen and brass. View 40 has the wardrobe, view 41 the bed."""

import kit as k
from workshop.studio import fixed, move, show, turn

from ..villa.interior import wall_camera
from . import bedside, candles, casket, glass, setting, wardrobe

WARDROBE_SPOT = (210, 110, 450, 510)
CANDLE_SPOT = (660, 100, 750, 200)
GLASS_SPOT = (200, 220, 300, 340)
BEDSIDE_SPOT = (460, 110, 560, 190)


def build(room):
    wardrobe_view = wall_camera((-1.75, -4.8, 1.6), (-1.95, 1.04))
    bed_view = wall_camera((2.1, -4.5, 1.65), (1.9, 1.36))
    setting.build()

    closet, padlock, hat_boxes = wardrobe.build(room, wardrobe_view.span(WARDROBE_SPOT, y=wardrobe.FRONT))
    candelabra, burnt_down = candles.build(room, wardrobe_view)
    spots = {"40shelf": fixed(WARDROBE_SPOT, closet), "40candle": fixed(CANDLE_SPOT, candelabra)}
    spots["40hatBoxes"] = hat_boxes
    view = room.main("40", wardrobe_view, spots=spots, samples=32)
    view.overlay("40_padlock", show(padlock))
    # Unlocked things stand a little open from afar too, so that nobody takes them for still locked.
    ajar = [turn(k.part(closet, "left"), z=-22), turn(k.part(closet, "right"), z=22)]
    view.overlay("40_shelfAjar", ajar, margin=30)
    view.overlay("40_candleBurn", burnt_down)

    tumbler, juice = glass.build(room, (bed_view.locate((250, 280), y=-0.1).x, -0.1, setting.LEDGE))
    drawer, opener = bedside.build(room, bed_view.locate((510, 150), y=bedside.FRONT).x)
    jewellery, jewellery_open = casket.build(room)
    spots = {
        "41box": jewellery,
        "41glass": fixed(GLASS_SPOT, tumbler),
        "41Ropener": fixed(BEDSIDE_SPOT, drawer),
    }
    view = room.main("41", bed_view, spots=spots, samples=32)
    view.overlay("41_juice", show(juice))
    view.overlay("41_opener", show(opener))
    view.overlay("41_RAjar", move(drawer, y=-0.14), margin=30)
    view.overlay("41_boxOpen", jewellery_open, margin=30)
