"""Faces and hair. A head is built about its own centre; bearings are degrees from the nose, towards +X."""

from math import cos, radians, sin

from mathutils import Vector

from kit.palette import BLACK, CORAL, WHITE, mix, rgb, shade

from .shapes import arc, circle, spline

LIPS = rgb("#8C2F2F")

# The hair's lower edge, as (bearing, elevation) all the way round.
HAIRLINES = {
    "short": ((0, 40), (45, 42), (68, 22), (78, -8), (92, 8), (112, -25), (180, -45), (248, -25), (268, 8), (282, -8),
              (292, 22), (315, 36), (360, 40)),
    "parted": ((0, 33), (24, 48), (50, 26), (76, -2), (95, 0), (115, -32), (180, -48), (245, -32), (265, 0), (284, -2),
               (310, 16), (335, 24), (360, 33)),
    "bob": ((0, 30), (24, 44), (48, 24), (68, -42), (180, -52), (292, -42), (312, 16), (335, 24), (360, 30)),
}


def on_head(bearing, elevation, lift=0.0):
    a, e = radians(bearing), radians(elevation)
    fullness = cos(e) ** 0.85 if abs(elevation) < 90 else 0
    return Vector(((0.138 + lift) * sin(a) * fullness, (0.132 + lift) * cos(a) * fullness, (0.148 + lift) * sin(e)))


def _decal(m, centre, outline, layer, colour):
    """Paints an outline, given in degrees about `centre`, on the face."""
    lift = 0.0016 + 0.0009 * layer
    points = [on_head(centre[0] + x, centre[1] + y, lift) for x, y in ((0, 0), *outline)]
    count = len(outline)
    m.add(points, [(0, 1 + (i + 1) % count, 1 + i) for i in range(count)], colour, smooth=True)


def _stroke(m, places, radius, colour, detail, lift=0.002):
    path = spline([on_head(*place, lift) for place in places], detail)
    radii = [radius * (0.55 + 0.45 * sin(radians(180 * i / (len(path) - 1)))) for i in range(len(path))]
    m.tube(path, radii, colour, 2 + 2 * detail)


def _oval(width, height, sides):
    return [(x * width, y * height) for x, y in circle(1, sides)]


def head(m, look, detail=1):
    blush = mix(look.skin, CORAL, 0.4)
    cheeks = [on_head(side * 42, -20) for side in (-1, 1)]

    def complexion(point):
        return mix(look.skin, blush, max(0, 1 - min((point - cheek).length for cheek in cheeks) / 0.04))

    sides, rings = 16 * detail, 9 * detail
    m.loft([[on_head(0, -90)],
            *([on_head(-360 * i / sides, -90 + 180 * ring / rings) for i in range(sides)] for ring in range(1, rings)),
            [on_head(0, 90)]], complexion)
    m.sphere(on_head(0, -13, -0.002), (0.016, 0.016, 0.013), mix(look.skin, blush, 0.6), 6 * detail, 4 * detail)
    for side in (-1, 1):
        with m.at(scale=(side, 1, 1)):
            if look.hairline != "bob":
                m.sphere(on_head(90, -10), (0.016, 0.02, 0.029), mix(look.skin, blush, 0.4), 6 * detail, 4 * detail)
            _eye(m, look, side, detail)
    _mouth(m, detail)
    _hair(m, look, detail)
    for extra in look.on_head:
        extra(m, look, detail)


def _eye(m, look, side, detail):
    _decal(m, (24, 0), _oval(9.5, 10, 10 * detail), 0, WHITE)
    _decal(m, (23, 0), _oval(7.4, 9, 10 * detail), 1, look.eyes)
    _decal(m, (23, 0), _oval(4.2, 5.2, 6 * detail), 2, BLACK)
    _decal(m, (23 + 2.4 * side, 3.4), _oval(2.2, 2.2, 5 * detail), 3, WHITE)
    lid = [(14.5, 3), (19, 9), (27, 9.8), (33.5, 4)] + ([(37.5, 6)] if look.lashes else [])
    _stroke(m, lid, 0.0042 if look.lashes else 0.0028, shade(look.hair, 0.2), detail)
    _stroke(m, [(14, 20), (24, 22.5), (35, 18)], 0.0045 if look.lashes else 0.007, shade(look.hair, 0.6), detail)


def _mouth(m, detail):
    def crescent(width, top, bottom, corner):
        """Between two curves that meet at the corners of the mouth."""
        steps = 6 * detail
        return ([(x * width, corner + y * (corner - bottom)) for x, y in arc(1, 180, 360, steps)]
                + [(x * width, corner - (1 - x * x) * (corner - top)) for x, _ in arc(1, 0, 180, steps)[1:-1]])

    _decal(m, (0, -31), crescent(17, 3.2, -9, 6.5), 0, LIPS)
    _decal(m, (0, -29.5), crescent(14.5, 1.3, -1.8, 3.6), 1, WHITE)
    _decal(m, (0, -36.8), _oval(7.5, 2.4, 6 * detail), 1, rgb("#E8776E"))


def _edge(hairline, bearing):
    (a, low), (b, high) = next(pair for pair in zip(hairline, hairline[1:]) if bearing <= pair[1][0])
    return low + (high - low) * (bearing - a) / (b - a)


def _hair(m, look, detail):
    hairline, sides, steps = HAIRLINES[look.hairline], 22 * detail, 4 * detail
    bearings = [360 * (1 - i / sides) for i in range(sides)]

    def strand(bearing, share):
        edge = _edge(hairline, bearing)
        elevation = edge + (90 - edge) * share
        lift = 0.012 + 0.014 * min(1, share * 4) ** 0.5 + 0.002 * (detail > 1) * sin(radians(bearing * 14))
        point = on_head(bearing, elevation, lift)
        if look.hairline == "bob" and elevation < 0:
            hanging = on_head(bearing, elevation * 0.35, lift + 0.004)
            return Vector((hanging.x, hanging.y, point.z * 1.15))
        return point

    def sheen(point):
        return shade(look.hair, 0.85 + 0.55 * max(0, 1 - abs(point.z - 0.115) / 0.06))

    rings = [[on_head(b, _edge(hairline, b) - 1, -0.006) for b in bearings]]
    rings += [[strand(b, i / steps) for b in bearings] for i in range(steps)]
    m.loft([*rings, [on_head(0, 90, 0.026)]], sheen, caps=(False, False))


def bun(m, look, detail):
    m.sphere((0, -0.065, 0.185), 0.066, look.hair, 8 * detail, 5 * detail)


def ponytail(m, look, detail):
    path = spline([(0.02, -0.11, 0.11), (0.07, -0.18, 0.15), (0.14, -0.2, 0.06), (0.16, -0.17, -0.08), (0.2, -0.14, -0.2)],
                  detail)
    m.tube(path, [0.004 + 0.056 * sin(radians(20 + 160 * i / (len(path) - 1))) for i in range(len(path))], look.hair,
           7 * detail)
    m.sphere((0.04, -0.14, 0.13), 0.042, look.accent, 6 * detail, 4 * detail)


def quiff(m, look, detail):
    with m.at((-0.015, 0.075, 0.135), (15, -12, 0)):
        m.sphere((0, 0, 0), (0.095, 0.06, 0.042), shade(look.hair, 1.2), 8 * detail, 4 * detail)


def curls(m, look, detail):
    for bearing, elevation in ((0, 52), (48, 46), (-48, 46), (95, 32), (-95, 32), (150, 30), (-150, 30), (180, 75)):
        m.sphere(on_head(bearing, elevation), 0.062, look.hair, 6 * detail, 4 * detail)


def moustache(m, look, detail):
    for side in (-1, 1):
        _stroke(m, [(0, -20), (side * 10, -21), (side * 21, -22.5)], 0.011, look.hair, detail, 0.003)


def glasses(m, look, detail):
    for side in (-1, 1):
        rim = [on_head(side * 25 + x * 17, y * 14.5, 0.011) for x, y in arc(1, 0, 360, 10 * detail)]
        m.tube(rim, 0.0035, look.frames, 3 * detail, caps=(False, False))
        m.tube([on_head(side * b, 3, 0.01) for b in (42, 64, 88)], 0.003, look.frames, 3 * detail)
    m.tube([on_head(b, 3, 0.011) for b in (-8, 8)], 0.003, look.frames, 3 * detail)


def headset(m, look, detail):
    m.sphere(on_head(-90, -8, 0.012), (0.022, 0.036, 0.036), look.frames, 7 * detail, 4 * detail)
    boom = spline([on_head(-88, -14, 0.028), on_head(-62, -30, 0.026), on_head(-32, -35, 0.024)], detail)
    m.tube(boom, 0.004, look.frames, 4 * detail)
    m.sphere(boom[-1], 0.011, look.frames, 5 * detail, 3 * detail)


def chef_hat(m, look, detail):
    m.lathe((0, -0.01, 0.1), [(0.142, 0), (0.136, 0.075), (0.175, 0.12), (0.17, 0.18), (0.1, 0.215), (0, 0.22)], WHITE,
            12 * detail)
