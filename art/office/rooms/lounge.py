"""The lounge off the workspace: the coffee station, the file shelf and a sofa under the east window."""

from kit.palette import BLUE, COFFEE, CORAL, CREAM, DARK_TEAL, MINT, MUSTARD, NAVY, SLATE, TEAL, WHITE, mix, shade

from .. import clutter, furniture, shell
from ..builder import around
from ..plan import (CAFETERIA_SOUTH, COUNTER_HEIGHT, EAST_LINE, EAST_PARTITION, EAST_WALL, HEIGHT, SOUTH, SOUTH_WALL,
                    WEST, WIDTH)

NORTH_FACE = CAFETERIA_SOUTH - 0.1


def build(b):
    with b.chunk("lounge"):
        _room(b)
        _seating(b)
        with b.at((16.2, NORTH_FACE, 0), SOUTH):
            _coffee_station(b)
    with b.chunk("lounge"), b.at((16.3, 0.02, 0)):
        _file_shelf(b)


def _room(b):
    shell.ceiling(b, (EAST_LINE, WIDTH + 0.3), (-0.3, CAFETERIA_SOUTH))
    shell.wall(b, (EAST_LINE, WIDTH + 0.3), SOUTH_WALL, mix(CORAL, CREAM, 0.3))
    shell.wall(b, EAST_PARTITION, (0, 0.35))
    shell.wall(b, (EAST_PARTITION[1], WIDTH), (NORTH_FACE, CAFETERIA_SOUTH + 0.15))
    shell.beam(b, EAST_PARTITION, (0.35, NORTH_FACE), 0.3, shell.PLASTER)
    for ys in ((0, 0.7), (4.6, CAFETERIA_SOUTH)):
        shell.wall(b, EAST_WALL, ys)
    with b.at((WIDTH, 2.65, 0), WEST):
        shell.window(b, 3.9, 4, blind=4)

    for x, y, radius, colour in ((16.1, 2.0, 0.7, MINT), (17.5, 3.3, 0.85, MUSTARD), (18.3, 1.6, 0.55, TEAL)):
        with shell.overhead(b):
            b.cylinder((x, y, HEIGHT - 0.07), radius, 0.07, colour, sides=6, smooth=False)
    for x, y in ((15.8, 3.6), (17.3, 1.7), (19.1, 3.0)):
        shell.ceiling_light(b, x, y, 0.2)
    shell.room_light(b, (15, 19.3), (1.3, 4.1), 6.2)
    clutter.hanging_plant(b, WIDTH - 0.45, 4.85)
    clutter.framed(b, "poster.arches", 18.6, 1.65, 0.62, WHITE)
    clutter.framed(b, "poster.sprig", 19.4, 1.65, 0.62, WHITE)


def _seating(b):
    shell.rug(b, (17.2, 19.7), (1.3, 4.0), ((0, NAVY), (0.08, CREAM), (0.3, MUSTARD), (0.38, CREAM)))
    with b.at((WIDTH, 2.65, 0), WEST):
        furniture.sofa(b, 2.4, TEAL, (CORAL, MUSTARD))
    with b.at((18.35, 2.65, 0)):
        furniture.round_table(b, 0.45, 0.42, shell.OAK)
        clutter.book_pile(b, (0.05, 0.18, 0.42), 2)
        clutter.pot_plant(b, (0, -0.16, 0.42), WHITE)
        b.barrier("CoffeeTable", (-0.42, 0.8), (-0.42, 0.42))
    with b.at((19.6, 1.05, 0)):
        furniture.floor_lamp(b)
    b.barrier("Lamp#", (19.38, WIDTH), (0, 1.45))


def _coffee_station(b):
    width, top = 2.6, COUNTER_HEIGHT
    shell.panel(b, 3.2, (0.11, HEIGHT), DARK_TEAL)
    with b.at((0, 0.016, top), (90, 0, 180)):
        shell.chequers(b, around(0, width), (0, 0.6), 0.2, (WHITE, mix(CREAM, MINT, 0.4)))
    furniture.cupboards(b, width, top, MUSTARD, depth=0.62, top=WHITE)
    clutter.sign(b, "sign.coffee", 0, 2.35, 1.3)
    furniture.wall_shelf(b, 0, 1.72, width)
    for x, colour in ((-1.1, CORAL), (-0.93, WHITE), (-0.76, MUSTARD), (0.55, WHITE), (0.72, MINT)):
        clutter.mug(b, (x, 0.13, 1.72), colour)
    clutter.pot_plant(b, (1.1, 0.12, 1.72), CORAL, 1.2)
    for x, colour, height in ((-0.25, COFFEE, 0.18), (-0.1, CREAM, 0.14), (0.05, CORAL, 0.11)):
        clutter.jar(b, (x, 0.12, 1.72), colour, height)
    clutter.fruit_bowl(b, (0.98, 0.32, top))
    clutter.plates(b, (-1.02, 0.32, top))
    for x, y in ((-1.06, 0.3), (-0.97, 0.35)):
        clutter.muffin(b, (x, y, top + 0.009), shade(COFFEE, 2.2))
    b.panel_lamp((0, 0.17, 1.67), (width - 0.2, 0.04), 2.4, shell.AMBER_LIGHT)
    for x in (-0.95, 0.95):
        shell.wall_washer(b, x)

    with b.at((0.1, 0.3, top)):
        b.anchor("CoffeeMachine")
        b.target("CoffeeMachine", (-0.27, 0.4), (-0.28, 0.34), (-0.1, 0.62))
        b.pickup("CoffeeCup", "CoffeeCup", (-0.48, 0.14, 0), (0.38, 0.4, 0.32))
        b.view("Coffee", (-0.25, 0.85, 0.44), (-0.08, 0, 0.2))
    with b.at((-1.95, 0, 0)):
        furniture.water_cooler(b)
    b.barrier("CoolerGap", (-1.75, -1.3), (0, 0.42))
    clutter.framed(b, "poster.coffee", -2.85, 1.65, 0.7)


def _file_shelf(b):
    levels = (0.1, 0.53, 0.96, 1.5, 1.93)
    furniture.shelving(b, 2.7, levels, 3, WHITE, mix(MINT, WHITE, 0.3), depth=0.42)
    clutter.sign(b, "sign.files", 0, 2.42, 1.2)
    shell.wall_washer(b, 0)
    rows = ((-1.3, 1, 10, SLATE), (-1.3, 2, 8, TEAL), (-1.3, 3, 6, BLUE), (-0.41, 1, 7, MUSTARD), (-0.41, 3, 10, TEAL),
            (0.48, 2, 9, BLUE), (0.48, 3, 5, MUSTARD), (0.48, 0, 10, BLUE))
    with b.baked_with(gain=1.3):
        for x, level, count, colour in rows:
            clutter.binders(b, (x, 0.26, levels[level]), count, colour)
        for x, level in ((-1.09, 0), (-0.68, 0), (0, 0), (0.7, 1), (1.1, 1)):
            clutter.storage_box(b, (x, 0.24, levels[level]))
        clutter.pot_plant(b, (1.1, 0.25, levels[3]), CORAL)
        clutter.book_pile(b, (-0.64, 0.26, levels[3]))
    clutter.storage_box(b, (-1.05, 0.2, levels[4]), CREAM)
    clutter.pot_plant(b, (1.05, 0.2, levels[4]), TEAL, 1.6)

    # The file has the middle bay to itself, propped up so that it is seen from across the room.
    b.panel_lamp((0, 0.3, levels[3] - 0.05), (0.6, 0.05), 0.9, shell.WARM_LIGHT)
    with b.at((0, 0.37, levels[2]), (-58, 0, 0)):
        b.slab((-0.12, 0.12), (-0.28, 0), (-0.012, 0), shell.OAK)
        b.anchor("File", (0, -0.185, 0))
    b.block((0, 0.22, levels[2]), (0.06, 0.02, 0.21), shell.OAK)
    b.block((0, 0.385, levels[2]), (0.24, 0.05, 0.012), shell.OAK)
    b.target("MissingFile", (-0.42, 0.42), (0.03, 0.48), (levels[2] - 0.1, levels[3]), marker=(0, 0.55, 1.42))
