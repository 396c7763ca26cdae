"""Materials. Colour lives in the vertices, so a file needs only a handful."""

import bpy


def material(name="Lit", *, unlit=False, light_map=None, texture=None, alpha=1.0, double_sided=False):
    """The material called `name`, made on first use.

    `light_map` names an image beside the exported file; `texture` is the path of one to embed.
    """
    if name in bpy.data.materials:
        return bpy.data.materials[name]

    made = bpy.data.materials.new(name)
    made.use_nodes = True
    made.use_backface_culling = not double_sided
    made.blend_method = "BLEND" if alpha < 1 else "OPAQUE"
    if unlit:
        made["unlit"] = True
    if light_map:
        made["lightMap"] = light_map

    surface = made.node_tree.nodes["Principled BSDF"]
    surface.inputs["Roughness"].default_value = 1.0
    surface.inputs["Specular"].default_value = 0.0
    surface.inputs["Alpha"].default_value = alpha
    made.node_tree.links.new(_albedo(made.node_tree, texture), surface.inputs["Base Color"])
    return made


def _albedo(tree, texture):
    colours = tree.nodes.new("ShaderNodeVertexColor")
    colours.layer_name = "Color"
    if texture is None:
        return colours.outputs["Color"]

    image = tree.nodes.new("ShaderNodeTexImage")
    image.image = bpy.data.images.load(str(texture), check_existing=True)
    product = tree.nodes.new("ShaderNodeMixRGB")
    product.blend_type = "MULTIPLY"
    product.inputs["Fac"].default_value = 1.0
    tree.links.new(image.outputs["Color"], product.inputs["Color1"])
    tree.links.new(colours.outputs["Color"], product.inputs["Color2"])
    return product.outputs["Color"]
