"""The workspace's south wall: the printer, the supplies cabinet and the whiteboard."""

from kit.palette import BLUE, CHARCOAL, CORAL, DARK_TEAL, LIGHT_GREY, MINT, MUSTARD, NAVY, TEAL, WHITE, mix, shade

from .. import clutter, furniture, shell
from ..builder import around
from ..plan import DESK_HEIGHT, EAST, EAST_LINE, EAST_PARTITION, HEIGHT, SOUTH, SOUTH_WALL, WEST_LINE, WEST_PARTITION


def build(b):
    with b.chunk("print_corner"):
        shell.wall(b, (WEST_LINE, EAST_LINE), SOUTH_WALL)
        with b.at((7.6, 0, 0)):
            _printer_station(b)
        with b.at((10.15, 0, 0)):
            _cabinet(b)
            clutter.sign(b, "sign.supplies", 0, 1.85, 1.0)
            shell.wall_washer(b, 0)
        with b.at((12.3, 0, 0)):
            _whiteboard(b)
        with b.at(((9.1 + EAST_PARTITION[0]) / 2, 0, 0)):
            shell.wainscot(b, EAST_PARTITION[0] - 9.1, mix(MINT, TEAL, 0.35), 0.86)
        with b.at((WEST_PARTITION[1], 1.4, 0), EAST):
            clutter.framed(b, "poster.team", 0, 1.6, 0.7)
            clutter.extinguisher(b, -0.72, 0.45)
    shell.room_light(b, (7, 13.7), (1.0, 1.8), 3)
    furniture.place_for_plant(b, 1, (13.9, 0.52))


def _printer_station(b):
    top = DESK_HEIGHT
    shell.panel(b, 3.0, (0.11, HEIGHT), mix(BLUE, MINT, 0.4))
    clutter.sign(b, "sign.printer", 0, 1.95, 1.2)
    shell.wall_washer(b, 0, 16)
    with b.at((-0.24, 0, 0)):
        furniture.cupboards(b, 2.5, top, mix(NAVY, BLUE, 0.3), depth=0.72)
    clutter.ream_pile(b, (0.72, 0.3, top), 3)
    clutter.papers(b, (-0.72, 0.4, top), 8, 0.04)
    clutter.binders(b, (-1.42, 0.18, top), 4, CORAL)
    furniture.wall_shelf(b, -0.95, 1.5, 0.9)
    clutter.pot_plant(b, (-0.7, 0.12, 1.5), WHITE)
    clutter.books(b, (-1.35, 0.11, 1.5), 6)
    clutter.framed(b, "page", 1.0, 1.42, 0.26, NAVY)
    clutter.storage_box(b, (1.25, 0.22, 0))
    clutter.storage_box(b, (1.24, 0.21, 0.25), turn=9)
    b.barrier("Boxes", (1, 1.45), (0, 0.4))

    with b.at((0, 0.33, top)):
        b.anchor("Printer")
        b.target("Printer", (-0.45, 0.45), (-0.3, 0.24), (-0.3, 0.62))
        b.pickup("Document", "Document", (0, 0.2, 0.113), (0.42, 0.42, 0.16))
        b.view("Printer", (0.1, 0.95, 0.58), (-0.17, 0, 0.2))


def _cabinet(b):
    width, depth, height, shelf = 0.92, 0.5, 0.92, 0.5
    inside = around(0, width - 0.08)
    with b.node("Cabinet"):
        for x in around(0, width - 0.04):
            b.slab(around(x, 0.04), (0.03, depth), (0, height - 0.04), WHITE)
        b.slab(inside, (0.03, depth - 0.02), (0, 0.09), CHARCOAL)
        with b.baked_with(gain=1.9):
            b.slab(inside, (0.03, 0.06), (0.09, height - 0.04), DARK_TEAL)
            for z in (0.12, shelf):
                b.slab(inside, (0.06, depth - 0.01), (z - 0.03, z), TEAL)
        with b.baked_with(detail=1.6):
            b.slab(around(0, width + 0.06), (0.03, depth + 0.05), (height - 0.04, height), shell.OAK, 0.012)

    with b.at((width / 2, depth, 0)), b.node("CabinetDoor", moves=True):
        b.slab((-width, 0), (0.002, 0.032), (0.08, height - 0.048), CORAL, 0.008)
        # The back is unlit: it would be baked facing the dark inside, but is seen only in the open.
        with b.using(b.glowing), b.at((-width / 2, -0.001, 0.476), SOUTH):
            b.quad((0, 0, 0), (width - 0.012, 0.78), lambda point: shade(CORAL, 0.55 + 0.4 * point.z))
        b.block((0.08 - width, 0.047, 0.5), (0.03, 0.03, 0.24), WHITE, 0.008)
        for z in (0.18, 0.23, 0.28):
            b.block((-width / 2, 0.034, z), (0.5, 0.006, 0.018), mix(CORAL, CHARCOAL, 0.55))
        b.picture("sign.supplies", (-width / 2, 0.036, 0.68), 0.44)

    b.barrier("Cabinet", around(0, width + 0.06), (0, depth + 0.05))
    # Only as deep as the door, with which it swings out of the charger's way.
    b.target("Cabinet", around(0, width), (depth, depth + 0.06), (0, height), marker=(0, depth, height + 0.3))
    b.anchor("Charger", (0, 0.36, shelf))
    b.target("Charger", (-0.34, 0.34), (0.1, depth - 0.01), (shelf - 0.12, height - 0.06),
             marker=(0, depth + 0.1, shelf + 0.32))
    b.pickup("Wrench", "RepairTool", (0.25, 0.33, height), (0.46, 0.44, 0.28), 60)
    b.pickup("WateringCan", "WateringCan", (-0.22, 0.28, height), (0.46, 0.44, 0.42), 70)


def _whiteboard(b):
    clutter.framed(b, "whiteboard", 0, 1.68, 2.0, LIGHT_GREY)
    b.slab(around(0, 1.0), (0, 0.1), (1.07, 1.09), LIGHT_GREY)
    for x, colour in ((-0.3, CORAL), (-0.12, TEAL), (0.25, MUSTARD)):
        b.block((x, 0.07, 1.09), (0.13, 0.02, 0.02), colour)
    shell.wall_washer(b, 0, 6)
