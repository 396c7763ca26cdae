"""Packs the office's pictures into one image, drawn by ImageMagick."""

import subprocess
from functools import cache

from .packing import pack
from .pictures import PICTURES

SIZE = 2048
MARGIN = 8  # Each picture's ground runs on this far, so that smaller mip levels do not mix neighbours.
# The atlas is only as tall as its pictures need, in steps of this many rows, so that its eight largest
# mip levels halve it evenly, as they would a square. Each row costs the game 11 kB with its levels.
ROWS = 128


@cache
def _corners():
    places = pack([(p.width + 2 * MARGIN, p.height + 2 * MARGIN) for p in PICTURES.values()], SIZE)
    if places is None:
        raise ValueError("the pictures do not fit the atlas")
    return {name: (x + MARGIN, y + MARGIN) for name, (x, y) in zip(PICTURES, places)}


@cache
def height():
    bottom = max(y + picture.height + MARGIN for (_, y), picture in zip(_corners().values(), PICTURES.values()))
    return -(-bottom // ROWS) * ROWS


def region(name):
    """The picture's UVs as (left, bottom, right, top)."""
    (x, y), picture = _corners()[name], PICTURES[name]
    return x / SIZE, 1 - (y + picture.height) / height(), (x + picture.width) / SIZE, 1 - y / height()


def height_of(name, width):
    return width * PICTURES[name].height / PICTURES[name].width


def draw(path):
    command = ["convert", "-size", f"{SIZE}x{height()}", "xc:#E3CFA8"]
    for name, picture in PICTURES.items():
        x, y = _corners()[name]
        padded = f"{picture.width + 2 * MARGIN}x{picture.height + 2 * MARGIN}-{MARGIN}-{MARGIN}"
        command += ["(", *picture.arguments, "-set", "option:distort:viewport", padded, "-virtual-pixel", "edge",
                    "-filter", "point", "-distort", "SRT", "0", "+repage", ")",
                    "-gravity", "NorthWest", "-geometry", f"+{x - MARGIN}+{y - MARGIN}", "-composite"]
    subprocess.run([*command, "-strip", f"PNG24:{path}"], check=True)
