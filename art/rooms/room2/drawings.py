"""What is printed and painted in the living room."""

import symbols
from symbols.drawing import CREAM, INK, block, disc, fill, line, oval
from workshop.studio import answer, document

from ..villa.shared_clues import bearing

RED = "#d9483b"
TAKEN_AWAY = 3


def _storey(index, windows):
    """One band of the tower, which widens towards its foot, with a row of lit windows."""
    top, half, wider = 215 + 105 * index, 118 + 14 * index, 132 + 14 * index
    band = fill(
        f"M{280 - half} {top}H{280 + half}L{280 + wider} {top + 105}H{280 - wider}Z",
        CREAM if index % 2 else RED,
    )
    for place in range(windows):
        x = 280 + 46 * (place - (windows - 1) / 2)
        band += fill(f"M{x - 17} {top + 82}V{top + 39}a17 17 0 0 1 34 0V{top + 82}Z", "#22304a")
        band += fill(f"M{x - 11} {top + 76}V{top + 40}a11 11 0 0 1 22 0V{top + 76}Z", "#ffd75e")
    return band


def lighthouse_poster():
    dusk = '<linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#2f6f95"/>'
    dusk += (
        '<stop offset=".55" stop-color="#8cc6cf"/><stop offset="1" stop-color="#fbd9a0"/></linearGradient>'
    )
    sky = (
        dusk
        + block(0, 0, 560, 570, "url(#dusk)", 0)
        + fill("M280 150L0 70V215ZM280 150L560 70V215Z", "#fff2b880")
    )
    sky += oval(60, 400, 90, 16, "#ffffff70") + oval(510, 330, 85, 14, "#ffffff70")
    sea = block(0, 560, 560, 180, "#1f6f8b", 0)
    sea += "".join(
        line(f"M{x} {y}q14 -10 28 0t28 0", 4, "#8fd0dc")
        for x, y in ((14, 595), (480, 610), (20, 700), (476, 712))
    )
    rocks = fill("M40 690L88 628H472L525 690L410 716L170 720Z", "#4a4a58") + fill(
        "M88 628H472L440 660L300 650L140 668Z", "#6a6875"
    )
    lantern = (
        block(222, 112, 116, 84, INK) + disc(280, 152, 34, "#ffe58a") + fill("M200 114L280 44L360 114Z", RED)
    )
    gallery = disc(280, 42, 9, INK) + block(146, 194, 268, 22, INK, 4)
    tower = "".join(_storey(index, int(count)) for index, count in enumerate(answer("d01sl")))
    return document(560, 740, sky + sea + rocks + tower + lantern + gallery)


def tile_sum():
    """The tiles of the second grid, taken from the first, leave the answer."""
    left = [cell for cell, digit in enumerate(answer("d21sR")) if digit == "1"]
    taken = [cell for cell in range(9) if cell not in left][::2][:TAKEN_AWAY]
    ruling = "".join(line(f"M0 {y}H660", 1.5, "#b9d3dc") for y in range(60, 660, 40))
    grids = symbols.tile_grid(left + taken, 155, 200, 250) + symbols.tile_grid(taken, 505, 200, 250)
    signs = block(303, 193, 54, 14, INK) + block(128, 470, 54, 13, INK) + block(128, 497, 54, 13, INK)
    return document(660, 660, ruling + grids + signs + symbols.tile_grid([], 330, 490, 250))


def chart_page():
    """A sea chart, facing the compass."""
    coast = fill("M30 40H190Q200 95 150 115T120 190Q70 215 30 200Z", "#e6cf9a")
    isle = fill("M175 215q35 -30 65 -5t-5 50q-50 15 -60 -45Z", "#e6cf9a")
    writing = "".join(line(f"M30 {y}H{end}", 5, "#b9ad98") for y, end in ((320, 270), (342, 270), (364, 190)))
    return document(300, 400, block(30, 40, 240, 250, "#b5dde0", 0) + coast + isle + writing)


def compass_page():
    return document(300, 400, symbols.compass(bearing("book"), 150, 195, 262))
