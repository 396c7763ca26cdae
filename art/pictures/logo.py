"""The logo and the icon, both built round the mug."""

from math import cos, radians, sin
from tempfile import NamedTemporaryFile

from .studio import convert

FONT = "/usr/share/fonts/opentype/inter/Inter-Black.otf"
NAVY, TEAL, CORAL, MUSTARD, CREAM = "#22304A", "#1F8A8A", "#F2714B", "#F2B53C", "#FFF6E3"
CANVAS = "1800x1200"


def _mug(body, band):
    """Drawing commands for a steaming mug, about 400 wide, centred on the origin."""
    return (f"fill none stroke '{body}' stroke-width 44 ellipse 135,60 72,72 0,360 stroke none "
            f"fill '{body}' roundrectangle -160,-70 130,220 70,70 roundrectangle -160,-70 130,60 16,16 "
            f"fill '{band}' rectangle -160,30 130,100 "
            f"fill '{CREAM}' ellipse -15,-66 145,36 0,360 fill '#6B3A1E' ellipse -15,-64 120,22 0,360 "
            f"fill none stroke '{CREAM}' stroke-width 26 stroke-linecap round "
            "path 'M -70,-130 C -115,-175 -30,-190 -70,-240' path 'M 30,-130 C -15,-175 70,-190 30,-240'")


def _word(text, size, x, y, top, bottom):
    """A layer of rounded letters that fade from one colour to another."""
    return ("(", "-size", CANVAS, "xc:", "-sparse-color", "barycentric", f"0,{y - 0.75 * size} {top} 0,{y} {bottom}",
            "(", "-size", CANVAS, "xc:black", "-fill", "white", "-stroke", "white", "-strokewidth", 10, "-font", FONT,
            "-pointsize", size, "-kerning", -2, "-annotate", f"+{x}+{y}", text, "-blur", "0x9", "-level", "45%,55%", ")",
            "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")", "-compose", "Over", "-composite")


def _rim(width, colour, drop):
    """Sets what is drawn so far on a wider shape of `colour`, which also reaches `drop` pixels lower."""
    return ("(", "+clone", "-alpha", "extract", "-threshold", "50%", "-morphology", "Dilate", f"1x{drop}+0+0:{'1,' * (drop - 1)}1",
            "-negate", "-morphology", "Distance", "Euclidean:4,100", "-level", f"{width * 100},{width * 100 + 150}", "-negate",
            "-background", colour, "-alpha", "shape", ")", "-compose", "DstOver", "-composite", "-compose", "Over")


def _sun(x, y, radius):
    rays = " ".join(f"path 'M {x + 1.25 * radius * c},{y - 1.25 * radius * s} L {x + 1.5 * radius * c},{y - 1.5 * radius * s}'"
                    for c, s in ((cos(radians(a)), sin(radians(a))) for a in range(0, 181, 30)))
    return f"fill '{MUSTARD}' circle {x},{y} {x + radius},{y} stroke '{MUSTARD}' stroke-width 34 stroke-linecap round {rays}"


def logo(path):
    with NamedTemporaryFile(suffix=".png") as lettering:
        convert("-size", CANVAS, "xc:none", *_word("Office", 470, 160, 640, "white", "#FFE7BD"),
                *_word("Day", 470, 230, 1020, "#FFD95E", "#F5873F"), *_rim(24, NAVY, 26), lettering.name)
        convert("-size", CANVAS, "xc:none", "-draw", _sun(1180, 300, 150), *_rim(20, NAVY, 2), lettering.name, "-composite",
                "(", "-size", CANVAS, "xc:none", "-draw", f"translate 1380,890 rotate 8 scale 0.85,0.85 {_mug('#2FB3AC', CREAM)}",
                *_rim(22, NAVY, 22), ")", "-composite", "-bordercolor", "none", "-border", 80, *_rim(18, "white", 2),
                "-background", "none", "-rotate", -4, "-trim", "+repage", "-border", 8, "-resize", 900, path)


def icon(path):
    convert("-size", "640x640", "xc:none", "-draw", f"fill '{TEAL}' roundrectangle 8,8 631,631 140,140",
            "(", "-size", "640x640", "xc:none", "-draw", f"translate 295,325 {_mug(CORAL, CREAM)}", *_rim(16, NAVY, 12), ")",
            "-composite", "-resize", "128x128", path)


PICTURES = {"logo.png": logo, "icon.png": icon}
