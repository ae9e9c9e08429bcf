"""The plain plates that several pads are mounted on."""

from symbols import document
from symbols.drawing import block, disc, line

SIZE = 750
PLATES = {
    "chromeBrushed": ("#e4e8ea", "#9ba4ab", "0.002 0.7", 0.16),
    "brassBrushed": ("#eed28a", "#b4863c", "0.002 0.7", 0.16),
    "wRaw21751": ("#8a5a38", "#5e3a22", "0.004 0.09", 0.42),
    "wRaw21551Gray": ("#b4aea2", "#868075", "0.004 0.09", 0.36),
}
"""Light tone, dark tone, and the frequency and strength of the grain."""


def _screw(x, y, light, dark):
    slot = line(f"M{x - 7} {y + 4}L{x + 7} {y - 4}", 3, "#00000080")
    return disc(x, y + 2, 13, "#00000050") + disc(x, y, 12, dark) + disc(x, y - 1, 10, light) + slot


def plate(light, dark, grain, strength):
    stops = zip((0, 0.3, 0.62, 1), (dark, light, light, dark))
    sheen = "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in stops)
    definitions = (
        f'<linearGradient id="sheen" x2="1" y2="0.7">{sheen}</linearGradient>'
        f'<filter id="grain" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="{grain}" numOctaves="3"/>'
        f'<feColorMatrix values="0 0 0 0 0.05 0 0 0 0 0.03 0 0 0 0 0.02 {3 * strength} 0 0 0 {-1.1 * strength}"/></filter>'
    )
    face = (
        block(0, 0, SIZE, SIZE, "url(#sheen)", 0)
        + f'<rect width="{SIZE}" height="{SIZE}" filter="url(#grain)"/>'
    )
    rim = line("M4 750V4H750", 8, "#ffffff50") + line("M0 746H746V0", 8, "#00000060")
    groove = line("M17 17H733V733H17Z", 2, "#00000040") + line("M19 19H735V735H19Z", 1.5, "#ffffff50")
    screws = "".join(_screw(x, y, light, dark) for x in (40, 710) for y in (40, 710))
    return document(f"<defs>{definitions}</defs>{face}{rim}{groove}{screws}", SIZE, SIZE)
