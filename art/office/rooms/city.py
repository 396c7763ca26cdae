"""What the windows show: towers, a hazy skyline, clouds and the sky, all unlit."""

from math import ceil, cos, pi, radians, sin

from mathutils import Vector

from kit.palette import mix, rgb, shade

from .. import atlas, shell
from ..plan import DEPTH, EAST, NORTH, SOUTH, SUNLIGHT, WEST, WIDTH

STREET = -30
SKY_RADIUS = 62
HAZE = rgb("#DDECEE")
SKY = ((-90, rgb("#9DB8B0")), (-25, rgb("#B4CDCB")), (-4, HAZE), (3, rgb("#FFF0D6")), (10, rgb("#BFE4F5")),
       (28, rgb("#7EC2EE")), (90, rgb("#5AA6E4")))
FACADES = ("facade.cream", "facade.brick", "facade.glass", "facade.sand")


def build(b):
    with b.at((WIDTH / 2, DEPTH / 2, 0)):
        for side in (NORTH, WEST, EAST):
            with b.chunk("city"), b.at(turn=side), b.using(b.glowing):
                _quarter(b)
        with b.chunk("city"), b.using(b.glowing):
            _sky(b)

    for at, turn, length in (((WIDTH / 2, DEPTH + 0.6), SOUTH, WIDTH), ((-0.6, DEPTH / 2), EAST, DEPTH),
                             ((WIDTH + 0.6, DEPTH / 2), WEST, DEPTH)):
        with b.at((*at, 1.9), turn):
            b.panel_lamp((0, 0, 0), (length, 2.4), 9 * length, shell.SKY_LIGHT, turn=(90, 0, 0))


def _quarter(b):
    dice = b.random
    for distance, count, tops in ((31, 5, (-6, 2)), (42, 7, (-2, 9))):
        for place in range(count):
            with b.at(turn=90 * (place + dice.uniform(0.3, 0.7)) / count - 45):
                with b.at((0, distance + dice.uniform(-2, 2), 0), dice.choice((-28, 24, 38))):
                    _tower(b, dice.uniform(3.8, 5.4), dice.uniform(*tops), dice.choice(FACADES))
    for place in range(20):
        with b.at(turn=4.5 * place - 43), b.at((0, 51 + place % 3, 0), SOUTH):
            top, colour = dice.uniform(0, 8), mix(rgb("#A9C8DE"), HAZE, 0.25 * (place % 3))
            b.quad((0, 0, (top + STREET) / 2), (dice.uniform(3.5, 5.5), top - STREET),
                   lambda p, colour=colour: colour if p.z > -10 else HAZE)
    for turn in (-30, 2, 28):
        with b.at(turn=turn), b.at((0, 55, dice.uniform(10, 19)), SOUTH, dice.uniform(1, 1.6)):
            _cloud(b)


def _tower(b, width, top, facade):
    storeys = atlas.height_of(facade, width)
    for turn in (0, 90, 180, 270):
        with b.at(turn=turn):
            sunny = (b.matrix.to_3x3() @ Vector((0, 1, 0))).dot(SUNLIGHT) < 0.1
            tint = (1.0, 0.97, 0.9) if sunny else (0.7, 0.75, 0.86)
            for section in range(ceil((top - STREET) / storeys)):
                b.picture(facade, (0, width / 2, top - storeys * (section + 0.5)), width, lit=True, tint=tint)
    roof = rgb("#C9CFD2")
    b.block((0, 0, top), (width + 0.2, width + 0.2, 0.15), roof)
    b.block((0.3, 0, top + 0.15), (width * 0.4, width * 0.45, 0.8),
            lambda p: shade(roof, 0.7 if p.z < top + 0.5 else 1.2))


def _cloud(b):
    for layer, (x, radius) in enumerate(((-2, 1.1), (1.9, 1.25), (0, 1.9))):
        arc = [(x + radius * cos(pi * i / 8), 0.1 * layer, radius * sin(pi * i / 8)) for i in range(8, -1, -1)]
        b.polygon(arc, lambda p: mix(rgb("#E6F1F8"), (1, 1, 1), min(1, p.z)))


def _sky(b):
    rings = [(SKY_RADIUS * cos(radians(a)) if abs(a) < 90 else 0, SKY_RADIUS * sin(radians(a))) for a, _ in SKY]

    def paint(point):
        return min(zip(rings, SKY), key=lambda pair: abs(pair[0][1] - point.z))[1][1]

    b.lathe((0, 0, 0), rings[::-1], paint, sides=16)
