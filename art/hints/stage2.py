"""What the hints of stage 2 show: for each step hint 1, hint 2, then the units of its answer."""

from .recipes import beside, item, items, left_behind, lying, together, unlock, using, view
from .solved import NUMBERS, arrows, cross, dials, grid, letters, presses, slots, wheels

# Places whose rectangles the game fixes. The three that several steps show take the overlays of the step.
STUDY_DOOR = view("100", (50, 0, 250, 600), over="100_shelfOpen")
KITCHEN_DOOR = view("101", (370, 50, 560, 550), over="101_tank 101_boxOpen")


def humidifier(over):
    return view("120", (630, 240, 730, 340), over=over)


def heater(over):
    return view("121", (580, 230, 740, 330), over=over)


def coffee_box(over):
    return view("140", (600, 200, 700, 300), over=over)


CHROME = "chromeBrushed"
RUNNING_TAP = view("120faucetOn")
STAMPS = together(*(view(f"160pic{number}") for number in range(1, 5)))


def _each(name, count):
    return " ".join(f"{name}{index}" for index in range(count))


# Each picture shows the rooms as they stand when its step begins, with the overlays that the game lays there
# then: what earlier steps opened stands open, and what they took is gone. Runs of overlays that several
# pictures share are named here.
SINK_MENDED = "120_cofMaker 120_BoLOpen 120_pipeFixed"
SINK_STEAMING = "120_cofMaker 120_tankfill 120_BoLOpen"
SINK_LATER = f"{SINK_STEAMING} 120_drwOpen 120_boxOpen"
FENCE_BOX_OPEN = "_box 101fenceBoxOpen"
KITCHEN_OPEN = "121_doorOpen 121_shelfOpen1 121_drwOpen 121_boxOpen"
LAMPS_IN = "140_lamp1 140_lamp2 140_caseOpen"


# fmt: off
STEPS = {
    "_bar2": left_behind(view("100", "100plant", over="100_bar2"), "100plant", "bar2"),
    "_key101": (view("100plant", "100plantUp"), beside("100plantUp", "101box"),
                wheels("d101b", CHROME, NUMBERS, grid(55, 275, 200, 1, 3), 100), lying("101boxOpen", "key101")),
    "101doorOpen": unlock("key101", KITCHEN_DOOR, view("101doorUp")),
    "_tipUraA": (view("101", "101fence", over="101_tank 101_doorOpen 101_boxOpen"),
                 together(view("101fence", over=FENCE_BOX_OPEN), view("120BoL")),
                 wheels("d120bl", "120BoLUp", "120BoLFt", grid(50, 310, 150, 1, 4), 65), lying("120BoLOpen", "tipUraA")),
    "_cofBean": (view("121", "121box"), together(item("tipA"), view("121boxUp")),
                 using("tipA", view("121boxUp")), lying("121boxOpen", "cofBean")),
    # The beans are taken by now, so hint 1 points at what lay under them; hint 2 shows the stamp up close.
    "_spana": (view("121", "121box", over="121_boxOpen"), beside("121boxMark", "101lid", over="101lidBox"),
               wheels("d101l", "101lidUp", "B 101lidFt", grid(80, 300, 150, 1, 4), 45), lying("101lidOpen", "spana")),
    "120pipeFixed": (view("120", "120pipe", over="120_cofMaker 120_tank 120_BoLOpen"), view("120pipe"),
                     using("spana", view("120pipe"))),
    "_tank": left_behind(humidifier("120_cofMaker 120_tank 120_BoLOpen 120_pipeFixed"), "120moist", "tank"),
    "120GetTankFilled": (item("tank"),
                         together(item("tank2"), view("120", "120faucet", over=SINK_MENDED),
                                  view("120pipe", over="120pipe2")),
                         item("tank"), using("tank2", RUNNING_TAP)),
    "120moistWatch": (humidifier(SINK_MENDED), item("tankFilled"),
                      using("tankFilled", view("120moist", "120moistOperate"))),
    "_potOpen": (view("120moistMark"), beside("120moistMarkUp", "101liEq"),
                 wheels("d101le", CHROME, "E 101liEqFt", grid(275, 485, 220, 3, 3), 65), lying("101liEqOpen", "potOpen")),
    "_potWater": (item("potOpen"), view("120", "120faucet", over=f"{SINK_STEAMING} 120_pipeFixed"),
                  using("potOpen", RUNNING_TAP)),
    "_hook": (view("101", "101vase", over="101_tank 101_doorOpen 101_boxOpen 101_lidOpen 101_liEqOpen"), item("potWater"),
              using("potWater", view("101vaseUp")), lying("101vaseUp2", "hook")),
    "_code": (view("101vaseUp2"), beside("101vaseUp2", "120box"),
              wheels("d120b", "120boxUp", "C120boxFt", grid(68, 225, 170, 1, 5)), lying("120boxOpen", "code")),
    "p_bar2Hook": (item("hook"), item("bar2"), items("bar2", "hook")),
    "101fenceGotItem": (view("101fence", "101fenceHole", over=FENCE_BOX_OPEN), item("bar2Hook"),
                        using("bar2Hook", view("101fenceHole1", "101fenceHoleOperate"))),
    "p_bar2HookBoxOpen": (item("bar2HookBox"),) * 3,
    "_tipUraC": (*unlock("key121dr", view("121", "121drw", over="121_boxOpen"), view("121drwUp")),
                 lying("121drwOpen", "tipUraC")),
    "121doorOpen": (view("121", "121pic", over="121_drwOpen 121_boxOpen"), beside("121pic", "121doorUpOpen"),
                    items("tipUraA", "tipUraB", "tipUraC"),
                    slots("d121d", "121doorUpOpen", lambda slot, tip: f"121doorUp{'ABC'[tip - 1]}{slot}")),
    # The mug stands on the nightstand until it is taken; the handle's hint, later, shows it gone.
    "_mug": left_behind(view("141", "141drR", over="141_mug"), "141drR", "mug"),
    "_pencil": left_behind(view("141", "141pillow"), "141pillow", "pencil"),
    "_lamp1": (view("141", "141pillow"), beside("141pillow", "140case"),
               wheels("d140c", "140caseUp", NUMBERS, cross(190)), lying("140caseOpen", "lamp1")),
    "_lamp2": (view("140caseOpen"), beside("140caseOpen", "120drw"),
               dials("d120drw", "120drwUp", _each("120drwBtn", 4), cross(150)), lying("120drwOpen", "lamp2")),
    "140lampWatch": (view("140", "140lamp", over="140_caseOpen"), items("lamp1", "lamp2"),
                     using("lamp1 lamp2", view("140lamp")),
                     view("140lamp", "140lampSwitch", over="140lamp1 140lamp2 140lampSwitch")),
    "_key120sh": (view("140", "140lamp", over=LAMPS_IN), together(view("100", "100shelf"), view("100shelf")),
                  presses("d100shelf", lambda light: (f"100shelf{light}", 0)), lying("100shelfOpen", "key120sh")),
    "_sharpener": (*unlock("key120sh", view("120", "120shelf", over=f"{SINK_LATER} 120_pipeFixed"),
                           view("120shelf", "120shelfUpSet")),
                   lying("120shelfOpen", "sharpener")),
    "p_pencilCut": (item("sharpener"), item("pencil"), items("pencil", "sharpener")),
    "101memoWritten": (view("101lidOpen", "101memo", over="101lidOpenLocker"), item("pencilCut"),
                       using("pencilCut", view("101memo"))),
    "121shelfOpen": (view("101memo2"), beside("101memo2", "121shelf"),
                     dials("d121shelf", "wRaw21551Gray", _each("121shDial", 4), grid(75, 300, 150, 1, 4), 0.75)),
    "_memo": (view("121shelfOpen", "121baloon"), item("pencilCut"),
              using("pencilCut", view("121baloon")), lying("121shelfOpen1", "memo")),
    "_doorKnob": (view("121shelfOpen1"), beside("121shelfOpen1", "141drL"),
                  wheels("d141drL", "wRaw21751", "I 141drLFt", grid(90, 240, 270, 1, 4), 65), lying("141drLOpen", "doorKnob")),
    "100doorOpen": (STUDY_DOOR, view("100doorUp"), using("doorKnob", view("100doorUp"))),
    "121heaterBoiled": (heater(KITCHEN_OPEN), items("code", "potWater"), using("code potWater", view("121heater0"))),
    "121memoHeated": (item("memo"), item("memoOpen"), using("memoOpen", view("121heaterSetOn"))),
    "_potHot": left_behind(heater(f"121_heaterMist {KITCHEN_OPEN}"), "121heaterCode", "potHot"),
    "_lupe": (item("memoHot"), together(item("memoHot"), view("140drw")),
              wheels("d140drw", "140drwUp", "J 140drwFt", grid(60, 275, 145, 1, 3), 60), lying("140drwOpen", "lupe")),
    "_suitUra2": (view("121shelfOpen1", "121shBox"), view("121shBoxUp"),
                  using("lupe", view("121shBoxUp")), lying("121shBoxOpen", "suitUra2")),
    "_suitUra3": (using("lupe", view("160", "160pic")), STAMPS,
                  letters("d160box", "160boxUp", grid(145, 200, 200, 1, 3)), lying("160boxOpen", "suitUra3")),
    "161drwOpen": (view("141drL", "141clock", over="141drLOpened"), beside("141clock", "161drw"),
                   wheels("d161drw", "161drwUp", "DigitalDismayFt", grid(25, 135, 230, 1, 4), 60)),
    "p_blade": (view("161drwOpen", "161drwOpen2"), item("sharpener"), using("sharpener", view("161drPlus")), item("sharpener_1")),
    "p_cofBeanOp": (item("blade"), item("cofBean"), items("cofBean", "blade")),
    "_cofPower": (view("120pic"), view("120", "120cofMill", over=f"{SINK_LATER} 120_shelfOpen 120_pipeFixed"),
                  using("cofBeanOp", view("120cofMillOpen", over="120cofMillBox"))),
    "_cofPot": (view("120", "120cofMaker", over=f"{SINK_LATER} 120_shelfOpen 120_pipeFixed"), items("cofPower", "potHot"),
                using("cofPower", view("120cofMaker1")), using("potHot", view("120cofMaker2"))),
    "p_mugCoffee": (item("cofPot"), item("mug"), items("mug", "cofPot")),
    "_suitUra1": (coffee_box(f"{LAMPS_IN} 140_drwOpen"), item("mugCoffee"), using("mugCoffee", view("140box", "140boxOn")),
                  lying("140boxOpen", "suitUra1")),
    "_key161dr": (together(view("140boxOpen", "140boxMark"), view("160", "160plate", over="160_boxOpen")),
                  together(view("140boxMark"), view("160plate"), view("160drw", over="160drwBox")),
                  dials("d160drw", CHROME, _each("160drwBtn", 3), [(160, 375), (375, 375), (590, 375)]),
                  lying("160drwOpen", "key161dr")),
    "161drPlusGet": unlock("key161dr", view("161drwOpen", "161drwLock"), view("161drwLock")),
    "141drRHandleGet": (view("141", "141drR", over="141_drLOpen"), view("141drRUp"), using("drPlus", view("141drRUp"))),
    "_milk": (view("161", "161eq", over="161_drwOpen"), view("161eqUp"), using("handle", view("161eqUp")),
              lying("161eqOpen", "milk")),
    "140boxCofMilkGet": (coffee_box(f"140_mug {LAMPS_IN} 140_drwOpen"), item("milk"),
                         using("milk", view("140boxOpen", "140boxOpenOperate"))),
    "_suitUra4": (item("coffeeMilk"), together(item("coffeeMilk2"), view("100shBox")),
                  arrows("d100shBox", "100shBoxBtn"), lying("100shBoxOpen", "suitUra4")),
    "161doorOpen": (together(view("141", "141pic", over="141_noHand 141_drLOpen"),
                             view("161", "161picL", "161picR", over="161_hand 161_drwOpen")),
                    together(view("141pic"), view("161picR"), view("161picL"), view("161doorUpOpen")),
                    items("suitUra1", "suitUra2", "suitUra3", "suitUra4"),
                    slots("d161door", "161doorUpOpen", lambda slot, suit: f"161doorUp{suit}{slot}")),
}
# fmt: on
