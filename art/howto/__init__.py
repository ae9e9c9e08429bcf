"""The how-to's screenshots, taken by playing the game.

src/screens/start/how_to.cpp has the points at which the hand taps. Its item taps fall on the inventory's
second and third frames, so a spare item fills the first, and the pictures draw that frame empty (game.py).
The props that the pages teach with are drawn over the game's items and views (dressing.py).
"""

from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import Image

from . import props
from .framing import FULL_WIDTH, SIDE, across, under_header, zoomed_item
from .game import playing

READS = (
    "assets/room0/*",
    "assets/room2/*",
    "assets/items/*",
    "assets/interface/*",
    "content/scenes/4_Game.json",
    "content/scenes/z_Debug.json",
)

# The pages show a ball and a spool of thread that are no items of the game (props.py), in a view that holds
# no clue and no step: the vase on the lounge's shelf, which is empty. Items of the game hold their places in
# the inventory and up close, and are drawn as the props; they are chosen so that the pages on use and
# combining show the game's real answer to an item that does not go there: nothing changes.
SPARE, BALL_ITEM, SPOOL_ITEM = "match", "mug", "pencil"
LOUNGE, TO_THE_VASE = "21", ("21vase",)
BALL_ON_SHELF, BALL_SIDE = (600, 950), 100  # On the screen: right of the vase, a little in front of it.
SHADOW_ON_SHELF = (-0.4, -0.07)  # As the vase's falls: to the left, and a little back.
TRIED_AT = (600, 900)  # Where the ball lay. Framed there, the page's square ends at the shelf's front edge.
PICK_UP_AT, USE_AT = (165, -180), (180, -174)
PICK_UP_SCALE = 0.92  # Close enough to see the ball, and no wider than the screen.
USE_SCALE = FULL_WIDTH


def _on_the_shelf(game, pictures):
    # The shelf is lit from the front right, the item pictures from the left: the ball's picture is mirrored.
    ball = pictures[props.BALL].transpose(Image.FLIP_LEFT_RIGHT)
    return game.lay(ball, BALL_ON_SHELF, BALL_SIDE, SHADOW_ON_SHELF)


def _pick_up(save, pictures, stand_ins):
    with playing(save, [SPARE], room=LOUNGE, props=stand_ins) as game:
        game.tap(*TO_THE_VASE)
        yield "howto00", under_header(game, _on_the_shelf(game, pictures), PICK_UP_AT, PICK_UP_SCALE)


def _select_and_zoom(save, pictures, stand_ins):
    with playing(save, [SPARE, BALL_ITEM], room=LOUNGE, props=stand_ins) as game:
        game.tap(*TO_THE_VASE)
        yield "howto10", across(game)
        game.tap(f"p_{BALL_ITEM}")
        yield "howto11", across(game)
        game.tap(f"p_{BALL_ITEM}")
        yield "howto01", zoomed_item(game)


def _zoom_with_both(save, pictures, stand_ins):
    # Tapping twice is shown with both props at hand, as the combining page then begins.
    with playing(save, [SPARE, BALL_ITEM, SPOOL_ITEM], room=LOUNGE, props=stand_ins) as game:
        game.tap(*TO_THE_VASE)
        yield "howto20", across(game)
        game.tap(f"p_{BALL_ITEM}")
        yield "howto21", across(game)


def _use(save, pictures, stand_ins):
    # The ball was picked up from the shelf, and is tried where it lay; the spool stays at hand, as on the pages
    # before and after.
    with playing(save, [SPARE, BALL_ITEM, SPOOL_ITEM], room=LOUNGE, props=stand_ins) as game:
        game.tap(*TO_THE_VASE)
        yield "howto30", under_header(game, TRIED_AT, USE_AT, USE_SCALE)
        game.tap(f"p_{BALL_ITEM}")
        yield "howto31", under_header(game, TRIED_AT, USE_AT, USE_SCALE)
        game.tap("{} {}".format(*TRIED_AT))
        yield "howto32", under_header(game, TRIED_AT, USE_AT, USE_SCALE)


def _combine(save, pictures, stand_ins):
    with playing(save, [SPARE, BALL_ITEM, SPOOL_ITEM], props=stand_ins) as game:
        steps = (("howto40", [f"p_{BALL_ITEM}"] * 2), ("howto41", [f"p_{SPOOL_ITEM}"]), ("howto42", ["Button"]))
        for key, taps in steps:
            game.tap(*taps)
            yield key, zoomed_item(game)


def _ask_for_a_hint(save, pictures, stand_ins):
    # The header lies at the top, as in the game.
    with playing(save, room=LOUNGE, props=stand_ins) as game:
        game.tap(*TO_THE_VASE)
        yield "howto50", across(game)


def make(folder):
    pictures = props.render()
    stand_ins = {BALL_ITEM: pictures[props.BALL], SPOOL_ITEM: pictures[props.SPOOL]}
    made = {}
    for lesson in (_pick_up, _select_and_zoom, _zoom_with_both, _use, _combine, _ask_for_a_hint):
        with TemporaryDirectory() as save:
            for key, image in lesson(Path(save), pictures, stand_ins):
                image.save(folder / f"{key}.webp", quality=88)
                made[key] = {"file": f"{key}.webp", "size": [SIDE, SIDE]}
    return {"pictures": made}
