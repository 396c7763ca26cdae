"""Where the day starts: the lift, the front desk, the scanner and the sliding glass door."""

from math import cos, radians, sin

from kit.palette import (CHARCOAL, CORAL, CREAM, DARK_TEAL, HONEY, LIGHT_GREY, MINT, MUSTARD, NAVY, SAND, STEEL, TEAL,
                         WALNUT, WHITE, mix, shade)

from .. import clutter, furniture, shell
from ..builder import around
from ..plan import (DESK_HEIGHT, DOOR_HEIGHT, EAST, MANAGER_SOUTH, RECEPTION_NORTH, SOUTH, SOUTH_WALL, WEST, WEST_LINE,
                    WEST_PARTITION, WEST_WALL)

DOOR_MIDDLE, LEAF_WIDTH = 4.2, 0.86
GLAZING_START = 2.4
SCANNER = (5.55, 2.75)
SCANNER_BEARING = 122  # The game turns the view to this yaw each morning, to face the scanner from the spawn point.


def build(b):
    with b.chunk("reception"):
        _room(b)
        with b.at((WEST_LINE, DOOR_MIDDLE, 0), WEST):
            _entrance(b)
        with b.at((2.2, RECEPTION_NORTH, 0), SOUTH):
            _lift(b)
        _waiting_area(b)
    with b.chunk("reception"):
        with b.at((2.9, 0, 0)):
            _logo_wall(b)
        with b.at((2.9, 1.7, 0)):
            _front_desk(b)
    _arrival(b)
    b.room("Reception", (0, WEST_LINE), (0, RECEPTION_NORTH))
    b.anchor("ReceptionDoor", (WEST_LINE, DOOR_MIDDLE, 0), WEST)


def _room(b):
    xs, ys = (0, WEST_LINE), (0, RECEPTION_NORTH)
    shell.chequers(b, (-0.05, WEST_LINE), ys, 0.75, (CREAM, mix(SAND, CREAM, 0.3)))
    shell.ceiling(b, (-0.3, WEST_LINE), (-0.3, RECEPTION_NORTH + 0.5))
    shell.wall(b, (-0.3, WEST_LINE), SOUTH_WALL)
    shell.wall(b, WEST_WALL, (0, 1.9))
    shell.wall(b, WEST_WALL, (5.3, RECEPTION_NORTH))
    with b.at((0, 3.6, 0), EAST):
        shell.window(b, 3.4, 3, blind=5)
    shell.wall(b, (-0.3, WEST_PARTITION[1]), (RECEPTION_NORTH, MANAGER_SOUTH))
    shell.wall(b, WEST_PARTITION, (0, GLAZING_START))
    with b.at((WEST_PARTITION[0], GLAZING_START / 2, 0), WEST):
        shell.panel(b, GLAZING_START, (0.11, 3), TEAL)
        clutter.framed(b, "poster.arches", -0.35, 1.55, 0.62, WHITE)
        clutter.sign(b, "sign.scan", 0.68, 1.6, 0.8)

    for y in shell.steps((0.3, 2.4), 0.3):
        shell.beam(b, (0.9, 4.9), around(y, 0.09), drop=0.1)
    for x in (1.6, 4.4):
        shell.ceiling_light(b, x, 4.2, 0.34, MUSTARD)
    shell.room_light(b, (xs[0] + 0.9, xs[1] - 0.9), (ys[0] + 1.2, ys[1] - 0.9), 4.6)


def _entrance(b):
    """Built facing the reception, so +X is north and -Y is the office."""
    half = RECEPTION_NORTH - DOOR_MIDDLE
    shell.bulkhead(b, (-half, half), (-0.1, 0.1))
    shell.threshold(b, (-half, half), (-0.11, 0.06))
    shell.glazing(b, (-half, -LEAF_WIDTH), 1)
    shell.glazing(b, (LEAF_WIDTH, half), 1)
    b.slab((-half, half), (-0.13, 0.12), (DOOR_HEIGHT - 0.03, DOOR_HEIGHT + 0.06), NAVY)
    for name, turn in (("sign.office", 0), ("sign.reception", 180)):
        with b.at(turn=turn), b.at((0, 0.1, 0)):
            clutter.sign(b, name, 0, 2.71, 1.3)
    shell.rug(b, (-0.85, 0.85), (0.2, 1.15), ((0, NAVY), (0.08, MUSTARD), (0.11, DARK_TEAL)))

    for name, side in (("GlassDoorLeft", 1), ("GlassDoorRight", -1)):
        with b.at((side * LEAF_WIDTH / 2, -0.075, 0)), b.node(name, moves=True):
            _door_leaf(b, side)
        b.anchor(f"{name}Open", (side * (1.5 * LEAF_WIDTH - 0.02), -0.075, 0), -WEST)
    b.solid("GlassDoor", (-LEAF_WIDTH, LEAF_WIDTH), (-0.02, 0.02), (0, DOOR_HEIGHT))

    # Far enough out that a player who touches one is clear of the leaves, too near to be slipped behind.
    b.volume("DoorOutside", (-1.3, 1.3), (0.63, 1.75))
    b.volume("DoorInside", (-1.3, 1.3), (-1.8, -0.63))
    b.anchor("AfterScan", (0, -2.3, 0), 215)


def _door_leaf(b, side):
    top = DOOR_HEIGHT - 0.03
    shell.glass_pane(b, around(0, LEAF_WIDTH - 0.1), (0.14, top - 0.06))
    for x in around(0, LEAF_WIDTH - 0.054):
        b.slab(around(x, 0.05), (-0.02, 0.02), (0.012, top), TEAL)
    for zs in ((0.012, 0.16), (top - 0.07, top)):
        b.slab(around(0, LEAF_WIDTH - 0.104), (-0.02, 0.02), zs, TEAL)
    b.block((-side * (LEAF_WIDTH / 2 - 0.028), 0, 0.85), (0.026, 0.07, 0.5), MUSTARD)


def _lift(b):
    for x in around(0, 1.42):
        b.slab(around(x, 0.14), (0, 0.06), (0, 2.16), NAVY)
    b.slab(around(0, 1.56), (0, 0.06), (2.16, 2.42), NAVY)
    b.picture("lift", (0, 0.064, 2.29), 0.36, lit=True)
    b.slab(around(0, 1.28), (0, 0.02), (0, 2.16), CHARCOAL)
    for x in (-0.32, 0.32):
        b.slab(around(x, 0.625), (0.02, 0.035), (0.015, 2.15), lambda p: mix(STEEL, LIGHT_GREY, p.z / 2.2))
    b.block((-0.98, 0.01, 1.05), (0.11, 0.02, 0.24), STEEL)
    with b.using(b.glowing):
        for z, colour in ((1.12, WHITE), (1.22, MUSTARD)):
            b.quad((-0.98, 0.024, z), (0.05, 0.05), colour)
    clutter.framed(b, "directory", -2.2, 1.6, 0.9)
    clutter.framed(b, "poster.sprig", 1.45, 1.6, 0.6)
    shell.wall_washer(b, -2.2)
    with b.at((-2.2, 0, 0)):
        b.barrier("Bench", around(0, 1.3), (0, 0.42))
        b.block((0, 0.23, 0.36), (1.3, 0.38, 0.09), CORAL, 0.03)
        for x in around(0, 1.05):
            b.block((x, 0.23, 0), (0.05, 0.32, 0.36), HONEY)


def _waiting_area(b):
    shell.round_rug(b, (2.15, 3.95), ((1.2, DARK_TEAL), (1.1, MUSTARD), (1.06, mix(MINT, TEAL, 0.6)),
                                      (0.8, mix(MINT, TEAL, 0.45))))
    with b.at((0, 4.05, 0), EAST):
        furniture.sofa(b, 1.9, CORAL)
    with b.at((0.42, 5.42, 0)):
        furniture.round_table(b, 0.3, 0.5)
        clutter.book_pile(b, (0, -0.06, 0.5), 2)
        clutter.pot_plant(b, (-0.04, 0.14, 0.5), TEAL, 1.2)
    b.barrier("SideTable", (0, 0.75), (5, RECEPTION_NORTH))
    with b.at((0.35, 2.8, 0)):
        furniture.floor_lamp(b)
    b.barrier("Lamp#", (0, 0.55), (2.6, 3.1))
    with b.at((5.42, 0.45, 0)):
        furniture.coat_stand(b)
    b.barrier("CoatStand", (5.1, WEST_LINE), (0, 0.75))


def _logo_wall(b):
    shell.slats(b, 4.0, shade(WALNUT, 0.55))
    with b.at((0, 0.04, 0)):
        clutter.sign(b, "logo", 0, 1.98, 2.3)
    for x in (-1.55, 1.55):
        shell.pendant(b, x * 0.95, 1.85, MUSTARD, z=2.2)
        b.spot_lamp((x, 0.5, 2.85), 22, shell.AMBER_LIGHT)


def _front_desk(b):
    """The visitor stands at +Y, the receptionist sits at -Y."""
    width, ledge = 2.6, 1.0
    with b.node("ReceptionDesk"):
        b.slab(around(0, width - 0.1), (-0.35, 0.3), (DESK_HEIGHT - 0.04, DESK_HEIGHT), shell.OAK)
        b.slab(around(0, width - 0.1), (0.28, 0.4), (0, ledge - 0.05), DARK_TEAL)
        for x in shell.steps(around(0, width - 0.3), 0.115):
            b.slab(around(x, 0.08), (0.4, 0.425), (0.08, ledge - 0.05), TEAL)
        for x in around(0, width - 0.08):
            b.slab(around(x, 0.08), (-0.37, 0.45), (0, ledge - 0.05), WHITE, 0.012)
        with b.baked_with(detail=1.6):
            b.slab(around(0, width + 0.08), (0.16, 0.5), (ledge - 0.05, ledge), shell.OAK, 0.015)
        with b.at((0, 0.425, 0)):
            clutter.sign(b, "sign.reception", 0, 0.62, 1.0)
    clutter.bell(b, (-0.45, 0.36, ledge))
    clutter.pot_plant(b, (1.08, 0.33, ledge), CORAL, 1.3)
    clutter.papers(b, (-0.9, 0.33, ledge), 80)
    clutter.pen_pot(b, (-1.17, 0.3, ledge), MUSTARD)
    with b.at(turn=SOUTH):
        furniture.seat_at_desk(b, 0.7, MUSTARD, "Receptionist")
        clutter.keyboard(b, (0, 0.2, DESK_HEIGHT))
        clutter.monitor(b, (-0.62, 0.03, DESK_HEIGHT), "screen.mail", -24)
        clutter.mug(b, (0.45, 0.15, DESK_HEIGHT), CORAL)
        clutter.book_pile(b, (0.85, 0.1, DESK_HEIGHT))
    b.barrier("ReceptionDesk", around(0, width + 0.08), (-0.37, 0.5))
    b.barrier("Receptionist", (-0.4, 0.4), (-1.7, -0.37))
    b.target("Reception", around(0, width + 0.1), (-0.9, 0.52), (0, 1.5), marker=(-0.6, 0.4, 1.4))


def _arrival(b):
    bearing = radians(SCANNER_BEARING)
    distance = 4.8  # Out of reach of the front desk, so that nothing is offered before the welcome.
    b.anchor("Spawn", (SCANNER[0] - distance * sin(bearing), SCANNER[1] - distance * cos(bearing), 0), -150)
    with b.at((*SCANNER, 0), WEST):
        b.anchor("Scanner")
        b.barrier("Scanner", (-0.35, 0.2), (-0.4, 0.17))
        b.target("Biometric", (-0.35, 0.35), (-0.25, 0.3), (0, 1.55), marker=(0, 0, 1.55))
        b.anchor("PlayerDouble", (0.205, 0.425, 0), SOUTH)
        b.view("Scan", (-1.35, 0.85, 1.62), (0.35, 0.3, 1.3))
