"""Lays the faces out on the light map.

Each primitive is cut into charts, one for each connected run of faces that look the same way along the primitive's
own axes. Edges therefore follow the texel grid, and even the smallest chart gets two texels each way.
"""

from collections import defaultdict
from dataclasses import dataclass

import numpy as np

from .packing import pack

GUTTER = 1
SMALL_CHART = 0.35  # Metres. Anything narrower is seen from close by, and gets finer texels.


@dataclass
class Chart:
    faces: list
    outlines: list  # For each face, its corners within the unit square.
    extent: np.ndarray  # Metres, weighted by the detail wanted.
    corner: tuple = None
    size: tuple = None

    @property
    def part(self):
        return self.faces[0].part

    @property
    def is_upright(self):
        return abs(sum(face.normal.z for face in self.faces)) < 0.5 * len(self.faces)

    def texels(self, margin=0):
        """The chart's rows and columns."""
        (x, y), (width, height) = self.corner, self.size
        return slice(y - margin, y + height + margin), slice(x - margin, x + width + margin)


def unwrap(faces, side):
    """Gives every baked face its UVs on a map of `side` texels; returns the charts and the texels per metre."""
    groups = defaultdict(list)
    for face in faces:
        if face.is_baked:
            groups[face.part, _main_axis(face)].append(face)
    charts = [_flatten(run, axis) for (_, (axis, _)), group in groups.items() for run in _connected_runs(group)]
    density = _arrange(charts, side)
    for chart in charts:
        corner, size = np.array(chart.corner), np.array(chart.size)
        for face, outline in zip(chart.faces, chart.outlines):
            # Baking fills the chart's texels to their rims. Drawing stays between their centres, so nothing bleeds.
            face.bake_uvs = (corner + outline * size) / side
            face.light_uvs = (corner + 0.5 + outline * (size - 1)) / side
    return charts, density


def _main_axis(face):
    normal = face.normal @ face.part.frame
    axis = max(range(3), key=lambda i: abs(normal[i]) + 0.01 * i)
    return axis, normal[axis] > 0


def _connected_runs(faces):
    touching = defaultdict(list)
    for face in faces:
        for point in face.points:
            touching[point.to_tuple(4)].append(face)
    reached = set()
    for first in faces:
        if first in reached:
            continue
        reached.add(first)
        run = [first]
        for face in run:
            for point in face.points:
                fresh = [other for other in touching.pop(point.to_tuple(4), ()) if other not in reached]
                reached.update(fresh)
                run += dict.fromkeys(fresh)
        yield run


def _flatten(faces, axis):
    part = faces[0].part
    plane = np.delete(np.array(part.frame), axis, axis=1)
    outlines = [np.array(face.points) @ plane for face in faces]
    corners = np.concatenate(outlines)
    low, extent = corners.min(axis=0), np.maximum(np.ptp(corners, axis=0), 1e-5)
    outlines = [(outline - low) / extent for outline in outlines]
    if extent[1] > extent[0]:  # Lying charts pack tighter.
        outlines, extent = [outline[:, ::-1] for outline in outlines], extent[::-1]
    return Chart(faces, outlines, extent * part.detail * np.where(extent < SMALL_CHART, 1.5, 1))


def _arrange(charts, side):
    """Packs the charts as finely as they fit."""
    extents = np.array([chart.extent for chart in charts])
    density = side / np.sqrt(extents.prod(axis=1).sum())
    while density > 1:
        sizes = np.maximum(2, np.ceil(extents * density)).astype(int)
        padded = sizes + 2 * GUTTER
        corners = padded.prod(axis=1).sum() < 0.95 * side ** 2 and pack(padded.tolist(), side)
        if corners:
            for chart, (x, y), size in zip(charts, corners, sizes):
                chart.corner, chart.size = (x + GUTTER, y + GUTTER), tuple(size)
            return density
        density *= 0.98
    raise ValueError(f"{len(charts)} charts do not fit a light map of {side} texels")
