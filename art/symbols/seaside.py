"""Things of the sea and the barbecue."""

from .drawing import CREAM, GREEN, INK, block, define, disc, fill, line, mirrored, oval, star_path

define(
    "shell",
    "#e08a7a",
    fill("M50 86L10 52Q2 36 17 31Q19 14 35 18Q50 2 65 18Q81 14 83 31Q98 36 90 52Z"),
    fill("M33 74H67L70 91H30Z"),
    mirrored(line("M44 72L19 35M48 70L36 22", 3, CREAM)),
)
define(
    "fish",
    "#2f8fc0",
    fill("M4 50Q34 12 72 44L95 27Q88 50 95 73L72 56Q34 88 4 50Z"),
    fill("M34 33Q46 14 60 36ZM38 67Q48 81 56 64Z"),
    disc(21, 46, 4, CREAM),
    line("M33 39Q40 50 33 61", 3, CREAM),
)
define(
    "starfish",
    "#ee8a3a",
    f'<g transform="rotate(14 50 53)">{fill(star_path(41, 11))}{line(star_path(41, 11), 11)}',
    *(
        f'<g transform="rotate({72 * i} 50 53)">{disc(50, 24, 2, CREAM)}{disc(50, 38, 2.8, CREAM)}</g>'
        for i in range(5)
    ),
    "</g>",
)
define(
    "anchor",
    "#27476e",
    line("M50 26V88M32 37H68M17 62Q24 88 50 88Q76 88 83 62", 8),
    line("M50 8a9 9 0 1 0 .1 0", 6),
    mirrored(fill("M6 70L13 49L31 63Z")),
)
define(
    "crab",
    "#d9483b",
    oval(50, 60, 27, 19),
    mirrored(
        line("M28 52Q15 47 16 34M26 62L7 62M28 69L11 78M36 75L25 89M42 44V35", 5),
        fill("M17 38Q0 30 10 11L17 25L26 12Q34 31 17 38Z"),
        disc(42, 33, 5.5),
        disc(42, 33, 2.4, CREAM),
    ),
)
define(
    "sailboat",
    "#1f9a8f",
    fill("M53 5Q80 32 86 66H53ZM46 20V66H16Z"),
    fill("M7 72H93Q86 92 72 92H28Q14 92 7 72Z", "#8a5a33"),
)
define("wave", "#3f6fd0", *(line(f"M8 {y}q10.5 -16 21 0t21 0t21 0t21 0", 9) for y in (26, 50, 74)))
define(
    "steak",
    "#9a4630",
    fill("M8 44Q8 18 40 18Q72 14 88 34Q100 56 82 74Q66 88 52 72Q44 62 28 66Q8 66 8 44Z"),
    line("M18 44Q18 27 41 27Q68 24 80 39Q89 55 76 67", 3, "#f3d3b0"),
    disc(66, 52, 8, CREAM),
)
define(
    "pepper",
    "#e0a520",
    fill("M50 28Q22 14 15 42Q14 72 28 89Q37 95 42 88Q50 97 58 88Q63 95 72 89Q86 72 85 42Q78 14 50 28Z"),
    mirrored(line("M38 36Q32 60 41 84", 2.5, "#00000040")),
    line("M50 28Q49 12 61 8", 8, GREEN),
)
define(
    "toast",
    "#b9772f",
    fill("M18 90V44Q4 36 10 22Q18 8 50 8Q82 8 90 22Q96 36 82 44V90Z"),
    fill("M26 82V39Q14 34 18 25Q24 16 50 16Q76 16 82 25Q86 34 74 39V82Z", "#f3d9a0"),
)
define(
    "flame",
    "#e8562a",
    fill("M52 3Q58 26 74 42Q92 64 76 84Q66 96 50 96Q18 94 17 64Q17 48 30 34Q31 46 38 49Q34 22 52 3Z"),
    fill("M51 52Q70 72 62 84Q50 95 39 84Q32 70 51 52Z", "#ffd35a"),
)
define(
    "lighthouse",
    "#d9483b",
    fill("M39 30H61L70 94H30Z", CREAM),
    fill("M39 30H61L63.2 46H36.8ZM34.5 62H65.5L67.8 78H32.2ZM36 15L50 3L64 15Z"),
    block(41, 15, 18, 12, "#ffd35a", 0),
    line("M39 30H61L70 94H30ZM33 29H67M41 15V28M59 15V28", 3, INK),
    mirrored(line("M31 18L14 12M31 23L14 28", 3.5, "#f0b030")),
)
define(
    "train",
    "#c8533c",
    fill("M10 22H42V44H84Q93 56 84 70H10ZM64 20H82L78 44H68Z"),
    block(5, 16, 42, 8, INK),
    block(18, 30, 16, 14, CREAM),
    disc(26, 73, 14, INK) + disc(26, 73, 5, CREAM),
    *(disc(x, 77, 10, INK) + disc(x, 77, 3.5, CREAM) for x in (56, 79)),
)
define(
    "hotAirBalloon",
    "#d9483b",
    fill("M41 74Q16 52 18 34Q22 4 50 4Q78 4 82 34Q84 52 59 74Z"),
    fill("M46 74Q26 26 50 4Q74 26 54 74Z", CREAM),
    line("M42 74L44 85M58 74L56 85", 2, INK),
    block(41, 84, 18, 13, "#8a5a33"),
)
define(
    "swallow",
    "#27476e",
    fill(
        "M50 2L54 12Q59 16 57 25Q84 24 98 58Q78 43 57 47L55 62L68 97L50 73L32 97L45 62L43 47Q22 43 2 58Q16 24 43 25Q41 16 46 12Z"
    ),
    oval(50, 17, 4, 4, "#d9483b"),
)
