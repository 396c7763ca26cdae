"""Renders of the scene, for looking at work in progress and for the game's pictures."""

from math import radians

import bpy
from mathutils import Vector

from .nodes import add_node, pose


def add_daylight(sky=0.65, sun=1.6, turn=(-50, 0, -30)):
    """An even sky and one soft sun, much as the engine lights a mesh without a light map."""
    world = bpy.context.scene.world = bpy.data.worlds.new("Sky")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (sky, sky, sky, 1)
    light = bpy.data.lights.new("Sun", "SUN")
    light.energy = sun
    light.angle = radians(20)
    return add_node("Sun", light, None, pose(turn=turn))


def preview(path, eye, target, fov=60, size=(960, 540), samples=16, transparent=False):
    """Renders a PNG from `eye`; `fov` is vertical. A scene without a world is given daylight."""
    scene = bpy.context.scene
    if scene.world is None:
        add_daylight()

    lens = bpy.data.cameras.new("Camera")
    lens.sensor_fit = "VERTICAL"
    lens.angle_y = radians(fov)
    lens.clip_start = 0.02
    aim = (Vector(target) - Vector(eye)).to_track_quat("-Z", "Y").to_matrix().to_4x4()
    scene.camera = add_node("Camera", lens, None, pose(eye) @ aim)

    scene.render.engine = "CYCLES"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 4
    scene.view_settings.view_transform = "Standard"
    scene.render.film_transparent = transparent
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.use_stamp_date = scene.render.use_stamp_render_time = False
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
    bpy.data.objects.remove(scene.camera)
