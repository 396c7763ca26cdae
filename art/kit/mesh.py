"""Builds vertex-coloured meshes out of simple solids."""

from contextlib import contextmanager
from itertools import product
from math import cos, pi, radians, sin

import bpy
from mathutils import Matrix, Vector

from .materials import material
from .nodes import add_node, pose

SMOOTH_ANGLE = radians(62)
SIDES = {"-x": (0, -1), "+x": (0, 1), "-y": (1, -1), "+y": (1, 1), "-z": (2, -1), "+z": (2, 1)}


class MeshBuilder:
    """Collects faces, then becomes one scene node with `finish`.

    A colour is a linear RGB triple, or a function from a point of the solid to one.
    """

    def __init__(self, base_material=None):
        self.points = []
        self.faces = []  # (point indices, corner colours, corner UVs or None, material, smooth)
        self.matrix = Matrix.Identity(4)
        self.material = base_material or material()

    @contextmanager
    def at(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        """Poses what is added inside the block; `at` may be a whole matrix. Mirroring is allowed."""
        outer = self.matrix
        self.matrix = outer @ (at if isinstance(at, Matrix) else pose(at, turn, scale))
        yield self
        self.matrix = outer

    @contextmanager
    def using(self, other_material):
        outer, self.material = self.material, other_material
        yield self
        self.material = outer

    def add(self, points, faces, colour, smooth=False, uvs=None):
        """Adds faces that are wound anticlockwise seen from outside. `colour` may be a list, one a face."""
        first = len(self.points)
        self.points += [self.matrix @ Vector(point) for point in points]
        mirrored = self.matrix.is_negative
        for number, face in enumerate(faces):
            face = face[::-1] if mirrored else face
            paint = colour[number] if isinstance(colour, list) else colour
            colours = [paint(Vector(points[i])) if callable(paint) else paint for i in face]
            corner_uvs = uvs and [uvs[i] for i in face]
            self.faces.append(([first + i for i in face], colours, corner_uvs, self.material, smooth))

    def polygon(self, points, colour):
        self.add(points, [range(len(points))], colour)

    def quad(self, centre, size, colour=(1, 1, 1), uv=None):
        """An upright rectangle facing +Y; `uv` is (left, bottom, right, top) as seen from the front."""
        x, y, z = centre
        w, h = size[0] / 2, size[1] / 2
        points = [(x + w, y, z - h), (x - w, y, z - h), (x - w, y, z + h), (x + w, y, z + h)]
        uvs = uv and [(uv[0], uv[1]), (uv[2], uv[1]), (uv[2], uv[3]), (uv[0], uv[3])]
        self.add(points, [range(4)], colour, uvs=uvs)

    def box(self, centre, size, colour, bevel=0.0, omit=(), smooth=False):
        """`omit` lists sides to leave open, as in ("-z", "+y") or "-z +y"."""
        half = Vector(size) / 2
        bevel = min(bevel, 0.98 * min(half))
        open_sides = [SIDES[name] for name in (omit.split() if isinstance(omit, str) else omit)]
        index = {}

        def corner(signs, axis):
            # Bevels stop short of an open side, so that the box still meets what it stands on.
            inset = [0 if i == axis or (i, signs[i]) in open_sides else bevel for i in range(3)]
            point = tuple(centre[i] + signs[i] * (half[i] - inset[i]) for i in range(3))
            return index.setdefault(point, len(index))

        faces = []
        for axis, sign in SIDES.values():
            u, v = (axis + 1) % 3, (axis + 2) % 3
            if (axis, sign) not in open_sides:
                ring = [{axis: sign, u: a, v: b} for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
                faces.append([corner(signs, axis) for signs in ring][::sign])
            for other in (-1, 1) if bevel else ():
                if (axis, sign) not in open_sides and (u, other) not in open_sides:
                    low, high = ({axis: sign, u: other, v: end} for end in (-1, 1))
                    edge = [corner(low, axis), corner(low, u), corner(high, u), corner(high, axis)]
                    faces.append(edge[::sign * other])
        for signs in product((-1, 1), repeat=3) if bevel else ():
            if not any(side in open_sides for side in enumerate(signs)):
                faces.append([corner(signs, axis) for axis in range(3)][::signs[0] * signs[1] * signs[2]])
        self.add(list(index), faces, colour, smooth)

    def loft(self, rings, colour, caps=(True, True), smooth=True):
        """Skins rings of equal length that run anticlockwise about the way they advance.

        A ring of one point makes a tip. `colour` may be a list, one for each band between rings.
        """
        points, loops = [], []
        sides = max(len(ring) for ring in rings)
        for ring in rings:
            loops.append([len(points) + i % len(ring) for i in range(sides)])
            points += ring
        bands = colour if isinstance(colour, list) else [colour] * (len(rings) - 1)
        faces, colours = [], []
        for low, high, paint in zip(loops, loops[1:], bands):
            for i in range(sides):
                faces.append(list(dict.fromkeys((low[i - 1], low[i], high[i], high[i - 1]))))
                colours.append(paint)
        for wanted, loop, paint in ((caps[0], loops[0][::-1], bands[0]), (caps[1], loops[-1], bands[-1])):
            if wanted and loop[0] != loop[1]:
                faces.append(loop)
                colours.append(paint)
        self.add(points, faces, colours, smooth)

    def lathe(self, base, profile, colour, sides=12, caps=(False, False), smooth=True):
        """Spins (radius, height) pairs about Z. A profile that runs upwards faces outwards."""
        x, y, z = base
        angles = [2 * pi * (i + 0.5) / sides for i in range(sides)]
        rings = [[(x + r * cos(a), y + r * sin(a), z + h) for a in (angles if r else [0])] for r, h in profile]
        self.loft(rings, colour, caps, smooth)

    def cylinder(self, base, radius, height, colour, sides=12, top_radius=None, caps=(True, True), smooth=True):
        """Stands on `base`; `caps` is (bottom, top)."""
        profile = [(radius, 0), (radius if top_radius is None else top_radius, height)]
        self.lathe(base, profile, colour, sides, caps, smooth)

    def sphere(self, centre, radius, colour, sides=10, rings=6, smooth=True):
        """`radius` may be three radii."""
        inner = [(sin(pi * i / rings), -cos(pi * i / rings)) for i in range(1, rings)]
        with self.at(centre, scale=radius):
            self.lathe((0, 0, 0), [(0, -1), *inner, (0, 1)], colour, sides, smooth=smooth)

    def tube(self, path, radius, colour, sides=6, caps=(True, True), smooth=True):
        """Follows the points of `path`; `radius` may be a list, one a point."""
        path = [Vector(point) for point in path]
        radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(path)
        steps = [(b - a).normalized() for a, b in zip(path, path[1:])]
        angles = [2 * pi * (i + 0.5) / sides for i in range(sides)]
        across = steps[0].orthogonal()
        rings = []
        for point, r, before, after in zip(path, radii, steps[:1] + steps, steps + steps[-1:]):
            along = (before + after).normalized()
            across = (across - along * across.dot(along)).normalized()
            other = along.cross(across)
            rings.append([point + (across * cos(a) + other * sin(a)) * r for a in angles] if r else [point])
        self.loft(rings, colour, caps, smooth)

    def prism(self, outline, bottom, top, colour, caps=(True, True), smooth=False):
        """Extrudes an anticlockwise outline of (x, y) pairs along Z."""
        self.loft([[(x, y, z) for x, y in outline] for z in (bottom, top)], colour, caps, smooth)

    def finish(self, name, at=(0, 0, 0), turn=(0, 0, 0), parent=None):
        """Makes the node, posed relative to `parent`. It has a UV layer only if a face was given UVs."""
        indices, colours, uvs, materials, smooth = zip(*self.faces)
        mesh = bpy.data.meshes.new(name)
        mesh.from_pydata(self.points, [], indices)

        slots = list(dict.fromkeys(materials))
        for slot in slots:
            mesh.materials.append(slot)
        mesh.polygons.foreach_set("material_index", [slots.index(used) for used in materials])
        mesh.polygons.foreach_set("use_smooth", smooth)
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = SMOOTH_ANGLE

        layer = mesh.color_attributes.new("Color", "FLOAT_COLOR", "CORNER")
        layer.data.foreach_set("color", [c for face in colours for corner in face for c in (*corner, 1.0)])
        mesh.color_attributes.render_color_index = 0
        mesh.color_attributes.active_color_index = 0
        if any(uvs):
            corners = [uv for face, given in zip(indices, uvs) for uv in given or [(0, 0)] * len(face)]
            mesh.uv_layers.new(name="UVMap").data.foreach_set("uv", [c for uv in corners for c in uv])
        return add_node(name, mesh, parent, pose(at, turn))
