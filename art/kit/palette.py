"""The game's colours, as linear RGB triples."""


def rgb(code):
    """The linear colour of an sRGB code such as "#1F8A8A"."""
    channels = (int(code[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


def mix(a, b, share):
    """`a` moved `share` of the way to `b`."""
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def shade(colour, factor):
    """`colour` darkened (factor under 1) or brightened."""
    return tuple(min(1.0, c * factor) for c in colour)


WHITE = rgb("#FAF8F3")
PAPER = rgb("#FFFDF7")
CREAM = rgb("#F5E9D3")
SAND = rgb("#E3CFA8")
HONEY = rgb("#D9A05B")
WALNUT = rgb("#8A5A36")
COFFEE = rgb("#4A2A17")
SOIL = rgb("#3D2A1E")

TEAL = rgb("#1F8A8A")
DARK_TEAL = rgb("#17666B")
MINT = rgb("#9FD8C8")
CORAL = rgb("#F2714B")
TERRACOTTA = rgb("#C9633F")
RED = rgb("#E0453A")
PINK = rgb("#F4A6A0")
MUSTARD = rgb("#F2B53C")
NAVY = rgb("#22304A")
BLUE = rgb("#3F7FC4")
SKY = rgb("#A9D8F0")
PLUM = rgb("#84558F")

LEAF = rgb("#4FA34F")
DARK_LEAF = rgb("#2C7546")
LIGHT_LEAF = rgb("#8FC95A")

LIGHT_GREY = rgb("#DADDE0")
STEEL = rgb("#A9B2BC")
SLATE = rgb("#5C687A")
CHARCOAL = rgb("#333944")
BLACK = rgb("#181B22")
