"""The logo and the icon, both built round the mug."""

from math import cos, radians, sin
from tempfile import NamedTemporaryFile

from .studio import convert

FONT = "/usr/share/fonts/opentype/inter/Inter-Black.otf"
NAVY, TEAL, CORAL, MUSTARD, CREAM = "#22304A", "#1F8A8A", "#F2714B", "#F2B53C", "#FFF6E3"
CANVAS = "1800x1260"


def _mug(body, band):
    """Drawing commands for a steaming mug, about 400 wide, centred on the origin."""
    points = [(x + 15 * sin(i / 6.4), -135 - 2.4 * i) for x in (-65, 35) for i in range(41)]
    wisps = " ".join(f"circle {x},{y} {x + 14},{y}" for x, y in points)
    return (f"fill none stroke '{body}' stroke-width 44 ellipse 135,60 72,72 0,360 stroke none "
            f"fill '{body}' roundrectangle -160,-70 130,220 70,70 roundrectangle -160,-70 130,60 16,16 "
            f"fill '{band}' rectangle -160,30 130,100 "
            f"fill '{CREAM}' ellipse -15,-66 145,36 0,360 fill '#6B3A1E' ellipse -15,-64 120,22 0,360 "
            f"fill '{CREAM}' {wisps}")


def _word(text, size, x, y, top, bottom):
    """A layer of rounded letters that fade from one colour to another."""
    return ("(", "-size", CANVAS, "xc:", "-sparse-color", "barycentric", f"0,{y - 0.75 * size} {top} 0,{y} {bottom}",
            "(", "-size", CANVAS, "xc:black", "-fill", "white", "-stroke", "white", "-strokewidth", 1, "-font", FONT,
            "-pointsize", size, "-kerning", 2, "-annotate", f"+{x}+{y}", text, "-blur", "0x7", "-level", "44%,56%", ")",
            "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")", "-compose", "Over", "-composite")


def _grow(pixels):
    """Widens the white of a mask."""
    return ("-negate", "-morphology", "Distance", "Euclidean:4,100", "-level", f"{pixels * 100},{pixels * 100 + 150}",
            "-negate")


def _rim(width, colour, drop=2, bridge=0):
    """Sets what is drawn so far on a wider shape, which reaches `drop` pixels lower and spans gaps up to 2 * `bridge`."""
    lower = ("-morphology", "Dilate", f"1x{drop}+0+0:{','.join('1' * drop)}")
    shrink = ("-negate", "-threshold", "50%", *_grow(bridge), "-negate")
    return ("(", "+clone", "-alpha", "extract", "-threshold", "50%", *lower, *_grow(width + bridge), *shrink,
            "-background", colour, "-alpha", "shape", ")", "-compose", "DstOver", "-composite", "-compose", "Over")


def _sun(x, y, radius):
    rays = " ".join(f"path 'M {x + 1.25 * radius * c},{y - 1.25 * radius * s} L {x + 1.5 * radius * c},{y - 1.5 * radius * s}'"
                    for c, s in ((cos(radians(a)), sin(radians(a))) for a in range(0, 181, 30)))
    return f"fill '{MUSTARD}' circle {x},{y} {x + radius},{y} stroke '{MUSTARD}' stroke-width 34 stroke-linecap round {rays}"


def logo(path):
    with NamedTemporaryFile(suffix=".png") as lettering:
        convert("-size", CANVAS, "xc:none", *_word("Office", 470, 160, 640, "white", "#FFE7BD"),
                *_word("Day", 470, 220, 1030, "#FFD95E", "#F5873F"), *_rim(28, NAVY, 26, bridge=64), lettering.name)
        convert("-size", CANVAS, "xc:none", "-draw", _sun(1180, 300, 150), *_rim(20, NAVY), lettering.name, "-composite",
                "(", "-size", CANVAS, "xc:none", "-draw", f"translate 1350,920 rotate 8 scale 0.85,0.85 {_mug('#2FB3AC', CREAM)}",
                *_rim(24, NAVY, 22, bridge=16), ")", "-composite", "-bordercolor", "none", "-border", 100, *_rim(20, "white", bridge=40),
                "-background", "none", "-rotate", -4, "-trim", "+repage", "-border", 8, "-resize", 900, path)


def icon(path):
    convert("-size", "640x640", "xc:none", "-draw", f"fill '{TEAL}' roundrectangle 8,8 631,631 140,140",
            "(", "-size", "640x640", "xc:none", "-draw", f"translate 295,325 {_mug(CORAL, CREAM)}", *_rim(16, NAVY, 12), ")",
            "-composite", "-resize", "128x128", path)


PICTURES = {"logo.png": logo, "icon.png": icon}
