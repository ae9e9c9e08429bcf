"""The cottage bedroom at sundown. Each of its two ends is a set of its own, hidden while the other is shot."""

import bpy
import kit as k
from workshop.studio import hide

from . import bed_end, door_end


def build(room):
    k.sky(zenith="#6f8fd0", horizon="#ffcf9a", clouds=0.45, light="#f2ecef", strength=0.68)
    bpy.context.scene.view_settings.exposure = 0.36
    door_set, bed_set = k.group("doorEnd"), k.group("bedEnd")
    with room.given(hide(bed_set)):
        door_end.build(room, door_set)
    with room.given(hide(door_set)):
        bed_end.build(room, bed_set)
