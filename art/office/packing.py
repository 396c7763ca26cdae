"""Rectangle packing, for the atlas and the light map."""

import numpy as np


def pack(sizes, side):
    """The corner of each (width, height) inside a square of `side`, or None if they do not fit."""
    skyline = np.zeros(side, dtype=np.int32)
    corners = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        width, height = sizes[index]
        if width > side:
            return None
        rests = _running_maximum(skyline, width)
        x = int(rests.argmin())
        y = int(rests[x])
        if y + height > side:
            return None
        skyline[x:x + width] = y + height
        corners[index] = x, y
    return corners


def _running_maximum(values, window):
    covered = 1
    while covered < window:
        step = min(covered, window - covered)
        values = np.maximum(values[:-step], values[step:])
        covered += step
    return values
