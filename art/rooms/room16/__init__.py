"""The cottage study. Each of its two ends is a set of its own, hidden while the other is shot."""

import bpy
import kit as k
from workshop.studio import hide

from . import desk_end, street_end


def build(room):
    k.sky(zenith="#5f9ad8", horizon="#ffe2b4", light="#eef1f8", strength=0.95)
    bpy.context.scene.view_settings.exposure = 0.3
    desk_set, street_set = k.group("deskEnd"), k.group("streetEnd")
    with room.given(hide(street_set)):
        desk_end.build(room, desk_set)
    with room.given(hide(desk_set)):
        street_end.build(room, street_set)
