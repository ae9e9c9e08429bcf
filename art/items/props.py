"""The things that the player carries, for the rooms to lay about and for their own pictures."""

import kit as k

from . import coffee, kettle, keys, papers, tokens, tools, villa
from .register import BUILDERS


def item(kind, name=None, at=(0, 0, 0), turn=0, scale=1, parent=None):
    """The item `kind` (its id without "p_"), life size, resting face up on its origin."""
    root = k.group(name or kind, at, turn, scale, parent)
    BUILDERS[kind](root)
    return root
