"""Makes assets/models/props.glb. Runs inside Blender."""

import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ART))

from kit import export_glb, reset_scene
from props import BUILDERS
from props.shading import bake_occlusion, weight_normals


def main():
    reset_scene()
    for build in BUILDERS.values():
        root = build()
        bake_occlusion(root)
        weight_normals(root)
    export_glb(ART.parent / "assets/models/props.glb")


if __name__ == "__main__":
    main()
