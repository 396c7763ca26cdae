"""Finds the faces that no camera can see."""

from itertools import product

import numpy as np
from mathutils import Vector

from .plan import DEPTH, EYE_HEIGHTS, WIDTH

EYE_LIMITS = [Vector(corner) for corner in product((0.2, WIDTH - 0.2), (0.2, DEPTH - 0.2), EYE_HEIGHTS)]


def split(faces, masses):
    """Returns (seen, hidden). Nodes that move or are outlined keep every face."""
    to_cubes = np.array([matrix.inverted() for node, matrix in masses if not node.moves])
    seen, hidden = [], []
    for face in faces:
        droppable = face.part.node.is_scenery and face.material.use_backface_culling
        is_hidden = droppable and (_faces_away(face) or _is_buried(face, to_cubes))
        (hidden if is_hidden else seen).append(face)
    return seen, hidden


def _faces_away(face):
    normal = face.normal
    return all(normal.dot(eye - face.points[0]) <= 0 for eye in EYE_LIMITS)


def _is_buried(face, to_cubes):
    """Whether the space just in front of the face lies wholly inside one box."""
    lift = face.normal * 0.002
    for point in face.points:
        local = to_cubes[:, :3, :] @ np.array((*(point + lift), 1))
        to_cubes = to_cubes[np.abs(local).max(axis=1) <= 1.001]
        if not len(to_cubes):
            return False
    return True
