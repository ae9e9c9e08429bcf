"""The table under the parasol, with the train box, and the chair with the quilted cushion."""

import kit as k
import symbols
from symbols.drawing import block, disc
from workshop.studio import camera, decal, face_on, frame, hide, printed

from . import controls, scenery
from .locks import casket, coin_casket, digits
from .palette import BLUE, CREAM, GOLD, NAVY, TURQUOISE, teak
from .staging import lay, world

TABLE, TABLE_HEIGHT = (-1.08, -0.62, 0), 0.72
BOX = (0.36, 0.22, 0.36)


def _quilt(size, **placing):
    """A cushion whose four squares puff out between their seams."""
    quilt = k.group("quilt", **placing)
    ticks = [step / 32 for step in range(33)]
    puff = lambda share: (1 - (2 * (2 * share % 1) - 1) ** 4) if share < 1 else 0
    rows = [
        [((u - 0.5) * size, -0.03 - 0.02 * puff(u) * puff(v), (v - 0.5) * size) for u in ticks] for v in ticks
    ]
    face = k.sheet(rows, printed(controls.sea_quilt(digits("d00s")), 0.95), parent=quilt).data
    corners = [face.vertices[loop.vertex_index].co for loop in face.loops]
    face.uv_layers.new().data.foreach_set(
        "uv", [value / size + 0.5 for x, _, z in corners for value in (x, z)]
    )
    k.box((size + 0.03, 0.06, size + 0.03), k.fabric(BLUE), 0.026, at=(0, 0, -size / 2 - 0.015), parent=quilt)
    return quilt


def _keys():
    """The box's keys where the pad draws them."""
    keys = [controls.fruit_key(key, 167 + 206 * (key % 3), 200 + 204 * (key // 3)) for key in range(6)]
    return symbols.document("".join(keys) + controls.enter_key(368, 613), 750, 750)


def _engine(x, y, size):
    """The toy train's engine, heading left as the toy does."""
    return f'<g transform="translate({2 * x} 0) scale(-1 1)">{symbols.fragment("train", x, y, size)}</g>'


def _key_plate():
    """What lies under the keys. One engine, on the left, is where the toy's train starts."""
    body = block(50, 84, 650, 440, GOLD, 40) + block(58, 92, 634, 424, NAVY, 33)
    body += disc(140, 613, 62, CREAM) + _engine(140, 611, 88)
    return symbols.document(body, 750, 750)


def _train_box(room, table):
    box = casket(BOX, k.paint(TURQUOISE, 0.3), name="trainBox", at=(0.16, 0.02, TABLE_HEIGHT), parent=table)
    front, top = k.part(box, "front"), k.part(box, "top")
    decal(_key_plate(), 0.34, (0, 0, 0), parent=front)
    keys = decal(_keys(), 0.34, (0, -0.0006, 0), parent=front)
    k.extrude(k.rectangle(0.2, 0.16, corner=0.03), 0.002, k.paint(CREAM), turn=k.FLAT, parent=top)
    decal(symbols.document(_engine(50, 50, 100)), 0.15, (0, 0, 0.002), "+z", parent=top)
    opened = coin_casket(room, "03box", "C", box, keys, pitch=32, open_pitch=48)
    room.shot("03boxUp", face_on(world(front), 0.34), hide(keys))
    return box, opened


def build(room):
    """Returns the table and its chair, and the state of the box on the table open."""
    table = k.round_table(0.5, TABLE_HEIGHT, k.paint(CREAM), teak(), name="table", at=TABLE)
    k.box((0.32, 0.3, 0.006), k.fabric(NAVY), at=(-0.2, -0.18, TABLE_HEIGHT), turn=-12, parent=table)
    k.tumbler(0.035, 0.12, "#ffd24a", at=(-0.2, 0.22, TABLE_HEIGHT), parent=table)
    k.vase(0.055, 0.17, k.ceramic(BLUE), at=(-0.08, 0.33, TABLE_HEIGHT), parent=table)
    k.flowers(0.2, "#ff8fb4", 8, 6, at=(-0.08, 0.33, TABLE_HEIGHT + 0.13), parent=table)
    chair = k.chair(k.paint(CREAM), k.fabric(BLUE), name="chair", at=(-1.92, -0.5, 0), turn=16, scale=1.08)
    quilt = _quilt(0.42, at=(0, 0.15, 0.72), turn=(-10, 0, 0), parent=chair)
    scenery.parasol(1.2, 2.75, at=(-1.5, 0.25, 0))
    box, box_open = _train_box(room, table)

    shot = room.shot(
        "03table",
        camera((-1.25, -2.5, 1.6), (-1.4, -0.6, 0.68), lens=42),
        spots={"03chair": chair, "03box": box},
    )
    shot.lying("_pieceB", lay("pieceB", 0.23, (-0.22, -0.2, TABLE_HEIGHT + 0.006), (40, 0, -8), table))
    shot.overlay("03table_boxOpen", box_open, margin=16)
    room.shot("03chair", frame(quilt, yaw=14, pitch=14, fill=0.74), spots={"clue": quilt})
    return [table, chair], box_open
