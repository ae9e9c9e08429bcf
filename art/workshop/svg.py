"""Flat drawings."""

import io
import re
import subprocess

from PIL import Image


def document(width, height, body):
    """A whole SVG document around `body`, with its origin at the top left."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="0 0 {width} {height}">{body}</svg>'
    )


def view_box(svg):
    """The width and height of a whole document, or None for a bare body."""
    found = re.match(r"\s*(?:<\?xml[^>]*>\s*)?<svg[^>]*xmlns[^>]*>", svg)
    box = found and re.search(r'viewBox=["\']([^"\']+)', found[0])
    return tuple(float(number) for number in box[1].split()[2:]) if box else None


def rasterise(svg, size, scale=1):
    """An RGBA image of `size` times `scale`. A bare body is taken to be drawn in units of `size`."""
    if not view_box(svg):
        svg = document(*size, svg)
    width, height = (str(max(1, round(side * scale))) for side in size)
    result = subprocess.run(
        ["rsvg-convert", "-w", width, "-h", height], input=svg.encode(), capture_output=True, check=False
    )
    if result.returncode:
        raise ValueError(f"bad SVG: {result.stderr.decode().strip()}\n{svg[:400]}")
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")
