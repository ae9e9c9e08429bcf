"""Drawings with a value in them, and cues that stand in two rooms. Each is centred on x, y."""

from .drawing import CREAM, GREEN, INK, block, disc, fill, fragment, line, oval, spun


def _placed(body, x, y, size, turn=0):
    placing = f"translate({x} {y}) rotate({turn}) scale({size / 100}) translate(-50 -50)"
    return f'<g transform="{placing}" stroke-linejoin="round" stroke-linecap="round">{body}</g>'


def compass(direction, x=50, y=50, size=100, colour=None):
    """A compass whose needle points `direction` eighths clockwise from up.

    With a `colour` it is printed in that one colour, on no ground.
    """
    ground = "" if colour else disc(50, 50, 47, CREAM)
    rim = line("M50 4a46 46 0 1 0 .1 0", 5, colour or "#27476e") + spun(
        8, line("M50 6V12", 3, colour or "#27476e")
    )
    needle = fill("M50 14L66 48H55V80H45V48H34Z", colour or "#d9483b")
    return _placed(ground + rim, x, y, size) + _placed(needle, x, y, size, 45 * direction)


def abacus(places, x=50, y=50, size=100, turn=0):
    """The upright abacus with its arched handle: five rods, and a bead at each of `places` (0 is left).

    With no places the rods are bare, as on an emblem.
    """
    body = (
        line("M32 20Q50 -12 68 20", 5, "#c8533c")
        + block(10, 18, 80, 80, "#8a5a33", 4)
        + block(15, 23, 70, 70, CREAM)
    )
    for rod in range(5):
        height = 30 + 14 * rod
        body += line(f"M15 {height}H85", 1.4, "#8a8078")
        body += "".join(disc(22 + 14 * place, height, 1.7, "#8a8078") for place in range(5))
        body += disc(22 + 14 * places[rod], height, 5.8, "#c8533c") if places else ""
    return _placed(body, x, y, size, turn)


def tile_grid(filled, x=50, y=50, size=100):
    """A 3 x 3 grid with a flower tile in each cell whose index is in `filled`."""
    body = block(0, 0, 100, 100, "#27476e", 3)
    for cell in range(9):
        left, top = 2 + 32.5 * (cell % 3), 2 + 32.5 * (cell // 3)
        body += block(left, top, 31, 31, "#e9dfc8", 1)
        body += fragment("flowerTile", left + 15.5, top + 15.5, 31) if cell in filled else ""
    return _placed(body, x, y, size)


def panes(marked, x=50, y=50, size=100):
    """The nine-paned window, with a drop in pane `marked` (0 is top left), or in none."""
    body = block(0, 0, 100, 100, "#5f8468", 4)
    for pane in range(9):
        left, top = 5 + 31 * (pane % 3), 5 + 31 * (pane // 3)
        body += block(left, top, 28, 28, "#ffffff" if pane == marked else "#c4dade", 1)
        body += fragment("drop", left + 14, top + 14, 26) if pane == marked else ""
    return _placed(body, x, y, size)


def cup_from_above(handle, x=50, y=50, size=100):
    """A cup of coffee whose handle points `handle` quarters clockwise from up."""
    body = (
        block(41, 1, 18, 28, "#c8533c", 7)
        + disc(50, 50, 30, "#c8533c")
        + disc(50, 50, 25, CREAM)
        + disc(50, 50, 21, "#5e3a22")
    )
    return _placed(body, x, y, size, 90 * handle)


def house(chimney_right, x=50, y=50, size=100, windows=("",) * 6):
    """The six-windowed house. `windows` names the symbol in each, row by row."""
    body = block(70 if chimney_right else 18, 2, 12, 22, "#8a4030") + block(5, 28, 90, 70, "#ead7ae")
    body += fill("M0 30L22 12H78L100 30Z", "#b5543c")
    for index, name in enumerate(windows):
        left, top = 9 + 28 * (index % 3), 35 + 31 * (index // 3)
        body += block(left, top, 26, 27, "#3f5a52") + block(left + 2, top + 2, 22, 23, "#fdf3d0", 1)
        body += fragment(name, left + 13, top + 13.5, 21) if name else ""
    return _placed(body, x, y, size)


def tree_and_pond(x=50, y=50, size=100):
    """The round landscape behind the tips, laid out as the 750-unit pad has its three slots.

    In its own 100 x 100 box they lie at (41, 30) in the tree, (29, 52) on the grass and (67, 59) in the pond.
    """
    sky = disc(50, 50, 48, "#cfe8f0") + fill("M2.4 44Q50 36 97.6 44A48 48 0 1 1 2.4 44Z", "#a9cc7a")
    trunk = fill("M42 34H47L49 56H41Z", "#7a4e2d")
    crown = disc(41, 26, 15, GREEN) + disc(30, 30, 9, GREEN) + disc(53, 29, 10, GREEN)
    pond = oval(67, 60, 19, 13, "#8fd0e6")
    return _placed(sky + trunk + crown + pond + line("M50 2a48 48 0 1 0 .1 0", 2, INK), x, y, size)


def ribbon_shape(colour):
    """A swallow-tailed ribbon 100 high round the origin, with a pale medallion for its symbol."""
    return fill("M-12.5 -50H12.5V50L0 39L-12.5 50Z", colour) + oval(0, -8, 11.3, 14, CREAM)


def scallop_crest(x=50, y=50, size=100, turn=0):
    """The scallop shell with a pearl by its foot, on the right. The shell alone looks the same in a mirror;
    the pearl tells a half turn from a flip."""
    pearl = disc(85, 82, 12, "#8a7290") + disc(85, 82, 10, "#eadcea") + disc(81.5, 78.5, 3.5, "#ffffff")
    return _placed(fragment("shell", 42, 47, 84) + pearl, x, y, size, turn)
