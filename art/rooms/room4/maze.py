"""The swallow's maze, whose one way through is the bedside drawer's answer."""

import symbols
from symbols.drawing import block, disc, fill, line, oval
from workshop.studio import answer, document

MOVES = ((0, -1), (1, 0), (0, 1), (-1, 0))
CELL, HEDGE = 190, 46
MARGIN = 40


def _route():
    """The cells of the way through, as (column, row) from the top left."""
    cells = [(0, 0)]
    for across, down in (MOVES[int(move)] for move in answer("d41R")):
        cells.append((cells[-1][0] + across, cells[-1][1] + down))
    left, top = map(min, zip(*cells))
    return [(column - left, row - top) for column, row in cells]


def _passages(route, side):
    """The route's steps, and a blind alley into every other cell."""
    passages, reached = list(zip(route, route[1:])), list(route)
    for column, row in reached:
        for cell in ((column + across, row + down) for across, down in MOVES):
            if cell not in reached and all(0 <= index < side for index in cell):
                passages.append(((column, row), cell))
                reached.append(cell)
    return passages, reached


def _middle(cell):
    return tuple(MARGIN + CELL * (index + 0.5) for index in cell)


def _nest(x, y):
    eggs = "".join(oval(x + offset, y - 12, 15, 20, "#8fcfdc", offset) for offset in (-24, 24, 0))
    bowl = fill(f"M{x - 58} {y - 6}H{x + 58}q-4 54 -58 54t-58 -54Z", "#9a6a3a")
    twigs = "".join(
        line(f"M{x - half} {y + drop}q{half} 16 {2 * half} -4", 4, "#5f3d1e")
        for half, drop in ((60, -3), (50, 14), (36, 30))
    )
    return eggs + bowl + twigs


def maze():
    route = _route()
    side = max(map(max, route)) + 1
    passages, cells = _passages(route, side)
    size = 2 * MARGIN + CELL * side
    ways = "".join("M{} {}L{} {}".format(*_middle(a), *_middle(b)) for a, b in passages)
    body = block(
        MARGIN - HEDGE / 2, MARGIN - HEDGE / 2, CELL * side + HEDGE, CELL * side + HEDGE, "#4f8a58", 22
    )
    body += f'<g stroke-linecap="square">{line(ways, CELL - HEDGE, "#fdf3dc")}</g>'
    body += "".join(
        disc(*_middle(cell), 17, "#d9bf94") for cell in cells if cell not in (route[0], route[-1])
    )
    return document(
        size, size, body + symbols.fragment("swallow", *_middle(route[0]), 135) + _nest(*_middle(route[-1]))
    )
