"""The box for letters, locked by three letters on stamps."""

import kit as k
import symbols
from cottage import Pad, leather, solved
from items.props import item
from symbols.drawing import block, fill, numeral
from workshop.studio import answer, camera, frame, hide, show, turn

from .stamps import perforated
from .textiles import DEEP_GREEN, NAVY, OXBLOOD

SIZE, LID_SHARE = (0.38, 0.24, 0.34), 0.2
COLUMNS, LETTER_TOP = (221, 374, 527), 450  # In the close-up's drawing.


def _lock(front):
    pad = Pad("letterLock", 0.33, (0, 0, 0.004), front)
    pad.slab((100, 88, 650, 650), k.brass(), 8, 30)
    pad.slab((112, 100, 638, 638), k.paint(DEEP_GREEN), 12, 22)
    pad.rivets((140, 128, 610, 610), 12)
    stamps = "".join(
        perforated(x, LETTER_TOP + 3, 150, 176, 15) + block(x - 65, LETTER_TOP - 75, 130, 156, NAVY, 3)
        for x in COLUMNS
    )
    emblem = perforated(375, 215, 176, 128, 16) + block(301, 165, 148, 100, "#e9d3a0", 3)
    pad.draw(stamps + emblem + symbols.fragment("magnifier", 375, 215, 88), 12)

    def showing(word):
        return "".join(
            numeral(letter, x, LETTER_TOP, 120, "#ffffff")
            + fill(f"M{x - 40} 355h80l-40 -52ZM{x - 40} 565h80l-40 52Z", "#e6b95c")
            for letter, x in zip(word, COLUMNS)
        )

    controls = pad.draw(showing("AAA"), 13)
    return pad, controls, solved(controls, pad.draw(showing(answer("d160box")), 13))


def build(room, parent, at):
    root = k.lidded_box(
        SIZE, leather(OXBLOOD), k.fabric(NAVY), lid=LID_SHARE, name="letterBox", at=at, parent=parent
    )
    lid, top, (width, depth, height) = k.part(root, "lid"), k.part(root, "top"), SIZE
    k.box((0.24, 0.05, 0.004), k.brass(), parent=top)
    k.box((0.21, 0.016, 0.005), k.paint("#1a120c", 0.9), 0.001, parent=top)
    letters = k.group("letters", (0, 0, height * (1 - LID_SHARE) - 0.045), parent=root)
    k.box((width - 0.024, depth - 0.024, 0.01), k.fabric(NAVY), parent=letters)
    for level, (paper, angle) in enumerate((("#d9c8a0", 7), ("#f8f1df", -4))):
        k.box(
            (0.27, 0.16, 0.002),
            k.paper(paper),
            0,
            at=(0, 0, 0.01 + 0.002 * level),
            turn=angle,
            parent=letters,
        )
    k.surround(width - 0.03, 0.036, k.brass(), 0.003, 0.002, at=(0, -depth / 2, -0.04), parent=top)
    pad, controls, opened = _lock(k.part(root, "front"))

    shut = room.shot(
        "160box", frame(root, yaw=14, pitch=26, fill=0.74), spots={"160boxDont": root, "160boxUp": pad.plate}
    )
    shut.patch("160boxDont", turn(lid, x=-2))
    shut.overlay("160boxOpened", opened, turn(lid, x=-105))
    room.shot("160boxUp", pad.camera(), hide(controls))
    token = item("suitUra3", at=(0, 0, 0.014), turn=-14, scale=1.7, parent=letters)
    shut.overlay("160box_suitUra3", opened, turn(lid, x=-105), show(token), spots={"_suitUra3": token})
    x, y, z = at
    view = camera((x + 0.14, y - 0.75, z + 0.95), (x, y + 0.02, z + 0.29), 56)
    room.shot("160boxOpen", view, opened, turn(lid, x=-105)).lying("_suitUra3", token)
    return root, [opened, turn(lid, x=-105)]
