"""Organic shapes, made by melting simple solids together."""

import bpy


def fuse(clay, grain, triangles, smoothing=9):
    """The points and faces of one smooth skin over the solids of the builder `clay`; `grain` is the finest detail kept."""
    node = clay.finish("Clay")
    node.modifiers.new("Fuse", "REMESH").voxel_size = grain
    smooth = node.modifiers.new("Smooth", "SMOOTH")
    smooth.factor, smooth.iterations = 1.0, smoothing

    def result():
        return node.evaluated_get(bpy.context.evaluated_depsgraph_get()).data

    ratio = triangles / (2 * len(result().polygons))
    node.modifiers.new("Reduce", "DECIMATE").ratio = ratio
    skin = result()
    shape = [vertex.co.copy() for vertex in skin.vertices], [tuple(face.vertices) for face in skin.polygons]
    bpy.data.meshes.remove(node.data)
    return shape
