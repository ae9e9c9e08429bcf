"""Contact sheets: a group's pictures side by side, with overlays on their base and hot spots outlined."""

from PIL import Image, ImageDraw, ImageFont

from .geometry import DETAIL_SIDE, spot_origin
from .paths import SHEETS

PAGE_WIDTH, PAGE_HEIGHT = 1540, 1620
GAP, CAPTION = 6, 18
NARROWEST_TILE = 120
FULL_SIZE_LIMIT = 4  # So few pictures are shown at their native size.
PAPER, GROUND, INK, OUTLINE = "#22252a", "#7d8791", "white", "#ff2bd6"


def _font(size):
    try:
        return ImageFont.truetype("DejaVuSans.ttf", size)
    except OSError:
        return ImageFont.load_default()


def load_picture(folder, key):
    """A catalogue picture as RGBA at its native size, a cropped overlay in its place."""
    entry = folder.entries()[key]
    image = Image.open(folder.path / entry["file"]).convert("RGBA")
    size = entry.get("size") or (entry["cell"][0] * len(entry["glyphs"]), entry["cell"][1])
    left, top, width, height = (round(number) for number in entry.get("crop", (0, 0, *size)))
    canvas = Image.new("RGBA", (round(size[0]), round(size[1])))
    canvas.paste(image.resize((width, height), Image.LANCZOS), (left, top))
    return canvas


def _composite(folder, key, bases):
    picture = load_picture(folder, key)
    if bases.get(key) in folder.entries():
        return Image.alpha_composite(_composite(folder, bases[key], bases), picture)
    return Image.alpha_composite(Image.new("RGBA", picture.size, GROUND), picture)


def _tile(folder, key, bases, scale):
    picture = _composite(folder, key, bases)
    width, height = picture.size
    scale = min(1, scale * DETAIL_SIDE / min(width, height, DETAIL_SIDE), (PAGE_WIDTH - 2 * GAP) / width)
    scale = min(scale, (PAGE_HEIGHT - CAPTION - 2 * GAP) / height)
    picture = picture.resize((max(1, round(width * scale)), max(1, round(height * scale))), Image.LANCZOS)
    tile = Image.new("RGB", (max(picture.width, NARROWEST_TILE), picture.height + CAPTION), PAPER)
    tile.paste(picture)
    pen = ImageDraw.Draw(tile)
    pen.text((2, picture.height + 1), key, INK, _font(13))
    x, y = spot_origin((width, height))
    for name, (left, bottom, right, top) in folder.spots.get(key, {}).items():
        box = [number * scale for number in (x + left, height - y - top, x + right, height - y - bottom)]
        pen.rectangle(box, outline=OUTLINE)
        pen.text((box[0] + 2, box[1]), name, INK, _font(10), stroke_width=1, stroke_fill=PAPER)
    return tile


def _pages(tiles):
    """Fills rows from the left and pages from the top; yields lists of (tile, position)."""
    page, x, y, row_height = [], GAP, GAP, 0
    for tile in tiles:
        if x + tile.width > PAGE_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        if page and y + tile.height > PAGE_HEIGHT:
            yield page
            page, x, y, row_height = [], GAP, GAP, 0
        page.append((tile, (x, y)))
        x, row_height = x + tile.width + GAP, max(row_height, tile.height)
    if page:
        yield page


def lay_out(folder, keys, bases):
    """Writes the sheets of `keys`. `bases` maps an overlay's key to the picture it lies on."""
    name = folder.path.name
    keys = [key for key in keys if folder.entries().get(key, {}).keys() & {"size", "cell"}]
    scale = 1 if len(keys) <= FULL_SIZE_LIMIT else 0.5
    tiles = sorted((_tile(folder, key, bases, scale) for key in keys), key=lambda tile: -tile.height)
    SHEETS.mkdir(parents=True, exist_ok=True)
    for old in SHEETS.glob(f"{name}-*.png"):
        old.unlink()
    for number, page in enumerate(_pages(tiles), 1):
        size = [max(position[axis] + tile.size[axis] for tile, position in page) + GAP for axis in (0, 1)]
        sheet = Image.new("RGB", size, PAPER)
        for tile, position in page:
            sheet.paste(tile, position)
        sheet.save(SHEETS / f"{name}-{number}.png", compress_level=1)
        print(f"sheet: {SHEETS / f'{name}-{number}.png'}")
