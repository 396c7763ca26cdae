"""Furniture, built about the origin and facing +Y. What stands against a wall has its back at y = 0."""

from kit.palette import BLUE, CHARCOAL, CORAL, CREAM, HONEY, LIGHT_GREY, MUSTARD, NAVY, SKY, SLATE, WALNUT, WHITE, shade

from .builder import around
from .plan import DESK_HEIGHT, SOUTH
from .shell import AMBER_LIGHT, BULB, OAK, steps

SEAT_HEIGHT = 0.46
SEAT_SETBACK = 0.30  # From a desk's edge to the hips of whoever works at it.


def desk(b, width, depth, top=OAK, frame=WHITE, drawers=None):
    """Worked at from +Y. `drawers` is the colour of a pedestal under one end."""
    under = DESK_HEIGHT - 0.045
    with b.baked_with(detail=1.6):
        b.slab(around(0, width), around(0, depth), (under, DESK_HEIGHT), top, 0.012)
    for x in around(0, width - 0.14):
        for y in around(0, depth - 0.14):
            b.block((x, y, 0), (0.05, 0.05, under), frame)
        b.slab(around(x, 0.04), around(0, depth - 0.19), (under - 0.06, under), frame)
    if drawers:
        with b.at((0.32 - width / 2, 0, 0)):
            b.block((0, 0, 0), (0.38, depth - 0.2, 0.6), frame)
            for z in (0.05, 0.32):
                b.block((0, depth / 2 - 0.09, z), (0.34, 0.02, 0.25), drawers)
                b.block((0, depth / 2 - 0.07, z + 0.18), (0.14, 0.02, 0.02), WHITE)


def office_chair(b, colour, back_height=0.42):
    for spoke in range(5):
        with b.at(turn=72 * spoke + 36):
            b.tube([(0, 0, 0.12), (0, 0.28, 0.06)], 0.022, CHARCOAL, sides=3, caps=(False, False), smooth=False)
            b.block((0, 0.27, 0), (0.045, 0.06, 0.075), CHARCOAL)
    b.cylinder((0, 0, 0.09), 0.03, 0.3, SLATE, sides=6, caps=(False, False))
    b.block((0, 0.02, SEAT_HEIGHT - 0.085), (0.48, 0.46, 0.085), colour, 0.03)
    with b.at((0, -0.235, SEAT_HEIGHT - 0.06), (7, 0, 0)):
        b.block((0, -0.04, 0), (0.07, 0.03, 0.34), CHARCOAL)
        b.block((0, 0, 0.15), (0.45, 0.075, back_height), colour, 0.03)
    for x in around(0, 0.53):
        b.block((x, -0.06, SEAT_HEIGHT - 0.05), (0.03, 0.04, 0.22), CHARCOAL)
        b.block((x, -0.02, SEAT_HEIGHT + 0.17), (0.055, 0.24, 0.028), CHARCOAL)


def seat_at_desk(b, desk_depth, colour, person=None, back_height=0.42):
    """The chair of a desk. An empty one is left a little askew."""
    askew = 0 if person else b.random.choice((-1, 1)) * b.random.uniform(12, 24)
    with b.at((0, desk_depth / 2 + SEAT_SETBACK, 0), SOUTH + askew):
        office_chair(b, colour, back_height)
        if person:
            b.anchor(person)


def cafe_chair(b, colour):
    for x in (-1, 1):
        b.tube([(0.19 * x, 0.19, 0), (0.15 * x, 0.14, 0.43)], 0.02, OAK, sides=4, caps=(False, False))
        b.tube([(0.19 * x, -0.22, 0), (0.15 * x, -0.17, 0.43), (0.15 * x, -0.225, 0.76)], 0.02, OAK, sides=4)
    b.block((0, 0, SEAT_HEIGHT - 0.04), (0.42, 0.41, 0.04), colour, 0.016)
    with b.at((0, -0.18, 0.62), (9, 0, 0)):
        b.block((0, 0, 0), (0.42, 0.035, 0.2), colour, 0.015)


def round_table(b, radius, height, top=WHITE):
    b.lathe((0, 0, 0), [(radius * 0.55, 0), (0.035, 0.05), (0.035, height - 0.04)], NAVY, sides=10)
    with b.baked_with(detail=1.5):
        b.lathe((0, 0, height), [(radius - 0.02, -0.04), (radius, -0.01), (radius - 0.012, 0), (0, 0)], [OAK, OAK, top],
                sides=18, caps=(True, False), smooth=False)


def sofa(b, width, colour, cushions=(MUSTARD, CREAM)):
    inside = around(0, width - 0.32)
    b.barrier("Sofa#", around(0, width), (0, 0.88))
    for x in around(0, width - 0.2):
        for y in (0.14, 0.76):
            b.cylinder((x, y, 0), 0.02, 0.13, WALNUT, sides=5, top_radius=0.032, caps=(False, False))
    b.slab(inside, (0.06, 0.83), (0.13, 0.29), shade(colour, 0.8))
    b.slab(around(0, width - 0.36), (0.05, 0.2), (0.29, 0.74), shade(colour, 0.8))
    for x in around(0, width - 0.17):
        b.slab(around(x, 0.17), (0.04, 0.86), (0.12, 0.62), colour, 0.045)
    cuts = steps(inside, 0.75)
    for span in zip(cuts, cuts[1:]):
        b.slab(span, (0.22, 0.88), (0.28, 0.45), colour, 0.045)
        with b.at((0, 0.24, 0.43), (10, 0, 0)):
            b.slab(span, (-0.08, 0.1), (0, 0.42), colour, 0.05)
    for x, turn, fabric in zip(around(0, width - 0.74), (-22, 18), cushions):
        with b.at((x, 0.46, 0.44), (20, 0, turn)):
            b.block((0, 0, 0), (0.34, 0.12, 0.32), fabric, 0.05)


def floor_lamp(b):
    b.lathe((0, 0, 0), [(0.16, 0), (0.16, 0.025), (0.015, 0.035), (0.015, 1.4)], NAVY, sides=8)
    with b.using(b.glowing):
        b.cylinder((0, 0, 1.38), 0.22, 0.3, lambda p: BULB if p.z < 1.5 else (1.0, 0.72, 0.36), top_radius=0.15)
    b.spot_lamp((0, 0.05, 1.35), 7, AMBER_LIGHT, cone=130)


def coat_stand(b):
    b.lathe((0, 0, 0), [(0.2, 0), (0.2, 0.03), (0.022, 0.06), (0.022, 1.76), (0.04, 1.79), (0, 1.83)], WALNUT, sides=8)
    for turn, coat in ((15, MUSTARD), (105, CORAL), (195, None), (285, None)):
        with b.at(turn=turn):
            b.tube([(0, 0, 1.56), (0, 0.12, 1.6), (0, 0.17, 1.7)], 0.013, WALNUT, sides=4)
            if coat:
                with b.at((0, 0.13, 0.8), scale=(1, 0.45, 1)):
                    b.lathe((0, 0, 0), [(0.2, 0), (0.16, 0.62), (0.06, 0.75), (0, 0.82)], coat, sides=7, smooth=False)


def cupboards(b, width, height, doors, depth=0.55, top=OAK, body=WHITE):
    """A run of low cupboards under a worktop."""
    b.barrier("Cupboards#", around(0, width), (0, depth))
    b.slab(around(0, width - 0.08), (0, depth - 0.09), (0, 0.09), CHARCOAL)
    b.slab(around(0, width - 0.03), (0, depth - 0.04), (0.09, height - 0.04), body)
    with b.baked_with(detail=1.6):
        b.slab(around(0, width), (0, depth), (height - 0.04, height), top, 0.01)
    cuts = steps(around(0, width - 0.06), 0.55)
    for number, (left, right) in enumerate(zip(cuts, cuts[1:])):
        b.slab((left + 0.008, right - 0.008), (depth - 0.04, depth - 0.02), (0.11, height - 0.06), doors)
        b.block((left + 0.06 if number % 2 else right - 0.06, depth - 0.008, height - 0.26), (0.02, 0.024, 0.13), OAK)


def shelving(b, width, levels, bays, wood=OAK, back=CREAM, depth=0.36):
    """An open case with a board at each height of `levels`; the last one is its top."""
    b.barrier("Shelving#", around(0, width), (0, depth))
    with b.baked_with(gain=1.5):
        b.slab(around(0, width - 0.02), (0, 0.03), (0, levels[-1] - 0.01), back)
    for x in steps(around(0, width - 0.04), width / bays):
        b.slab(around(x, 0.04), (0, depth), (0, levels[-1] + 0.005), wood)
    for z in levels:
        b.slab(around(0, width - 0.04), (0.03, depth - 0.012), (0 if z == levels[0] else z - 0.035, z), wood)


def wall_shelf(b, x, z, width):
    b.slab(around(x, width), (0, 0.23), (z - 0.035, z), HONEY, 0.008)


def water_cooler(b):
    b.barrier("WaterCooler", (-0.2, 0.2), (0, 0.42))
    b.block((0, 0.22, 0), (0.34, 0.34, 1.0), WHITE, 0.025)
    b.quad((0, 0.394, 0.74), (0.24, 0.26), SLATE)
    b.block((0, 0.42, 0.59), (0.24, 0.07, 0.025), LIGHT_GREY)
    for x, colour in ((-0.055, BLUE), (0.055, CORAL)):
        b.block((x, 0.415, 0.78), (0.04, 0.05, 0.06), colour)
    profile = [(0.05, 0), (0.14, 0.07), (0.14, 0.19), (0.128, 0.21), (0.14, 0.23), (0.14, 0.36), (0.1, 0.41), (0, 0.41)]
    b.lathe((0, 0.22, 1.0), profile, lambda p: shade(SKY, 0.62 if p.z < 1.22 else 1.0), sides=10)


def place_for_plant(b, number, at):
    """One of the four plants to water, which are props."""
    with b.at((*at, 0)):
        b.anchor(f"Plant{number}")
        b.barrier(f"Plant{number}", (-0.28, 0.28), (-0.28, 0.28))
        b.target(f"Plant{number}", (-0.4, 0.4), (-0.4, 0.4), (0, 1.45))
