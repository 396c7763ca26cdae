"""The office's machines and fittings."""

from math import sin

from kit import MeshBuilder, empty, pose
from kit.palette import (BLACK, CHARCOAL, COFFEE, CORAL, CREAM, DARK_TEAL, HONEY, LIGHT_GREY, MINT, MUSTARD, NAVY, SKY,
                         SLATE, STEEL, TEAL, WALNUT, WHITE, mix, rgb, shade)

from .carried import printed_page
from .shapes import FACING_FRONT, FACING_UP, arc, circle, flat, patch, rounded, slab, unlit

GO = rgb("#4BE37A")
STOP = rgb("#FF4438")
GLOW = rgb("#6FF3E6")

SCANNER_PAD = (0, 0.035, 1.125)
SCANNER_SLOPE = 20


def wallpaper(m, layer=0.0015, steps=16):
    """Hills at sunrise, 16 by 9 about the origin of XY."""
    def gradient(low, high, bottom, top):
        return lambda p: mix(rgb(low), rgb(high), min(1, max(0, (p.y - bottom) / (top - bottom))))

    patch(m, (0, -2.25), (16, 4.5), 0, rgb("#FFD9A8"))
    patch(m, (0, 2.25), (16, 4.5), 0, gradient("#FFD9A8", "#6FBFD0", 0, 4.5))
    flat(m, circle(1.3, steps, (3.4, 0.9)), layer, rgb("#FFF4D6"))
    hills = ((0.1, 0.7, 0.55, 2.6, "#8CC7BA", "#C5DCC0"), (-0.9, 0.7, 0.45, 5.2, "#4FA8A2", "#8CC7BA"),
             (-2.0, 0.65, 0.5, 1.0, "#23838A", "#3A9A98"), (-3.3, 0.55, 0.36, 3.6, "#1C5568", "#22415A"))
    for i, (level, swell, rate, phase, crest, foot) in enumerate(hills):
        xs = [8 - 16 * step / steps for step in range(steps + 1)]
        ridge = [(x, level + swell * (sin(rate * x + phase) + 0.25 * sin(2.3 * rate * x))) for x in xs]
        paint = gradient(foot, crest, -4.5, level + swell)
        for (x0, y0), (x1, y1) in zip(ridge, ridge[1:]):
            flat(m, [(x0, -4.5), (x0, y0), (x1, y1), (x1, -4.5)], layer * (i + 2), paint)


def laptop():
    m = MeshBuilder()
    slab(m, (0, 0, 0), (0.40, 0.27, 0.016), 0.018, LIGHT_GREY)
    flat(m, rounded(0.12, 0.07, 0.008, 1, (0, 0.085)), 0.017, STEEL)
    flat(m, rounded(0.36, 0.14, 0.008, 1, (0, -0.035)), 0.017, CHARCOAL)
    for row in range(4):
        for column in range(12):
            patch(m, (0.029 * (column - 5.5), -0.088 + 0.026 * row), (0.024, 0.021), 0.0185, SLATE)
    for x, width in ((0, 0.169), (-0.13, 0.082), (0.13, 0.082)):
        patch(m, (x, 0.017), (width, 0.021), 0.0185, SLATE)
    lid = pose((0, -0.125, 0.012), (14, 0, 0)) @ pose((0, 0, 0.128), FACING_FRONT)
    with m.at(lid):
        with m.at(turn=(0, 180, 0)):
            slab(m, (0, 0, 0), (0.40, 0.256, 0.012), 0.016, LIGHT_GREY)
            flat(m, circle(0.026), 0.013, TEAL)
        flat(m, rounded(0.392, 0.248, 0.013), 0.001, BLACK)
    root = m.finish("Laptop")

    dark = MeshBuilder(unlit())
    with dark.at(lid):
        patch(dark, (0, 0.006), (0.368, 0.207), 0.002, rgb("#1D2738"))
        flat(dark, [(0.02, -0.0975), (0.08, -0.0975), (0.17, 0.1095), (0.11, 0.1095)], 0.0025, rgb("#283449"))
    dark.finish("LaptopScreenDark", parent=root)
    lit = MeshBuilder(unlit())
    with lit.at(lid), lit.at((0, 0.006, 0.003), scale=0.023):
        wallpaper(lit, layer=0.012)
    lit.finish("LaptopScreen", parent=root)
    return root


def _lamp(name, colour, radius, at, turn, parent):
    m = MeshBuilder(unlit())
    m.lathe((0, 0, 0), [(radius, 0), (radius * 0.75, radius * 0.45), (0, radius * 0.6)],
            lambda p: mix(colour, WHITE, 0.12 * (p.z / (radius * 0.6)) ** 3), sides=10)
    m.finish(name, at, turn, parent)


def printer():
    m = MeshBuilder()
    slab(m, (0, -0.04, 0), (0.58, 0.40, 0.085), 0.035, SLATE)
    m.box((0, 0.162, 0.042), (0.42, 0.014, 0.056), LIGHT_GREY, 0.005, smooth=True)
    m.box((0, 0.169, 0.052), (0.12, 0.006, 0.014), CHARCOAL)
    for side in (-1, 1):
        slab(m, (side * 0.235, -0.04, 0.085), (0.13, 0.42, 0.115), 0.035, WHITE)
    m.box((0, -0.11, 0.142), (0.42, 0.275, 0.115), WHITE, omit="+y")
    m.box((0, -0.02, 0.142), (0.345, 0.1, 0.114), BLACK)
    slab(m, (0, -0.04, 0.195), (0.61, 0.43, 0.115), 0.04, WHITE, 0.012)
    flat(m, rounded(0.48, 0.28, 0.01, 1, (0, -0.06)), 0.311, DARK_TEAL)
    m.box((0, 0.145, 0.092), (0.32, 0.25, 0.014), TEAL, 0.006, smooth=True)
    m.box((0, 0.268, 0.099), (0.12, 0.012, 0.024), TEAL, 0.005, smooth=True)
    with m.at((0, -0.238, 0.30), (8, 0, 0)):
        m.box((0, -0.006, 0.05), (0.30, 0.012, 0.14), SLATE, 0.004)
        m.box((0, 0.004, 0.075), (0.23, 0.008, 0.15), WHITE)
    with m.at((0, 0.175, 0.25), FACING_FRONT):
        slab(m, (0.04, 0, 0), (0.34, 0.075, 0.012), 0.014, NAVY)
        patch(m, (-0.045, 0), (0.13, 0.05), 0.013, SKY)
        for y, width in ((0.01, 0.09), (-0.009, 0.09)):
            patch(m, (-0.045, y), (width, 0.008), 0.014, TEAL)
        for x, colour in ((0.065, WHITE), (0.115, MUSTARD), (0.165, CORAL)):
            m.cylinder((x, 0, 0.012), 0.016, 0.005, colour, 8, caps=(False, True))
    root = m.finish("Printer")

    lid = MeshBuilder()
    slab(lid, (0, 0.185, 0.002), (0.57, 0.37, 0.04), 0.035, TEAL, 0.012)
    lid.box((0, 0.372, 0.016), (0.16, 0.03, 0.014), DARK_TEAL, 0.005)
    lid.finish("Printer.lid", (0, -0.215, 0.31), parent=root)
    for name, colour in (("light", GO), ("errorLight", STOP)):
        _lamp(f"Printer.{name}", colour, 0.019 if colour is GO else 0.022, (0.2, 0.175, 0.25), (-90, 0, 0), root)
    sheet = MeshBuilder()
    printed_page(sheet)
    sheet.finish("Printer.sheet", (0, -0.08, 0.125), parent=root)
    empty("Printer.sheetStart", (0, -0.08, 0.125), parent=root)
    empty("Printer.tray", (0, 0.2, 0.113), parent=root)
    empty("Printer.smoke", (0, 0.05, 0.36), parent=root)
    empty("Printer.repair", (0, 0.2, 0.22), parent=root)
    return root


def coffee_machine():
    m = MeshBuilder()
    slab(m, (0, 0, 0), (0.38, 0.41, 0.04), 0.04, CHARCOAL, 0.008)
    flat(m, rounded(0.28, 0.18, 0.02, 2, (0, 0.095)), 0.041, STEEL)
    for i in range(7):
        patch(m, (0.035 * (i - 3), 0.095), (0.012, 0.14), 0.042, CHARCOAL)
    slab(m, (0, -0.1, 0.04), (0.37, 0.2, 0.24), 0.04, CORAL)
    m.box((0, 0, 0.16), (0.27, 0.008, 0.23), STEEL, 0.003)
    slab(m, (0, -0.015, 0.265), (0.385, 0.38, 0.135), 0.05, CORAL, 0.02, 3)
    m.cylinder((0, 0.095, 0.225), 0.05, 0.04, LIGHT_GREY)
    m.cylinder((0, 0.095, 0.198), 0.012, 0.027, CHARCOAL, 8, top_radius=0.028)
    m.tube([(0.04, 0.11, 0.24), (0.075, 0.135, 0.238), (0.15, 0.19, 0.232)], [0.008, 0.013, 0.016], WALNUT, 8)
    m.tube([(-0.145, 0.08, 0.27), (-0.15, 0.09, 0.2), (-0.165, 0.13, 0.11)], 0.007, LIGHT_GREY)
    m.lathe((0.06, -0.08, 0.4), [(0.05, 0), (0.078, 0.055), (0.083, 0.055), (0.083, 0.07), (0, 0.08)],
            [WALNUT, CHARCOAL, CHARCOAL, CHARCOAL])
    for y, colour in ((0.06, WHITE), (-0.05, MINT)):
        m.lathe((-0.1, y, 0.4), [(0.04, 0), (0.036, 0.035), (0.024, 0.052), (0, 0.052)], colour, 10)
    with m.at((0, 0.175, 0.325), FACING_FRONT):
        slab(m, (0, 0, 0), (0.28, 0.085, 0.006), 0.02, CREAM, 0.002)
        m.cylinder((-0.09, 0, 0.006), 0.03, 0.006, CHARCOAL, caps=(False, True))
        flat(m, circle(0.024, 12, (-0.09, 0)), 0.013, WHITE)
        flat(m, [(-0.093, 0.002), (-0.088, -0.004), (-0.074, 0.014)], 0.014, STOP)
        flat(m, [(0.022, 0.012), (-0.026, 0.012), *arc(0.024, 180, 360, 6, (-0.002, 0))], 0.007, COFFEE)
        m.tube([(x, y, 0.005) for x, y in arc(0.01, -90, 90, 3, (0.022, -0.001))], 0.003, COFFEE, 4)
        for x in (-0.012, 0.006):
            patch(m, (x, 0.025), (0.005, 0.015), 0.007, HONEY)
        flat(m, circle(0.028, 12, (0.09, 0)), 0.007, CHARCOAL)
    root = m.finish("CoffeeMachine")

    _lamp("CoffeeMachine.button", GO, 0.022, (-0.09, 0.182, 0.325), (-90, 0, 0), root)
    stream = MeshBuilder(unlit())
    stream.lathe((0, 0, 0), [(0.0035, -0.146), (0.004, -0.04), (0.0065, 0)], rgb("#7A4520"), 6)
    stream.finish("CoffeeMachine.stream", (0, 0.095, 0.198), parent=root)
    empty("CoffeeMachine.spout", (0, 0.095, 0.198), parent=root)
    empty("CoffeeMachine.cup", (0, 0.095, 0.043), parent=root)
    return root


def _palm_print(m, z, colour):
    flat(m, rounded(0.082, 0.075, 0.026, 2, (0, -0.035)), z, colour)
    fingers = ((-0.046, -0.04, 52, 0.055), (-0.03, 0.006, 9, 0.066), (-0.009, 0.009, 1, 0.076),
               (0.012, 0.008, -6, 0.069), (0.032, 0.003, -16, 0.052))
    for x, y, turn, length in fingers:
        with m.at((x, y, 0), turn):
            flat(m, rounded(0.018, length, 0.0085, 2, (0, length / 2)), z, colour)


def scanner(reach):
    """`reach` is where a standing person's right palm lies, from their feet, when it is held out."""
    head = pose(SCANNER_PAD, (-SCANNER_SLOPE, 0, 0)) @ pose(turn=FACING_UP)
    m = MeshBuilder()
    slab(m, (0, 0, 0), (0.36, 0.30, 0.05), 0.06, NAVY, 0.015, 3)
    slab(m, (0, -0.02, 0.05), (0.22, 0.16, 1.03), 0.045, WHITE, steps=3)
    with m.at((0, 0.06, 0.55), FACING_FRONT):
        slab(m, (0, 0, 0), (0.11, 0.84, 0.006), 0.04, TEAL, 0.002, 3)
        for radius, start, end in ((0.01, -70, 230), (0.024, -40, 250), (0.038, -50, 215)):
            m.tube([(x, y * 1.25 + 0.3, 0.006) for x, y in arc(radius, start, end, 8)], 0.004, WHITE, 4)
    with m.at(head):
        slab(m, (0, 0.03, -0.085), (0.35, 0.33, 0.083), 0.05, NAVY, 0.014, 3)
        slab(m, (0, 0.155, -0.01), (0.30, 0.07, 0.065), 0.025, WHITE, 0.01)
        for x, colour in ((-0.07, STOP), (0.07, GO)):
            with m.at((x, 0.12, 0.026), (90, 0, 0)):
                m.cylinder((0, 0, 0), 0.02, 0.002, shade(colour, 0.12), 10)
    root = m.finish("Scanner")

    slope = (-SCANNER_SLOPE, 0, 0)
    pad = MeshBuilder(unlit())
    with pad.at(turn=FACING_UP):
        flat(pad, rounded(0.25, 0.22, 0.03), -0.001, GLOW)
        flat(pad, rounded(0.236, 0.206, 0.024), 0, DARK_TEAL)
        _palm_print(pad, 0.001, GLOW)
    pad.finish("Scanner.pad", SCANNER_PAD, slope, root)
    line = MeshBuilder(unlit())
    line.box((0, 0, 0), (0.236, 0.008, 0.004), rgb("#E4FFFB"))
    top, bottom = (head @ pose((0, y, 0.004)) for y in (0.09, -0.09))
    line.finish("Scanner.line", top.translation, slope, root)
    empty("Scanner.lineEnd", bottom.translation, slope, parent=root)
    for name, x, colour in (("red", -0.07, STOP), ("green", 0.07, GO)):
        at = (head @ pose((x, 0.117, 0.026))).translation
        _lamp(f"Scanner.{name}", colour, 0.023, at, (-90 - SCANNER_SLOPE, 0, 0), root)
    empty("Scanner.label", (0, 0, 1.42), parent=root)
    empty("Scanner.stand", (reach[0], SCANNER_PAD[1] + reach[1], 0), 180, parent=root)
    return root


def dustbin():
    m = MeshBuilder()
    profile = [(0.135, 0), (0.14, 0.04), (0.152, 0.2), (0.168, 0.43), (0.18, 0.435), (0.18, 0.47), (0.17, 0.48),
               (0.158, 0.47), (0.15, 0.3), (0, 0.3)]
    m.lathe((0, 0, 0), profile, [CHARCOAL, SLATE, SLATE, STEEL, STEEL, STEEL, STEEL, SLATE, CHARCOAL], 16)
    for turn in (angle + offset for angle in range(0, 360, 90) for offset in (28, 45, 62)):
        with m.at(turn=turn):
            m.tube([(0, 0.139, 0.06), (0, 0.164, 0.41)], 0.008, STEEL, 4)
    for turn in range(0, 360, 90):
        with m.at(turn=turn), m.at((0, 0.158, 0.26), (-4, 0, 0)), m.at(turn=FACING_FRONT):
            flat(m, [(-0.024, -0.045), (0.024, -0.045), (0.031, 0.025), (-0.031, 0.025)], 0, WHITE)
            patch(m, (0, 0.036), (0.074, 0.01), 0, WHITE)
            patch(m, (0, 0.046), (0.024, 0.01), 0, WHITE)
            for x in (-0.011, 0.011):
                patch(m, (x, -0.01), (0.006, 0.046), 0.001, SLATE)
    root = m.finish("Dustbin")
    empty("Dustbin.cup", (-0.05, 0.04, 0.315), (-15, -18, 0), parent=root)
    empty("Dustbin.bottle", (0.02, -0.04, 0.31), (18, 14, 0), parent=root)
    empty("Dustbin.tissue", (0.06, 0.06, 0.33), (0, 10, 30), parent=root)
    return root


def wall_socket():
    m = MeshBuilder()
    with m.at(turn=FACING_FRONT):
        slab(m, (0, 0, 0), (0.16, 0.16, 0.008), 0.024, NAVY, 0.002, 3)
        slab(m, (0, 0, 0.008), (0.14, 0.14, 0.008), 0.018, WHITE, steps=3)
        m.lathe((0, 0, 0.016), [(0.054, 0), (0.05, 0.004), (0.045, 0.001), (0, 0.001)], [WHITE, STEEL, LIGHT_GREY], 16)
        for x in (-0.018, 0.018):
            flat(m, circle(0.009, 8, (x, 0)), 0.018, BLACK)
        flat(m, circle(0.006, 8, (0.053, 0.053)), 0.017, CORAL)
    root = m.finish("WallSocket")
    empty("WallSocket.plug", (0, 0.018, 0), parent=root)
    return root
