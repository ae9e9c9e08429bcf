"""The villa's pool terrace: the poolside (00), the loggia (01) and the barbecue by the sea (03)."""

import kit as k

from . import controls, loggia, poolside, seaside


def build(room):
    k.sky(zenith="#2f84dc", horizon="#c8ebfa", clouds=0.55, light="#e9effc", strength=0.78)
    controls.declare(room)
    for side in (poolside, loggia, seaside):
        side.build(room)
