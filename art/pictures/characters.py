"""The menu's office worker and the portraits."""

from functools import partial

from mathutils import Vector

from kit import MeshBuilder, pose
from kit.palette import CORAL, MUSTARD, NAVY, TEAL, WHITE, rgb
from props import carried, hands, heads, people
from props.clay import fuse
from props.shapes import spline

from . import studio

DETAIL = 4
GIRL = people.Look(rgb("#F0B78E"), rgb("#6B3620"), "parted", MUSTARD, NAVY, TEAL, shoes=CORAL, lashes=True,
                   eyes=rgb("#2B7F78"), on_head=(heads.ponytail,), on_body=(people.collar, people.lanyard))


def _add_top(m, cloth, look):
    m.add(*fuse(cloth, 0.005, 30000, smoothing=24), look.top, smooth=True)


def _arm(m, cloth, look, elbow, wrist, gesture):
    """A right arm from the shoulder to the matrix `wrist`; its sleeve goes to `cloth`."""
    back = (Vector(elbow) - wrist.translation).normalized()
    cuff = wrist.translation + back * 0.03
    with cloth.at(m.matrix):
        people.limb(cloth, [people.SHOULDER - Vector((0.015, 0, 0)), elbow], [0.062, 0.05], look.top, DETAIL)
        people.limb(cloth, [elbow, cuff + back * 0.05], [0.05, 0.042], look.top, DETAIL)
    m.tube([cuff + back * d for d in (0.045, 0.04, 0.004, 0)], [0.038, 0.044, 0.042, 0.036], WHITE, 24)
    with m.at(wrist), m.at(scale=1.15):
        hands.sculpt(m, gesture, look.skin, wrist.inverted().to_3x3() @ back, triangles=8000)


def _legs(m, look):
    for path, turn in (([(0.08, 0, -0.1), (0.072, 0.015, -0.38), (0.066, -0.005, -0.52), (0.055, 0, -0.72)], -18),
                       ([(-0.08, 0, -0.1), (-0.085, 0.05, -0.38), (-0.115, 0.025, -0.52), (-0.15, 0.02, -0.72)], 35)):
        m.tube(spline(path, 2), [0.078, 0.068, 0.053, 0.051, 0.052, 0.042, 0.033], look.skin, 24)
        with m.at((*path[-1][:2], -0.78), turn):
            m.sphere((0, 0.035, 0.036), (0.052, 0.105, 0.046), look.shoes, 24, 12)
            m.sphere((0, 0.035, 0.008), (0.056, 0.11, 0.018), WHITE, 24, 12)
            m.cylinder((0, 0, 0.05), 0.044, 0.05, WHITE, 24)
    with m.at(scale=(1, 0.74, 1)):
        skirt = [(0, -0.26), (0.21, -0.27), (0.215, -0.26), (0.198, -0.12), (0.186, -0.04), (0.174, 0.03), (0.154, 0.1),
                 (0.157, 0.102), (0.153, 0.135), (0.1, 0.14)]
        m.lathe((0, 0, 0), skirt, [look.trousers] * 6 + [look.shoes] * 3, 40)
    m.box((0, 0.117, 0.117), (0.045, 0.012, 0.042), WHITE, 0.005)


def girl(path):
    studio.clear(gloss=0.12)
    m, cloth = MeshBuilder(), MeshBuilder()
    _legs(m, GIRL)
    with m.at(scale=(0.88, 0.92, 1)), cloth.at(m.matrix):
        people.trunk(cloth, GIRL, DETAIL)
        people.dress(m, GIRL, DETAIL)
    with m.at(people.NECK, (2, 7, 4), 1.36), m.at(people.HEAD - Vector((0, 0, 0.004)), scale=(-1, 1, 1)):
        heads.head(m, GIRL, DETAIL)
    with m.at((-0.02, 0, 0)):
        _arm(m, cloth, GIRL, (0.35, 0.04, 0.33), hands.frame((0.45, 0.1, 0.55), (0.3, 0, 1), (0, -1, 0)), hands.OPEN)
    with m.at((0.02, 0, 0), scale=(-1, 1, 1)):
        cup = pose((0.2, 0.3, 0.22), 20, 1.15)
        _arm(m, cloth, GIRL, (0.26, 0.02, 0.19), (cup @ hands.around((0, 0, 0.05), 0.05, 0)).normalized(), hands.CUPPED)
        with m.at(cup):
            carried.mug(m, TEAL, sides=40)
            with m.at((0, 0, 0.011)):
                carried.coffee(m, 40)
    _add_top(m, cloth, GIRL)
    m.finish("Girl")
    studio.shoot(path, (700, 1000), (0.08, 0, 0.1), 1.95, (-0.08, 1, 0.1), fit=True)


def portrait(look, path):
    studio.clear(gloss=0.12)
    m, cloth = MeshBuilder(), MeshBuilder()
    people.trunk(cloth, look, DETAIL)
    for side in (-1, 1):
        with cloth.at(scale=(side, 1, 1)):
            people.limb(cloth, [people.SHOULDER, (0.22, 0, 0.15)], [0.054, 0.046], look.top, DETAIL)
    _add_top(m, cloth, look)
    people.dress(m, look, DETAIL)
    with m.at(people.NECK, (0, 3, 0)), m.at(people.HEAD):
        heads.head(m, look, DETAIL)
    m.finish("Sitter")
    studio.shoot(path, (256, 256), (0, 0, 0.645), 0.58, (0.16, 1, 0.04))


PICTURES = {
    "girl.png": girl,
    "portrait.png": partial(portrait, people.PLAYER),
    "manager.png": partial(portrait, people.SEATED["Manager"]),
    "receptionist.png": partial(portrait, people.SEATED["Receptionist"]),
}
