"""Floors, walls, windows, glazing, ceilings and their lights. Wall pieces face +Y with their backs at y = 0."""

from kit.palette import HONEY, NAVY, WHITE, rgb, shade

from .builder import around
from .plan import DOOR_HEIGHT, HEIGHT, OUTER_WALL

PLASTER = rgb("#F3E5CB")
CEILING = rgb("#F4F8F6")  # A little cool, since the boards throw so much orange up at it.
OAK = rgb("#E2B67C")
BULB = rgb("#FFF6DC")
GLASS = rgb("#BFEAF0")

WARM_LIGHT = (1.0, 0.93, 0.82)
AMBER_LIGHT = (1.0, 0.8, 0.52)
SKY_LIGHT = (0.94, 0.97, 1.0)

SILL, LINTEL = 0.62, 2.68


def steps(span, pitch):
    """Equal cuts of `span`, about `pitch` apart, with both ends."""
    count = max(1, round((span[1] - span[0]) / pitch))
    return [span[0] + (span[1] - span[0]) * i / count for i in range(count + 1)]


def tiles(b, xs, ys, paint, z=0.0):
    """A level grid between the cuts `xs` and `ys`; `paint(column, row)` gives a colour, or None for a hole."""
    points = [(x, y, z) for x in xs for y in ys]
    faces, colours = [], []
    for column in range(len(xs) - 1):
        for row in range(len(ys) - 1):
            if (colour := paint(column, row)) is not None:
                first = column * len(ys) + row
                faces.append((first, first + len(ys), first + len(ys) + 1, first + 1))
                colours.append(colour)
    with b.baked_with(detail=1.25):
        b.add(points, faces, colours)


def chequers(b, xs, ys, pitch, colours, z=0.0):
    def paint(column, row):
        return shade(colours[(column + row) % 2], b.random.uniform(0.95, 1.03))

    tiles(b, steps(xs, pitch), steps(ys, pitch), paint, z)


def planks(b, xs, ys, wood, covers=lambda x, y: True):
    """Staggered boards along Y, two cells of the grid long, each darkening towards one edge."""
    xs, ys = steps(xs, 0.25), steps(ys, 0.92)
    tones = {}

    def paint(column, row):
        if not covers(xs[column], ys[row]):
            return None
        tone = tones.setdefault((column, (row + column) // 2), b.random.uniform(0.86, 1.1))
        return lambda point: shade(wood, tone * (0.93 if point.x < xs[column] + 0.1 else 1.03))

    tiles(b, xs, ys, paint)


def rug(b, xs, ys, bands):
    """`bands` are (inset, colour) from the edge inwards."""
    rings = [[(x, y, z) for x, y in _rounded(xs, ys, inset)]
             for inset, z in [(-0.01, 0)] + [(inset, 0.012) for inset, _ in bands]]
    colours = [bands[0][1]] + [colour for _, colour in bands]
    with b.baked_with(detail=1.25):
        b.loft(rings + [[(sum(xs) / 2, sum(ys) / 2, 0.012)]], colours, caps=(False, False), smooth=False)


def _rounded(xs, ys, inset, cut=0.08):
    left, right, near, far = xs[0] + inset, xs[1] - inset, ys[0] + inset, ys[1] - inset
    return [(left + cut, near), (right - cut, near), (right, near + cut), (right, far - cut),
            (right - cut, far), (left + cut, far), (left, far - cut), (left, near + cut)]


def round_rug(b, centre, bands):
    """`bands` are (radius, colour) from the edge inwards."""
    profile = [(bands[0][0] + 0.01, 0), *((radius, 0.012) for radius, _ in bands), (0, 0.012)]
    with b.baked_with(detail=1.25):
        b.lathe((*centre, 0), profile, [bands[0][1]] + [colour for _, colour in bands], sides=28, smooth=False)


def wall(b, xs, ys, colour=PLASTER):
    b.slab(xs, ys, (0, HEIGHT), colour)
    b.slab((xs[0] - 0.016, xs[1] + 0.016), (ys[0] - 0.016, ys[1] + 0.016), (0, 0.11), WHITE)
    b.solid("Wall#", xs, ys, (0, HEIGHT))


def panel(b, width, zs, colour):
    """A coat of another colour over part of a wall."""
    b.slab(around(0, width), (0, 0.01), zs, colour)


def wainscot(b, width, colour, height=1.0):
    panel(b, width, (0.11, height), colour)
    b.slab(around(0, width), (0, 0.026), (height, height + 0.04), WHITE)


def slats(b, width, ground, wood=HONEY):
    panel(b, width, (0.11, HEIGHT), ground)
    with b.baked_with(detail=0.6):
        for x in steps(around(0, width - 0.09), 0.15):
            b.slab(around(x, 0.09), (0.01, 0.04), (0.11, HEIGHT), shade(wood, b.random.uniform(0.88, 1.08)))


def window(b, width, panes, blind=0):
    """A bay of the outer wall, with `blind` slats let down."""
    xs, depth = around(0, width), (-OUTER_WALL, -0.04)
    b.solid("Window#", xs, (-OUTER_WALL, 0), (0, HEIGHT))
    b.slab(xs, depth, (0, SILL - 0.04), PLASTER)
    with b.baked_with(gain=1.3):
        b.slab(xs, depth, (LINTEL, HEIGHT), PLASTER)
    b.slab(xs, (-0.04, -0.024), (0, 0.11), WHITE)
    b.slab(xs, (-OUTER_WALL, 0.03), (SILL - 0.04, SILL), OAK)
    for x in steps(around(0, width - 0.06), width / panes):
        b.slab(around(x, 0.06), (-0.26, -0.19), (SILL, LINTEL), WHITE)
    for z in (SILL + 0.025, 2.12, LINTEL - 0.025):
        b.slab(xs, (-0.25, -0.2), around(z, 0.05), WHITE)
    for slat in range(blind):
        with b.at((0, -0.12, LINTEL - 0.05 - 0.085 * slat), (-20, 0, 0)), b.baked_with(detail=0.5, gain=1.4):
            b.box((0, 0, 0), (width - 0.04, 0.07, 0.012), OAK)


def bulkhead(b, xs, ys, colour=PLASTER):
    """The wall over a run of glazing and doorways."""
    with b.baked_with(gain=1.25):
        b.slab(xs, ys, (DOOR_HEIGHT, HEIGHT), colour)


def glass_pane(b, xs, zs):
    """A sheet in the plane y = 0, with two stripes so that nobody walks into it."""
    middle, width = sum(xs) / 2, xs[1] - xs[0]
    with b.using(b.glass):
        b.quad((middle, 0, sum(zs) / 2), (width, zs[1] - zs[0]), GLASS)
    with b.using(b.glowing):
        for z, height in ((1.02, 0.045), (1.085, 0.018)):
            for turn in (0, 180):
                with b.at((middle, 0, z), turn):
                    b.quad((0, 0.004, 0), (width, height), rgb("#EAF3F0"))


def glazing(b, xs, panes, frame=NAVY):
    """A fixed glass partition in the plane y = 0."""
    b.solid("Glazing#", xs, (-0.05, 0.05), (0, HEIGHT))
    glass_pane(b, xs, (0.1, DOOR_HEIGHT - 0.05))
    for x in steps((xs[0] + 0.03, xs[1] - 0.03), (xs[1] - xs[0]) / panes):
        b.slab(around(x, 0.06), (-0.035, 0.035), (0, DOOR_HEIGHT), frame)
    for zs in ((0, 0.1), (DOOR_HEIGHT - 0.05, DOOR_HEIGHT)):
        b.slab((xs[0] + 0.01, xs[1] - 0.01), (-0.025, 0.025), zs, frame)


def threshold(b, xs, ys):
    """Covers the joint between two floors."""
    b.slab(xs, ys, (0, 0.008), shade(HONEY, 0.7))


def overhead(b):
    """Bakes what hangs above the lamps coarsely, and brighter than bounced light alone would leave it."""
    return b.baked_with(detail=0.5, gain=2.7)


def ceiling(b, xs, ys, colour=CEILING):
    with overhead(b):
        b.slab(xs, ys, (HEIGHT, HEIGHT + 0.2), colour)


def beam(b, xs, ys, drop=0.16, colour=OAK):
    with b.baked_with(detail=0.5, gain=2.4):
        b.slab(xs, ys, (HEIGHT - drop, HEIGHT), colour)


def room_light(b, xs, ys, watts_per_square_metre):
    """The even light that a room's fittings give together."""
    size = xs[1] - xs[0], ys[1] - ys[0]
    b.panel_lamp((sum(xs) / 2, sum(ys) / 2, 2.78), size, watts_per_square_metre * size[0] * size[1], WARM_LIGHT)


def ceiling_light(b, x, y, radius=0.26, rim=WHITE, sides=14):
    with overhead(b):
        b.lathe((x, y, HEIGHT), [(radius * 0.86, -0.06), (radius, -0.06), (radius, 0)], rim, sides)
    with b.using(b.glowing):
        b.lathe((x, y, HEIGHT), [(0, -0.085), (radius * 0.86, -0.06)], BULB, sides)


def wall_washer(b, x, watts=11):
    """A downlight that throws an arch of light on the wall behind it."""
    ceiling_light(b, x, 0.55, 0.075, NAVY, sides=8)
    b.spot_lamp((x, 0.55, HEIGHT - 0.14), watts, AMBER_LIGHT, cone=100, turn=(-16, 0, 0))


def pendant(b, x, y, colour, z=2.15, watts=14):
    with b.baked_with(gain=1.5):
        b.cylinder((x, y, z + 0.2), 0.008, HEIGHT - z - 0.2, NAVY, sides=4, caps=(False, False))
        b.lathe((x, y, z), [(0.22, 0), (0.19, 0.1), (0.1, 0.18), (0.035, 0.2), (0, 0.26)], colour)
    with b.using(b.glowing):
        b.lathe((x, y, z), [(0, -0.02), (0.22, 0)], BULB)
    b.spot_lamp((x, y, z - 0.05), watts, AMBER_LIGHT)


def strip_light(b, x, y, length, z=2.42):
    with b.baked_with(detail=0.5, gain=1.5):
        b.block((x, y, z), (length, 0.13, 0.06), NAVY)
        for end in around(x, length - 0.4):
            b.cylinder((end, y, z + 0.06), 0.007, HEIGHT - z - 0.06, NAVY, sides=4, caps=(False, False))
    with b.using(b.glowing):
        b.block((x, y, z - 0.025), (length - 0.04, 0.1, 0.025), BULB)
