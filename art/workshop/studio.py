"""Everything a modelled group needs of the workshop, besides the `Group` it is handed."""

from .answers import answer
from .cameras import camera, face_on, frame, main_camera
from .decals import decal, printed, texture
from .objects import named
from .spots import fixed
from .states import hide, move, only, paint, show, turn, unseen
from .svg import document

__all__ = [
    "answer", "camera", "decal", "document", "face_on", "fixed", "frame", "hide", "main_camera", "move", "named",
    "only", "paint", "printed", "show", "texture", "turn", "unseen",
]  # fmt: skip
