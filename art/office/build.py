"""Makes the office: `blender -b -P art/office/build.py -- [--layout-only | --draft] [--out FOLDER]`."""

import argparse
import sys
import tempfile
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ART))

from kit import export_glb, reset_scene
from kit.nodes import add_node
from office import atlas, bake, charts, hidden, light_map, meshes
from office.builder import LIGHT_MAP, OfficeBuilder
from office.rooms import ROOMS

FINAL, DRAFT = (2048, 256), (1024, 32)  # The light map's side, and the main pass's samples for each texel.


def parse_options():
    parser = argparse.ArgumentParser(prog="art/office/build.py")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--layout-only", action="store_true", help="remake layout.glb alone, without baking")
    mode.add_argument("--draft", action="store_true", help="bake a small, rough light map")
    parser.add_argument("--out", type=Path, default=ART.parent / "assets" / "models", help="the folder to write to")
    return parser.parse_args(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])


def furnish(atlas_image=None):
    reset_scene()
    office = OfficeBuilder(atlas_image)
    for room in ROOMS:
        room.build(office)
    return office


def export_layout(office, folder):
    export_glb(folder / "layout.glb", [add_node(name, None, None, matrix) for name, matrix in office.layout.items()])


def export_looks(office, folder, side, samples):
    seen, unseen = hidden.split(office.scenery, office.masses)
    laid_out, density = charts.unwrap(seen, side)
    triangles = sum(len(face.points) - 2 for face in seen)
    print(f"office: {triangles} triangles, {len(laid_out)} charts, {density:.0f} texels a metre", flush=True)

    model = meshes.make_model(seen)
    export_glb(folder / "office.glb", model)
    for node in model:
        node.hide_render = True
    passes = bake.bake(office, seen, unseen, side, samples)
    light_map.save(light_map.develop(passes, laid_out), folder / LIGHT_MAP)


def main():
    options = parse_options()
    if options.layout_only:
        export_layout(furnish(), options.out)
        return
    with tempfile.TemporaryDirectory() as scratch:
        atlas_image = Path(scratch) / "office_atlas.png"
        atlas.draw(atlas_image)
        office = furnish(atlas_image)
        export_layout(office, options.out)
        export_looks(office, options.out, *(DRAFT if options.draft else FINAL))


if __name__ == "__main__":
    main()
