"""The open-plan room: the player's desk between the north windows and two islands of colleagues."""

from kit.palette import BLUE, CHARCOAL, CORAL, CREAM, MINT, MUSTARD, NAVY, TEAL, WHITE, mix, rgb

from .. import clutter, furniture, shell
from ..builder import around
from ..plan import (CAFETERIA_SOUTH, DEPTH, DESK_HEIGHT, EAST, EAST_LINE, EAST_PARTITION, HEIGHT, MANAGER_SOUTH,
                    NORTH_WALL, RECEPTION_NORTH, SOUTH, WEST_LINE, WEST_PARTITION, WIDTH)

MIDDLE = (WEST_LINE + EAST_LINE) / 2
DESK_WIDTH, DESK_DEPTH = 1.45, 0.72
CARPET = (rgb("#5E8FA3"), rgb("#6A9BAD"))


def build(b):
    b.solid("Floor", (-1, WIDTH + 1), (-1, DEPTH + 1), (-1, 0))
    b.solid("Ceiling", (-1, WIDTH + 1), (-1, DEPTH + 1), (HEIGHT, HEIGHT + 1))
    with b.chunk("workspace"):
        _floor_and_ceiling(b)
    with b.chunk("workspace"):
        _north_wall(b)
        with b.at((MIDDLE, DEPTH, 0), SOUTH):
            _players_place(b)
    with b.chunk("workspace"), b.at((10.45, 8.3, 0)):
        _island(b, MUSTARD, TEAL, (None, "Colleague1", None, "Colleague2"))
    with b.chunk("workspace"), b.at((11.45, 3.95, 0)):
        _island(b, TEAL, CORAL, ("Colleague3", None, None, None))

    furniture.place_for_plant(b, 2, (6.52, 6.75))
    furniture.place_for_plant(b, 3, (6.62, DEPTH - 0.55))
    furniture.place_for_plant(b, 4, (13.85, DEPTH - 0.55))
    b.view("Menu", (7.6, 5.5, 1.7), (11.4, 11.2, 1.15))


def _floor_and_ceiling(b):
    # The lounge shares the boards, so that no joint shows between the two.
    shell.planks(b, (WEST_LINE, WIDTH + 0.05), (0, DEPTH + 0.05), shell.OAK,
                 covers=lambda x, y: x < EAST_LINE - 0.1 or y < CAFETERIA_SOUTH - 0.1)
    shell.ceiling(b, (WEST_LINE, EAST_LINE), (-0.3, DEPTH + 0.3))
    for y in (1.75, 6.1, 10.45):
        for offset in (-0.17, 0.17):
            shell.beam(b, (WEST_PARTITION[1], EAST_PARTITION[0]), around(y + offset, 0.12))
    for x, y in ((7.5, 3.95), (7.5, 8.3), (13.3, 8.3), (7.9, 11.8), (12.6, 11.8)):
        shell.ceiling_light(b, x, y)
    shell.room_light(b, (7, 13.7), (0.9, 11.2), 3.7)
    with b.at((WEST_PARTITION[1], (RECEPTION_NORTH + MANAGER_SOUTH) / 2, 0), EAST):
        shell.panel(b, MANAGER_SOUTH - RECEPTION_NORTH, (0.11, HEIGHT), MUSTARD)
        clutter.clock(b, 0, 2.3, 0.27)


def _north_wall(b):
    shell.wall(b, (WEST_LINE, 6.5), NORTH_WALL)
    shell.wall(b, around(MIDDLE, 2.3), NORTH_WALL, TEAL)
    shell.wall(b, (14, EAST_LINE), NORTH_WALL)
    for x in (7.8, 12.7):
        with b.at((x, DEPTH, 0), SOUTH):
            shell.window(b, 2.6, 3)
    for x in (8.7, 11.8):
        clutter.hanging_plant(b, x, DEPTH - 0.3)
    clutter.pot_plant(b, (8.6, DEPTH + 0.07, shell.SILL), WHITE, 1.2)
    clutter.book_pile(b, (12.5, DEPTH + 0.08, shell.SILL))


def _players_place(b):
    """Built from the wall behind the desk; -X is on the right of whoever sits there."""
    clutter.framed(b, "pinboard", 0.2, 1.5, 1.1, WHITE)
    clutter.sign(b, "sign.desk", 0, 2.5, 1.2)
    furniture.wall_shelf(b, 0, 1.92, 1.8)
    clutter.books(b, (0.4, 0.11, 1.92), 8)
    clutter.pot_plant(b, (-0.68, 0.12, 1.92), MUSTARD, 1.1)
    clutter.photo(b, (-0.3, 0.12, 1.92), "poster.hills")
    b.spot_lamp((0, 1.0, 2.85), 62, shell.WARM_LIGHT, cone=88, turn=(-8, 0, 0))
    shell.ceiling_light(b, 0, 1.0, 0.075, NAVY, sides=8)
    shell.rug(b, (-1.05, 1.05), (0.5, 1.95), ((0, CORAL), (0.09, CREAM), (0.14, mix(CORAL, CREAM, 0.25))))

    b.anchor("WallSocket", (-0.68, 0, 1.02))
    b.target("WallSocket", around(-0.68, 0.5), (0, 0.22), (0.78, 1.3), marker=(-0.68, 0.15, 1.35))
    with b.at((0, 0.43, 0)):
        _players_desk(b)
    with b.at((-1.35, 0.5, 0)):
        b.anchor("Dustbin")
        b.barrier("Dustbin", (-0.2, 0.4), (-0.5, 0.2))
        b.target("Dustbin", (-0.32, 0.32), (-0.32, 0.32), (0, 0.75))


def _players_desk(b):
    width, depth, top = 1.9, 0.8, DESK_HEIGHT
    with b.node("PlayerDesk"):
        furniture.desk(b, width, depth, top=WHITE, frame=shell.OAK, drawers=MUSTARD)
    furniture.seat_at_desk(b, depth, NAVY, back_height=0.34)
    clutter.desk_lamp(b, (0.8, -0.26, top), CORAL, 50)
    clutter.pen_pot(b, (0.42, -0.28, top), MUSTARD)
    clutter.book_pile(b, (-0.8, 0.16, top), 2)
    b.barrier("PlayerDesk", around(0, width), (-0.43, depth / 2))
    b.barrier("PlayerChair", (-0.3, 0.3), (depth / 2, 1.0))
    b.target("Desk", around(0, width), (-0.2, depth / 2 + 0.05), (0, 1.2), marker=(0, 0, 1.35))

    b.anchor("Laptop", (0, 0.04, top))
    b.view("Laptop", (0, 0.42, 1.02), (0, -0.14, 0.89))
    b.anchor("ChargingPhone", (-0.55, -0.16, top), 12)
    b.anchor("Mess", (0, 0, top))
    b.pickup("MessyCup", "MessyCoffeeCup", (0.38, 0.2, top), (0.3, 0.34, 0.28), 40)
    b.pickup("WaterBottle", "MessyWaterBottle", (0.72, 0.14, top), (0.32, 0.34, 0.36))
    b.pickup("Tissue", "MessyTissuePaper", (-0.44, 0.22, top), (0.36, 0.34, 0.26))


def _island(b, screens, chairs, people):
    """Four desks back to back; `people` names who sits at each, anticlockwise from the south-west one."""
    shell.chequers(b, (-1.8, 1.8), (-1.55, 1.55), 0.52, CARPET, z=0.012)
    for xs, ys in (((-1.85, -1.8), (-1.6, 1.6)), ((1.8, 1.85), (-1.6, 1.6)), ((-1.8, 1.8), (-1.6, -1.55)),
                   ((-1.8, 1.8), (1.55, 1.6))):
        b.slab(xs, ys, (0, 0.014), NAVY)
    shell.strip_light(b, 0, 0, 2.4)
    for number, x in enumerate(shell.steps(around(0, 3.2), 0.4)):
        shell.beam(b, around(x, 0.05), around(0, 2.3), 0.18, WHITE if number % 2 else screens)
    b.panel_lamp((0, 0, 2.38), (2.3, 0.1), 13, shell.WARM_LIGHT)
    b.barrier("Desks#", around(0, 2 * DESK_WIDTH), around(0, 2 * DESK_DEPTH + 0.06))
    b.barrier("Chairs#", around(0, DESK_WIDTH + 0.62), (-1.36, 1.36))
    for x in around(0, DESK_WIDTH):
        b.block((x, 0, 0.6), (DESK_WIDTH - 0.06, 0.05, 0.45), screens, 0.02)

    for place, person in enumerate(people):
        with b.at(turn=SOUTH * (place < 2)), b.at(((0.5 - place % 2) * DESK_WIDTH, DESK_DEPTH / 2 + 0.03, 0)):
            furniture.desk(b, DESK_WIDTH - 0.01, DESK_DEPTH, drawers=screens)
            furniture.seat_at_desk(b, DESK_DEPTH, chairs, person)
            _desk_things(b, place)


def _desk_things(b, place):
    top = DESK_HEIGHT
    clutter.monitor(b, (0, -0.17, top), b.random.choice(("screen.chart", "screen.mail", "screen.sheet")))
    clutter.keyboard(b, (0, 0.21, top))
    if place % 2:
        clutter.desk_lamp(b, (-0.56, -0.22, top), b.random.choice((WHITE, CORAL, NAVY)), -40)
        clutter.papers(b, (0.48, 0.12, top), b.random.uniform(-20, 20))
        clutter.pen_pot(b, (0.42, -0.22, top), b.random.choice((CHARCOAL, BLUE, MINT)))
    else:
        clutter.pot_plant(b, (0.55, -0.18, top), b.random.choice((WHITE, CORAL)))
        clutter.mug(b, (0.38, 0.14, top), b.random.choice((WHITE, MUSTARD, BLUE)))
        clutter.book_pile(b, (-0.52, -0.12, top), 2)
