"""The manager's room, behind glass in the sunniest corner."""

from kit.palette import CORAL, CREAM, DARK_TEAL, HONEY, MUSTARD, NAVY, TEAL, WALNUT, WHITE, mix, rgb, shade

from .. import clutter, furniture, shell
from ..builder import around
from ..plan import (DEPTH, DESK_HEIGHT, EAST, MANAGER_SOUTH, NORTH_WALL, SOUTH, WEST, WEST_LINE, WEST_PARTITION,
                    WEST_WALL)

MIDDLE = (MANAGER_SOUTH + DEPTH) / 2
DOORWAY = around(MIDDLE, 1.9)
MIDNIGHT = rgb("#33496E")
CHESTNUT = mix(WALNUT, HONEY, 0.3)


def build(b):
    with b.chunk("manager"):
        _room(b)
        _glass_front(b)
        with b.at((0, MANAGER_SOUTH, 0)):
            _south_wall(b)
    with b.chunk("manager"):
        with b.at((0, MIDDLE, 0), EAST):
            _wall_behind_desk(b)
        with b.at((2.15, MIDDLE, 0), EAST):
            _desk(b)
        with b.at((4.4, DEPTH, 0), SOUTH):
            furniture.sofa(b, 1.7, MUSTARD, (TEAL, CREAM))
        with b.at((5.58, DEPTH - 0.4, 0)):
            furniture.floor_lamp(b)
        b.barrier("Lamp#", (5.2, WEST_LINE), (DEPTH - 0.65, DEPTH))
    b.room("Manager", (0, WEST_LINE), (MANAGER_SOUTH, DEPTH))
    b.anchor("ManagerDoor", (WEST_LINE, MIDDLE, 0), WEST)


def _room(b):
    shell.planks(b, (-0.05, WEST_LINE), (MANAGER_SOUTH, DEPTH + 0.05), mix(WALNUT, HONEY, 0.5))
    shell.rug(b, (0.85, 4.5), around(MIDDLE, 3.1), ((0, CREAM), (0.1, CORAL), (0.17, CREAM), (0.24, DARK_TEAL),
                                                   (0.7, TEAL)))
    shell.ceiling(b, (-0.3, WEST_LINE), (MANAGER_SOUTH - 1, DEPTH + 0.3))
    for xs in ((-0.3, 0.6), (5.4, WEST_LINE)):
        shell.wall(b, xs, NORTH_WALL)
    with b.at((3, DEPTH, 0), SOUTH):
        shell.window(b, 4.8, 4, blind=6)
    for ys, colour in (((MANAGER_SOUTH, 7.9), shell.PLASTER), ((9, 11.5), MIDNIGHT), ((12.6, DEPTH), shell.PLASTER)):
        shell.wall(b, WEST_WALL, ys, colour)
    for y in (8.45, 12.05):
        with b.at((0, y, 0), EAST):
            shell.window(b, 1.1, 1, blind=6)

    for x in (1.2, 4.8):
        shell.beam(b, around(x, 0.16), (MANAGER_SOUTH, DEPTH + 0.04), colour=CHESTNUT)
    for y in around(MIDDLE, 3.4):
        shell.beam(b, (0, WEST_PARTITION[0]), around(y, 0.16), drop=0.13, colour=CHESTNUT)
    shell.ceiling_light(b, 3, MIDDLE, 0.55, MUSTARD, sides=20)
    shell.room_light(b, (1.3, 5), (8.6, 12), 7.0)


def _glass_front(b):
    shell.bulkhead(b, WEST_PARTITION, (MANAGER_SOUTH, DEPTH))
    shell.threshold(b, around(WEST_LINE, 0.12), (MANAGER_SOUTH, DEPTH))
    with b.at((WEST_LINE, 0, 0), EAST):
        shell.glazing(b, (-DOORWAY[0], -MANAGER_SOUTH), 2)
        shell.glazing(b, (-DEPTH, -DOORWAY[1]), 2)
    with b.at((WEST_PARTITION[1], MIDDLE, 0), EAST):
        clutter.sign(b, "sign.manager", 0, 2.68, 1.4)


def _south_wall(b):
    with b.at((WEST_PARTITION[0] / 2, 0, 0)):
        shell.wainscot(b, WEST_PARTITION[0], MIDNIGHT)
    with b.at((2.1, 0.03, 0)):
        levels = (0.1, 0.55, 1.0, 1.45, 1.9)
        furniture.shelving(b, 2.0, levels, 2, CHESTNUT)
        with b.baked_with(gain=1.3):
            for x, level, count in ((-0.94, 1, 9), (0.05, 2, 8), (-0.94, 3, 7), (0.5, 3, 7)):
                clutter.books(b, (x, 0.22, levels[level]), count)
            clutter.binders(b, (0.05, 0.19, levels[1]), 7, NAVY)
            clutter.binders(b, (-0.94, 0.19, levels[0]), 9, TEAL)
            clutter.storage_box(b, (0.5, 0.19, levels[0]), CREAM)
            clutter.trophy(b, (-0.7, 0.22, levels[2]))
            clutter.photo(b, (-0.3, 0.22, levels[2]), "poster.hills")
            clutter.book_pile(b, (0.76, 0.22, levels[2]))
            clutter.pot_plant(b, (-0.25, 0.2, levels[3]), WHITE)
    with b.at((4.5, 0.03, 0)):
        furniture.cupboards(b, 1.7, 0.72, CREAM, depth=0.45, top=CHESTNUT, body=CHESTNUT)
        clutter.pot_plant(b, (0.55, 0.22, 0.72), CORAL, 1.8)
        clutter.trophy(b, (-0.55, 0.22, 0.72))
        clutter.book_pile(b, (-0.1, 0.24, 0.72))
    clutter.framed(b, "award", 4.1, 1.7, 0.5, NAVY)
    clutter.framed(b, "poster.ideas", 4.9, 1.72, 0.55)
    shell.wall_washer(b, 4.5)


def _wall_behind_desk(b):
    clutter.framed(b, "poster.hills", 0, 1.95, 1.4, MUSTARD)
    for x in (-0.6, 0.6):
        shell.wall_washer(b, x, 20)


def _desk(b):
    """The visitor stands at +Y, the manager sits at -Y."""
    width, depth, top = 2.2, 0.95, DESK_HEIGHT
    with b.node("ManagerDesk"):
        with b.baked_with(detail=1.8):
            b.slab(around(0, width), around(0, depth), (top - 0.06, top), CHESTNUT, 0.018)
        for x in around(0, width - 0.55):
            b.block((x, 0, 0), (0.45, depth - 0.12, top - 0.06), WALNUT, 0.015)
            b.block((x, depth / 2 - 0.055, 0.1), (0.33, 0.012, 0.5), CHESTNUT)
        b.slab(around(0, width - 1), (0.3, 0.34), (0.14, top - 0.06), shade(WALNUT, 0.8))
        with b.at((0, 0.34, 0)):
            clutter.sign(b, "sign.manager", 0, 0.46, 0.7)
    with b.at(turn=SOUTH):
        furniture.seat_at_desk(b, depth, CORAL, "Manager", back_height=0.68)
        clutter.keyboard(b, (0, depth / 2 - 0.15, top))
        clutter.monitor(b, (-0.68, 0.16, top), "screen.chart", -35)
        clutter.desk_lamp(b, (0.92, 0.26, top), MUSTARD, 110)
        clutter.pen_pot(b, (0.6, 0.28, top), NAVY)
    for name, x, y, turn in (("Document", 0.14, 0.22, 6), ("File", 0.58, 0.26, -8), ("Coffee", -0.24, 0.12, 0),
                             ("Lunch", -0.62, 0.22, 10)):
        b.anchor(f"Delivered{name}", (x, y, top), turn)
    b.barrier("ManagerDesk", around(0, width), around(0, depth))
    b.barrier("Manager", (-0.4, 0.4), (-2.15, -depth / 2))
    b.target("ManagerDesk", around(0, width + 0.1), (-1.0, 0.52), (0, 1.45), marker=(-0.4, 0.3, 1.25))
