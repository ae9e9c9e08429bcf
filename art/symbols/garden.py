"""Fruit, plants, pickets and animals."""

from .drawing import BROWN, CREAM, GREEN, INK, block, define, disc, fill, line, mirrored, oval, spun

_SPRIG = line("M50 28Q49 16 54 8", 4, BROWN) + fill("M54 19Q62 4 78 9Q71 25 54 19Z", GREEN)
_POT = fill("M36 80H64L60 98H40Z", "#c9744a")
_TRUNK = line("M50 40V80", 5, BROWN)

define(
    "apple",
    "#d9403b",
    fill("M50 30Q18 14 11 48Q10 78 34 93Q43 96 50 91Q57 96 66 93Q90 78 89 48Q82 14 50 30Z"),
    _SPRIG,
)
define(
    "lemon",
    "#eec21e",
    '<g transform="rotate(-25 50 50)">',
    fill(
        "M2 50Q4 44 11 42Q22 21 50 21Q78 21 89 42Q96 44 98 50Q96 56 89 58Q78 79 50 79Q22 79 11 58Q4 56 2 50Z"
    ),
    line("M26 42Q34 31 50 31", 4, CREAM),
    "</g>",
)
define(
    "grapes",
    "#7b4aa8",
    _SPRIG,
    *(
        disc(50 + 20 * (i - (count - 1) / 2), y, 10.2)
        for y, count in ((34, 4), (51, 3), (68, 2), (85, 1))
        for i in range(count)
    ),
)
define(
    "cherry",
    "#b3203c",
    line("M27 56Q36 28 60 8Q62 36 73 60", 4, GREEN),
    disc(26, 71, 20) + disc(74, 75, 20),
    line("M15 69Q16 61 23 59M63 73Q64 65 71 63", 3, CREAM),
)
define(
    "pear",
    "#9db83a",
    _SPRIG,
    fill("M50 22Q63 22 65 42Q67 52 75 60Q88 94 50 97Q12 94 25 60Q33 52 35 42Q37 22 50 22Z"),
)
define(
    "melon",
    "#ee5a62",
    fill("M3 30H97A47 47 0 0 1 3 30Z", GREEN),
    fill("M11 30H89A39 39 0 0 1 11 30Z"),
    *(oval(x, y, 2.4, 4, INK) for x, y in ((28, 41), (42, 54), (58, 54), (72, 41), (50, 39))),
)
define("flower", "#e0679a", spun(6, oval(50, 24, 13, 21)), disc(50, 50, 13, "#ffd35a"))
define(
    "leaf",
    GREEN,
    fill("M18 80Q2 18 92 8Q94 90 18 80Z"),
    line("M8 92L22 77", 5),
    line("M22 77L74 26M40 59L38 38M40 59L62 62M56 44L56 28M56 44L73 45", 3, CREAM),
)
define(
    "butterfly",
    "#e88a2a",
    mirrored(
        fill("M48 46Q26 6 6 18Q0 48 30 54Q8 66 20 86Q42 92 48 58Z"),
        disc(22, 33, 6, CREAM),
        line("M49 32Q46 18 38 12", 2.5, INK),
    ),
    oval(50, 54, 4.5, 25, INK),
)
define(
    "acorn",
    "#c98f45",
    fill("M22 44H78Q80 82 50 96Q20 82 22 44Z"),
    fill("M13 47Q14 17 50 17Q86 17 87 47Z", BROWN),
    line("M50 18Q50 9 57 5", 6, BROWN),
)
define(
    "mushroom",
    "#d9403b",
    fill("M39 52H61L67 92Q50 98 33 92Z", "#dcc294"),
    fill("M4 56Q8 8 50 8Q92 8 96 56Q50 64 4 56Z"),
    disc(28, 39, 7, CREAM) + disc(52, 25, 7, CREAM) + disc(73, 43, 7, CREAM),
)
define(
    "tulip",
    "#d9405b",
    line("M50 50V95", 5, GREEN),
    mirrored(fill("M49 94Q22 88 20 60Q44 68 49 94Z", GREEN)),
    fill("M27 8L40 22L50 5L60 22L73 8Q82 56 50 56Q18 56 27 8Z"),
)
define("lilyPad", GREEN, fill("M50 42L41 5A46 46 0 1 0 62 6Z"))
define(
    "bean",
    "#5e3a22",
    oval(50, 50, 31, 45, turn=30),
    line("M69 15Q48 34 51 50T31 85", 5, "#e6c9a0"),
)

define("ballTree", GREEN, _TRUNK, disc(50, 36, 29), _POT)
define("coneTree", GREEN, _TRUNK, fill("M50 2L78 70H22Z"), _POT)
define("twoBallTree", GREEN, _TRUNK, disc(50, 17, 15), disc(50, 53, 20), _POT)
define("cubeTree", GREEN, _TRUNK, block(23, 10, 54, 54, corner=4), _POT)

PICKET_BLUE = "#3f7fc0"
define("pointedPicket", PICKET_BLUE, fill("M28 98V36L50 3L72 36V98Z"))
define("roundPicket", PICKET_BLUE, fill("M28 98V28A22 22 0 0 1 72 28V98Z"))
define(
    "cloverPicket",
    PICKET_BLUE,
    fill("M28 98V54L44 42V25H56V42L72 54V98Z"),
    disc(50, 14, 11),
    mirrored(disc(38, 30, 11)),
)
define("notchedPicket", PICKET_BLUE, fill("M28 98V5L50 34L72 5V98Z"))

define(
    "bird",
    "#d9604a",
    line("M46 74V92H38M58 72V92H50", 3, BROWN),
    fill("M3 29L18 24V35Z", "#f0b030"),
    fill("M15 30Q17 12 33 12Q48 12 52 32Q66 44 97 30Q90 78 50 78Q14 74 15 30Z"),
    line("M42 46Q52 66 74 52", 3.5, CREAM),
    disc(29, 26, 3.2, INK),
)
define(
    "cat",
    "#4a4658",
    fill("M20 4L32 14H44L56 4Q64 34 52 42Q76 58 72 94H22Q16 64 26 43Q12 34 20 4Z"),
    line("M68 90Q94 90 86 66Q82 56 90 50", 7),
    disc(30, 27, 3, "#ffd35a") + disc(46, 27, 3, "#ffd35a"),
)
define(
    "owl",
    "#8a6240",
    fill("M14 6L34 18H66L86 6Q100 94 50 96Q0 94 14 6Z"),
    mirrored(disc(33, 42, 16, CREAM), disc(34, 42, 7, INK), line("M32 74l6 6l6 -6", 3, CREAM)),
    fill("M43 53H57L50 67Z", "#f0b030"),
)
define(
    "rabbit",
    "#b9aea8",
    mirrored(oval(36, 27, 10, 26, turn=-8), oval(36, 27, 4.5, 18, "#f0b0b8", -8)),
    oval(50, 70, 29, 26),
    mirrored(disc(38, 66, 3.6, INK), line("M50 78Q47 87 41 83", 2.5, INK)),
    oval(50, 76, 4.5, 3.2, "#d9707f"),
)
define(
    "catFace",
    "#e8963a",
    fill("M14 10L38 28H62L86 10Q100 90 50 90Q0 90 14 10Z"),
    mirrored(oval(34, 54, 4, 7, INK), line("M28 68L3 63M28 73L5 79M50 69Q47 79 40 76", 2.5, INK)),
    fill("M44 64H56L50 71Z", INK),
)
define(
    "bear",
    "#5e4030",
    mirrored(disc(21, 23, 15), disc(21, 23, 7, "#c9a27a")),
    oval(50, 56, 40, 37),
    oval(50, 69, 18, 15, "#e6c9a0"),
    mirrored(disc(34, 48, 4.5, CREAM), disc(34, 48, 2.5, INK)),
    oval(50, 63, 7, 5, INK),
    line("M50 66V76", 2.5, INK),
)
