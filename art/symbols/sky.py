"""Things of the sky, and the party balloons that borrow their shapes."""

from .drawing import INK, define, disc, fill, fragment, line, oval, spun, star_path

define("sun", "#f0a020", disc(50, 50, 24), spun(10, fill("M43 21L50 2L57 21Z")))
define("moon", "#7f86d6", fill("M62 6A45 45 0 1 0 91 68A37 37 0 0 1 62 6Z"))
define("star", "#e8b820", fill(star_path(47, 21)), line(star_path(47, 21), 3))
define("cloud", "#7fb2d6", fill("M24 78A19 19 0 0 1 21 40A27 27 0 0 1 71 36A21 21 0 0 1 78 78Z"))
define(
    "drop",
    "#2f8fc0",
    fill("M50 3Q80 46 80 65A30 30 0 0 1 20 65Q20 46 50 3Z"),
    line("M32 66Q33 78 44 82", 4, "#ffffffb0"),
)
define("snowflake", "#4aa8dc", spun(6, line("M50 50V6M39 14L50 25L61 14M42 31L50 38L58 31", 5)))
define("heart", "#d9304b", fill("M50 94Q4 58 5 32Q7 10 29 9Q44 9 50 26Q56 9 71 9Q93 10 95 32Q96 58 50 94Z"))


def _balloon(name, colour, body):
    knot = fill("M50 62L45 76H55Z") + line("M50 76Q44 84 50 89T49 98", 2, INK)
    define(name, colour, knot, body)


_SAME = "currentColor"
_balloon("roundBalloon", "#d9483b", oval(50, 37, 29, 34) + line("M32 32Q33 17 45 13", 4, "#ffffffa0"))
_balloon("heartBalloon", "#e0679a", fragment("heart", 50, 38, 74, _SAME))
_balloon("starBalloon", "#e8b820", fill(star_path(38, 19, y=40)) + line("M50 55V66", 4))
_balloon("longBalloon", "#4c9a4a", oval(50, 37, 12, 35))
_balloon("moonBalloon", "#7f86d6", fragment("moon", 50, 37, 74, _SAME))
_balloon("flowerBalloon", "#ee8a3a", fragment("flower", 50, 37, 72, _SAME))
