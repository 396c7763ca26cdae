"""Brings a signal to its level, encodes it, and measures what a player will really hear."""

import subprocess

import numpy as np

from synth import RATE, fade, from_db, rms, samples, shape_spectrum, to_db

HIGHEST_PEAK_DB = -1
# Vorbis overshoots, so the signal stays further down than the decoded clip has to.
_CEILING = from_db(-2.5)


def _channels(signal):
    return signal.reshape(len(signal), -1).T


def _hearing(f):
    """Roughly the ear's weighting: deaf to rumble, and 4 dB keener above 2 kHz."""
    return f**2 / (f**2 + 60**2) * (1 + 0.58 * f**2 / (f**2 + 1500**2))


def loudness(signal):
    """The weighted level of the loudest 0.4 s, in dB below full scale."""
    window = samples(0.4)
    power = np.mean([shape_spectrum(np.pad(c, window), _hearing) ** 2 for c in _channels(signal)], axis=0)
    energy = np.cumsum(power)
    return to_db(np.sqrt(np.max(energy[window:] - energy[:-window]) / window))


def trimmed(signal):
    """Without the inaudible ends, and starting and finishing on zero."""
    heard = np.flatnonzero(abs(signal) > abs(signal).max() * from_db(-54))
    return fade(signal[heard[0] : heard[-1]], 0.0003, 0.02)


def levelled(signal, level):
    """At the loudness `level`, with any peak that comes near the ceiling rounded off."""
    signal = signal * from_db(level - loudness(signal))
    knee = 0.7 * _CEILING
    over = np.maximum(abs(signal) - knee, 0)
    return signal - np.sign(signal) * (over - (_CEILING - knee) * np.tanh(over / (_CEILING - knee)))


def encode(signal, path):
    # A fixed serial number keeps the file the same from one run to the next.
    subprocess.run(
        ["oggenc", "--quiet", "--quality=5", "--serial=1", "--raw", f"--raw-rate={RATE}",
         f"--raw-chan={len(_channels(signal))}", "-o", path, "-"],
        input=np.round(signal * 32767).astype("<i2").tobytes(),
        check=True,
    )


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], check=True, stdout=subprocess.PIPE).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def peak(signal):
    return to_db(abs(signal).max())


def lead_in(signal):
    """The seconds until the signal comes within 40 dB of its peak."""
    return np.argmax(abs(_channels(signal)).max(axis=0) >= from_db(peak(signal) - 40)) / RATE


def clicks_at_seam(loop):
    """Whether the step from the last sample to the first stands out from the steps around it."""
    near = samples(0.005)
    steps = np.diff(np.concatenate([loop[-near:], loop[:near]]), axis=0)
    return abs(steps[near - 1]).max() > max(4 * rms(steps), from_db(-66))
