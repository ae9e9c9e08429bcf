"""What the hints of stage 1 show: for each step hint 1, hint 2, then the units of its answer."""

from .recipes import beside, item, items, left_behind, lying, together, unlock, using, view
from .solved import NUMBERS, TALL_WHEELS, arrows, dials, grid, path, presses, slots, upper_or_lower, wheels

# Places whose rectangles the game fixes.
POOL = view("00", (0, 100, 750, 200))
TABLE = view("03", (0, 60, 290, 330), over="03_dirt")
COIN_DOOR = view("01", (0, 240, 150, 500))
CANDLES = view("40", (660, 100, 750, 200))
GLASS = view("41", (200, 220, 300, 340))

CHROME, BRASS, WALNUT = "chromeBrushed", "brassBrushed", "wRaw21751"
BAR = view("20", "20bar")
OPENER = view("41Ropener", "41GetOpener", over="_opener")
RIBBON_SETS = together(view("21mark"), view("21floorOpen"), view("41ROpen"), view("40shBoxOpen"))


# fmt: off
STEPS = {
    "_pieceB": left_behind(TABLE, "03table", "pieceB"),
    "_pieceA": (view("03table", "03chair"), beside("03chair", "00shelf"),
                wheels("d00s", CHROME, "00shelfFt", grid(100, 375, 275, 2, 4)), lying("00shelfOpen", "pieceA")),
    "_battery": (view("00door", "00eq0"), items("pieceA", "pieceB"),
                 using("pieceA pieceB", view("00eq")), lying("00eqOpen", "battery")),
    "01eqUpOpenSetBattery": (view("01", "01eq"), view("01eqUp", "01eqUpOpen"),
                             using("battery", view("01eqUpOpen", "01eqUpOpenSet"))),
    "_key01sh": (view("01", "01picMain"), beside("01pic", "01eq"),
                 wheels("d01eq", BRASS, "01eqOnFt", grid(84, 295, 170, 1, 3)), view("01eqOpen")),
    "_brush": (*unlock("key01sh", view("01", "01shelf"), view("01shelfUp")), lying("01shelfOpen", "brush")),
    "03floorClean": (view("03C", "03floorDirt", over="03C_dirt"), item("brush"), using("brush", view("03floorDirt"))),
    "_coinA": (view("03floorClean"), beside("03floorClean", "00sBox"),
               path("d00sb", CHROME, "touch_lcd1", grid(114, 585, 130, 4, 16)), lying("00sBoxOpen", "coinA")),
    "_coinB": (view("00L", "00tree"), beside("00tree", "01sBox"),
               wheels("d01sBox", BRASS, "00treeFt", TALL_WHEELS), lying("01sBoxOpen", "coinB")),
    "_coinC": (view("01shelfOpen", "01sToy"), beside("01sToy", "03box"),
               presses("d03b", lambda fruit: (f"03box{fruit}", 0)), lying("03boxOpen", "coinC")),
    "01doorOpen": (together(view("00sBoxOpen"), view("01sBoxOpen"), view("03boxOpen")),
                   together(COIN_DOOR, view("01doorEqUp")),
                   slots("d01d", "01doorEqUp", lambda slot, _: f"01doorEq{slot + 1}")),
    "_key20r": (view("01shelfOpen", "01sMark"), beside("01sMark", "20box"),
                wheels("d20b", WALNUT, "20boxFt", grid(90, 560, 125, 5, 5)), lying("20boxOpen", "key20r")),
    "20refOpen": unlock("key20r", view("20bar", "20ref"), view("20refUp")),
    "_food": left_behind(view("20bar", "20ref"), "20refRefOpen", "food"),
    "_bottle": left_behind(view("20bar", "20ref"), "20refRefOpen", "bottle"),
    "_ice": left_behind(view("20refRefOpen", "20refIceOpen"), "20refIceOpen", "ice"),
    "_iceused": (view("20bar", "20cooler"), item("ice"), using("ice", view("20cooler"))),
    "_hand": (item("iceused"), together(item("iceused"), view("20shelf")),
              upper_or_lower("d20sh", "20shelfBtn"), lying("20shelfOpen", "hand")),
    "_panelB": left_behind(view("20", "20shelf"), "20shelfOpen", "panelB"),
    "_remote": (view("03C", "03lid"), view("03lid"), using("hand", view("03lid")), lying("03lidOpen", "remote")),
    "_panelC": left_behind(view("03C", "03lid"), "03lidOpen", "panelC"),
    "_barNet": (view("21", "21R"), beside("21R", "01sLid"),
                wheels("d01sl", CHROME, NUMBERS, grid(90, 520, 150, 4, 4)), lying("01sLidOpen", "barNet")),
    "GetPanelA": (view("00L", (680, 640, 750, 720)), item("barNet"), using("barNet", view("00stairUpStar"))),
    "box01Get": (POOL, item("barNet"), using("barNet", view("00poolBox", over="00poolBox_box01"))),
    "p_box01Open": (item("barNetBox"), items("barNetBox", "box01"), item("barNetBox"), item("box01")),
    "03bbqOpenBurn": (together(item("box01"), view("03bbq")), item("box01Open"),
                      wheels("d03be", CHROME, NUMBERS, grid(60, 485, 220, 3, 3), 100)),
    "03bbqBaked": (view("03C", "03bbq"), item("food"), using("food", view("03bbqOpenBurn"))),
    "_key00": (view("03bbqBakedUp"), beside("03bbqBakedUp", "03lBox"),
               wheels("d03lb", "03lBoxUp", NUMBERS, grid(45, 255, 180, 1, 4), 75), lying("03lBoxOpen", "key00")),
    "00doorOpen": unlock("key00", view("00", "00door"), view("00doorUp")),
    "_opener": (view("41", (460, 110, 560, 190), over="41_opener"), OPENER, OPENER),
    "p_bottlePour": (item("opener"), item("bottle"), items("bottle", "opener")),
    "41glassJuice": (GLASS, item("bottlePour"), using("bottlePour", view("41glass"))),
    "21tvOnWatch": (view("21", "21tv"), item("remote"), using("remote", view("21tv"))),
    "_waGlass": (together(view("21tvOn"), view("20book"), view("41glassJuice")), together(view("21", "21L"), view("21L")),
                 wheels("d21l", "21LUp", "21LFt", grid(200, 470, 200, 3, 3, shift=150)), lying("21LOpen", "waGlass")),
    "waGlassUsed": (POOL, item("waGlass"), using("waGlass", view("00poolBox"))),
    "_envelope": (view("00poolIn", "00poolMark"), beside("00poolMark", "40shelf"),
                  dials("d40sh", BRASS, "lcd_40s1 lcd_40s2 lcd_40s3", [(375, 375)] * 3), lying("40shelfOpen", "envelope")),
    "_orbA": (view("40shelfOpen", "40Q3"), beside("40Q3", "41R"), arrows("d41R", "41Rbtn"), lying("41ROpen", "orbA")),
    "_orbB": (together(view("21", "21book"), view("40shelfOpen", "40Q4")),
              together(view("21book"), view("40Q4"), view("40shBox2")),
              wheels("d40shb2", "40shBox2Up", "40shBox2Ft", grid(120, 300, 150, 1, 3), 60), lying("40shBox2Open", "orbB")),
    "p_picture2": (item("envelope"), items("envelope", "picture"), item("envelope"), item("picture")),
    "_match": (item("picture2"), view("21", "21floor"), using("keyFloor", view("21floor")), lying("21floorOpen", "match")),
    "40candleBurned": (CANDLES, together(item("match"), POOL), using("match", view("40candle", "40candleOperate")),
                       view("00")),
    "_panelD": (view("40candleBurned"), beside("40candleBurned", "40shBox"),
                wheels("d40shb", "40shBoxUp", NUMBERS, grid(80, 300, 150, 1, 4)), lying("40shBoxOpen", "panelD")),
    "_knob": (view("21", "21note"), beside("21note", "21shelfR"),
              slots("d21sR", "21shelfRUpOpen", lambda slot, _: f"21shelfRUpOpen{slot}"), lying("21shelfROpen", "knob")),
    "21box0Set": (view("21", "21box0"), view("21box0"), using("knob", view("21box0"))),
    "_orbC": (together(view("21", "21mark", "21floor"), view("41R"), view("40shBox")), RIBBON_SETS,
              wheels("d21b", WALNUT, "21boxFt{}", TALL_WHEELS), lying("21boxOpen", "orbC")),
    "_keyGate": (BAR, beside("20cooler2", "41box"),
                 slots("d41b", "41boxUpOpen", lambda slot, _: f"41boxUpOpen{slot}"), lying("41boxOpenOpen", "keyGate")),
    "stage1Clear": unlock("keyGate", view("00L", "00gate"), view("00gateUp")),
}
# fmt: on
