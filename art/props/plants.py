"""The four plants that the player waters."""

from math import pi, radians, sin
from random import Random

from mathutils import Vector

from kit import MeshBuilder, empty
from kit.palette import (CORAL, CREAM, DARK_LEAF, LEAF, LIGHT_LEAF, MUSTARD, NAVY, PINK, SOIL, TEAL, TERRACOTTA, WALNUT,
                         WHITE, mix, shade)

from .shapes import spline

SOIL_LEVEL = 0.465
SOIL_RADIUS = 0.21


def pot(m, colour, band, sides=16):
    profile = [(0.15, 0), (0.17, 0.02), (0.205, 0.22), (0.214, 0.3), (0.222, 0.42), (0.24, 0.43), (0.24, 0.488),
               (0.228, 0.5), (0.214, 0.492), (SOIL_RADIUS, SOIL_LEVEL), (0.1, SOIL_LEVEL), (0, SOIL_LEVEL)]
    m.lathe((0, 0, 0), profile, [colour, colour, band] + [colour] * 6 + [SOIL, SOIL], sides)


def leaf(m, base, bearing, rise, length, width, droop, colour, steps=4, rib=None):
    """A blade folded along its rib, leaving `base` at `rise` degrees and bending down by `droop`."""
    rib = rib or mix(colour, LIGHT_LEAF, 0.45)
    spine, rows = Vector(), []
    for i in range(steps + 1):
        angle = radians(rise - droop * i / steps)
        along = Vector((0, sin(angle + pi / 2), sin(angle)))
        half = width / 2 * max(0.04, sin(pi * (i / steps) ** 0.85)) ** 0.75
        fold = Vector((0, -along.z, along.y)) * half * 0.35
        rows += [spine + fold - Vector((half, 0, 0)), spine.copy(), spine + fold + Vector((half, 0, 0))]
        spine += along * length / steps
    faces = [(3 * i + j, 3 * i + j + 1, 3 * i + j + 4, 3 * i + j + 3) for i in range(steps) for j in (0, 1)]
    with m.at(base, bearing):
        m.add(rows, faces, lambda p: colour if p.x else rib, smooth=True)
        m.add([p - Vector((0, 0, 0.002)) for p in rows], [face[::-1] for face in faces],
              lambda p: mix(colour, rib, 0.4 if p.x else 1), smooth=True)


def fig(m, steps=4):
    chance = Random(1)
    m.tube(spline([(0, 0, 0), (0.02, 0, 0.3), (-0.01, 0.01, 0.72)], 2), [0.02, 0.018, 0.016, 0.013, 0.009], WALNUT)
    for i in range(16):
        share = i / 15
        leaf(m, (0.005, 0, 0.3 + 0.42 * share), 137.5 * i, 35 + 42 * share, 0.36 - 0.07 * share, 0.21 - 0.04 * share, 60,
             mix(DARK_LEAF, LEAF, 0.7 * share + chance.uniform(0, 0.3)), steps)


def _snake_plant(m):
    for i in range(13):
        share = i / 12
        with m.at(turn=137.5 * i):
            leaf(m, (0, 0.075 - 0.06 * share, -0.01), 0, 80 + 9 * share, 0.5 + 0.4 * share, 0.1, 12,
                 mix(LIGHT_LEAF, MUSTARD, 0.2), rib=DARK_LEAF)


def _dragon_tree(m):
    for turn, lean, height in ((0, 0.04, 0.68), (170, 0.11, 0.4)):
        with m.at(turn=turn):
            m.tube([(0.02, 0, 0), (lean * 0.8, 0, height / 2), (lean, 0, height)], 0.018, WALNUT)
            for i in range(14):
                leaf(m, (lean, 0, height - 0.02), 137.5 * i, 25 + 4.5 * i, 0.36, 0.07, 75 - 2 * i,
                     mix(DARK_LEAF, LEAF, i / 10), 3)


def _peace_lily(m):
    for i in range(12):
        share = i / 11
        tip = (0, 0.11 - 0.07 * share, 0.24 + 0.22 * share)
        with m.at(turn=137.5 * i):
            m.tube([(0, 0.02, 0), tip], 0.006, LEAF, 3, caps=(False, False))
            leaf(m, tip, 0, 50 + 25 * share, 0.29, 0.15, 75, mix(DARK_LEAF, LEAF, share))
    for turn, height, colour in ((20, 0.74, CORAL), (140, 0.64, PINK), (260, 0.69, CORAL)):
        with m.at(turn=turn):
            m.tube([(0, 0.01, 0), (0, 0.04, height * 0.6), (0, 0.11, height)], 0.005, LEAF, 3, caps=(False, False))
            with m.at((0, 0.11, height), (-40, 0, 0)):
                m.sphere((0, 0, 0.01), 0.02, MUSTARD, 6, 3)
                for bearing in range(0, 360, 72):
                    leaf(m, (0, 0, 0), bearing, 35, 0.085, 0.07, 40, colour, 2, rib=shade(colour, 1.2))


KINDS = {
    "Plant1": (fig, TERRACOTTA, CREAM),
    "Plant2": (_snake_plant, WHITE, CORAL),
    "Plant3": (_dragon_tree, MUSTARD, NAVY),
    "Plant4": (_peace_lily, TEAL, CREAM),
}


def plant(name):
    grow, colour, band = KINDS[name]
    m = MeshBuilder()
    pot(m, colour, band)
    root = m.finish(name)
    foliage = MeshBuilder()
    grow(foliage)
    foliage.finish(f"{name}.foliage", (0, 0, SOIL_LEVEL), parent=root)
    empty(f"{name}.soil", (0, 0, SOIL_LEVEL + 0.004), scale=SOIL_RADIUS, parent=root)
    return root
