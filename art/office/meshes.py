"""Turns the builder's faces into scene nodes."""

from collections import defaultdict

from mathutils import Vector

from kit import MeshBuilder


def make_node(name, faces, origin=Vector(), light_uvs=lambda face: None):
    """A node whose second UV layer holds `light_uvs(face)`. Faces of one primitive share their points."""
    builder, indices = MeshBuilder(), {}
    for face in faces:
        corners = [indices.setdefault((face.part, (point - origin).to_tuple(6)), len(indices)) for point in face.points]
        builder.faces.append((corners, face.colours, face.uvs or [(0, 0)] * len(corners), face.material, face.smooth))
    builder.points = [point for _, point in indices]
    node = builder.finish(name, origin)

    flat = []
    for face in faces:
        uvs = light_uvs(face)
        flat += [0, 0] * len(face.points) if uvs is None else uvs.ravel().tolist()
    node.data.uv_layers.new(name="Light").data.foreach_set("uv", flat)
    return node


def make_model(faces):
    """The root nodes of the office as the game draws it."""
    by_node = defaultdict(list)
    for face in faces:
        by_node[face.part.node].append(face)
    roots = [make_node(node.name, own, node.origin, lambda face: face.light_uvs) for node, own in by_node.items()]
    for root in roots:
        # Only outlines read these normals. Smooth ones give a closed outline, and fewer vertices.
        root.data.use_auto_smooth = False
        root.data.polygons.foreach_set("use_smooth", [True] * len(root.data.polygons))
    return roots
