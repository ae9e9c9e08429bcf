"""The how-to's screenshots, taken by playing the game.

src/screens/start/how_to.cpp has the points at which the hand taps. Its item taps fall on the inventory's
second and third frames, so a spare item fills the first, and the pictures draw that frame empty (game.py).
"""

from pathlib import Path
from tempfile import TemporaryDirectory

from .framing import SIDE, across, under_header, zoomed_item
from .game import playing

READS = (
    "assets/room0/*",
    "assets/room14/*",
    "assets/items/*",
    "assets/interface/*",
    "content/scenes/4_Game.json",
    "content/scenes/z_Debug.json",
)

# The pages show only a view that holds no clue and no step: a bedside table with a mug on it. No item
# combines with the mug but the one that fills it, and none is used at the table, so the pages on use and
# combining show the game's real answer to an item that does not go there: nothing changes.
SPARE = "match"
PICK_UP_AT, USE_AT = (70, -212), (-6, -64)
PICK_UP_SCALE = 1.2  # The mug stands high in its view: closer, the screen's own header is cut away.
USE_SCALE = 0.82
BEDROOM, TO_THE_MUG = "141", ("141drR",)
MUG = "btnDetail__mug"
OTHER = "pencil"  # It lies in the same bedroom, and does not combine with the mug.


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
    # The mug is taken up first, and then tried where it stood.
    with playing(save, room=BEDROOM) as game:
        game.tap(*TO_THE_MUG)
        table = game.centre_of(MUG)
        game.tap(MUG)
    with playing(save, [SPARE], room=BEDROOM) as game:
        game.tap(*TO_THE_MUG)
        yield "howto30", under_header(game, table, USE_AT, USE_SCALE)
        game.tap("p_mug")
        yield "howto31", under_header(game, table, USE_AT, USE_SCALE)
        game.tap(f"{table[0]:.0f} {table[1]:.0f}")
        yield "howto32", under_header(game, table, USE_AT, USE_SCALE)


def _combine(save):
    with playing(save, [SPARE, "mug", OTHER]) as game:
        for key, taps in (("howto40", ["p_mug"] * 2), ("howto41", [f"p_{OTHER}"]), ("howto42", ["Button"])):
            game.tap(*taps)
            yield key, zoomed_item(game)


def _ask_for_a_hint(save):
    # The header lies at the top, as in the game.
    with playing(save, room=BEDROOM) as game:
        game.tap(*TO_THE_MUG)
        yield "howto50", across(game)


def make(folder):
    pictures = {}
    for lesson in (_pick_up, _select_and_zoom, _use, _combine, _ask_for_a_hint):
        with TemporaryDirectory() as save:
            for key, image in lesson(Path(save)):
                image.save(folder / f"{key}.webp", quality=88)
                pictures[key] = {"file": f"{key}.webp", "size": [SIDE, SIDE]}
    return {"pictures": pictures}
