"""Coins, the shop's goods and the laptop's wallpaper."""

from random import Random

from kit import MeshBuilder
from kit.palette import CORAL, CREAM, NAVY, TEAL, WHITE, rgb
from props import appliances, carried, plants
from props.shapes import FACING_FRONT, spline

from . import studio

GOLD, DEEP_GOLD, PALE_GOLD = rgb("#FFBE26"), rgb("#EE9412"), rgb("#FFDF70")
DOLLAR = [(0.25, 0.24), (0.02, 0.35), (-0.23, 0.24), (-0.17, 0.05), (0.17, -0.05), (0.23, -0.24), (-0.02, -0.35),
          (-0.25, -0.24)]


def _coin(m):
    """Of radius 1, lying on XY."""
    profile = [(0, 0), (0.94, 0), (1, 0.05), (1, 0.19), (0.94, 0.25), (0.82, 0.25), (0.76, 0.18), (0, 0.18)]
    m.lathe((0, 0, 0), profile, [GOLD, DEEP_GOLD, GOLD, PALE_GOLD, GOLD, DEEP_GOLD, DEEP_GOLD], 48)
    m.tube(spline([(x * 1.1, y * 1.1, 0.2) for x, y in DOLLAR], 5), 0.095, PALE_GOLD, 10)
    m.tube([(0, -0.6, 0.19), (0, 0.6, 0.19)], 0.06, PALE_GOLD, 10)


def coin(path):
    studio.clear(gloss=0.4)
    m = MeshBuilder()
    with m.at(turn=FACING_FRONT):
        _coin(m)
    m.finish("Coin")
    studio.shoot(path, (128, 128), (0, 0, 0), 2.4, (0.2, 1, 0.1), fit=True)


def coins(path):
    studio.clear(gloss=0.4)
    m, chance = MeshBuilder(), Random(2)
    for x, y, count in ((0, -1.2, 11), (1.95, -0.5, 7), (-1.95, -0.4, 8), (2.3, 1.5, 2), (-2.2, 1.6, 3)):
        for level in range(count):
            with m.at((x + chance.uniform(-0.08, 0.08), y + chance.uniform(-0.08, 0.08), 0.26 * level), 180):
                _coin(m)
    with m.at((0, 1.6, 1.05), (22, 10, 0), 1.2), m.at(turn=FACING_FRONT):
        _coin(m)
    m.finish("Coins")
    studio.shoot(path, (400, 300), (0, 0, 1.1), 6, (0, 1, 0.45), fit=True)


def _can(m):
    with m.at(turn=65):
        carried.watering_can_body(m, 48)


def _lamp(m):
    m.lathe((0, 0, 0), [(0.09, 0), (0.09, 0.014), (0.08, 0.024), (0.02, 0.032), (0, 0.032)], CORAL, 40)
    joints = [(0, 0, 0.03), (0.08, 0, 0.19), (-0.05, 0, 0.33)]
    for start, end in zip(joints, joints[1:]):
        m.tube([start, end], 0.009, NAVY, 16)
        m.sphere(end, 0.018, CREAM, 20, 10)
    with m.at(joints[-1], (22, 38, 0)):
        profile = [(0, -0.06), (0.04, -0.07), (0.08, -0.13), (0.085, -0.13), (0.072, -0.085), (0.036, -0.04), (0.032, 0.005),
                   (0, 0.015)]
        m.lathe((0, 0, 0), profile, [CREAM, CREAM] + [CORAL] * 5, 40)
        m.sphere((0, 0, -0.115), 0.035, rgb("#FFF2A8"), 24, 12)


def _mug(m):
    carried.mug(m, TEAL, WHITE, 48)
    with m.at((0, 0, 0.011)):
        carried.coffee(m, 48)


def _plant(m):
    with m.at(scale=0.8):
        plants.pot(m, CORAL, CREAM, 48)
    with m.at((0, 0, 0.8 * plants.SOIL_LEVEL - 0.24), scale=(1.15, 1.15, 1)):
        plants.fig(m, steps=10)


def _goods(build, height):
    def picture(path):
        studio.clear()
        m = MeshBuilder()
        build(m)
        m.finish("Item")
        studio.shoot(path, (384, 384), (0, 0, 0.3 * height), height, fit=True)
    return picture


def wallpaper(path):
    studio.clear()
    m = MeshBuilder()
    tree = m.material.node_tree
    tree.links.new(tree.nodes["Color Attribute"].outputs["Color"], tree.nodes["Material Output"].inputs["Surface"])
    m.material.cycles.sample_as_light = False
    with m.at(turn=FACING_FRONT):
        appliances.wallpaper(m, steps=160)
    m.finish("Wallpaper")
    studio.shoot(path, (1280, 720), (0, 0, 0), 8.96, (0, 1, 0), samples=2)


PICTURES = {
    "coin.png": coin,
    "coins.png": coins,
    "shop_can.png": _goods(_can, 0.56),
    "shop_lamp.png": _goods(_lamp, 0.56),
    "shop_mug.png": _goods(_mug, 0.21),
    "shop_plant.png": _goods(_plant, 1.7),
    "wallpaper.jpg": wallpaper,
}
