"""Bakes the light that falls on the office with Cycles, in passes that can each be filtered to suit."""

from dataclasses import dataclass
from math import radians

import bpy
import numpy as np
from mathutils import Matrix, Vector

from kit.nodes import add_node
from props import BUILDERS

from .meshes import make_node
from .plan import SUNLIGHT

SUN_COLOUR, SUN_STRENGTH = (1.0, 0.87, 0.64), 9.0
CONTACT_REACH = 0.45

# Props that never leave their anchors, and so can leave a shadow there.
FIXED_PROPS = ("Laptop", "Printer", "CoffeeMachine", "Scanner", "Dustbin", "WallSocket", "Plant1", "Plant2", "Plant3",
               "Plant4", "Receptionist", "Manager", "Colleague1", "Colleague2", "Colleague3", "Cook")


@dataclass
class Passes:
    """Linear light for each texel, rows from the bottom; 1 shows a surface's plain colour."""
    sun: np.ndarray
    panels: np.ndarray
    spots: np.ndarray
    bounce: np.ndarray
    openness: np.ndarray  # The share of the near surroundings that is empty.


def bake(office, seen, hidden, side, samples):
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.sample_clamp_indirect = 4

    image = bpy.data.images.new("Light", side, side, float_buffer=True)
    receivers = _add_receivers([face for face in seen if face.is_baked], image)
    make_node("Hidden", [face for face in hidden if face.is_baked])
    _add_props(office.layout)
    sun = _split([_add_sun()], 8)
    panels = _split([_add_lamp(lamp) for lamp in office.lamps if lamp.size], 16)
    spots = _split([_add_lamp(lamp) for lamp in office.lamps if lamp.cone], 32)
    every_light = sun + panels + spots

    def run(lights, count, bounces=0):
        for light in every_light:
            light.hide_render = light not in lights
        scene.cycles.samples = count
        scene.cycles.max_bounces = scene.cycles.diffuse_bounces = bounces
        return _bake_into(image, receivers, type="DIFFUSE", pass_filter={"INDIRECT" if bounces else "DIRECT"})

    def run_openness():
        scene.world = bpy.data.worlds.new("World")
        scene.world.light_settings.distance = CONTACT_REACH
        scene.cycles.samples = max(8, samples // 8)
        return _bake_into(image, receivers, type="AO")

    return Passes(sun=run(sun, 8), panels=run(panels, samples), spots=run(spots, len(spots)),
                  bounce=run(sun + panels, samples // 2, bounces=3), openness=run_openness())


def _split(lights, count):
    """The same light from `count` lamps, made by halving the strongest.

    Cycles gives every lamp an equal share of the samples. So a split lamp gets more of them, and when the shares come
    out whole, as they do between powers of two, the choice of lamp adds no grain.
    """
    while len(lights) < count:
        strongest = max(lights, key=lambda light: light.data.energy)
        lamp, matrix, apart = strongest.data, strongest.matrix_basis.copy(), Vector()
        lamp.energy /= 2
        if lamp.type == "AREA":  # Side by side, since a ray meets only one of two panels in the same place.
            apart = Vector((lamp.size, 0, 0) if lamp.size > lamp.size_y else (0, lamp.size_y, 0)) / 4
            lamp.size, lamp.size_y = lamp.size - 2 * apart.x, lamp.size_y - 2 * apart.y
        strongest.matrix_basis = matrix @ Matrix.Translation(apart)
        lights.append(add_node(strongest.name, lamp.copy(), None, matrix @ Matrix.Translation(-apart)))
    return lights


def _add_receivers(faces, image):
    receivers = []
    for casts in (True, False):
        own = [face for face in faces if face.casts_shadow == casts]
        node = make_node("Receiver", own, light_uvs=lambda face: face.bake_uvs)
        node.visible_shadow = node.visible_diffuse = casts
        node.data.uv_layers.active = node.data.uv_layers["Light"]
        receivers.append(node)
    for material in {face.material for face in faces}:
        nodes = material.node_tree.nodes
        nodes.active = nodes.new("ShaderNodeTexImage")
        nodes.active.image = image
    return receivers


def _add_props(layout):
    for name in FIXED_PROPS:
        BUILDERS[name]().matrix_basis = layout[f"at.{name}"]


def _add_sun():
    light = bpy.data.lights.new("Sun", "SUN")
    light.color, light.energy, light.angle = SUN_COLOUR, SUN_STRENGTH, radians(1.2)
    return add_node("Sun", light, None, Vector(SUNLIGHT).to_track_quat("-Z", "Y").to_matrix().to_4x4())


def _add_lamp(lamp):
    light = bpy.data.lights.new("Lamp", "SPOT" if lamp.cone else "AREA")
    light.color, light.energy = lamp.colour, lamp.watts
    if lamp.cone:
        light.spot_size, light.spot_blend, light.shadow_soft_size = radians(lamp.cone), 0.55, 0.04
    else:
        light.shape = "RECTANGLE"
        light.size, light.size_y = lamp.size
    return add_node("Lamp", light, None, lamp.matrix)


def _bake_into(image, receivers, **what):
    for node in bpy.context.scene.objects:
        node.select_set(node in receivers)
    bpy.context.view_layer.objects.active = receivers[0]
    bpy.ops.object.bake(margin=0, use_clear=True, **what)
    pixels = np.empty(len(image.pixels), dtype=np.float32)
    image.pixels.foreach_get(pixels)
    return pixels.reshape(*image.size, 4)[..., :3].copy()
