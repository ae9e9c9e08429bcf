"""Turns the sources in art/ into assets/. See art/README.md.

What is exported here needs no Blender. Modelled groups use `workshop.studio`.
"""

from .answers import answer
from .svg import document, rasterise

__all__ = ["answer", "document", "rasterise"]
