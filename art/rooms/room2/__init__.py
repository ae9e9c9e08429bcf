"""The villa's living room: cream, teal, rattan and oak. View 20 is the bar's end, view 21 the television's."""

from workshop.studio import show

from ..villa.interior import wall_camera
from ..villa.locks import door_swung
from . import abacus_box, bar, cabinets, chest, hatch, reading, setting, television


def build(room):
    foreground = show(setting.build())
    ribbon_chest, knob, chest_open, orb = chest.build(room)
    bar_end = {"20shelf": cabinets.snow(room)}
    bar_end["20box"], abacus_solved, abacus_key = abacus_box.build(room)
    bar_end["20book"] = reading.lectern(room)
    bar_end["20bar"], bar_cupboard, bar_end["20wallShelf"], cooler_stages = bar.build(room)
    note_table, note = reading.notebook(room)
    compass_cabinet, compass_solved = cabinets.compass(room, note_table)
    television_end = {
        "21L": compass_cabinet,
        "21R": reading.poster(room),
        "21note": note,
        "21shelfR": cabinets.tiles(room, ribbon_chest),
    }
    television_end["21book"], television_end["21vase"] = reading.star_book(room)
    television_end["21floor"] = hatch.build(room)
    television_end["21tv"], tv_picture = television.build(room)
    television_end["21mark"] = reading.ribbon_picture(room)
    television_end["21box0"] = ribbon_chest
    view = room.main("20", wall_camera((-1.35, -4.6, 1.75), (-1.68, 0.7)), foreground, spots=bar_end, samples=32)
    # Unlocked things stand a little open from afar too, so that nobody takes them for still locked.
    view.overlay("20_shelfAjar", door_swung(bar_end["20shelf"], 24), margin=30)
    view.overlay("20_boxAjar", door_swung(bar_end["20box"], 70), margin=30).overlay("20_boxKey", show(abacus_key))
    view.overlay("20_refAjar", door_swung(bar_cupboard, 24), margin=30)
    # The cooler on the bar holds the ice, then frosts over, from across the room too.
    for stage, state in cooler_stages.items():
        view.overlay(f"20_cooler{stage}", state, margin=10)
    # The opened abacus box on top of the snow cabinet, seen in the cabinet's close-ups.
    for cabinet in ("20shelf", "20shelfOpen"):
        room[cabinet].overlay(f"{cabinet}_20boxOpen", abacus_solved, door_swung(bar_end["20box"], 40), margin=30)
    view = room.main(
        "21", wall_camera((1.35, -4.6, 1.75), (1.68, 0.7)), foreground, spots=television_end, samples=32
    )
    view.overlay("21_knob", show(knob))
    view.overlay("21_tvOn", show(tv_picture))
    # The television stands at the edge of the compass cabinet's close-up, and stays on there too.
    room["21L"].overlay("21L_tvOn", show(tv_picture))
    view.overlay("21_chestOpen", chest_open, margin=30).overlay("21_chestOrb", orb)
    view.overlay("21_LAjar", compass_solved, door_swung(compass_cabinet, 24), margin=30)
    view.overlay("21_shelfRAjar", door_swung(television_end["21shelfR"], 24), margin=30)
    view.overlay("21_floorAjar", hatch.raised(television_end["21floor"]), margin=30)
