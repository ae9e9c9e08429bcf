"""What each movie shows. Only views of whole rooms appear, so no clue is pointed out and no lock is open."""

from .film import BLACK, SUNLIGHT, WHITE, Framing, Movie, Take

WHOLE = Framing()

# It comes to rest on the title's own picture.
OPENING = Movie(
    11,
    "opening",
    (
        Take(BLACK, 0),
        Take("st1clear2", 0, Framing(1.16, y=0.45), Framing(1.02)),
        Take("openingGateOpen", 2.2, Framing(1.2), Framing(1.116)),
        Take("openingGateShut", 4.5, Framing(1.128), Framing(1.016), dissolve=0.4),
        Take("titleBack", 6.9, Framing(1.3, 0.62, 0.55), WHOLE, comes_to_rest=True),
    ),
    cues=((4.7, "UnLock4"),),
)

STAGE_CLEAR = Movie(
    8,
    "clear",
    (
        Take(BLACK, 0),
        Take("st1clear1", 0, WHOLE, Framing(1.16), dissolve=0.7),
        Take("st1clear2", 1.7, WHOLE, Framing(1.16, y=0.45)),
        Take("101", 4, Framing(1, 0.3), Framing(1.14, 0.7)),
        Take(WHITE, 7.3, dissolve=0.66),
    ),
)

ENDING = Movie(
    13,
    "ending",
    (
        Take(BLACK, 0),
        Take("120", 0, Framing(1.14, 0.1, 0.7), Framing(1.14, 0.9, 0.7), dissolve=0.8),
        Take("141", 2, Framing(1.12, y=0.6), WHOLE),
        Take("161", 4.2, WHOLE, Framing(1.3, y=0.52)),
        Take(SUNLIGHT, 6.6, dissolve=0.8),
        Take("endingBack", 7.4, Framing(1.25, 0.58, 0.48), WHOLE, dissolve=1.4, comes_to_rest=True),
    ),
    cues=((6.2, "OpenDoor4_b"),),
)

# The promotion page changes its caption with the first two dissolves; the rewarded ad stays on the last frame.
PROMOTION = Movie(
    10,
    "promotion",
    (
        Take(BLACK, 0),
        Take("00", 0, Framing(1.18, 0.1), Framing(1.18, 0.9), dissolve=0.4),
        Take("41", 2.6, WHOLE, Framing(1.1, y=0.6), dissolve=0.7),
        Take("120", 5.1, Framing(1.1, y=0.6), WHOLE, dissolve=0.7),
        Take("titleBack", 7.2, Framing(1.12, 0.6), WHOLE, dissolve=0.7, comes_to_rest=True),
    ),
)

MOVIES = {"open_ios03": OPENING, "Stage1clear_03": STAGE_CLEAR, "Ending01": ENDING, "promotion": PROMOTION}
