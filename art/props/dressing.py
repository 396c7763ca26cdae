"""The mess on the player's desk, and the marker that points out each task."""

from random import Random

from kit import MeshBuilder
from kit.palette import CORAL, HONEY, MINT, MUSTARD, NAVY, PINK, WALNUT, mix, rgb

from .carried import printed_page
from .shapes import blot, patch, rounded, unlit


def mess():
    m = MeshBuilder()
    for i, (x, y, turn) in enumerate(((0.42, -0.08, 28), (0.37, -0.04, -22), (-0.39, -0.02, -35))):
        with m.at((x, y, 0.001 + 0.003 * (i % 2)), turn):
            printed_page(m)
    for i, (x, y, radius) in enumerate(((0.3, 0.18, 0.055), (0.235, 0.225, 0.014), (0.52, 0.17, 0.022), (-0.3, 0.2, 0.02))):
        blot(m, (x, y), radius, 0.001, mix(WALNUT, rgb("#4A2A17"), 0.5), i)
    m.lathe((0.42, -0.06, 0.0075), [(0.042, 0), (0.035, 0)], WALNUT, 14)
    for x, y, turn, colour in ((-0.55, 0.12, 20, PINK), (0.54, 0.08, -15, MINT), (-0.12, 0.2, 40, MUSTARD)):
        with m.at((x, y, 0), turn):
            patch(m, (0, 0), (0.06, 0.06), 0.008, colour)
    with m.at((-0.36, 0.04, 0.009), 60):
        m.tube([(-0.07, 0, 0), (0.06, 0, 0)], 0.005, CORAL)
        m.tube([(0.06, 0, 0), (0.08, 0, 0)], [0.005, 0], HONEY)
    chance = Random(5)
    for _ in range(22):
        size = chance.uniform(0.004, 0.009)
        at = (chance.choice((-1, 1)) * chance.uniform(0.1, 0.55), chance.uniform(0.17, 0.24), 0)
        m.lathe(at, [(size, 0), (0, size)], mix(HONEY, WALNUT, chance.random()), 4, smooth=False)
    return m.finish("Mess")


def marker():
    """Its origin is its tip. Being unlit, it has its shading painted on."""
    m = MeshBuilder(unlit())
    deep, gold, pale = rgb("#F2714B"), rgb("#FFC233"), rgb("#FFF0B0")

    def rings(tip, *levels):
        return [[(0, 0, tip)]] + [[(x, y, z) for x, y in rounded(width, width, width * 0.18, 1)] for width, z in levels]

    def glowing(point):
        return mix(deep, gold, min(1, 0.15 + point.z / 0.16) * (1 if abs(point.x) > abs(point.y) else 0.8))

    arrow = rings(0, (0.02, 0.014), (0.2, 0.165), (0.185, 0.18), (0.085, 0.18), (0.085, 0.3), (0.07, 0.31))
    m.loft(arrow, [glowing, glowing, pale, mix(deep, gold, 0.4), glowing, pale], smooth=False)
    # A larger shell, inside out, shows as a dark rim that sets the arrow off from any wall.
    shell = rings(-0.03, (0.25, 0.165), (0.23, 0.197), (0.12, 0.197), (0.12, 0.327))
    m.loft([ring[::-1] for ring in shell], NAVY, smooth=False)
    return m.finish("Marker")
