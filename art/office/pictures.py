"""Every sign, poster, screen and facade of the office."""

import random
from math import cos, radians, sin

from kit.palette import (BLUE, CHARCOAL, CORAL, CREAM, DARK_LEAF, DARK_TEAL, HONEY, LEAF, LIGHT_GREY, MINT, MUSTARD,
                         NAVY, PAPER, PINK, SAND, SKY, SLATE, STEEL, TEAL, WHITE, mix, rgb)

from .canvas import Canvas

CUP, PRINTER, CUTLERY, FOLDER, CASE, PERSON = 0xE541, 0xE8AD, 0xE56C, 0xE2C7, 0xE8F9, 0xE7FD
SPANNER, FINGERPRINT, BULB, STAR, GROUP, HOME = 0xE869, 0xE90D, 0xE0F0, 0xE838, 0xE7EF, 0xE88A
ACCENTS = (TEAL, CORAL, MUSTARD, BLUE)


def _sun(canvas, x, y, radius, colour, angles):
    canvas.disc(x, y, radius, colour)
    for angle in map(radians, angles):
        ray = [(x + reach * radius * cos(angle), y - reach * radius * sin(angle)) for reach in (1.35, 1.7)]
        canvas.line(ray, colour, radius // 5)


def logo():
    c = Canvas(768, 224, NAVY)
    _sun(c, 128, 140, 50, MUSTARD, range(18, 180, 36))
    c.rect(30, 150, 200, 60, NAVY)
    c.line([(48, 160), (208, 160)], CORAL, 12)
    c.line([(84, 184), (172, 184)], TEAL, 12)
    c.text(250, 96, "Office Day", 92, WHITE, align="left")
    c.text(254, 168, "GOOD WORK STARTS HERE", 33, MINT, "plain", "left")
    return c


def sign(words, icon, ground, ink=WHITE):
    c = Canvas(448, 112, ground)
    c.disc(60, 56, 40, ink)
    c.icon(60, 56, icon, 54, ground)
    c.text(272, 55, words, 54, ink)
    return c


def slogan(lines, icon, ground, ink, accent):
    c = Canvas(224, 312, ground)
    c.disc(112, 102, 70, accent)
    c.icon(112, 102, icon, 92, ground)
    for row, words in enumerate(lines):
        c.text(112, 218 + 44 * row, words, 38, ink)
    return c


def hills():
    c = Canvas(384, 256, rgb("#FBD9A8"))
    c.disc(262, 92, 46, CORAL)
    c.shape([(0, 190), (104, 70), (214, 190), (214, 256), (0, 256)], TEAL)
    c.shape([(104, 70), (136, 105), (114, 100), (100, 114), (78, 100)], WHITE)
    c.shape([(120, 220), (250, 126), (384, 206), (384, 256), (120, 256)], DARK_TEAL)
    c.disc(70, 480, 280, MUSTARD)
    c.disc(340, 520, 304, NAVY)
    return c


def arches():
    c = Canvas(224, 312, PAPER)
    for radius, colour in ((88, CORAL), (62, MUSTARD), (36, TEAL)):
        c.rect(112 - radius, 190 - radius, 2 * radius, 260, colour, radius)
    c.rect(0, 280, 224, 32, PAPER)
    c.disc(164, 56, 26, NAVY)
    return c


def sprig():
    c = Canvas(224, 312, rgb("#F9DCC8"))
    c.disc(112, 140, 86, PAPER)
    c.line([(112, 284), (112, 70)], DARK_LEAF, 6)
    for row in range(4):
        for side in (-1, 1):
            y, reach = 250 - 46 * row, side * (74 - 9 * row)
            leaf = [(112, y), (112 + reach * 0.7, y - 6), (112 + reach, y - 48), (112 + reach * 0.3, y - 38)]
            c.shape(leaf, LEAF if side > 0 else DARK_LEAF)
    return c


def whiteboard():
    c = Canvas(576, 320, WHITE)
    c.text(28, 38, "This week", 36, NAVY, align="left")
    c.line([(28, 64), (206, 62)], CORAL)
    c.line([(36, 96), (36, 270), (256, 270)], SLATE, 3)
    for column, height in enumerate((44, 76, 62, 124)):
        c.rect(56 + 50 * column, 266 - height, 34, height, ACCENTS[column], 4)
    c.line([(60, 196), (120, 160), (168, 178), (232, 106)], CORAL)
    c.line([(210, 110), (232, 106), (232, 128)], CORAL)
    for column, (title, notes, colour) in enumerate((("To do", 3, MUSTARD), ("Doing", 2, PINK), ("Done", 4, MINT))):
        x = 296 + 90 * column
        c.text(x + 34, 44, title, 24, TEAL)
        for row in range(notes):
            left, top = x + 8 + 7 * (row % 2), 72 + 58 * row
            c.rect(left, top, 50, 48, colour)
            c.line([(left + 9, top + 17), (left + 40, top + 16)], SLATE, 2)
            c.line([(left + 9, top + 30), (left + 30, top + 30)], SLATE, 2)
    return c


def pinboard():
    c = Canvas(448, 192, rgb("#D8AE76"))
    c.rect(18, 20, 128, 152, PAPER)
    c.rect(18, 20, 128, 34, CORAL)
    c.text(82, 38, "JUNE", 22, WHITE)
    for day in range(20):
        c.rect(27 + 23 * (day % 5), 66 + 25 * (day // 5), 17, 17, TEAL if day == 12 else LIGHT_GREY, 3)
    c.shape([(166, 28), (284, 20), (290, 112), (172, 120)], PAPER)
    c.shape([(175, 36), (276, 29), (280, 92), (179, 99)], SKY)
    c.shape([(179, 99), (214, 54), (240, 80), (256, 66), (280, 92)], LEAF)
    c.rect(312, 22, 112, 84, MUSTARD)
    c.text(368, 54, "You got", 23, NAVY)
    c.text(368, 80, "this!", 23, NAVY)
    for x, colour in ((196, PINK), (270, MINT), (350, PAPER)):
        c.rect(x, 128, 56, 50, colour)
        c.line([(x + 10, 148), (x + 44, 148)], SLATE, 2)
        c.line([(x + 10, 162), (x + 34, 162)], SLATE, 2)
    for x, y in ((226, 26), (368, 26), (224, 131), (298, 131), (378, 131)):
        c.disc(x, y, 5, NAVY)
    return c


def board(title, rows, ground):
    """A heading over rows of (name, figure)."""
    c = Canvas(320, 272, ground)
    c.text(160, 42, title, 38, MUSTARD)
    c.line([(28, 76), (292, 76)], CORAL, 3)
    for row, (name, figure) in enumerate(rows):
        c.text(28, 110 + 41 * row, name, 26, WHITE, "plain", "left")
        c.text(292, 110 + 41 * row, figure, 26, MINT, align="right")
    return c


def clock():
    c = Canvas(160, 160, WHITE)
    for hour in range(12):
        x, y = sin(radians(30 * hour)), cos(radians(30 * hour))
        c.line([(80 + 60 * x, 80 + 60 * y), (80 + 70 * x, 80 + 70 * y)], NAVY, 3 if hour % 3 else 6)
    c.line([(44, 72), (80, 80), (122, 46)], NAVY, 7)
    c.line([(80, 80), (68, 134)], CORAL, 3)
    c.disc(80, 80, 7, CORAL)
    return c


def _window(title_bar):
    c = Canvas(224, 128, WHITE)
    c.rect(0, 0, 224, 15, title_bar)
    c.rect(0, 15, 42, 113, mix(title_bar, WHITE, 0.7))
    for row in range(5):
        c.rect(7, 26 + 17 * row, 28, 6, title_bar, 2)
    return c


def chart_screen():
    c = _window(NAVY)
    for column, height in enumerate((26, 44, 36, 62, 54, 84)):
        c.rect(56 + 27 * column, 116 - height, 19, height, CORAL if column == 5 else TEAL, 2)
    return c


def mail_screen():
    c = _window(BLUE)
    for row in range(4):
        c.disc(62, 34 + 25 * row, 8, ACCENTS[row])
        c.rect(78, 27 + 25 * row, 60 + 17 * (row % 3), 5, SLATE)
        c.rect(78, 37 + 25 * row, 130, 4, LIGHT_GREY)
    return c


def sheet_screen():
    c = _window(DARK_LEAF)
    for cell in range(35):
        colour = MINT if cell < 5 else MUSTARD if cell in (13, 26) else LIGHT_GREY
        c.rect(50 + 34 * (cell % 5), 23 + 14 * (cell // 5), 31, 11, colour)
    return c


def keys():
    c = Canvas(160, 56, STEEL)
    for key in range(39):
        c.rect(3 + 12 * (key % 13), 3 + 13 * (key // 13), 10, 11, WHITE, 2)
    for x, width in ((3, 34), (39, 70), (111, 46)):
        c.rect(x, 42, width, 11, WHITE, 2)
    return c


def page():
    c = Canvas(72, 100, PAPER)
    c.rect(9, 10, 34, 7, TEAL)
    for row in range(7):
        c.rect(9, 27 + 9 * row, 54 - 14 * (row % 3 == 2), 3, STEEL)
    return c


def spine():
    """A binder's back, in white so that any colour can tint it."""
    c = Canvas(32, 128, rgb("#E6E6E6"))
    c.rect(6, 12, 20, 54, (1, 1, 1), 3)
    for row in range(3):
        c.rect(10, 24 + 11 * row, 12, 3, SLATE)
    c.disc(15.5, 100, 7, CHARCOAL)
    return c


def lift_display():
    c = Canvas(128, 56, CHARCOAL)
    c.shape([(16, 40), (32, 16), (48, 40)], MUSTARD)
    c.text(86, 28, "12", 40, MUSTARD)
    return c


def award():
    c = Canvas(160, 120, PAPER)
    c.text(80, 26, "TOP TEAM", 21, NAVY)
    c.disc(80, 70, 24, MUSTARD)
    c.icon(80, 70, STAR, 36, PAPER)
    c.rect(36, 103, 88, 3, HONEY)
    return c


def facade(wall, columns, pane_width):
    c = Canvas(144, 432, wall)
    dice = random.Random(columns)
    pitch = 132 / columns
    for storey in range(21):
        for column in range(columns):
            pane = dice.choice((rgb("#8FB8D6"), rgb("#8FB8D6"), rgb("#7FA6C9"), rgb("#D6ECF5")))
            c.rect(6 + pitch * (column + (1 - pane_width) / 2), 16 + 20 * storey, pitch * pane_width, 12, pane)
    c.rect(0, 0, 144, 6, WHITE)
    return c


PICTURES = {
    "logo": logo(),
    "sign.reception": sign("Reception", PERSON, NAVY),
    "sign.office": sign("Office", GROUP, TEAL),
    "sign.scan": sign("Scan in", FINGERPRINT, CORAL),
    "sign.manager": sign("Manager", CASE, NAVY),
    "sign.cafeteria": sign("Cafeteria", CUTLERY, CORAL),
    "sign.coffee": sign("Coffee", CUP, MUSTARD, NAVY),
    "sign.printer": sign("Printer", PRINTER, NAVY),
    "sign.supplies": sign("Supplies", SPANNER, NAVY),
    "sign.files": sign("Files", FOLDER, TEAL),
    "sign.desk": sign("Your desk", HOME, MUSTARD, NAVY),
    "poster.ideas": slogan(("THINK", "BIGGER"), BULB, NAVY, WHITE, MUSTARD),
    "poster.team": slogan(("BETTER", "TOGETHER"), GROUP, TEAL, WHITE, CREAM),
    "poster.coffee": slogan(("TAKE A", "BREAK"), CUP, CORAL, WHITE, CREAM),
    "poster.hills": hills(),
    "poster.arches": arches(),
    "poster.sprig": sprig(),
    "whiteboard": whiteboard(),
    "pinboard": pinboard(),
    "directory": board("Floor 12", (("Reception", "01"), ("Office", "02"), ("Manager", "03"), ("Cafeteria", "04")),
                       NAVY),
    "menu.lunch": board("Lunch", (("Lunch box", "6"), ("Tomato soup", "4"), ("Garden salad", "5"), ("Toastie", "4")),
                        CHARCOAL),
    "menu.treats": board("Treats", (("Fresh juice", "3"), ("Iced tea", "2"), ("Muffin", "2"), ("Fruit", "1")),
                         CHARCOAL),
    "clock": clock(),
    "screen.chart": chart_screen(),
    "screen.mail": mail_screen(),
    "screen.sheet": sheet_screen(),
    "keys": keys(),
    "page": page(),
    "spine": spine(),
    "lift": lift_display(),
    "award": award(),
    "facade.cream": facade(CREAM, 5, 0.6),
    "facade.brick": facade(rgb("#EDB09A"), 4, 0.55),
    "facade.glass": facade(rgb("#BFDDE6"), 6, 0.86),
    "facade.sand": facade(SAND, 2, 0.9),
}
