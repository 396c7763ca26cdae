"""The modelling kit that the office, the props and the pictures are built with.

It runs inside Blender. Lengths are metres, angles degrees, Z is up and things face +Y.
"""

from . import palette
from .materials import material
from .mesh import MeshBuilder
from .nodes import empty, export_glb, pose, reset_scene
from .render import preview

__all__ = ["MeshBuilder", "empty", "export_glb", "material", "palette", "pose", "preview", "reset_scene"]
