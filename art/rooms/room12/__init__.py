"""Room 12, the cottage kitchen: sage paint, cream tiles, copper and butcher block.

Its two views stand on the same spot, and each is hidden while the other is shot.
"""

import kit as k
from workshop.studio import hide

from . import counter, counter_shots, dials, dresser, dresser_shots


def build(room):
    k.sky(strength=0.9, light="#f0f2f8")
    counter_side, dresser_side = counter.build(), dresser.build()
    with room.given(hide(dresser_side)):
        counter_shots.declare(room)
    with room.given(hide(counter_side)):
        dresser_shots.declare(room)
    dials.declare(room)
