"""Every sound of the game by key. A layer of a mix is (start, gain, sound).

Sounds that accompany an animation are cut to its timing.
"""

from .dsp import looped, mix, reverb, scatter, series, vary
from .elements import bubble, bubbles, burst, flame, pour, sizzle, splash, steam, stream
from .friction import (
    board_step,
    carpet_step,
    creak,
    door,
    drawer,
    gravel_step,
    lid,
    paper,
    rub,
    scrape,
    screw,
    strokes,
)
from .garden import birdsong, chirp
from .music import chime, fanfare, marimba, run, sparkle
from .strikes import chain, glass, grains, latch, metal, puff, ratchet, settle, switch, thud, tick, wood

TAPS = {
    "fClick_01": lambda: mix((0, 1, wood(880, 0.07)), (0, 0.5, bubble(620))),
    "s_partsIconTouch01": lambda: mix((0, 1, marimba(81, 0.18)), (0, 0.3, wood(1300, 0.04))),
    "buttonBack": lambda: run(lambda note: marimba(note, 0.18), 0.07, 76, 69),
    "delete01": lambda: mix((0, 1, paper(0.25)), (0.2, 0.7, marimba(60, 0.2))),
    "camera": lambda: mix(
        (0, 1, switch(2100, 0.025)), (0.02, 0.2, rub(0.09, 2000, 7000)), (0.11, 0.9, switch(1600, 0.03))
    ),
    "Touch044": lambda: mix((0, 1, glass(1320, 0.11)), (0, 0.7, wood(560, 0.05))),
    "pushBtn01": lambda: switch(1250, 0.075),
    "turnDial2": lambda: ratchet(3, 0.05, 1350),
    "TurnDial3": lambda: mix((0, 0.6, ratchet(2, 0.035, 2300)), (0.08, 1, metal(1500, 0.07))),
    "PutInObject03": lambda: mix((0, 0.3, rub(0.06, 700, 3000)), (0.04, 1, wood(430, 0.1))),
}

FOOTSTEPS = {
    "bootsWalk_03": lambda: series(2, 0.27, lambda: board_step(150), 0.8),
    "bootsWalk_04": lambda: series(2, 0.36, lambda: board_step(125), 0.85),
    "bootsMoveRoom1": lambda: board_step(135),
    "bootsMoveRoom2": lambda: series(2, 0.3, lambda: board_step(155), 0.6),
    "WalkCarpet01": lambda: series(2, 0.29, carpet_step, 0.8),
    "WalkGravel02": lambda: series(2, 0.3, gravel_step, 0.8),
}

REWARDS = {
    "button16": lambda: reverb(run(chime, 0.075, 79, 84, 88), 0.9, 0.25),
    "decision4": lambda: reverb(
        mix((0, 1, run(chime, 0.07, 72, 76, 79, 84, 88, 91)), (0.35, 0.3, sparkle(0.6))), 1.2, 0.3
    ),
    "Sparkle01_s_1_5": lambda: reverb(sparkle(1.2), 0.9, 0.4),
    "Shortbridge22-1": lambda: reverb(fanfare(), 1.5, 0.3),
}

LOCKS = {
    "KeyIn01": lambda: mix(
        (0, 0.3, scrape(0.22, metal(2100, 0.04))),
        (0.03, 0.5, ratchet(4, 0.045, 2700)),
        (0.24, 1, metal(1500, 0.1)),
    ),
    "UnLock2": lambda: mix((0, 0.25, scrape(0.12, metal(1400, 0.04))), (0.06, 1, latch(1250, 0.09))),
    "UnLock4": lambda: mix(
        (0, 0.5, ratchet(2, 0.05, 1900)), (0.1, 1, latch(950, 0.08)), (0.19, 0.25, metal(1760, 0.6))
    ),
    "UnLock06": lambda: mix(
        (0, 0.4, tick(1500)),
        (0.02, 0.35, scrape(0.24, metal(700, 0.06))),
        (0.16, 1, latch(620, 0.1)),
        (0.26, 0.6, thud(140)),
    ),
    "UnLock07": lambda: mix((0, 0.5, ratchet(3, 0.04, 2400)), (0.13, 1, latch(1700, 0.06))),
    "DontOpen03": lambda: series(
        3, 0.1, lambda: mix((0, 1, wood(210, 0.12)), (0.012, 0.45, metal(900, 0.06))), 0.8
    ),
    "DontOpenChain": lambda: mix(
        (0, 0.7, chain(0.4, 16, (0.5, 1, 0.2))), (0.12, 1, wood(230)), (0.25, 0.5, wood(250))
    ),
    "Drop_Chain02": lambda: mix(
        (0, 0.9, chain(0.75, 48, (0.3, 0.6, 1, 0.5, 0.1))),
        (0.36, 0.7, thud(170)),
        (0.36, 0.6, settle(lambda: metal(800), 0.12)),
    ),
}

FURNITURE = {
    "OpenDoor1": lambda: door(380, 0.8, (35, 90, 150, 110)),
    "OpenDoor4_b": lambda: door(290, 0.95, (22, 45, 70, 30)),
    "OpenDoor6_2": lambda: door(470, 0.7, (130, 260, 330, 210)),
    "OpenDoorLocker": lambda: mix(
        (0, 1, switch(1100, 0.04)),
        (0.04, 0.7, thud(200)),
        (0.09, 0.25, creak(0.33, (120, 240, 190), wood(750, 0.04))),
    ),
    "OpenDoorMetal1": lambda: mix(
        (0, 0.7, metal(520, 0.3)),
        (0.06, 0.4, creak(0.45, (210, 420, 350), metal(880, 0.06))),
        (0.5, 1, metal(270, 0.7)),
    ),
    "OpenBox3": lambda: lid(330, 0.28, (60, 130, 170)),
    "OpenBox6": lambda: lid(230, 0.42, (30, 85, 55)),
    "OpenBox7": lambda: mix((0, 1, latch(1450, 0.04)), (0.1, 0.7, lid(400, 0.25, (150, 280)))),
    "OpenFuta": lambda: mix(
        (0, 0.6, wood(700, 0.05)),
        (0.01, 0.4, scrape(0.16, wood(850, 0.03))),
        (0.17, 1, settle(lambda: wood(520, 0.08), 0.05, 2)),
    ),
    "OpenLid04s": lambda: lid(290, 0.18, (90, 150)),
    "OpenLid06": lambda: mix(
        (0, 0.7, tick(1400)),
        (0.02, 0.4, scrape(0.2, metal(950, 0.06))),
        (0.22, 1, settle(lambda: metal(610, 0.2), 0.06, 2)),
    ),
    "OpenDrawer1": lambda: drawer(260, 0.48),
    "MoveMetal02": lambda: mix((0, 0.7, scrape(0.7, metal(390, 0.12))), (0.64, 1, metal(330, 0.4))),
    "MoveMetal03": lambda: mix((0, 0.6, scrape(0.4, metal(820, 0.1))), (0.38, 1, settle(lambda: metal(740)))),
    "MoveObject01b": lambda: mix(
        (0, 0.8, scrape(0.34, wood(340, 0.05))), (0.3, 1, settle(lambda: wood(380), 0.06, 2))
    ),
    "MoveElevator03_1s": lambda: mix(
        (0, 0.6, creak(1.0, (70, 110, 110, 80), metal(310, 0.05))),
        (0, 0.4, ratchet(11, 0.085, 1100)),
        (0.95, 1, thud(160)),
    ),
}

FITTINGS = {
    "SetPiece": lambda: mix((0, 0.5, wood(950, 0.05)), (0.045, 1, wood(600, 0.1))),
    "SetPiece02": lambda: mix(
        (0, 0.3, rub(0.1, 900, 4000)), (0.08, 1, wood(470)), (0.085, 0.5, glass(1650, 0.12))
    ),
    "SetPiece03": lambda: mix((0, 0.5, wood(720, 0.05)), (0.07, 1, switch(1750, 0.02))),
    "SetParts": lambda: mix((0, 0.35, scrape(0.12, wood(900, 0.03))), (0.11, 1, switch(1000, 0.03))),
    "SetKnob": lambda: mix(
        (0, 0.7, metal(870, 0.12)), (0.07, 0.3, scrape(0.15, metal(1100, 0.04))), (0.18, 1, latch(760, 0.05))
    ),
    "SetLamp_01": lambda: mix(
        (0, 0.6, glass(2300, 0.2)), (0.07, 0.5, screw(2, 0.17, 1900)), (0.42, 1, glass(1950, 0.3))
    ),
    "PutInCase": lambda: mix(
        (0, 0.4, scrape(0.17, wood(620, 0.04))), (0.15, 1, wood(310)), (0.19, 0.5, tick(1500))
    ),
    "PutInPiece_3": lambda: mix((0, 0.7, latch(1350, 0.04)), (0.13, 1, settle(lambda: wood(540), 0.1, 4))),
    "PushMetalBtn": lambda: mix(
        (0, 1, metal(780, 0.16)), (0, 0.6, thud(240, 0.08)), (0.11, 0.55, metal(1150, 0.12))
    ),
    "OnBreaker": lambda: mix(
        (0, 1, latch(560, 0.03)), (0.05, 0.25, creak(0.45, (100, 100), wood(400, 0.03)))
    ),
    "OnTvSet": lambda: mix(
        (0, 1, switch(1400)),
        (0.08, 0.6, thud(130, 0.3)),
        (0.1, 0.2, rub(0.45, 1800, 7000, 0.9)),
        (0.35, 0.35, run(chime, 0.12, 74, 81)),
    ),
    "TurnBolt": lambda: screw(3, 0.3, 1150),
    "TurnBolt_halfSec": lambda: screw(2, 0.24, 1300),
    "turnDriver": lambda: screw(4, 0.22, 1750),
    "TwistHandle": lambda: mix(
        (0, 0.7, creak(0.3, (380, 640, 560), metal(1250, 0.04))),
        (0, 0.5, tick(1100)),
        (0.28, 1, metal(680, 0.12)),
    ),
}

HANDIWORK = {
    "TurnCard": lambda: mix((0, 0.7, rub(0.16, 1200, 6000)), (0.14, 1, puff(0.06, 500, 5000))),
    "TurnCoin01": lambda: mix(
        (0, 0.8, metal(2500, 0.45)), (0.16, 1, settle(lambda: metal(2500, 0.3), 0.07, 5))
    ),
    "Open_Memo": lambda: paper(0.55),
    "Cut_Label": lambda: mix(
        (0, 0.6, strokes(4, 0.48, 1700, 6000)),
        (0.05, 1, creak(1.85, (45, 110, 60, 120, 70), puff(0.012, 1200, 6000))),
    ),
    "SharpenPencil": lambda: series(
        3, 0.31, lambda: mix((0, 1, scrape(0.27, wood(1250, 0.015))), (0.03, 0.5, grains(0.2, 22, 2200)))
    ),
    "WritePencil_11cnt": lambda: mix((0, 1, strokes(11, 1.39 / 11, 1900, 6000)), (0, 0.4, wood(1100, 0.03))),
    "SwipeEraser_3": lambda: strokes(6, 1.7 / 6, 900, 4500),
    "ShakeKozuchi00": lambda: series(
        3,
        0.18,
        lambda: mix((0, 0.5, rub(0.13, 700, 3500)), (0.06, 1, settle(lambda: wood(vary(560), 0.07), 0.03))),
    ),
    "Fling_Toy": lambda: mix(
        (0, 1, tick(1300)),
        (0.01, 0.8, creak(0.45, (42, 30, 20), metal(560, 0.12))),
        (0.45, 0.8, settle(lambda: wood(680))),
    ),
    "BalloonPop": lambda: mix(
        (0, 1, puff(0.1, 300, 7000)),
        (0, 0.8, thud(190, 0.14)),
        (0.04, 0.15, creak(0.14, (70, 30), wood(600, 0.02))),
    ),
    "moveRisu": lambda: mix(
        (0, 0.6, paper(0.8)),
        (0.05, 0.6, series(9, 0.075, lambda: wood(820, 0.03))),
        (0.3, 0.5, series(3, 0.11, lambda: chirp(0.06, 2900, 4300, 3400))),
    ),
}

KITCHEN = {
    "Put_Cup_b": lambda: mix((0, 1, settle(lambda: glass(1480, 0.18), 0.05)), (0, 0.7, wood(340, 0.09))),
    "Put_Kettle": lambda: mix(
        (0, 1, settle(lambda: metal(440, 0.4), 0.07, 2)),
        (0, 0.7, thud(170)),
        (0.08, 0.25, bubbles(0.3, 25, 300, 700)),
    ),
    "PutInIce": lambda: mix(
        (0, 1, scatter(0.55, 16, lambda: glass(vary(2100, 0.4), 0.1), (1, 0.8, 0.1))),
        (0, 0.7, grains(0.4, 18, 650, (1, 0.1))),
    ),
    "PourCoffeeBeans": lambda: grains(0.9, 130, 1150, (0.5, 1, 1, 0.6, 0.1)),
    "PourCoffeePowder": lambda: mix(
        (0, 1, rub(0.8, 1500, 6000, 0.3)), (0.05, 0.35, grains(0.65, 160, 2600, (0.3, 1, 0.1)))
    ),
    "CloseCoffeeMillLid": lambda: mix(
        (0, 0.35, scrape(0.15, metal(1200, 0.05))), (0.14, 1, metal(930, 0.16)), (0.14, 0.7, wood(360))
    ),
    "GrindCoffee01": lambda: series(
        5,
        0.52,
        lambda: mix(
            (0, 1, grains(0.6, 120, 800, (0.4, 1, 0.8, 0.3))), (0, 0.6, scrape(0.62, wood(240, 0.05)))
        ),
    ),
    "OpenCoffeeMillDrawer": lambda: drawer(470, 0.3),
}

ELEMENTS = {
    "pourWater": lambda: pour(1.7, 420, 1050),
    "pourWater01": lambda: pour(1.6, 520, 1250, spray=0.25),
    "WaterPour03": lambda: pour(1.9, 290, 720, spray=0.6),
    "PourDrip": lambda: mix(
        (0, 0.7, pour(0.9, 700, 1000, spray=0.1)),
        (0.85, 1, series(3, 0.17, lambda: bubble(vary(900, 0.2)), 0.7)),
    ),
    "WaterDraw": lambda: pour(1.1, 360, 950, spray=1.1),
    "WaterDraw2": lambda: mix(
        (0, 1, burst(stream, 0.7, 0.15)),
        (0.05, 0.8, bubbles(0.4, 35, 220, 600)),
        (0.5, 0.5, bubbles(0.6, 18, 800, 2200, (1, 0.3))),
    ),
    "WaterSplash": lambda: splash(1.3, 0.8),
    "Steam01": lambda: burst(steam, 2.8, 0.5),
    "Light_Match": lambda: mix(
        (0, 0.8, rub(0.15, 1800, 7000, 1)),
        (0.12, 1, puff(0.7, 900, 6000, 0.04)),
        (0.2, 0.45, burst(flame, 1.1, 0.15)),
    ),
    "FireOnGasStove2_01": lambda: mix(
        (0, 0.7, ratchet(3, 0.11, 2600)),
        (0.28, 1, puff(0.6, 110, 1100, 0.05)),
        (0.3, 0.6, burst(flame, 1.2, 0.1)),
    ),
    "bakeMeatFirst": lambda: mix((0, 0.6, thud(190, 0.1)), (0.01, 1, burst(sizzle, 2.6, 0.04))),
}

LOOPS = {
    "fireStoveLoop": lambda: looped(flame(7), 6),
    "bakeLoop": lambda: looped(sizzle(7), 6),
    "WaterSink": lambda: looped(stream(6), 5),
    "Steam00loop": lambda: looped(steam(6), 5),
}

AMBIENCE = {"BirdsSing": lambda: birdsong(36)}

# Each group has its loudness in dB below full scale. What is heard all the time is gentler.
ONE_SHOT_GROUPS = (
    (TAPS, -28),
    (FOOTSTEPS, -26),
    (REWARDS, -19),
    (LOCKS, -21),
    (FURNITURE, -21),
    (FITTINGS, -22),
    (HANDIWORK, -22),
    (KITCHEN, -22),
    (ELEMENTS, -21),
)
LOOP_GROUPS = ((LOOPS, -26), (AMBIENCE, -23))
