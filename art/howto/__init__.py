"""The how-to's screenshots, taken by playing the game.

src/screens/start/how_to.cpp has the points at which the hand taps. Its item taps fall on the inventory's
second and third frames, so a spare item always fills the first.
"""

from pathlib import Path
from tempfile import TemporaryDirectory

from .framing import SIDE, across, under_header, zoomed_item
from .game import playing

READS = ("assets/room0/*", "assets/items/*", "assets/interface/*", "content/scenes/4_Game.json")

SPARE = "match"
PICK_UP_AT, USE_AT, HINT_Y = (70, -212), (-6, -64), 112
TO_THE_TABLE = ("BtnLeft", "03table")
PIECE = "btnDetail__pieceB"
KEY_IN_LOCK_SECONDS = 1.45
ROOM_ABOVE_HEADER = 130


def _pick_up(save):
    with playing(save, [SPARE]) as game:
        game.tap(*TO_THE_TABLE)
        yield "howto00", under_header(game, game.centre_of(PIECE), PICK_UP_AT, 0.9)


def _select_and_zoom(save):
    # What is found last lies first, so the spare item is handed out on a second launch.
    with playing(save) as game:
        game.tap(*TO_THE_TABLE, PIECE)
    with playing(save, [SPARE]) as game:
        yield "howto10", across(game)
        yield "howto20", across(game)
        game.tap("p_pieceB")
        yield "howto11", across(game)
        game.tap("p_pieceB")
        yield "howto01", zoomed_item(game)


def _use(save):
    with playing(save, [SPARE, "key01sh"]) as game:
        game.tap("BtnRight", "01shelf", "btnDetail_01shelfUp")
        keyhole = game.centre_of("btnDetail_01shelfOperate")
        yield "howto30", under_header(game, keyhole, USE_AT, 0.82)
        game.tap("p_key01sh")
        yield "howto31", under_header(game, keyhole, USE_AT, 0.82)
        game.send("tap btnDetail_01shelfOperate")
        game.send(f"wait {KEY_IN_LOCK_SECONDS}")
        yield "howto32", under_header(game, keyhole, USE_AT, 0.82)


def _combine(save):
    with playing(save, [SPARE, "bottle", "opener"]) as game:
        for key, taps in (("howto40", ["p_bottle"] * 2), ("howto41", ["p_opener"]), ("howto42", ["Button"])):
            game.tap(*taps)
            yield key, zoomed_item(game)


def _ask_for_a_hint(save):
    with playing(save, notch=ROOM_ABOVE_HEADER) as game:
        yield "howto50", across(game, "BtnHint", HINT_Y)


def make(folder):
    pictures = {}
    for lesson in (_pick_up, _select_and_zoom, _use, _combine, _ask_for_a_hint):
        with TemporaryDirectory() as save:
            for key, image in lesson(Path(save)):
                image.save(folder / f"{key}.webp", quality=88)
                pictures[key] = {"file": f"{key}.webp", "size": [SIDE, SIDE]}
    return {"pictures": pictures}
