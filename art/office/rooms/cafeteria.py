"""The cafeteria: a counter that faces the entrance, the cook's corner behind it and three tables."""

from kit.palette import (CHARCOAL, CORAL, CREAM, LEAF, LIGHT_GREY, MINT, MUSTARD, NAVY, PINK, RED, STEEL, TEAL, WHITE,
                         mix, shade)

from .. import clutter, furniture, shell
from ..builder import around
from ..plan import (CAFETERIA_SOUTH, COUNTER_HEIGHT, DEPTH, EAST, EAST_LINE, EAST_PARTITION, EAST_WALL, NORTH_WALL,
                    SOUTH, WEST, WIDTH)

SOUTH_FACE = CAFETERIA_SOUTH + 0.15
FLOOR_TILES = (shade(CREAM, 0.85), mix(MINT, TEAL, 0.55))
DOORWAY = (8.1, 10.5)
KITCHEN = (SOUTH_FACE, 10.1)


def build(b):
    with b.chunk("cafeteria"):
        _room(b)
        _glass_front(b)
        _table(b, (15.75, 6.55), (WEST, EAST), MUSTARD, ((EAST_PARTITION[1], 16.75), (SOUTH_FACE, 7.0)))
    with b.chunk("cafeteria"):
        with b.at((WIDTH, sum(KITCHEN) / 2, 0), WEST):
            _kitchen(b, KITCHEN[1] - KITCHEN[0])
    with b.chunk("cafeteria"):
        _table(b, (15.85, 12.2), (WEST, EAST), CORAL, ((EAST_LINE, 16.85), (11.75, DEPTH)))
        _table(b, (18.85, 12.2), (WEST, EAST), TEAL, ((17.85, WIDTH), (11.75, DEPTH)))

    # It starts well inside, so that nobody sets it off from the plant by the window.
    b.volume("Cafeteria", (EAST_LINE + 0.7, WIDTH), (SOUTH_FACE, DEPTH))
    b.anchor("CafeteriaEntrance", (EAST_LINE, sum(DOORWAY) / 2, 0), EAST)
    b.room("Cafeteria", (EAST_LINE, WIDTH), (CAFETERIA_SOUTH, DEPTH))
    b.marker("Cafeteria", (EAST_LINE + 0.9, sum(DOORWAY) / 2, 1.6))


def _room(b):
    shell.chequers(b, (EAST_LINE, WIDTH + 0.05), (SOUTH_FACE - 0.02, DEPTH + 0.05), 0.5, FLOOR_TILES, z=0.004)
    shell.ceiling(b, (EAST_LINE, WIDTH + 0.3), (CAFETERIA_SOUTH, DEPTH + 0.3))
    for xs in ((EAST_LINE, 15), (19.5, WIDTH + 0.3)):
        shell.wall(b, xs, NORTH_WALL)
    with b.at((17.25, DEPTH, 0), SOUTH):
        shell.window(b, 4.5, 4)
    shell.wall(b, EAST_WALL, (CAFETERIA_SOUTH, 10.4), CORAL)
    shell.wall(b, EAST_WALL, (12.6, DEPTH))
    with b.at((WIDTH, 11.5, 0), WEST):
        shell.window(b, 2.2, 2)
    with b.at((16.15, SOUTH_FACE, 0)):
        shell.wainscot(b, 3.1, TEAL)
        clutter.framed(b, "poster.hills", -0.4, 1.75, 1.1)
    with b.at((18.7, SOUTH_FACE, 0)):
        clutter.clock(b, 0, 2.2, 0.2)
    for y in shell.steps((6.7, 12.4), 1.5):
        shell.beam(b, (EAST_PARTITION[1], WIDTH), around(y, 0.12), 0.12)
    shell.room_light(b, (15.3, 19.3), (6.5, 10.8), 4.2)


def _glass_front(b):
    shell.wall(b, EAST_PARTITION, (CAFETERIA_SOUTH - 0.1, 6.6))
    shell.bulkhead(b, EAST_PARTITION, (6.6, DEPTH))
    shell.threshold(b, (EAST_LINE - 0.08, EAST_LINE + 0.08), (6.6, DEPTH))
    with b.at((EAST_LINE, 0, 0), WEST):
        shell.glazing(b, (6.6, DOORWAY[0]), 2)
        shell.glazing(b, (DOORWAY[1], DEPTH), 3)
    with b.at((EAST_PARTITION[0], 0, 0), WEST):
        clutter.sign(b, "sign.cafeteria", sum(DOORWAY) / 2, 2.68, 1.5)
        clutter.framed(b, "poster.ideas", 6.0, 1.6, 0.66)


def _table(b, at, seats, colour, footprint):
    b.barrier("Table#", *footprint)
    shell.pendant(b, *at, colour, watts=9)
    with b.at((*at, 0)):
        furniture.round_table(b, 0.46, 0.74)
        clutter.bottle(b, (0.05, 0.1, 0.74), RED)
        clutter.pot_plant(b, (-0.05, -0.04, 0.74), colour, 0.8)
        for turn in seats:
            with b.at(turn=turn + b.random.uniform(-9, 9)), b.at((0, -0.68, 0)):
                furniture.cafe_chair(b, colour)


def _kitchen(b, length):
    """Built from the east wall, so +X is north."""
    top = COUNTER_HEIGHT
    with b.at((0.4, 0, 0)):
        furniture.cupboards(b, length - 0.85, top, WHITE, top=LIGHT_GREY)
        with b.at((0, 0.012, top), (90, 0, 180)):
            shell.chequers(b, around(0, length - 0.85), (0, 0.6), 0.3, (WHITE, CREAM))
    _fridge(b, 0.42 - length / 2)
    for name, x in (("menu.lunch", 1.45), ("menu.treats", -0.55)):
        clutter.framed(b, name, x, 2.12, 1.0)
        shell.wall_washer(b, x, 12)
    furniture.wall_shelf(b, 0.45, 1.85, 0.75)
    for x, colour in ((0.22, MUSTARD), (0.45, LEAF), (0.68, CREAM)):
        clutter.jar(b, (x, 0.12, 1.85), colour)
    b.block((-0.6, 0.29, top), (0.75, 0.42, 0.02), CHARCOAL)
    for x, radius, colour in ((-0.78, 0.14, STEEL), (-0.42, 0.11, TEAL)):
        pot = [(radius, 0), (radius, 0.17), (radius + 0.012, 0.175), (0.02, 0.21), (0.025, 0.24), (0, 0.24)]
        b.lathe((x, 0.29, top + 0.02), pot, colour, sides=10)
    clutter.plates(b, (1.8, 0.3, top), 0.12)
    for x, colour in ((1.1, MUSTARD), (1.2, CORAL), (1.3, LEAF)):
        clutter.bottle(b, (x, 0.2, top), colour)

    b.anchor("Cook", (0.2, 1.2, 0))
    b.barrier("Kitchen", around(0, length), (0, 2.32))
    with b.at((0, 1.62, 0)):
        _counter(b, length)
    # A half door shuts the cook's aisle.
    b.slab((length / 2 - 0.07, length / 2 - 0.03), (0.55, 1.64), (0.12, top - 0.04), TEAL)


def _fridge(b, x):
    b.block((x, 0.32, 0), (0.74, 0.62, 1.85), MINT, 0.04)
    b.block((x, 0.63, 1.2), (0.68, 0.006, 0.014), NAVY)
    for z, height in ((0.75, 0.36), (1.3, 0.24)):
        b.block((x + 0.27, 0.645, z), (0.03, 0.03, height), WHITE)


def _counter(b, length):
    top = COUNTER_HEIGHT
    b.slab(around(0, length - 0.04), (0.02, 0.62), (0, top - 0.05), NAVY)
    for number, x in enumerate(shell.steps(around(0, length - 0.24), 0.2)):
        b.slab(around(x, 0.185), (0.62, 0.64), (0.1, top - 0.05), WHITE if number % 2 else CORAL)
    with b.baked_with(detail=1.6):
        b.slab(around(0, length), (0, 0.7), (top - 0.05, top), shell.OAK, 0.015)
    for x in (-1.35, 0.4, 1.95):
        shell.pendant(b, x, 0.35, MUSTARD, z=2.42, watts=12)

    b.block((-0.7, 0.36, top), (0.9, 0.4, 0.025), WHITE, 0.008)
    for place in range(8):
        at = (-1.0 + 0.2 * (place % 4), 0.27 + 0.18 * (place // 4), top + 0.025)
        clutter.muffin(b, at, (PINK, MUSTARD, CORAL)[place % 3])
    clutter.fruit_bowl(b, (-1.6, 0.38, top))
    for x, colour in ((0.0, CORAL), (0.1, MUSTARD), (0.2, LEAF)):
        clutter.bottle(b, (x, 0.3, top), colour)
    with b.at((1.9, 0.3, top)):
        b.block((0, 0, 0), (0.34, 0.32, 0.09), NAVY, 0.015)
        with b.at((0, 0.02, 0.09), (15, 0, 0)):
            b.block((0, 0, 0), (0.3, 0.03, 0.2), CHARCOAL, 0.008)
            b.picture("screen.sheet", (0, 0.018, 0.105), 0.26, lit=True)
    b.block((1.1, 0.44, top), (0.5, 0.36, 0.012), TEAL)
    b.pickup("LunchBox", "LunchBox", (1.1, 0.44, top + 0.012), (0.62, 0.56, 0.36))
