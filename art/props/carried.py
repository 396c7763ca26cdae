"""The things that the player picks up. They are a little oversized, to be found from across a room."""

from random import Random

from mathutils import Vector

from kit import MeshBuilder, empty
from kit.palette import (BLACK, BLUE, CHARCOAL, COFFEE, CORAL, CREAM, DARK_TEAL, HONEY, LEAF, LIGHT_GREY, MUSTARD, NAVY,
                         PAPER, RED, SKY, SLATE, STEEL, TEAL, WALNUT, WHITE, mix, rgb, shade)

from .shapes import FACING_UP, arc, circle, flat, patch, rounded, slab, spline, unlit


def printed_page(m):
    """A report lying face up, its heading towards -Y."""
    m.box((0, 0, 0.0005), (0.21, 0.28, 0.001), PAPER)
    with m.at((0, 0, 0.0016), FACING_UP):
        patch(m, (0, 0.108), (0.176, 0.032), 0, TEAL)
        patch(m, (-0.03, 0.108), (0.095, 0.009), 0.0005, PAPER)
        for y, width in ((0.072, 0.176), (0.056, 0.16), (0.04, 0.11), (-0.085, 0.176), (-0.101, 0.13)):
            patch(m, (width / 2 - 0.088, y), (width, 0.005), 0, STEEL)
        for i, (height, colour) in enumerate(((0.03, MUSTARD), (0.05, TEAL), (0.042, MUSTARD), (0.075, CORAL))):
            patch(m, (-0.078 + 0.025 * i, height / 2 - 0.06), (0.019, height), 0, colour)
        for start, end, colour in ((0, 110, CORAL), (110, 200, MUSTARD), (200, 360, NAVY)):
            flat(m, [(0.055, -0.025), *arc(0.032, start, end, 5, (0.055, -0.025))], 0, colour)


def document():
    m = MeshBuilder()
    with m.at(turn=4):
        m.box((0, 0, 0.001), (0.214, 0.282, 0.002), CREAM)
    with m.at((0, 0, 0.0025)):
        printed_page(m)
    m.box((0, -0.137, 0.004), (0.05, 0.018, 0.008), CORAL, 0.002)
    return m.finish("Document")


def mug(m, colour=TEAL, band=CREAM, sides=18):
    """Its handle points along -X."""
    profile = [(0, 0), (0.04, 0), (0.049, 0.01), (0.05, 0.04), (0.05, 0.07), (0.05, 0.107), (0.047, 0.111),
               (0.044, 0.107), (0.044, 0.01), (0, 0.01)]
    m.lathe((0, 0, 0), profile, [colour, colour, colour, band, colour, WHITE, WHITE, WHITE, WHITE], sides)
    m.tube([(x, 0, z) for x, z in arc(0.031, 80, 280, sides // 2, (-0.052, 0.058))], 0.0085, colour, sides // 2)


def coffee(m, sides=18):
    """The drink in a full mug, from the mug's inner floor up."""
    crema = mix(COFFEE, HONEY, 0.55)
    m.lathe((0, 0, 0), [(0.0438, 0.084), (0.037, 0.084), (0, 0.084)], [crema, mix(COFFEE, WALNUT, 0.3)], sides)


def coffee_cup():
    m = MeshBuilder()
    mug(m)
    root = m.finish("CoffeeCup")
    drink = MeshBuilder()
    coffee(drink)
    drink.finish("CoffeeCup.coffee", (0, 0, 0.011), parent=root)
    empty("CoffeeCup.steam", (0, 0, 0.115), parent=root)
    return root


def _adapter(m):
    """Its pins leave the origin along -Z."""
    slab(m, (0, 0, 0), (0.062, 0.062, 0.07), 0.016, CORAL, 0.007, 3)
    flat(m, rounded(0.04, 0.04, 0.009), 0.0706, WHITE)
    m.box((0, 0, 0.08), (0.022, 0.012, 0.022), CHARCOAL, 0.003)
    bolt = [(-0.004, -0.024), (0.014, 0.005), (0.002, 0.005), (0.005, 0.024), (-0.014, -0.005), (-0.002, -0.005)]
    for turn in range(0, 360, 90):
        with m.at(turn=turn), m.at((0, -0.031, 0.033), (90, 0, 0)):
            flat(m, bolt, 0.0006, WHITE)
    for x in (-0.016, 0.016):
        m.cylinder((x, 0, -0.03), 0.005, 0.03, LIGHT_GREY, 6)


def charger():
    m = MeshBuilder()
    with m.at((0, -0.03, 0.031), (-90, 0, 0)):
        _adapter(m)
    coil = [(x, y, 0.006 + 0.0016 * i) for i, (x, y) in enumerate(arc(0.045, 90, -540, 14, (0.085, 0.035)))]
    path = spline([(0, 0.06, 0.031), (0.003, 0.085, 0.025), (0.03, 0.092, 0.01), *coil], 2)
    m.tube(path, 0.0048, WHITE, 5)
    along = (path[-1] - path[-2]).normalized()
    m.tube([path[-1], path[-1] + along * 0.025], 0.008, CORAL)
    m.tube([path[-1], path[-1] + along * 0.037], 0.0045, STEEL)
    return m.finish("Charger")


def plugged_charger():
    """Posed at `WallSocket.plug`; its cable ends at the phone's place on the player's desk."""
    m = MeshBuilder()
    with m.at(turn=(-90, 0, 0)):
        _adapter(m)
    path = spline([(0, 0.085, 0), (0, 0.12, -0.015), (-0.01, 0.135, -0.12), (-0.02, 0.15, -0.24), (-0.025, 0.22, -0.265),
                   (0, 0.38, -0.265), (0.06, 0.43, -0.265), (0.1, 0.4, -0.264), (0.108, 0.365, -0.263)])
    m.tube(path, 0.0048, WHITE, 5)
    m.tube([path[-1], (0.114, 0.335, -0.263)], 0.007, CORAL)
    return m.finish("PluggedCharger")


def wrench():
    """Lies along X with its jaws at +X."""
    m = MeshBuilder()
    jaws = [*arc(0.052, 32, 328, 12), (0.044, -0.02), (0, -0.02), (-0.01, 0), (0, 0.02), (0.044, 0.02)]
    with m.at((0.135, 0, 0), 15):
        m.prism(jaws, 0.004, 0.028, LIGHT_GREY)
    m.box((-0.02, 0, 0.016), (0.25, 0.032, 0.016), STEEL, 0.004, smooth=True)
    m.box((-0.045, 0, 0.016), (0.165, 0.042, 0.032), RED, 0.011, smooth=True)
    m.box((0.04, 0, 0.016), (0.014, 0.048, 0.034), CHARCOAL, 0.006, smooth=True)
    m.lathe((-0.16, 0, 0), [(0.016, 0.006), (0.031, 0.006), (0.031, 0.026), (0.016, 0.026), (0.016, 0.006)], LIGHT_GREY)
    root = m.finish("Wrench")
    empty("Wrench.jaws", (0.155, 0, 0.016), parent=root)
    return root


def watering_can_body(m, sides=16):
    profile = [(0, 0), (0.088, 0), (0.092, 0.012), (0.087, 0.02), (0.084, 0.07), (0.081, 0.115), (0.078, 0.165),
               (0.068, 0.183), (0.052, 0.188), (0.052, 0.2), (0.045, 0.2), (0.045, 0.17), (0, 0.17)]
    m.lathe((0, 0, 0), profile, [TEAL, TEAL, TEAL, MUSTARD, CREAM, MUSTARD, MUSTARD, MUSTARD, TEAL, TEAL, DARK_TEAL, BLUE],
            sides)
    handle = [(0, -0.065, 0.165), (0, -0.115, 0.188), (0, -0.158, 0.16), (0, -0.162, 0.1), (0, -0.145, 0.048),
              (0, -0.08, 0.035)]
    m.tube(spline(handle, sides // 5), 0.013, TEAL, sides // 2)
    m.tube([(0, 0.06, 0.04), (0, 0.14, 0.115), (0, 0.21, 0.195)], [0.026, 0.018, 0.013], MUSTARD, sides // 2)
    with m.at((0, 0.205, 0.19), (-48, 0, 0)):
        m.lathe((0, 0, 0), [(0.014, 0), (0.04, 0.036), (0.04, 0.045), (0, 0.047)], [TEAL, TEAL, LIGHT_GREY], sides)
        for centre in ((0, 0), *circle(0.023, 6)):
            flat(m, circle(0.0045, 6, centre), 0.0475, NAVY)


def watering_can():
    m = MeshBuilder()
    watering_can_body(m)
    root = m.finish("WateringCan")
    empty("WateringCan.spout", (0, 0.241, 0.222), (42, 0, 0), parent=root)
    return root


def lunch_box():
    m = MeshBuilder()
    slab(m, (0, 0, 0), (0.25, 0.17, 0.07), 0.035, CORAL, steps=3)
    slab(m, (0, 0, 0.062), (0.264, 0.184, 0.018), 0.04, CREAM, 0.005, 3)
    flat(m, rounded(0.236, 0.156, 0.028, 3), 0.0806, shade(CORAL, 0.35))
    for x in (-0.131, 0.131):
        m.box((x, 0, 0.056), (0.012, 0.06, 0.04), TEAL, 0.005)
    for y in (-0.036, 0.03):
        with m.at((0.055, y - 0.017, 0.08), (90, 0, 180)):
            for low, high, size, colour in ((0, 0.012, 1, HONEY), (0.012, 0.018, 1.12, LEAF), (0.018, 0.024, 1.04, RED),
                                            (0.024, 0.028, 1.08, MUSTARD), (0.028, 0.04, 1, HONEY)):
                outline = [(-0.052 * size, 0), (0.052 * size, 0), (0.008, 0.055 * size), (-0.008, 0.055 * size)]
                m.prism(outline, low, high, colour)
            for z, turn in ((0.0406, 0), (-0.0006, 180)):
                with m.at((0, 0, z), (0, turn, 0)):
                    flat(m, [(-0.043, 0), (0.043, 0), (0.005, 0.048), (-0.005, 0.048)], 0, CREAM)
    m.sphere((-0.062, -0.028, 0.103), (0.038, 0.038, 0.034), RED, 12, 7)
    m.tube([(-0.062, -0.028, 0.13), (-0.058, -0.028, 0.15)], 0.003, WALNUT, 4)
    m.sphere((-0.075, -0.028, 0.143), (0.014, 0.007, 0.003), LEAF, 6, 3)
    for x, y in ((-0.09, 0.04), (-0.064, 0.05), (-0.038, 0.038), (-0.062, 0.026)):
        m.sphere((x, y, 0.09), 0.015, rgb("#9CCB4E"), 7, 4)
    return m.finish("LunchBox")


def file():
    """A fat red folder lying face up, its top towards -Y."""
    m = MeshBuilder()
    with m.at(turn=FACING_UP):
        for z in (0.003, 0.031):
            m.box((0, 0, z), (0.235, 0.30, 0.006), RED, 0.0025, smooth=True)
        m.box((-0.105, 0, 0.017), (0.036, 0.302, 0.037), shade(RED, 0.55), 0.008, smooth=True)
        m.box((0.003, 0, 0.017), (0.218, 0.288, 0.022), PAPER)
        for y, colour in ((0.09, MUSTARD), (0.04, TEAL), (-0.01, SKY)):
            m.box((0.12, y, 0.018), (0.03, 0.036, 0.004), colour)
        flat(m, rounded(0.14, 0.085, 0.01, 2, (0.014, 0.065)), 0.0348, PAPER)
        for y, size, colour in ((0.085, (0.105, 0.014), NAVY), (0.06, (0.105, 0.005), STEEL), (0.045, (0.105, 0.005), STEEL)):
            patch(m, (0.014, y), size, 0.0355, colour)
        star = [(x * (0.45 if i % 2 else 1) + 0.014, y * (0.45 if i % 2 else 1) - 0.04)
                for i, (x, y) in enumerate(arc(0.036, 90, 414, 9))]
        flat(m, star, 0.0348, MUSTARD)
    return m.finish("File")


def messy_cup():
    m = MeshBuilder()
    profile = [(0, 0), (0.034, 0), (0.038, 0.035), (0.04, 0.035), (0.046, 0.095), (0.044, 0.095), (0.048, 0.13),
               (0.052, 0.133), (0.049, 0.138), (0.045, 0.132), (0.043, 0.108), (0.04, 0.085), (0, 0.085)]
    m.lathe((0, 0, 0), profile, [WHITE, WHITE, CORAL, CORAL, CORAL, WHITE, WHITE, WHITE, WHITE, CREAM, WALNUT, COFFEE], 14)
    for turn, length in ((10, 0.034), (35, 0.02), (150, 0.03), (200, 0.036), (222, 0.018), (290, 0.027)):
        with m.at(turn=turn):
            m.sphere((0, 0.0465, 0.132 - length / 2), (0.007, 0.003, length / 1.7), WALNUT, 6, 4)
    m.tube([(0, 0, 0.085), (0.04, -0.02, 0.18)], 0.0035, HONEY, 4)
    return m.finish("MessyCup")


def water_bottle():
    m = MeshBuilder()
    plastic = rgb("#8FD0F2")
    profile = [(0, 0), (0.03, 0), (0.039, 0.01), (0.039, 0.035), (0.035, 0.043), (0.039, 0.051), (0.035, 0.059),
               (0.039, 0.07), (0.039, 0.09), (0.039, 0.125), (0.039, 0.145), (0.035, 0.153), (0.039, 0.163), (0.032, 0.19),
               (0.016, 0.212), (0.016, 0.218), (0.02, 0.218), (0.02, 0.242), (0, 0.243)]
    m.lathe((0, 0, 0), profile, [plastic] * 7 + [BLUE, WHITE, BLUE] + [plastic] * 5 + [BLUE] * 3, 14)
    for turn in range(0, 360, 90):
        with m.at(turn=turn), m.at((0, -0.0395, 0.104), (90, 0, 0)):
            flat(m, [(0, 0.017), *arc(0.008, 150, 390, 6)], 0, BLUE)
    return m.finish("WaterBottle")


def crumple(m, centre, radius, colour, seed):
    """A ball of paper."""
    chance = Random(seed)
    ball = MeshBuilder()
    ball.sphere((0, 0, 0), 1, colour, 9, 6)
    points = [Vector(centre) + radius * (point * chance.uniform(0.72, 1.12)
                                         + Vector([chance.uniform(-0.12, 0.12) for _ in range(3)])) for point in ball.points]
    faces = [(face[0], *pair) for face, *_ in ball.faces for pair in zip(face[1:], face[2:])]
    m.add(points, faces, [shade(colour, chance.uniform(0.82, 1)) for _ in faces])


def tissue():
    m = MeshBuilder()
    crumple(m, (0, 0, 0.048), 0.058, WHITE, 3)
    for turn, lift in ((20, 0.06), (140, 0.01), (255, 0.075)):
        with m.at(turn=turn):
            m.loft([[(0.03, -0.035, 0.03), (0.03, 0.035, 0.04), (0.02, 0, 0.075)], [(0.07, -0.02, lift), (0.076, 0.025, lift + 0.012), (0.066, 0, lift + 0.012)]], WHITE, smooth=False)
    return m.finish("Tissue")


def phone():
    """Lies face up, its top towards -Y."""
    m = MeshBuilder()
    slab(m, (0, 0, 0), (0.096, 0.186, 0.013), 0.018, MUSTARD, 0.003, 3)
    flat(m, rounded(0.087, 0.177, 0.014, 3), 0.0135, BLACK)
    root = m.finish("Phone")

    screen = MeshBuilder(unlit())
    flat(screen, rounded(0.081, 0.169, 0.011, 3), 0, lambda p: mix(DARK_TEAL, NAVY, 0.5 - p.y / 0.17))
    flat(screen, rounded(0.048, 0.092, 0.008), 0.0004, WHITE)
    patch(screen, (0, -0.049), (0.018, 0.007), 0.0004, WHITE)
    flat(screen, rounded(0.041, 0.085, 0.005), 0.0008, NAVY)
    patch(screen, (0, 0.0355), (0.035, 0.007), 0.0012, RED)
    patch(screen, (0, 0.076), (0.028, 0.002), 0.0004, SLATE)
    lit = screen.finish("Phone.screen", (0, 0, 0.014), parent=root)
    fill = MeshBuilder(unlit())
    patch(fill, (0, -0.039), (0.035, 0.078), 0, rgb("#4BE37A"))
    fill.finish("Phone.battery", (0, 0.039, 0.0016), parent=lit)
    return root
