"""Scene nodes and their export."""

import json
import struct
from math import radians
from pathlib import Path

import bpy
from mathutils import Euler, Matrix, Vector


def reset_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def pose(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    """A matrix that scales, turns about X, Y then Z, and moves. A lone `turn` is about Z."""
    if isinstance(turn, (int, float)):
        turn = (0, 0, turn)
    if isinstance(scale, (int, float)):
        scale = (scale,) * 3
    return Matrix.LocRotScale(Vector(at), Euler([radians(angle) for angle in turn]), Vector(scale))


def add_node(name, data, parent, matrix):
    """Links a new object into the scene; `matrix` is relative to `parent`."""
    node = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(node)
    node.parent = parent
    node.matrix_basis = matrix
    return node


def empty(name, at=(0, 0, 0), turn=(0, 0, 0), scale=1, parent=None):
    """A node without a mesh, posed relative to `parent`."""
    return add_node(name, None, parent, pose(at, turn, scale))


def export_glb(path, roots=None, normals=True):
    """Writes `roots` and their descendants, or else the whole scene, as binary glTF."""
    bpy.context.view_layer.update()
    if roots is not None:
        wanted = {node for root in roots for node in (root, *root.children_recursive)}
        for node in bpy.context.scene.objects:
            node.select_set(node in wanted)
    for node in bpy.context.scene.objects:
        if node.type == "MESH" and (roots is None or node.select_get()):
            node.data = _with_point_colours(node.data)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=str(path), export_format="GLB", use_selection=roots is not None, export_extras=True,
        export_apply=True, export_normals=normals, export_animations=False, export_skins=False, export_morph=False)
    _tidy_materials(Path(path))


def _with_point_colours(mesh):
    """The same mesh with its points split by colour: Blender 3.4 scrambles corner colours when it exports them."""
    layer = mesh.color_attributes.get("Color")
    if layer is None or layer.domain == "POINT":
        return mesh

    points = {}
    corners = [points.setdefault((loop.vertex_index, tuple(paint.color)), len(points))
               for loop, paint in zip(mesh.loops, layer.data)]
    split = bpy.data.meshes.new(mesh.name)
    split.from_pydata([mesh.vertices[index].co for index, _ in points], [],
                      [[corners[i] for i in face.loop_indices] for face in mesh.polygons])
    for slot in mesh.materials:
        split.materials.append(slot)
    split.polygons.foreach_set("material_index", [face.material_index for face in mesh.polygons])
    split.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    for uvs in mesh.uv_layers:
        split.uv_layers.new(name=uvs.name).data.foreach_set("uv", [c for corner in uvs.data for c in corner.uv])
    colours = split.color_attributes.new("Color", "FLOAT_COLOR", "POINT")
    colours.data.foreach_set("color", [c for _, colour in points for c in colour])
    split.color_attributes.render_color_index = split.color_attributes.active_color_index = 0

    mesh.calc_normals_split()
    split.use_auto_smooth = True
    split.normals_split_custom_set([loop.normal for loop in mesh.loops])
    return split


def _tidy_materials(path):
    """Drops the gloss extensions, which nothing reads, and restores booleans that Blender stores as numbers."""
    data = path.read_bytes()
    (length,) = struct.unpack_from("<I", data, 12)
    document, buffers = json.loads(data[20:20 + length]), data[20 + length:]
    document.pop("extensionsUsed", None)
    for entry in document.get("materials", []):
        entry.pop("extensions", None)
        if "unlit" in entry.get("extras", {}):
            entry["extras"]["unlit"] = True
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    header = struct.pack("<4sIII4s", b"glTF", 2, 20 + len(text) + len(buffers), len(text), b"JSON")
    path.write_bytes(header + text + buffers)
