"""The pads' answers, from which their clues are drawn."""

import json

from .paths import ANSWERS


def answer(pad):
    """The text that the judge of `pad` compares with."""
    return json.loads(ANSWERS.read_text(encoding="utf-8"))[pad]
