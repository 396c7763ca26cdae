"""Soft shading, stored in a prop's normals and vertex colours."""

from math import cos, pi, sin, sqrt

import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

RAYS = 64
GOLDEN_ANGLE = pi * (3 - sqrt(5))
DIRECTIONS = [Vector((sqrt(s) * cos(i * GOLDEN_ANGLE), sqrt(s) * sin(i * GOLDEN_ANGLE), sqrt(1 - s)))
              for i, s in ((i, (i + 0.5) / RAYS) for i in range(RAYS))]
DARKENING = (0.66, 0.74, 0.76)  # Least in red, which keeps creases warm.
ARMS = ("armLeft", "armRight")


def lit_meshes(root):
    return [node for node in (root, *root.children_recursive)
            if node.type == "MESH" and not node.data.materials[0].get("unlit")]


def weight_normals(root):
    """Keeps broad faces flat and lets their bevels do the curving."""
    for node in lit_meshes(root):
        node.modifiers.new("Normals", "WEIGHTED_NORMAL").keep_sharp = True


def bake_occlusion(root):
    """Darkens each corner by how much of its sky the prop's own parts hide."""
    bpy.context.view_layer.update()
    nodes = lit_meshes(root)
    if not nodes:
        return
    # An arm swings clear of the body, and would leave its shade behind.
    tree = surface_of(node for node in nodes if not node.name.endswith(ARMS))
    reach = min(0.16, 0.35 * max(max(node.dimensions) for node in nodes))
    for node in nodes:
        mesh, turn = node.data, node.matrix_world.to_quaternion()
        mesh.calc_normals_split()
        known = {}
        for loop, entry in zip(mesh.loops, mesh.color_attributes["Color"].data):
            key = (loop.vertex_index, loop.normal.to_tuple(2))
            if key not in known:
                point = node.matrix_world @ mesh.vertices[loop.vertex_index].co
                known[key] = _hidden_share(tree, point, turn @ loop.normal, reach)
            entry.color = (*(c * (1 - known[key] * amount) for c, amount in zip(entry.color, DARKENING)), 1)


def surface_of(nodes):
    points, faces = [], []
    for node in nodes:
        faces += [[len(points) + i for i in face.vertices] for face in node.data.polygons]
        points += [node.matrix_world @ vertex.co for vertex in node.data.vertices]
    return BVHTree.FromPolygons(points, faces)


def _hidden_share(tree, point, normal, reach):
    frame = normal.to_track_quat("Z", "Y")
    hidden = 0
    for direction in (frame @ ray for ray in DIRECTIONS):
        hit, facing, _, distance = tree.ray_cast(point + normal * 0.003, direction, reach)
        # A corner buried in another solid sees only back faces; blackening it would stain its whole face.
        if hit is not None:
            hidden += (1 - distance / reach) * (1 if facing.dot(direction) < 0 else 0.3)
    return hidden / RAYS
