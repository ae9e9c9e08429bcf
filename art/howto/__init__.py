"""The how-to's screenshots, taken by playing the game.

src/screens/start/how_to.cpp has the points at which the hand taps. Its item taps fall on the inventory's
second and third frames, so a spare item always fills the first.
"""

from pathlib import Path
from tempfile import TemporaryDirectory

from .framing import SIDE, across, under_header, zoomed_item
from .game import playing

READS = (
    "assets/room0/*",
    "assets/room10/*",
    "assets/room14/*",
    "assets/items/*",
    "assets/interface/*",
    "content/scenes/4_Game.json",
    "content/scenes/z_Debug.json",
)

# The pages show only views that hold no clue: a bedside table with a mug on it, and a garden door that has
# lost its knob, whose use needs no telling.
SPARE = "match"
PICK_UP_AT, USE_AT = (70, -212), (-6, -64)
PICK_UP_SCALE = 1.2  # The mug stands high in its view: closer, the screen's own header is cut away.
BEDROOM, TO_THE_MUG = "141", ("141drR",)
MUG = "btnDetail__mug"
GARDEN, TO_THE_DOOR = "100", ("100door", "btnDetail_100doorUp")
KNOB, KNOB_HOLE = "doorKnob", "btnDetail_100doorUpOperate"
KNOB_IN_PLACE_SECONDS = 1.45


def _pick_up(save):
    with playing(save, [SPARE], room=BEDROOM) as game:
        game.tap(*TO_THE_MUG)
        yield "howto00", under_header(game, game.centre_of(MUG), PICK_UP_AT, PICK_UP_SCALE)


def _select_and_zoom(save):
    # What is found last lies first, so the spare item is handed out on a second launch.
    with playing(save, room=BEDROOM) as game:
        game.tap(*TO_THE_MUG, MUG)
    with playing(save, [SPARE], room=BEDROOM) as game:
        game.tap(*TO_THE_MUG)
        yield "howto10", across(game)
        yield "howto20", across(game)
        game.tap("p_mug")
        yield "howto11", across(game)
        game.tap("p_mug")
        yield "howto01", zoomed_item(game)


def _use(save):
    with playing(save, [SPARE, KNOB], room=GARDEN) as game:
        game.tap(*TO_THE_DOOR)
        hole = game.centre_of(KNOB_HOLE)
        yield "howto30", under_header(game, hole, USE_AT, 0.82)
        game.tap(f"p_{KNOB}")
        yield "howto31", under_header(game, hole, USE_AT, 0.82)
        game.send(f"tap {KNOB_HOLE}")
        game.send(f"wait {KNOB_IN_PLACE_SECONDS}")
        yield "howto32", under_header(game, hole, USE_AT, 0.82)


def _combine(save):
    with playing(save, [SPARE, "bottle", "opener"]) as game:
        for key, taps in (("howto40", ["p_bottle"] * 2), ("howto41", ["p_opener"]), ("howto42", ["Button"])):
            game.tap(*taps)
            yield key, zoomed_item(game)


def _ask_for_a_hint(save):
    # Where one is stuck before the door's knob is found; the header lies at the top, as in the game.
    with playing(save, room=GARDEN) as game:
        game.tap(*TO_THE_DOOR)
        yield "howto50", across(game)


def make(folder):
    pictures = {}
    for lesson in (_pick_up, _select_and_zoom, _use, _combine, _ask_for_a_hint):
        with TemporaryDirectory() as save:
            for key, image in lesson(Path(save)):
                image.save(folder / f"{key}.webp", quality=88)
                pictures[key] = {"file": f"{key}.webp", "size": [SIDE, SIDE]}
    return {"pictures": pictures}
