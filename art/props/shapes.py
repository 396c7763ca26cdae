"""Shapes that several props share."""

from math import cos, radians, sin

from mathutils import Vector

from kit import material

FACING_FRONT = (90, 0, 180)  # Stands a drawing made in XY upright, to be read from +Y.
FACING_UP = (0, 0, 180)  # Leaves it lying, to be read from +Y.


def unlit():
    return material("Unlit", unlit=True)


def arc(radius, start, end, steps, centre=(0, 0)):
    angles = (radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(centre[0] + radius * cos(a), centre[1] + radius * sin(a)) for a in angles]


def circle(radius, sides=12, centre=(0, 0)):
    return arc(radius, 0, 360, sides, centre)[:-1]


def rounded(width, depth, radius, steps=2, centre=(0, 0)):
    """The anticlockwise outline of a rectangle with round corners."""
    x, y = width / 2 - radius, depth / 2 - radius
    corners = ((x, y), (-x, y), (-x, -y), (x, -y))
    return [point for i, (u, v) in enumerate(corners)
            for point in arc(radius, 90 * i, 90 * i + 90, steps, (centre[0] + u, centre[1] + v))]


def flat(m, outline, z, colour):
    m.polygon([(x, y, z) for x, y in outline], colour)


def patch(m, centre, size, z, colour):
    """A flat rectangle facing +Z."""
    (x, y), w, h = centre, size[0] / 2, size[1] / 2
    flat(m, [(x - w, y - h), (x + w, y - h), (x + w, y + h), (x - w, y + h)], z, colour)


def slab(m, base, size, radius, colour, edge=0.004, steps=2):
    """A block with round upright corners and a softened top, standing on `base`."""
    width, depth, height = size
    levels = ((0, 0), (0, height - edge), (edge, height))
    m.loft([[(x, y, base[2] + z) for x, y in rounded(width - 2 * inset, depth - 2 * inset, radius - inset, steps, base)]
            for inset, z in levels], colour)


def spline(points, steps=4):
    """A smooth path through `points`, with `steps` pieces between each two."""
    knots = [Vector(point) for point in (points[0], *points, points[-1])]
    path = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in (i / steps for i in range(steps)):
            path.append(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))))
    return path + [knots[-1]]


def blot(m, centre, radius, z, colour, phase=0):
    """A puddle with a wavy edge."""
    angles = (radians(a) for a in range(0, 360, 18))
    reaches = ((a, radius * (1 + 0.2 * sin(3 * a + phase) + 0.12 * sin(5 * a + 2 * phase))) for a in angles)
    flat(m, [(centre[0] + r * cos(a), centre[1] + r * sin(a)) for a, r in reaches], z, colour)
