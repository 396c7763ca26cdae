"""The player's own hands, in camera space: the eye is at the origin and looks along +Y.

A right hand is sculpted with its wrist at the origin, its fingers along +Y, its back up and its thumb at -X.
"""

from dataclasses import dataclass

from mathutils import Matrix, Vector

from kit import MeshBuilder, empty, pose
from kit.nodes import add_node
from kit.palette import CORAL, MUSTARD, NAVY, PINK, WHITE, mix, shade

from .clay import fuse
from .people import PLAYER, limb

# (knuckle, length, radius, spread)
FINGERS = (((-0.029, 0.088, 0), 0.082, 0.0108, 6), ((-0.008, 0.093, 0.002), 0.09, 0.011, 0),
           ((0.012, 0.089, 0), 0.083, 0.0104, -5), ((0.03, 0.08, -0.003), 0.067, 0.0095, -12))
PHALANGES = (0.44, 0.31, 0.25)
THUMB_ROOT = (-0.018, 0.022, -0.006)
THUMB_RADII = (0.02, 0.0148, 0.0128, 0.0115)


@dataclass(frozen=True)
class Gesture:
    curls: tuple  # The three joint angles of each finger.
    thumb: tuple  # The thumb's two joints and its tip.
    thumb_back: tuple = (-1, 0, 0.3)  # Which way its nail faces.
    spread: float = 1


RELAXED = Gesture(((10, 20, 12), (9, 20, 12), (9, 20, 12), (8, 20, 12)),
                  ((-0.046, 0.044, -0.019), (-0.062, 0.066, -0.038), (-0.069, 0.09, -0.052)), (-0.8, 0.1, 0.5), 1.35)
OPEN = Gesture(((0, 4, 3),) * 4, ((-0.048, 0.044, -0.008), (-0.07, 0.064, -0.01), (-0.089, 0.078, -0.008)), (0, 0, 1), 1.9)
FIST = Gesture(((48, 72, 42), (54, 74, 42), (58, 74, 42), (60, 70, 42)),
               ((-0.04, 0.042, -0.03), (-0.044, 0.062, -0.055), (-0.034, 0.086, -0.064)), (-0.7, -0.2, -0.7), 0.2)
CUPPED = Gesture(((22, 40, 26), (24, 42, 26), (24, 40, 26), (20, 36, 26)),
                 ((-0.034, 0.026, -0.04), (-0.034, 0.026, -0.072), (-0.034, 0.04, -0.096)), (-0.4, -1, -0.2), 0.5)
PINCH = Gesture(((4, 8, 6), (4, 8, 6), (5, 10, 8), (6, 12, 10)),
                ((-0.042, 0.04, -0.034), (-0.04, 0.062, -0.07), (-0.024, 0.094, -0.076)), (-0.3, 0, -1), 0.6)
CRADLE = Gesture(((4, 14, 20), (4, 34, 44), (8, 48, 48), (14, 50, 44)),
                 ((-0.048, 0.042, -0.012), (-0.06, 0.07, -0.028), (-0.05, 0.096, -0.046)), (-0.8, 0, -0.6), 0.9)
TRAY = Gesture(((4, 10, 10), (4, 10, 10), (5, 12, 10), (6, 14, 10)),
               ((-0.05, 0.04, -0.012), (-0.074, 0.056, -0.026), (-0.082, 0.072, -0.048)), (-1, -0.3, 0.3), 1.3)
CLAW = Gesture(((14, 36, 24), (14, 38, 24), (18, 40, 24), (24, 40, 24)),
               ((-0.046, 0.04, -0.02), (-0.062, 0.056, -0.044), (-0.058, 0.07, -0.068)), (-1, -0.3, 0), 1.5)


def _digits(gesture):
    """Each finger and the thumb as (joints, radii, the way its nail faces)."""
    digits = []
    for (knuckle, length, radius, spread), curls in zip(FINGERS, gesture.curls):
        frame = pose(knuckle, spread * gesture.spread)
        joints = [frame.translation]
        for share, curl in zip(PHALANGES, curls):
            frame = frame @ pose(turn=(-curl, 0, 0)) @ pose((0, (length - 0.006) * share, 0))
            joints.append(frame.translation)
        digits.append((joints, [radius * f for f in (1.16, 1.03, 0.95, 0.87)], frame.col[2].xyz))
    thumb = [Vector(point) for point in (THUMB_ROOT, *gesture.thumb)]
    return [*digits, (thumb, THUMB_RADII, Vector(gesture.thumb_back))]


def sculpt(m, gesture, skin, towards_elbow=(0, -1, 0), triangles=1700):
    digits = _digits(gesture)
    clay = MeshBuilder()
    limb(clay, [Vector(towards_elbow) * 0.06, (0, 0, 0)], [0.028, 0.0235], skin, 2)
    clay.sphere((0, 0.048, -0.003), (0.039, 0.052, 0.017), skin, 16, 10)
    clay.sphere((0.02, 0.035, -0.009), (0.019, 0.036, 0.016), skin, 16, 10)
    limb(clay, [digits[4][0][1], (-0.024, 0.07, -0.003)], [0.011, 0.011], skin, 2)
    for joints, radii, _ in digits:
        limb(clay, [(joints[0].x * 0.4, 0.012, 0), joints[0]], [0.017, radii[0]], skin, 2)
        for i in range(3):
            limb(clay, joints[i:i + 2], radii[i:i + 2], skin, 2)
    rosy = [joint for joints, *_ in digits for joint in (joints[1], joints[3])]

    def complexion(point):
        return mix(skin, CORAL, 0.2 * max(0, 1 - min((point - joint).length for joint in rosy) / 0.028))

    m.add(*fuse(clay, 0.0016, triangles), complexion, smooth=True)
    for joints, radii, back in digits:
        along = (joints[3] - joints[2]).normalized()
        with m.at(frame(joints[3], along, back)):
            r = radii[3]
            m.sphere((0, -0.001, r * 0.7), (r * 0.64, r * 0.8, r * 0.3), mix(skin, mix(PINK, WHITE, 0.6), 0.6), 8, 4)


def frame(at, forward, up):
    y = Vector(forward).normalized()
    x = y.cross(Vector(up)).normalized()
    return Matrix.Translation(at) @ Matrix((x, y, x.cross(y))).transposed().to_4x4()


def _arm(m, gesture, wrist, elbow, watch=False):
    """A right hand posed by the matrix `wrist`, in a sleeve that runs out of view past `elbow`."""
    back = (Vector(elbow) - wrist.translation).normalized()
    with m.at(wrist):
        sculpt(m, gesture, PLAYER.skin, wrist.inverted().to_3x3() @ back)
    with m.at(frame(wrist.translation, back, wrist.col[2].xyz)), m.at(turn=(-90, 0, 0)):
        cloth, crease = PLAYER.top, shade(PLAYER.top, 0.85)
        profile = [(0.022, 0.036), (0.033, 0.028), (0.036, 0.031), (0.038, 0.072), (0.035, 0.075), (0.041, 0.082),
                   (0.046, 0.105), (0.044, 0.125), (0.05, 0.16), (0.06, 0.6)]
        m.lathe((0, 0, 0), profile, [WHITE] * 4 + [crease, cloth, cloth, cloth, cloth], 16)
        m.sphere((-0.012, -0.035, 0.052), (0.006, 0.003, 0.006), NAVY, 8, 4)
        if watch:
            m.lathe((0, 0, 0), [(0.022, 0.005), (0.0275, 0.007), (0.0285, 0.023), (0.022, 0.025)], NAVY, 16)
            with m.at((0, -0.024, 0.013), (90, 0, 0)):
                m.lathe((0, 0, 0), [(0.017, 0), (0.017, 0.008), (0.014, 0.01), (0.0135, 0.009), (0, 0.009)],
                        [MUSTARD] * 3 + [WHITE], 16)
                for turn, length in ((40, 0.008), (150, 0.011)):
                    with m.at(turn=turn):
                        m.box((0, length / 2, 0.0095), (0.0016, length, 0.001), NAVY)


RESTING_WRIST = frame((0.195, 0.42, -0.195), (-0.14, 0.76, 0.58), (0.1, -0.55, 0.8))
ELBOW = (0.3, 0.19, -0.39)
CARRYING_FOREARM = Vector((0.14, -0.24, -0.17))  # From the wrist to the elbow.


def hands():
    root = empty("Hands")
    for side, label in ((-1, "left"), (1, "right")):
        elbow = Vector((ELBOW[0] * side, *ELBOW[1:]))
        m = MeshBuilder()
        with m.at(-elbow, scale=(side, 1, 1)):
            _arm(m, RELAXED, RESTING_WRIST, ELBOW, watch=side < 0)
        m.finish(f"Hands.{label}", elbow, parent=root)
    return root


@dataclass(frozen=True)
class Hold:
    thing: Matrix  # In camera space.
    gesture: Gesture = None  # None leaves the thing to the resting right hand.
    wrist: Matrix = None  # In the thing's space.
    stroke: tuple = None  # How the arm turns about its wrist, and then moves, to put the thing to work.
    thrust: tuple = (0, 0, 0)


def around(centre, radius, bearing):
    """The wrist of a hand wrapped round an upright cylinder, thumb uppermost."""
    reach = 0.072 if radius > 0.03 else 0.083
    return pose(centre, bearing) @ frame((radius + 0.017, -reach, 0), (0, 1, 0), (1, 0, 0))


HOLDS = {
    "Document": Hold(RESTING_WRIST @ pose((0.0, 0.205, -0.047), (0, 0, 174))),
    "Charger": Hold(RESTING_WRIST @ pose((-0.045, 0.14, -0.095), (0, 0, 50))),
    "CoffeeCup": Hold(pose((0.17, 0.5, -0.21), (8, 0, 12)), CUPPED, around((0, 0, 0.05), 0.05, 12)),
    "MessyCup": Hold(pose((0.17, 0.5, -0.215), (8, 0, 12)), CUPPED, around((0, 0, 0.06), 0.043, 12)),
    "WaterBottle": Hold(pose((0.19, 0.52, -0.25), (0, -6, 12)), CUPPED, around((0, 0, 0.085), 0.039, 12)),
    "Wrench": Hold(pose((0.19, 0.55, -0.13), (-22, -10, 20)) @ frame((0, 0.016, 0), (-1, 0, 0), (0, -1, 0)), FIST,
                   frame((-0.05, 0, 0.016), (0, 0, -1), (0, -1, 0)) @ pose((0, -0.083, 0.034)),
                   (-6, -34, -8), (-0.01, 0.05, 0.04)),
    "WateringCan": Hold(pose((0.3, 0.78, -0.38), (4, 0, 40)), FIST, around((0, -0.16, 0.112), 0.013, -24),
                        (-22, -30, 0), (0.0, 0.02, 0.33)),
    "LunchBox": Hold(pose((0.22, 0.6, -0.2), (14, 0, 15)), TRAY, frame((0.035, -0.125, -0.026), (-0.2, 1, 0), (0, 0, -1))),
    "File": Hold(pose((0.23, 0.66, -0.085), (-58, 0, 174)), PINCH,
                 frame((-0.085, 0.21, -0.028), (0.45, -0.9, 0), (0, 0, -1))),
    "Tissue": Hold(pose((0.17, 0.52, -0.18), (12, 0, 15)), CLAW, frame((0.02, -0.08, -0.022), (-0.2, 1, 0.1), (0, 0, -1))),
    "Phone": Hold(pose((0.14, 0.44, -0.1), (-62, 0, 180)), CRADLE,
                  frame((-0.04, 0.1, -0.022), (0.62, -0.8, 0), (0, 0, -1))),
}


def held(thing):
    hold, name = HOLDS[thing], f"Held{thing}"
    root = empty(name)
    add_node(f"{name}.grip", None, root, hold.thing)
    if hold.gesture:
        wrist = hold.thing @ hold.wrist
        m = MeshBuilder()
        _arm(m, hold.gesture, wrist, wrist.translation + CARRYING_FOREARM)
        m.finish(f"{name}.hand", parent=root)
    if hold.stroke:
        pivot = wrist.translation
        add_node(f"{name}.working", None, root, pose(pivot + Vector(hold.thrust), hold.stroke) @ pose(-pivot))
    return root
