"""Photographs models against a transparent background."""

import subprocess
from math import radians
from tempfile import NamedTemporaryFile

import bpy
from mathutils import Vector

from kit import material, pose, preview, reset_scene
from kit.nodes import add_node
from kit.render import add_daylight

OVERSAMPLING = 2


def convert(*arguments, stdin=None):
    """Runs ImageMagick; the last argument is the output, which is written without time stamps."""
    *steps, output = map(str, arguments)
    subprocess.run(["convert", *steps, "-depth", "8", "-strip", output], input=stdin, check=True)


def clear(gloss=0.25):
    """Empties the scene and lights it: a warm key, a soft sky and a cool rim."""
    reset_scene()
    add_daylight(sky=0.62, sun=2.0, turn=(-56, 0, -32)).data.color = (1, 0.95, 0.86)
    rim = bpy.data.lights.new("Rim", "SUN")
    rim.energy, rim.color, rim.angle = 2.2, (0.85, 0.95, 1), radians(25)
    add_node("Rim", rim, None, pose(turn=(65, 0, -55)))
    surface = material().node_tree.nodes["Principled BSDF"]
    surface.inputs["Specular"].default_value = gloss
    surface.inputs["Roughness"].default_value = 0.45


def shoot(path, size, target, height, direction=(0.3, 1, 0.35), fit=False, samples=24):
    """Frames `height` metres about `target`, seen from `direction`; `fit` crops to the subject instead."""
    eye = Vector(target) + Vector(direction).normalized() * height * 2.836  # Fills a 20 degree view.
    geometry = f"{size[0]}x{size[1]}"
    margin = round(0.04 * min(size))
    cropping = ("-trim", "+repage", "-resize", f"{size[0] - margin}x{size[1] - margin}", "-background", "none",
                "-gravity", "center", "-extent", geometry)
    with NamedTemporaryFile(suffix=".png") as raw:
        preview(raw.name, eye, target, 20, [OVERSAMPLING * side for side in size], samples, transparent=True)
        convert(raw.name, *(cropping if fit else ("-resize", geometry)), path)
