"""Particles, which are white so that the game can tint them, and the dry soil."""

import numpy as np

from .studio import convert

GRID = 512
Y, X = np.mgrid[1:-1:GRID * 1j, -1:1:GRID * 1j]
RADIUS = np.hypot(X, Y)


def _ramp(values, start, end):
    """Eases from 0 at `start` to 1 at `end`."""
    t = np.clip((values - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def _smoke():
    puffs = ((0, 0, 0.68), (-0.36, -0.12, 0.52), (0.38, -0.14, 0.5), (-0.18, 0.34, 0.52), (0.26, 0.3, 0.48), (0, -0.36, 0.5))
    return 1 - np.prod([1 - 0.8 * _ramp(np.hypot(X - x, Y - y), r, 0.3 * r) for x, y, r in puffs], axis=0)


def _drop():
    height = np.clip(Y / 0.92, -1, 1)
    half_width = 0.88 * np.sqrt(1 - height ** 2) * ((1 - height) / 2) ** 0.7
    return _ramp(np.abs(X) - half_width, 0, -0.04)


def _sparkle():
    return np.maximum(_ramp(np.abs(X) ** 0.55 + np.abs(Y) ** 0.55, 0.98, 0.9), 0.6 * _ramp(RADIUS, 0.7, 0) ** 2)


def _glow():
    return _ramp(RADIUS, 0.98, 0) ** 1.6


def _dry_soil():
    chance = np.random.default_rng(4)
    seeds = np.mgrid[-1.1:1.1:8j, -1.1:1.1:8j].reshape(2, -1).T + chance.uniform(-0.13, 0.13, (64, 2))
    x, y = X + 0.015 * np.sin(19 * Y + 3 * np.sin(11 * X)), Y + 0.015 * np.sin(17 * X + 3 * np.sin(13 * Y))
    distances = np.hypot(x[..., None] - seeds[:, 0], y[..., None] - seeds[:, 1])
    nearest = np.sort(distances)
    gap = (nearest[..., 1] - nearest[..., 0])[..., None]
    tone = chance.uniform(0.92, 1.04, 64)[distances.argmin(-1)] + chance.normal(0, 0.025, X.shape)
    plates = np.array([0.85, 0.72, 0.52]) * tone[..., None] * (0.86 + 0.14 * _ramp(gap, 0.02, 0.12))
    cracks = np.array([0.4, 0.27, 0.17])
    return cracks + (plates - cracks) * _ramp(gap, 0.012, 0.036), _ramp(RADIUS, 1, 0.97)


def _write(path, size, colour, alpha):
    """Colour and alpha are averaged apart, so that clear pixels keep their colour and no dark fringe is filtered in."""
    step = GRID // size
    pixels = np.dstack([colour, alpha]).reshape(size, step, size, step, 4).mean((1, 3))
    data = (pixels.clip(0, 1) * 255).round().astype(np.uint8).tobytes()
    convert("-size", f"{size}x{size}", "-depth", 8, "rgba:-", f"PNG32:{path}", stdin=data)


def _particle(shape, size):
    return lambda path: _write(path, size, np.ones((GRID, GRID, 3)), shape())


PICTURES = {
    "smoke.png": _particle(_smoke, 128),
    "drop.png": _particle(_drop, 64),
    "sparkle.png": _particle(_sparkle, 128),
    "glow.png": _particle(_glow, 128),
    "dry_soil.png": lambda path: _write(path, 256, *_dry_soil()),
}
