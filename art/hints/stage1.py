"""What the hints of stage 1 show: for each step hint 1, hint 2, then the units of its answer."""

from .recipes import beside, item, items, left_behind, lying, together, twinkling, unlock, using, view
from .solved import NUMBERS, TALL_WHEELS, arrows, dials, grid, path, presses, slots, upper_or_lower, wheels

# Places whose rectangles the game fixes.
TABLE = view("03", (0, 60, 290, 330), over="03_dirt")
COIN_DOOR = view("01", (0, 240, 150, 500), over="01_eqOpen 01_shelfOpen 01_sBoxOpen")
CANDLES = view("40", (660, 100, 750, 200), over="40_shelfAjar")
GLASS = view("41", (200, 220, 300, 340))

CHROME, BRASS, WALNUT = "chromeBrushed", "brassBrushed", "wRaw21751"
BAR = view("20", "20bar", over="20_shelfAjar 20_boxAjar 20_refAjar 20_cooler2")
OPENER = view("41Ropener", "41GetOpener", over="_opener")
RIBBON_SETS = together(view("21mark"), view("21floorOpen"), view("41ROpen"), view("40shBoxOpen"))

# Each picture shows the rooms as they stand when its step begins, with the overlays that the game lays there
# then: what earlier steps opened stands open, and what they took is gone. Runs of overlays that several
# pictures share are named here.
TERRACE_OPEN = "00_eqOpen 00_shelfOpen 00_sBoxOpen"
FRONT_DOOR_OPEN = f"00_doorOpen {TERRACE_OPEN}"
LOCKERS_BY_THE_GATE = "00L_shelfOpen 00L_sBoxOpen"
BAR_FRIDGE_OPEN = "20barRefAjar"
BARBECUE_HATCH_OPEN = "03C_hand 03C_lidOpen"
TV_CABINET_OPEN = "21_tvOn 21_LAjar"


def pool(over):
    return view("00", (0, 100, 750, 200), over=over)


def gate_corner(*marked):
    """Until the tile on the stairs is taken, it twinkles at the top of the flight."""
    return twinkling(view("00L", *marked, over=LOCKERS_BY_THE_GATE), 740, 680)


# fmt: off
STEPS = {
    "_pieceB": left_behind(TABLE, "03table", "pieceB"),
    "_pieceA": (view("03table", "03chair"), beside("03chair", "00shelf"),
                wheels("d00s", CHROME, "00shelfFt", grid(100, 375, 275, 2, 4)), lying("00shelfOpen", "pieceA")),
    "_battery": (view("00door", "00eq0"), items("pieceA", "pieceB"),
                 using("pieceA pieceB", view("00eq")), lying("00eqOpen", "battery")),
    "01eqUpOpenSetBattery": (view("01", "01eq"), view("01eqUp", "01eqUpOpen"),
                             using("battery", view("01eqUpOpen", "01eqUpOpenSet"))),
    "_key01sh": (view("01", "01picMain", over="01_eqOn"), beside("01pic", "01eq", over="01eq_on"),
                 wheels("d01eq", BRASS, "01eqOnFt", grid(84, 295, 170, 1, 3)), view("01eqOpen")),
    "_brush": (*unlock("key01sh", view("01", "01shelf", over="01_eqOpen"), view("01shelfUp")),
               lying("01shelfOpen", "brush")),
    "03floorClean": (view("03C", "03floorDirt", over="03C_dirt"), item("brush"), using("brush", view("03floorDirt"))),
    "_coinA": (view("03floorClean"), beside("03floorClean", "00sBox"),
               path("d00sb", CHROME, "touch_lcd1", grid(114, 585, 130, 4, 16)), lying("00sBoxOpen", "coinA")),
    "_coinB": (gate_corner("00tree"), beside("00tree", "01sBox"),
               wheels("d01sBox", BRASS, "00treeFt", TALL_WHEELS), lying("01sBoxOpen", "coinB")),
    "_coinC": (view("01shelfOpen", "01sToy", over="01shelfOpen_boxOpen"), beside("01sToy", "03box"),
               presses("d03b", lambda fruit: (f"03box{fruit}", 0)), lying("03boxOpen", "coinC")),
    "01doorOpen": (together(view("00sBoxOpen"), view("01sBoxOpen"), view("03boxOpen")),
                   together(COIN_DOOR, view("01doorEqUp")),
                   slots("d01d", "01doorEqUp", lambda slot, _: f"01doorEq{slot + 1}")),
    "_key20r": (view("01shelfOpen", "01sMark", over="01shelfOpen_boxOpen"), beside("01sMark", "20box"),
                wheels("d20b", WALNUT, "20boxFt", grid(90, 560, 125, 5, 5)), lying("20boxOpen", "key20r")),
    "20refOpen": unlock("key20r", view("20bar", "20ref"), view("20refUp")),
    "_food": left_behind(view("20bar", "20ref", over=BAR_FRIDGE_OPEN), "20refRefOpen", "food", over="_food _bottle"),
    "_bottle": left_behind(view("20bar", "20ref", over=BAR_FRIDGE_OPEN), "20refRefOpen", "bottle"),
    "_ice": left_behind(view("20refRefOpen", "20refIceOpen"), "20refIceOpen", "ice"),
    "_iceused": (view("20bar", "20cooler", over=BAR_FRIDGE_OPEN), item("ice"), using("ice", view("20cooler"))),
    "_hand": (item("iceused"), together(item("iceused"), view("20shelf", over="20shelf_20boxOpen")),
              upper_or_lower("d20sh", "20shelfBtn"),
              lying("20shelfOpen", "hand", over="20shelfOpen_20boxOpen _hand _panelB")),
    "_panelB": left_behind(view("20", "20shelf", over="20_shelfAjar 20_boxAjar 20_refAjar 20_cooler1"),
                           "20shelfOpen", "panelB", over="20shelfOpen_20boxOpen"),
    "_remote": (view("03C", "03lid"), view("03lid"), using("hand", view("03lid")),
                lying("03lidOpen", "remote", over="_panelC _remote")),
    "_panelC": left_behind(view("03C", "03lid", over=BARBECUE_HATCH_OPEN), "03lidOpen", "panelC"),
    "_barNet": (view("21", "21R"), beside("21R", "01sLid", over="01sLid_boxOpen"),
                wheels("d01sl", CHROME, NUMBERS, grid(90, 520, 150, 4, 4)),
                lying("01sLidOpen", "barNet", over="_barNet 01sLidOpen_boxOpen")),
    "GetPanelA": (gate_corner((680, 640, 750, 720)), item("barNet"), using("barNet", view("00stairUpStar"))),
    "box01Get": (pool(f"00_poolBox {TERRACE_OPEN}"), item("barNet"),
                 using("barNet", view("00poolBox", over="00poolBox_box01 00poolBox_shelfOpen 00poolBox_sBoxOpen"))),
    "p_box01Open": (item("barNetBox"), items("barNetBox", "box01"), item("barNetBox"), item("box01")),
    "03bbqOpenBurn": (together(item("box01"), view("03bbq")), item("box01Open"),
                      wheels("d03be", CHROME, NUMBERS, grid(60, 485, 220, 3, 3), 100)),
    "03bbqBaked": (view("03C", "03bbq", over="03C_hand 03C_bbqOpen 03C_lidOpen"), item("food"),
                   using("food", view("03bbqOpenBurn"))),
    "_key00": (view("03bbqBakedUp"), beside("03bbqBakedUp", "03lBox"),
               wheels("d03lb", "03lBoxUp", NUMBERS, grid(45, 255, 180, 1, 4), 75), lying("03lBoxOpen", "key00")),
    "00doorOpen": unlock("key00", view("00", "00door", over=TERRACE_OPEN), view("00doorUp")),
    "_opener": (view("41", (460, 110, 560, 190), over="41_opener"), OPENER, OPENER),
    "p_bottlePour": (item("opener"), item("bottle"), items("bottle", "opener")),
    "41glassJuice": (GLASS, item("bottlePour"), using("bottlePour", view("41glass"))),
    "21tvOnWatch": (view("21", "21tv"), item("remote"), using("remote", view("21tv"))),
    "_waGlass": (together(view("21tvOn"), view("20book"), view("41glassJuice")),
                 together(view("21", "21L", over="21_tvOn"), view("21L", over="21L_tvOn")),
                 wheels("d21l", "21LUp", "21LFt", grid(200, 470, 200, 3, 3, shift=150)), lying("21LOpen", "waGlass")),
    "waGlassUsed": (pool(FRONT_DOOR_OPEN), item("waGlass"),
                    using("waGlass", view("00poolBox", over="00poolBox_shelfOpen 00poolBox_sBoxOpen 00poolBox_doorOpen"))),
    "_envelope": (view("00poolIn", "00poolMark"), beside("00poolMark", "40shelf"),
                  dials("d40sh", BRASS, "lcd_40s1 lcd_40s2 lcd_40s3", [(375, 375)] * 3), lying("40shelfOpen", "envelope")),
    "_orbA": (view("40shelfOpen", "40Q3"), beside("40Q3", "41R"), arrows("d41R", "41Rbtn"), lying("41ROpen", "orbA")),
    "_orbB": (together(view("21", "21book", over=TV_CABINET_OPEN), view("40shelfOpen", "40Q4")),
              together(view("21book"), view("40Q4"), view("40shBox2")),
              wheels("d40shb2", "40shBox2Up", "40shBox2Ft", grid(120, 300, 150, 1, 3), 60), lying("40shBox2Open", "orbB")),
    "p_picture2": (item("envelope"), items("envelope", "picture"), item("envelope"), item("picture")),
    "_match": (item("picture2"), view("21", "21floor", over=TV_CABINET_OPEN), using("keyFloor", view("21floor")),
               lying("21floorOpen", "match")),
    "40candleBurned": (CANDLES, together(item("match"), pool(FRONT_DOOR_OPEN)),
                       using("match", view("40candle", "40candleOperate")), view("00", over=FRONT_DOOR_OPEN)),
    "_panelD": (view("40candleBurned"), beside("40candleBurned", "40shBox"),
                wheels("d40shb", "40shBoxUp", NUMBERS, grid(80, 300, 150, 1, 4)), lying("40shBoxOpen", "panelD")),
    "_knob": (view("21", "21note", over=f"{TV_CABINET_OPEN} 21_floorAjar"), beside("21note", "21shelfR"),
              slots("d21sR", "21shelfRUpOpen", lambda slot, _: f"21shelfRUpOpen{slot}"), lying("21shelfROpen", "knob")),
    "21box0Set": (view("21", "21box0", over=f"{TV_CABINET_OPEN} 21_shelfRAjar 21_floorAjar"), view("21box0"),
                  using("knob", view("21box0"))),
    "_orbC": (together(view("21", "21mark", "21floor", over=f"{TV_CABINET_OPEN} 21_shelfRAjar 21_floorAjar 21_knob"),
                       view("41R", over="41RAjar"), view("40shBox", over="40shBoxAjar")), RIBBON_SETS,
              wheels("d21b", WALNUT, "21boxFt{}", TALL_WHEELS), lying("21boxOpen", "orbC")),
    "_keyGate": (BAR, beside("20cooler2", "41box"),
                 slots("d41b", "41boxUpOpen", lambda slot, _: f"41boxUpOpen{slot}"), lying("41boxOpenOpen", "keyGate")),
    "stage1Clear": unlock("keyGate", view("00L", "00gate", over=LOCKERS_BY_THE_GATE), view("00gateUp")),
}
# fmt: on
