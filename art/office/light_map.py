"""Develops the baked passes into the light map: removes grain, fills buried texels and sets the tone."""

import subprocess
from collections import defaultdict
from itertools import product

import numpy as np

from .charts import GUTTER

EXPOSURE = 1.2
SHADOW_FILL = np.array((0.06, 0.06, 0.075), dtype=np.float32)  # Keeps the deepest shade cool rather than black.
BOUNCE_SATURATION = 0.7
WALL_GAIN = 1.65  # Lamps that shine down would leave everything upright dull.
CONTACT_SHADE = 0.6  # How much of the light a wholly enclosed corner loses, on top of its true shadow.
BURIED = 0.002  # A texel with less light than this lies inside something, or on no face at all.
LUMINANCE = np.array((0.3, 0.55, 0.15), dtype=np.float32)


def develop(passes, charts):
    """The light map's texels, 0 to 1 in display space, where 0.5 shows a surface's plain colour."""
    owner = np.full(passes.sun.shape[:2], -1, dtype=np.int32)
    gain = np.ones((*owner.shape, 1), dtype=np.float32)
    for number, chart in enumerate(charts):
        owner[chart.texels()] = number
        gain[chart.texels()] = chart.part.gain * (WALL_GAIN if chart.is_upright else 1)
    owner[(passes.panels + passes.bounce) @ LUMINANCE < BURIED] = -1

    sun = _blur(passes.sun, owner, stride=1, neighbour=0.3)
    lamps = sum(_denoise(direct, owner, tolerances=(0.6, 0.25, 0.1)) for direct in (passes.panels, passes.spots))
    bounce = _denoise(passes.bounce, owner, tolerances=(2.0, 0.5, 0.2, 0.08))
    grey = (bounce @ LUMINANCE)[..., None]
    contact = 1 - CONTACT_SHADE * (1 - _denoise(passes.openness, owner, tolerances=(0.3, 0.1)))
    light = sun + gain * contact * (lamps + grey + BOUNCE_SATURATION * (bounce - grey))
    return _tone(_fill(light, owner >= 0, charts))


def save(texels, path):
    side = len(texels)
    raw = np.round(255 * texels[::-1]).astype(np.uint8).tobytes()
    subprocess.run(["convert", "-size", f"{side}x{side}", "-depth", "8", "rgb:-", "-sampling-factor", "1x1",
                    "-quality", "98", str(path)], input=raw, check=True)


def _denoise(light, owner, tolerances):
    """Ever wider blurs, each more reluctant than the last to cross a change of brightness."""
    light = _blur(light, owner, stride=1)
    for level, tolerance in enumerate(tolerances):
        light = _blur(light, owner, 2 ** level, tolerance=tolerance)
    return light


def _blur(light, owner, stride, neighbour=0.5, tolerance=None):
    """A 3 x 3 blur that stays within each chart.

    Opposite neighbours count together or not at all, so that a gradient keeps its value up to the chart's edge.
    """
    brightness = np.log(light @ LUMINANCE + 0.02)
    total, weights = light.copy(), np.ones(owner.shape, dtype=np.float32)
    for dy, dx in ((0, 1), (1, 0), (1, 1), (1, -1)):
        shifts = [(sign * dy * stride, sign * dx * stride) for sign in (1, -1)]
        inside = [np.roll(owner, shift, (0, 1)) == owner for shift in shifts]
        for shift, own in zip(shifts, inside):
            weight = (own if stride == 1 else inside[0] & inside[1]) * np.float32(neighbour ** (abs(dy) + abs(dx)))
            if tolerance:
                weight *= np.exp(-np.square((np.roll(brightness, shift, (0, 1)) - brightness) / tolerance))
            total += np.roll(light, shift, (0, 1)) * weight[..., None]
            weights += weight
    return total / weights[..., None]


def _fill(light, valid, charts):
    """Grows each chart's good texels over its buried ones and its gutter."""
    filled = np.full_like(light, 0.5)
    means, unlit = defaultdict(list), []
    for chart in charts:
        area = chart.texels(GUTTER)
        if valid[area].any():
            filled[area] = _grow(light[area], valid[area])
            means[chart.part].append(filled[area].mean(axis=(0, 1)))
        else:
            unlit.append(chart)
    for chart in unlit:
        filled[chart.texels(GUTTER)] = np.min(means.get(chart.part, [(0.2, 0.2, 0.2)]), axis=0)
    return filled


def _grow(light, valid, rounds=6):
    light, known = light * valid[..., None], valid.astype(np.float32)
    height, width = valid.shape
    for _ in range(rounds):
        if known.all():
            return light
        padded = np.zeros((height + 2, width + 2, 4), dtype=np.float32)
        padded[1:-1, 1:-1, :3], padded[1:-1, 1:-1, 3] = light, known
        near = sum(padded[y:y + height, x:x + width] for y, x in product(range(3), repeat=2))
        fresh = (known == 0) & (near[..., 3] > 0)
        light[fresh], known[fresh] = near[fresh, :3] / near[fresh, 3:], 1
    light[known == 0] = light[valid].mean(axis=0)
    return light


def _tone(light):
    shown = (EXPOSURE * light + SHADOW_FILL) ** (1 / 2.2)
    knee, headroom = 0.92, 0.55
    shown = np.where(shown > knee, knee + headroom * np.tanh((shown - knee) / headroom), shown)
    return shown / 2
