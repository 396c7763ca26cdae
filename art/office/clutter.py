"""Small things. Each stands on the point `at`, or hangs with its back at y = 0."""

from math import cos, pi, sin

from kit.palette import (BLUE, CHARCOAL, COFFEE, CORAL, CREAM, DARK_LEAF, LEAF, LIGHT_GREY, LIGHT_LEAF, MINT, MUSTARD,
                         NAVY, PAPER, RED, SAND, SOIL, STEEL, TEAL, TERRACOTTA, WALNUT, WHITE, mix, rgb, shade)

from . import atlas
from .plan import HEIGHT
from .shell import BULB, OAK

CARDBOARD = rgb("#CFA474")
BOOK_COLOURS = (TEAL, CORAL, MUSTARD, NAVY, CREAM, MINT, BLUE)
GREENS = (DARK_LEAF, LEAF, LIGHT_LEAF)
FLAT = (90, 0, 0)  # Lays a picture down, to be read from +Y.


def sign(b, name, x, z, width=1.2):
    b.box((x, 0.025, z), (width + 0.05, 0.05, atlas.height_of(name, width) + 0.05), WHITE, 0.012)
    b.picture(name, (x, 0.054, z), width, lit=True, tint=(0.94, 0.92, 0.88))


def framed(b, name, x, z, width, frame=OAK):
    b.box((x, 0.02, z), (width + 0.07, 0.04, atlas.height_of(name, width) + 0.07), frame, 0.008)
    b.picture(name, (x, 0.044, z), width)


def clock(b, x, z, radius=0.24):
    left, bottom, right, top = atlas.region("clock")
    rim = [(cos(2 * pi * (i + 0.5) / 20), sin(2 * pi * (i + 0.5) / 20)) for i in range(20)]
    uvs = [(left + (right - left) * (1 - u) / 2, bottom + (top - bottom) * (1 - v) / 2) for u, v in rim]
    with b.at((x, 0, z), (-90, 0, 0)):
        b.lathe((0, 0, 0), [(radius + 0.035, 0), (radius + 0.03, 0.05), (radius, 0.04)], CORAL, sides=20)
        with b.using(b.printed):
            b.add([(radius * u, radius * v, 0.04) for u, v in rim], [range(20)], (1, 1, 1), uvs=uvs)


def monitor(b, at, screen, turn=0):
    with b.at(at, turn):
        b.block((0, 0, 0), (0.22, 0.15, 0.014), LIGHT_GREY)
        b.block((0, -0.035, 0.014), (0.06, 0.025, 0.2), LIGHT_GREY)
        with b.at((0, -0.005, 0.29), (6, 0, 0)):
            b.box((0, 0, 0), (0.56, 0.03, 0.34), CHARCOAL, 0.008)
            b.picture(screen, (0, 0.018, 0.003), 0.52, lit=True, tint=(0.88, 0.9, 0.92))


def keyboard(b, at):
    with b.at(at):
        b.block((0, 0, 0), (0.38, 0.14, 0.016), LIGHT_GREY)
        with b.at((0, 0, 0.019), FLAT):
            b.picture("keys", (0, 0, 0), 0.36)
        with b.at((-0.29, 0, 0), scale=(1, 1.6, 1)):
            b.lathe((0, 0, 0), [(0.032, 0), (0.024, 0.022), (0, 0.03)], WHITE, sides=6)


def mug(b, at, colour, turn=0):
    with b.at(at, turn):
        b.lathe((0, 0, 0), [(0.036, 0), (0.042, 0.09), (0.034, 0.078), (0, 0.078)], [colour, WHITE, COFFEE], sides=8)
        b.tube([(0.036, 0, 0.072), (0.072, 0, 0.055), (0.034, 0, 0.02)], 0.008, colour, sides=3, caps=(False, False))


def desk_lamp(b, at, colour, turn=0):
    with b.at(at, turn):
        b.cylinder((0, 0, 0), 0.075, 0.02, colour, sides=8)
        b.tube([(0, 0, 0.02), (0, -0.06, 0.25), (0, 0.09, 0.42)], 0.01, NAVY, sides=4, caps=(False, False))
        with b.at((0, 0.12, 0.34), (22, 0, 0)):
            b.lathe((0, 0, 0), [(0.085, 0), (0.04, 0.09), (0, 0.11)], colour, sides=8)
            with b.using(b.glowing):
                b.lathe((0, 0, 0), [(0, -0.012), (0.085, 0)], BULB, sides=8)


def papers(b, at, turn=0, height=0.02):
    with b.at(at, turn):
        b.block((0, 0, 0), (0.21, 0.29, height), PAPER)
        with b.at((0, 0, height + 0.003), FLAT):
            b.picture("page", (0, 0, 0), 0.205)


def pen_pot(b, at, colour):
    with b.at(at):
        b.lathe((0, 0, 0), [(0.04, 0), (0.04, 0.1), (0, 0.08)], [colour, CHARCOAL], sides=6)
        for x, y, ink in ((0.03, 0.01, CORAL), (-0.025, 0.02, MUSTARD), (0, -0.03, BLUE)):
            b.tube([(x / 3, y / 3, 0.07), (x, y, 0.18)], 0.007, ink, sides=3, caps=(False, True))


def pot_plant(b, at, colour=TERRACOTTA, scale=1.0):
    with b.at(at, b.random.uniform(0, 360), scale):
        b.lathe((0, 0, 0), [(0.05, 0), (0.07, 0.11), (0.058, 0.1), (0, 0.1)], [colour, colour, SOIL], sides=7)
        for leaf in range(7):
            with b.at((0, 0, 0.09), (12 + 17 * (leaf % 3), 0, 51 * leaf), (1, 0.35, 1 - 0.12 * (leaf % 3))):
                b.lathe((0, 0, 0), [(0, 0), (0.042, 0.12), (0, 0.23)], GREENS[leaf % 3], sides=3, smooth=False)


def hanging_plant(b, x, y, z=2.25):
    with b.at((x, y, z)), b.baked_with(gain=1.4):
        b.lathe((0, 0, 0), [(0, 0), (0.09, 0.02), (0.14, 0.15), (0, 0.14)], [WHITE, WHITE, SOIL], sides=8)
        for cord in range(3):
            with b.at(turn=120 * cord):
                b.tube([(0.13, 0, 0.14), (0, 0, HEIGHT - z)], 0.005, WALNUT, sides=3, caps=(False, False))
        for vine in range(7):
            for leaf in range(2 + vine % 3):
                reach, tilt = (0.15, -152) if leaf else (0.03, -55)
                with b.at(turn=51 * vine + 9 * leaf), b.at((0, reach, 0.14 + (0.14 - 0.1 * leaf) * (leaf > 0)),
                                                           (tilt, 0, 0), (1, 0.35, 1)):
                    b.lathe((0, 0, 0), [(0, 0), (0.055, 0.07), (0, 0.17)], GREENS[(vine + leaf) % 3], 3, smooth=False)


def extinguisher(b, x, z):
    b.block((x, 0.02, z + 0.2), (0.06, 0.04, 0.1), CHARCOAL)
    body = [(0, 0), (0.07, 0.01), (0.07, 0.14), (0.07, 0.26), (0.07, 0.36), (0.022, 0.42), (0.022, 0.47)]
    b.lathe((x, 0.095, z), body, [RED, RED, WHITE, RED, RED, STEEL], sides=8)
    b.block((x + 0.025, 0.095, z + 0.47), (0.12, 0.04, 0.025), CHARCOAL)
    b.tube([(x, 0.095, z + 0.44), (x - 0.095, 0.095, z + 0.4), (x - 0.09, 0.095, z + 0.16)], 0.011, CHARCOAL, sides=4)


def books(b, at, count):
    """A row that runs along +X from `at`."""
    x, y, z = at
    for _ in range(count):
        width, height = b.random.uniform(0.035, 0.06), b.random.uniform(0.18, 0.26)
        b.block((x + width / 2, y, z), (width, b.random.uniform(0.15, 0.18), height), b.random.choice(BOOK_COLOURS))
        x += width


def book_pile(b, at, count=3):
    for level, colour in enumerate(b.random.sample(BOOK_COLOURS, count)):
        with b.at((at[0], at[1], at[2] + 0.032 * level), b.random.uniform(-14, 14)):
            b.block((0, 0, 0), (0.24 - 0.015 * level, 0.17, 0.032), colour)


def binders(b, at, count, colour):
    """A row that runs along +X from `at`."""
    x, y, z = at
    b.block((x + 0.0375 * count, y, z), (0.075 * count, 0.24, 0.296), shade(colour, 0.6))
    for place in range(count):
        tint = shade(mix(colour, WHITE, 0.04), b.random.uniform(0.95, 1.35))
        b.picture("spine", (x + 0.075 * (place + 0.5), y + 0.124, z + 0.143), 0.07, tint=tint)


def storage_box(b, at, colour=CARDBOARD, turn=0):
    with b.at(at, turn):
        b.block((0, 0, 0), (0.34, 0.27, 0.2), colour)
        b.block((0, 0, 0.2), (0.36, 0.29, 0.05), shade(colour, 1.2))
        b.quad((0, 0.139, 0.11), (0.14, 0.07), PAPER)


def ream_pile(b, at, count):
    for level in range(count):
        with b.at((at[0], at[1], at[2] + 0.05 * level), b.random.uniform(-7, 7)):
            b.block((0, 0, 0), (0.22, 0.3, 0.05), PAPER)
            b.block((0, 0, 0), (0.1, 0.306, 0.053), BLUE)


def photo(b, at, name, turn=0):
    with b.at(at, turn), b.at(turn=(12, 0, 0)):
        height = atlas.height_of(name, 0.14)
        b.block((0, 0, 0), (0.17, 0.02, height + 0.03), WALNUT)
        b.picture(name, (0, 0.013, height / 2 + 0.015), 0.14)


def trophy(b, at):
    b.block(at, (0.1, 0.1, 0.04), NAVY)
    b.lathe(at, [(0.035, 0.04), (0.012, 0.07), (0.012, 0.11), (0.06, 0.16), (0.07, 0.24), (0, 0.2)], MUSTARD, sides=8)


def jar(b, at, colour, height=0.16):
    b.lathe(at, [(0.055, 0), (0.055, height), (0.058, height), (0.058, height + 0.025), (0, height + 0.025)],
            [colour, OAK, OAK, OAK], sides=8)


def bottle(b, at, colour):
    b.lathe(at, [(0.033, 0), (0.033, 0.13), (0.014, 0.18), (0.014, 0.21), (0, 0.21)], [colour, colour, WHITE, WHITE], 6)


def bell(b, at):
    profile = [(0.055, 0), (0.05, 0.015), (0.04, 0.045), (0.008, 0.06), (0, 0.08)]
    b.lathe(at, profile, [NAVY, MUSTARD, MUSTARD, STEEL], sides=8)


def plates(b, at, height=0.015):
    b.lathe(at, [(0.09, 0), (0.12, height), (0.08, height - 0.006), (0, height - 0.006)], WHITE, sides=10)


def muffin(b, at, icing):
    b.lathe(at, [(0.03, 0), (0.04, 0.04), (0.05, 0.05), (0.032, 0.08), (0, 0.09)], [SAND, icing, icing, icing], sides=6)


def fruit_bowl(b, at):
    with b.at(at):
        b.lathe((0, 0, 0), [(0.07, 0), (0.16, 0.07), (0.145, 0.07), (0, 0.02)], WHITE, sides=10)
        for x, y, colour in ((0.06, 0, CORAL), (-0.04, 0.055, LIGHT_LEAF), (-0.04, -0.05, MUSTARD)):
            b.sphere((x, y, 0.08), 0.048, colour, sides=6, rings=4)
