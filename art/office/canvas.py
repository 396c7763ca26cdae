"""A flat picture, recorded as ImageMagick arguments. Pixels count from the top left; colours are linear."""

FONTS = {
    "bold": "/usr/share/fonts/opentype/inter/Inter-ExtraBold.otf",
    "plain": "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "icons": "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
}


def _code(colour):
    encoded = (12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055 for c in colour)
    return "#" + "".join(f"{round(255 * c):02X}" for c in encoded)


def _path(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


class Canvas:
    def __init__(self, width, height, ground):
        self.width, self.height = width, height
        self.arguments = ["-size", f"{width}x{height}", f"xc:{_code(ground)}"]

    def rect(self, x, y, width, height, colour, radius=0):
        corners = _path([(x, y), (x + width - 1, y + height - 1)])
        self._fill(colour, f"roundrectangle {corners} {radius},{radius}" if radius else f"rectangle {corners}")

    def disc(self, x, y, radius, colour):
        self._fill(colour, f"circle {_path([(x, y), (x + radius, y)])}")

    def shape(self, points, colour):
        self._fill(colour, f"polygon {_path(points)}")

    def line(self, points, colour, width=4):
        style = f"stroke '{_code(colour)}' stroke-width {width} stroke-linecap round stroke-linejoin round"
        self.arguments += ["-fill", "none", "-draw", f"{style} polyline {_path(points)}"]

    def text(self, x, y, words, size, colour, font="bold", align="centre"):
        """`y` is the middle of the line; `align` says whether `x` is its left, centre or right."""
        gravity, offset = {"left": ("West", x), "centre": ("Center", x - self.width / 2),
                           "right": ("East", self.width - x)}[align]
        self.arguments += ["-font", FONTS[font], "-pointsize", str(size), "-fill", _code(colour), "-gravity", gravity,
                           "-annotate", f"{offset:+.0f}{y - self.height / 2:+.0f}", words, "+gravity"]

    def icon(self, x, y, code_point, size, colour):
        self.text(x, y, chr(code_point), size, colour, "icons")

    def _fill(self, colour, primitive):
        self.arguments += ["-fill", _code(colour), "-draw", primitive]
