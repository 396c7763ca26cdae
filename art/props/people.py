"""The staff and the player's double, as a few rigid parts each."""

from dataclasses import dataclass
from math import cos, pi, sin

from mathutils import Vector

from kit import MeshBuilder, empty, pose
from kit.palette import (BLUE, CHARCOAL, CORAL, CREAM, DARK_TEAL, MUSTARD, NAVY, PLUM, RED, SKY, SLATE, TEAL, WALNUT, WHITE,
                         rgb, shade)

from . import heads

SEATED_HIPS = 0.53
STANDING_HIPS = 0.87
# Measured from the hips.
SHOULDER = Vector((0.172, 0, 0.412))
NECK = Vector((0, 0, 0.53))
HEAD = Vector((0, 0.012, 0.135))  # From the neck.
# (height, half width, half depth)
TORSO = ((-0.07, 0.14, 0.09), (0.02, 0.168, 0.118), (0.07, 0.164, 0.116), (0.18, 0.152, 0.108), (0.34, 0.172, 0.12),
         (0.44, 0.186, 0.1), (0.49, 0.125, 0.07), (0.51, 0.045, 0.045))
SQUARENESS = 2.5  # The torso's cross-section is a superellipse of this power.
UPPER_ARM = 0.26
FOREARM = 0.23
REACH_ANGLES = (30, 84)  # Shoulder and elbow, with the palm on the scanner.


def _between(table, z):
    """The values of a table of rising heights, at height `z`."""
    low, high = next(pair for pair in zip(table, table[1:]) if z <= pair[1][0])
    return [a + (b - a) * (z - low[0]) / (high[0] - low[0]) for a, b in zip(low[1:], high[1:])]


def _on_chest(x, z, lift=0.0):
    width, depth = _between(TORSO, z)
    return (x, depth * max(0, 1 - abs(x / width) ** SQUARENESS) ** (1 / SQUARENESS) + lift, z + lift * (z > 0.44))


def _panel(m, rows, layer, colour):
    """Cloth down the middle of the chest; `rows` are rising (height, half width) pairs."""
    heights = sorted({z for z, _ in rows} | {z for z, *_ in TORSO if rows[0][0] < z < rows[-1][0]})
    points = [_on_chest(share * _between(rows, z)[0], z, 0.003 * layer) for z in heights for share in (1, 0.5, -0.5, -1)]
    faces = [(i, i + 1, i + 5, i + 4) for i in range(len(points) - 4) if i % 4 < 3]
    m.add(points, faces, colour, smooth=True)


def collar(m, look):
    inner = [(0.004, 0.074, 0.502), (0.04, 0.045, 0.53), (0.055, 0, 0.538), (0.04, -0.04, 0.54), (0, -0.054, 0.54)]
    outer = [(0.045, 0.115, 0.448), (0.086, 0.062, 0.494), (0.088, 0, 0.498), (0.062, -0.06, 0.495), (0, -0.075, 0.492)]
    for side in (-1, 1):
        with m.at(scale=(side, 1, 1)):
            m.add(inner + outer, [(i, i + 1, i + 6, i + 5) for i in range(4)], look.shirt, smooth=True)


def jacket(m, look):
    _panel(m, ((0.14, 0.002), (0.4, 0.095), (0.49, 0.075)), 1, shade(look.top, 0.62))
    _panel(m, ((0.21, 0.002), (0.42, 0.058), (0.49, 0.05), (0.505, 0.03)), 2, look.shirt)
    m.sphere(_on_chest(0, 0.12), (0.011, 0.007, 0.011), MUSTARD, 6, 3)


def tie(m, look):
    _panel(m, ((0.2, 0.001), (0.235, 0.028), (0.44, 0.013), (0.47, 0.01)), 3, look.accent)
    m.sphere((0, 0.092, 0.472), (0.02, 0.016, 0.022), look.accent, 8, 4)


def lanyard(m, look):
    for side in (-1, 1):
        m.tube([(side * 0.05, 0.06, 0.49), (side * 0.045, 0.104, 0.44), (side * 0.022, 0.13, 0.34), (0, 0.128, 0.28)], 0.005,
               look.accent, 4)
    m.box((0, 0.126, 0.24), (0.062, 0.008, 0.084), WHITE, 0.003)
    m.quad((0, 0.131, 0.252), (0.032, 0.034), TEAL)
    m.quad((0, 0.131, 0.218), (0.042, 0.008), SLATE)


def apron(m, look):
    _panel(m, ((-0.02, 0.115), (0.18, 0.11), (0.38, 0.08)), 2, look.accent)
    m.box((0, 0.118, -0.17), (0.27, 0.014, 0.36), look.accent, 0.005)
    m.quad((0, 0.127, -0.08), (0.13, 0.09), CREAM)
    for side in (-1, 1):
        m.tube([(side * 0.07, 0.113, 0.37), (side * 0.068, 0.1, 0.445), (side * 0.06, 0.04, 0.515)], 0.008, look.accent, 4)


@dataclass(frozen=True)
class Look:
    skin: tuple
    hair: tuple
    hairline: str
    top: tuple
    trousers: tuple
    accent: tuple = CORAL
    shirt: tuple = WHITE
    eyes: tuple = rgb("#5A3520")
    frames: tuple = CHARCOAL
    shoes: tuple = rgb("#4A3226")
    lashes: bool = False
    on_head: tuple = ()
    on_body: tuple = (collar,)


PLAYER = Look(rgb("#EDB68F"), rgb("#5B3A24"), "short", rgb("#6FB1DE"), NAVY, on_head=(heads.quiff,), on_body=(collar, tie))
COOK = Look(rgb("#D99B6C"), rgb("#3A2A22"), "short", WHITE, CHARCOAL, RED, on_head=(heads.moustache, heads.chef_hat),
            on_body=(collar, apron))
SEATED = {
    "Receptionist": Look(rgb("#C68A5E"), rgb("#35221C"), "parted", CORAL, NAVY, TEAL, frames=TEAL, lashes=True,
                         on_head=(heads.bun, heads.headset), on_body=(jacket, collar)),
    "Manager": Look(rgb("#F0BE9A"), rgb("#9A9CA3"), "short", rgb("#31446A"), NAVY, RED, eyes=BLUE,
                    on_head=(heads.glasses, heads.moustache), on_body=(jacket, collar, tie)),
    "Colleague1": Look(rgb("#8D5A3B"), rgb("#241C1C"), "short", MUSTARD, SLATE, on_head=(heads.curls,)),
    "Colleague2": Look(rgb("#F6CBA9"), rgb("#B8532B"), "bob", TEAL, CHARCOAL, MUSTARD, eyes=DARK_TEAL, lashes=True,
                       on_body=(collar, lanyard)),
    "Colleague3": Look(rgb("#E6B787"), rgb("#22232E"), "parted", PLUM, NAVY, shirt=SKY, frames=WALNUT,
                       on_head=(heads.glasses,)),
}


def trunk(m, look, detail=1):
    """Built about the hips."""
    def squared(value):
        return abs(value) ** (2 / SQUARENESS) * (1 if value > 0 else -1)

    angles = [2 * pi * i / (12 * detail) for i in range(12 * detail)]
    rings = [[(w * squared(cos(a)), d * squared(sin(a)), z) for a in angles] for z, w, d in TORSO]
    m.loft(rings, [look.trousers] + [look.top] * (len(TORSO) - 2))


def dress(m, look, detail=1):
    """The neck, and what is worn over the trunk."""
    m.cylinder((0, 0.005, 0.49), 0.047, 0.08, shade(look.skin, 0.85), 8 * detail, caps=(False, False))
    for garment in look.on_body:
        garment(m, look)


def limb(m, path, radii, colour, detail=1):
    """A tapering tube with round ends."""
    path = [Vector(point) for point in path]

    def dome(end, inner, radius):
        out = (end - inner).normalized() * radius
        angles = [pi / 2 * (i + 1) / (2 * detail) for i in range(2 * detail)]
        return [(end + out * sin(a), radius * round(cos(a), 6)) for a in angles]

    stops = [*dome(path[0], path[1], radii[0])[::-1], *zip(path, radii), *dome(path[-1], path[-2], radii[-1])]
    m.tube([point for point, _ in stops], [radius for _, radius in stops], colour, 7 * detail)


def forearm(m, look, side):
    """Runs from the elbow along +Y, palm down."""
    limb(m, [(0, 0, 0), (0, FOREARM - 0.05, 0)], [0.046, 0.038], look.top)
    m.tube([(0, FOREARM - 0.04, 0), (0, FOREARM - 0.005, 0)], 0.039, look.shirt, 7)
    with m.at((0, FOREARM, 0), scale=(side, 1, 1)):
        m.sphere((0, 0.032, 0), (0.041, 0.05, 0.022), look.skin, 7, 4)
        for x, length in ((-0.026, 0.118), (-0.008, 0.126), (0.01, 0.121), (0.027, 0.106)):
            m.tube([(x * 0.85, 0.05, 0.002), (x, length - 0.012, -0.006), (x, length, -0.012)], [0.012, 0.0105, 0], look.skin, 4,
                   caps=(False, False))
        m.tube([(-0.025, 0.02, 0), (-0.055, 0.06, -0.008), (-0.058, 0.075, -0.01)], [0.015, 0.011, 0], look.skin, 4,
               caps=(False, False))


def shoe(m, look, at, detail=1):
    with m.at(at, scale=(0.058, 0.115, 1)):
        m.lathe((0, 0.35, 0), [(0.95, 0), (1, 0.02), (0.85, 0.06), (0, 0.09)], look.shoes, 8 * detail)


def leg(m, look, detail=1):
    """Hangs from the hip."""
    m.tube([(0, 0, 0.03), (0, 0, -0.06), (0, 0.01, -0.42), (0, 0, -0.81)], [0.06, 0.084, 0.066, 0.052], look.trousers,
           8 * detail)
    shoe(m, look, (0, 0, -STANDING_HIPS), detail)


def _add_head(root, look, hips):
    m = MeshBuilder()
    with m.at(HEAD):
        heads.head(m, look)
    m.finish(f"{root.name}.head", NECK + Vector((0, 0, hips)), parent=root)


def _sided(point, side):
    return Vector((point[0] * side, point[1], point[2]))


def _at_work(name, look, hips, elbow, forearm_turn, add_legs):
    """Somebody who stays put: only the head and the forearms move."""
    m = MeshBuilder()
    with m.at((0, 0, hips)):
        trunk(m, look)
        dress(m, look)
        for side in (-1, 1):
            limb(m, [_sided(SHOULDER, side), _sided(elbow, side)], [0.054, 0.046], look.top)
    for side in (-1, 1):
        add_legs(m, side)
    root = m.finish(name)
    _add_head(root, look, hips)
    for side, label in ((-1, "Left"), (1, "Right")):
        arm = MeshBuilder()
        with arm.at(turn=(forearm_turn[0], 0, forearm_turn[1] * side)):
            forearm(arm, look, side)
        arm.finish(f"{name}.arm{label}", _sided(elbow, side) + Vector((0, 0, hips)), parent=root)
    return root


def seated(name):
    look = SEATED[name]

    def add_legs(m, side):
        x = 0.09 * side
        m.tube([(x, 0, 0.535), (x, 0.33, 0.535), (x, 0.4, 0.47), (x, 0.39, 0.06)], [0.078, 0.07, 0.066, 0.05], look.trousers, 7)
        shoe(m, look, (x, 0.39, 0))

    return _at_work(name, look, SEATED_HIPS, (0.225, 0.15, 0.265), (4, 17), add_legs)


def cook():
    def add_legs(m, side):
        with m.at((0.085 * side, 0, STANDING_HIPS)):
            leg(m, COOK)

    return _at_work("Cook", COOK, STANDING_HIPS, (0.245, 0.04, 0.19), (8, 22), add_legs)


def scanning_palm():
    """Where the double's right palm lies in its reaching pose."""
    shoulder, elbow = REACH_ANGLES
    chain = (pose(SHOULDER + Vector((0.03, 0, STANDING_HIPS)), (shoulder, 0, 0)) @ pose((0, 0, -UPPER_ARM), (elbow, 0, 0)))
    return chain @ Vector((0, 0, -FOREARM - 0.05))


def player_double():
    m = MeshBuilder()
    with m.at((0, 0, STANDING_HIPS)):
        trunk(m, PLAYER)
        dress(m, PLAYER)
    root = m.finish("PlayerDouble")
    _add_head(root, PLAYER, STANDING_HIPS)
    elbow = (0, 0, -UPPER_ARM)
    for side, label in ((-1, "Left"), (1, "Right")):
        lower = MeshBuilder()
        leg(lower, PLAYER)
        lower.finish(f"PlayerDouble.leg{label}", (0.085 * side, 0, STANDING_HIPS), parent=root)

        shoulder = _sided(SHOULDER + Vector((0.03, 0, STANDING_HIPS)), side)
        upper = MeshBuilder()
        limb(upper, [(-0.03 * side, 0, 0), elbow], [0.054, 0.046], PLAYER.top)
        arm = upper.finish(f"PlayerDouble.arm{label}", shoulder, parent=root)
        lower = MeshBuilder()
        with lower.at(turn=(-90, 0, 0)):
            forearm(lower, PLAYER, side)
        lower.finish(f"PlayerDouble.forearm{label}", elbow, parent=arm)
    empty("PlayerDouble.armReach", shoulder, (REACH_ANGLES[0], 0, 0), parent=root)
    empty("PlayerDouble.forearmReach", elbow, (REACH_ANGLES[1], 0, 0), parent=arm)
    return root
