"""The kit that the rooms and items are built from: `import kit as k`.

Metres, z up, fronts face -y. Every shape and prop returns one object and takes name=, at=,
turn= (degrees), scale= and parent=. Nothing is random between runs.

    tray = k.group("tray", at=(0, 2, 0.8), turn=15)
    k.box((0.4, 0.3, 0.02), k.wood("#a8683a"), parent=tray)
    k.sphere(0.04, k.ceramic("#f2a33c"), at=(0.1, 0, 0.06), parent=tray)

Basics: placing, shapes, outlines, cloth, materials (shading for new ones), daylight.
Props: joinery, architecture, storage, furniture, furnishings, tableware, plants, garden
(foliage for new ones).
"""

from .architecture import *
from .cloth import *
from .daylight import *
from .foliage import *
from .furnishings import *
from .furniture import *
from .garden import *
from .joinery import *
from .materials import *
from .outlines import *
from .placing import *
from .plants import *
from .shading import *
from .shapes import *
from .storage import *
from .tableware import *
