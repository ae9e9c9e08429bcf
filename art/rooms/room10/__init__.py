"""The cottage garden: the study's wing in view 100, the kitchen's in view 101."""

from . import grounds, kitchen_side, pads, study_side


def build(room):
    grounds.afternoon()
    pads.declare(room)
    study_side.declare(room)
    kitchen_side.declare(room)
