"""Things about the house: card suits, and the emblems that tie a pad to its clue."""

from . import garden, sky  # Some emblems here are made of their symbols.
from .drawing import BROWN, CREAM, INK, block, define, disc, fill, fragment, line, mirrored, oval

define(
    "spade",
    INK,
    fill(
        "M50 3Q92 38 92 58Q90 78 70 78Q59 77 54 68Q55 86 66 96H34Q45 86 46 68Q41 77 30 78Q10 78 8 58Q8 38 50 3Z"
    ),
)
define("diamond", "#d9304b", fill("M50 2Q66 30 86 50Q66 70 50 98Q34 70 14 50Q34 30 50 2Z"))
define(
    "club",
    INK,
    disc(50, 26, 21),
    mirrored(disc(26, 58, 21)),
    fill("M44 40H56Q52 84 66 96H34Q48 84 44 40Z"),
    disc(50, 52, 11),
)
define(
    "flowerTile",
    "#2f6fb0",
    block(2, 2, 96, 96, corner=7),
    block(9, 9, 82, 82, CREAM, 4),
    fragment("flower", 50, 50, 72, "currentColor"),
)
define(
    "television",
    BROWN,
    line("M34 6L50 24L68 4M24 84L20 95M76 84L80 95", 4, INK),
    block(6, 24, 88, 62, corner=9),
    block(13, 31, 60, 48, "#a8dce6", 8),
    disc(83, 42, 4.5, CREAM) + disc(83, 58, 4.5, CREAM),
)
define(
    "book",
    "#1f7f80",
    fill("M2 26H98V84H58Q50 90 42 84H2Z"),
    mirrored(
        fill("M49 26Q32 12 9 19V76Q32 70 49 81Z", CREAM),
        line("M17 33Q30 31 41 37M17 46Q30 44 41 50M17 59Q30 57 41 63", 2.5, "#8a8078"),
    ),
)
define(
    "glass",
    "#f09a2a",
    fill("M27 34H73L68 93H32Z"),
    line("M24 16H76L68 94H32Z", 4, INK),
    line("M54 70L64 6H78", 4, "#d9483b"),
)
define(
    "candle",
    "#e8c8a0",
    block(38, 38, 24, 50),
    fill("M50 3Q64 22 58 30Q50 37 42 30Q36 22 50 3Z", "#f09a2a"),
    block(24, 87, 52, 9, "#b98a35", 4),
)
define(
    "pencil",
    "#eeb52a",
    fill("M39 28L50 2L61 28Z", "#e6c9a0"),
    fill("M45.8 12L50 2L54.2 12Z", INK),
    block(39, 28, 22, 54, corner=0),
    line("M46.5 29V81M53.5 29V81", 1.2, "#00000040"),
    block(39, 81, 22, 17, "#e08a8a", 4) + block(39, 80, 22, 6, "#a9adb2", 0),
)
define(
    "teacup",
    "#3f7fc0",
    line("M74 36Q96 34 92 50Q88 62 68 62", 6),
    fill("M10 28H78Q78 74 44 76Q10 74 10 28Z"),
    oval(45, 81, 41, 6),
    line("M15 40H73", 3.5, CREAM),
)
define(
    "mug",
    "#c8533c",
    line("M70 50Q92 48 90 66Q88 82 70 82", 7),
    block(16, 38, 56, 58, corner=9),
    *(line(f"M{x} 30q-7 -7 0 -13t0 -13", 4, "#8a8078") for x in (30, 44, 58)),
)
define(
    "milkJug",
    "#7fb2d6",
    line("M68 30Q94 30 88 54Q84 66 74 68", 6),
    fill("M10 12H68Q62 36 74 56Q82 92 62 94H32Q12 92 20 56Q30 32 10 12Z"),
    fragment("drop", 47, 66, 32, CREAM),
)
define(
    "lamp",
    "#e8b820",
    line("M50 50V88", 6, BROWN),
    fill("M32 8H68L84 54H16Z"),
    block(28, 86, 44, 9, BROWN, 4),
)
define(
    "alarmClock",
    "#c8533c",
    mirrored(oval(24, 17, 15, 9, turn=-38), line("M30 82L21 95", 6)),
    disc(50, 54, 37),
    disc(50, 54, 29, CREAM),
    *(disc(x, y, 2.5, INK) for x, y in ((50, 31), (73, 54), (50, 77), (27, 54))),
    fragment("sun", 50, 54, 26),
)
define(
    "magnifier",
    "#b98a35",
    line("M62 62L91 91", 12, BROWN),
    disc(39, 39, 34),
    disc(39, 39, 26, "#d6eef2"),
    line("M22 38Q23 24 37 21", 4, "#ffffff"),
)
define(
    "kettle",
    "#5aa39a",
    line("M72 40Q97 38 92 62Q90 74 78 78", 6, INK),
    fill("M36 30H68Q82 60 80 92H24Q22 70 27 54L9 38H32Z"),
    disc(52, 25, 5, INK),
    line("M12 28q-6 -6 0 -11t0 -12M24 26q-6 -6 0 -11", 3.5, "#8a8078"),
)
