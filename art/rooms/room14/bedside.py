"""The pair of bedside tables."""

import kit as k

from .shell import cream, pine
from .textiles import BLUE, PATCHES

HEIGHT = 0.68


@k.prop
def bedside_table(root):
    """One drawer, the part "chest.drawer0", over a shelf of books."""
    chest = k.drawers(
        (0.5, 0.4, HEIGHT),
        pine(),
        rows=1,
        feet=0.39,
        fronts=cream(),
        handles=False,
        name=f"{root.name}.chest",
        parent=root,
    )
    k.box((0.41, 0.33, 0.08), k.gingham(BLUE, width=0.016), 0.02, parent=k.part(chest, "inside0"))
    k.box((0.44, 0.34, 0.02), pine(), at=(0, 0, 0.13), parent=root)
    k.book_pile(3, PATCHES, len(root.name), at=(0, -0.05, 0.15), parent=root)
