"""What the cottage's bedroom and study share: printed paper and cloth, lock plates and a few ornaments."""

from .locks import Pad, enter_key, middle_of, solved
from .ornaments import CHINA_BLUE, framed, garland, scalloped_plate, sconce
from .prints import carpet, leather, printed_cushion, printed_throw, wallpaper
