"""Building blocks of every sound. A signal is a float array at RATE; times are in seconds.

Filters work on the whole spectrum at once, so they treat a signal as circular: filtered noise loops
without a seam. Filter first and shape afterwards, or an attack leaks into the signal's end.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi

_random = np.random.default_rng(0)


def reseed(seed):
    """Restarts the random source, so that a clip does not depend on those made before it."""
    global _random
    _random = np.random.default_rng(seed)


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def from_db(decibels):
    return 10 ** (decibels / 20)


def to_db(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def pitch(note):
    """The frequency of a note written like "A4", "Bb3" or "F#5"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


# Envelopes


def curve(seconds, *points):
    """Straight lines through (time, value) points."""
    return np.interp(times(seconds), *zip(*points))


def decay(seconds, attack=0.001):
    """Rises in `attack` and has fallen by 60 dB at `seconds`."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * from_db(-60 * t / seconds)


def swell(seconds):
    return np.hanning(samples(seconds))


def fade(signal, rise, fall):
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def flutter(seconds, rate, depth):
    """A gain that wanders around 1, about `rate` times a second."""
    return np.exp(depth * noise(seconds, rate / 4, rate))


# Filters


def shape_spectrum(signal, response):
    """Filters by `response`, a function from frequencies to gains."""
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), len(signal))


def band(signal, low, high):
    """Keeps `low` to `high` Hz, falling by 18 dB an octave outside."""
    return shape_spectrum(signal, lambda f: ((1 + (low / f) ** 6) * (1 + (f / high) ** 6)) ** -0.5)


def sweep(signal, centres, width):
    """A resonance `width` octaves wide that follows `centres`, a frequency for each sample."""
    swept = np.zeros(len(signal))
    step = width / 2
    for octave in np.arange(np.log2(centres.min()) - step, np.log2(centres.max()) + 2 * step, step):
        ringing = shape_spectrum(signal, lambda f: np.exp(-(((np.log2(f) - octave) / step) ** 2)))
        swept += ringing * np.maximum(1 - abs(np.log2(centres) - octave) / step, 0)
    return swept / rms(swept)


# Sources


def noise(seconds, low=20, high=20000):
    """Band-limited noise with an RMS of 1."""
    filtered = band(_random.standard_normal(samples(seconds)), low, high)
    return filtered / rms(filtered)


def tone(frequencies, harmonics=(1,)):
    """An oscillator that follows `frequencies`, one for each sample."""
    phase = TAU * np.cumsum(frequencies) / RATE
    return sum(gain * np.sin(number * phase) for number, gain in enumerate(harmonics, 1))


def burst(seconds, low, high, attack=0.0005):
    return noise(seconds, low, high) * decay(seconds, attack)


def struck(frequency, ring, modes, attack=0.0006):
    """A body that rings for `ring` seconds in `modes`: (frequency ratio, gain, share of `ring`)."""
    return mix(
        *(
            (0, gain, np.sin(TAU * frequency * ratio * times(ring * share)) * decay(ring * share, attack))
            for ratio, gain, share in modes
            if frequency * ratio < 16000
        )
    )


WOOD = ((1, 1, 1), (2.57, 0.45, 0.6), (4.2, 0.2, 0.4), (6.3, 0.08, 0.25))
PLASTIC = ((1, 1, 1), (1.62, 0.7, 0.8), (2.41, 0.55, 0.6), (3.73, 0.35, 0.45), (5.3, 0.2, 0.3))
STEEL = ((1, 1, 1), (1.007, 0.4, 0.9), (1.59, 0.5, 0.7), (2.76, 0.55, 0.6), (3.93, 0.2, 0.4), (5.4, 0.15, 0.3))
GLASS = ((1, 1, 1), (2.32, 0.4, 0.6), (4.25, 0.15, 0.35), (6.63, 0.05, 0.2))
CHIME = ((1, 1, 1), (1.002, 0.25, 0.9), (2, 0.28, 0.55), (3, 0.1, 0.35), (4.18, 0.06, 0.15))
MARIMBA = ((1, 1, 1), (3.98, 0.3, 0.3), (9.2, 0.06, 0.1))


def knock(frequency, ring, modes, grit=0.4):
    """A struck body together with the noise of the contact."""
    contact = burst(min(ring, 0.035), frequency, min(frequency * 7, 11000))
    return mix((0, 1, struck(frequency, ring, modes)), (0, grit, contact))


def bubble(frequency):
    """An air bubble in water: small ones ring briefly, and all rise in pitch as they surface."""
    ring = 0.012 + 45 / frequency
    return tone(curve(ring, (0, frequency), (ring, frequency * 1.6))) * decay(ring)


def motor(speeds):
    """A small geared motor whose whine follows `speeds` in Hz."""
    seconds = len(speeds) / RATE
    whine = tone(speeds * flutter(seconds, 30, 0.006), (1, 0.6, 0.5, 0.22, 0.3, 0.1, 0.14, 0.06, 0.05))
    gears = noise(seconds, 500, 3200) * (1 + 0.7 * tone(speeds / 6))
    return whine + 0.3 * gears


def paper(seconds):
    return noise(seconds, 1400, 6000) * flutter(seconds, 45, 0.45) * swell(seconds)


# Arranging


def mix(*parts):
    """Sums (start, gain, signal) parts."""
    mixed = np.zeros(max(samples(start) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        mixed[samples(start) : samples(start) + len(signal)] += gain * signal
    return mixed


def scatter(seconds, count, grain):
    """`count` grains at random times and strengths; `grain` makes one, given its start time."""
    starts = [between(0, seconds) for _ in range(count)]
    return mix(*((start, between(0.35, 1) ** 2, grain(start)) for start in starts))


def wrap(signal, seconds):
    """Makes a loop of `seconds` by folding whatever rings on past its end back over its start."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def room(signal, wet=0.15, ring=0.4):
    """Adds a room whose highs die before its lows. The result is longer by the room's tail."""
    response = mix(
        (0.011, 1, burst(ring, 180, 2200, attack=0.008)),
        (0.007, 0.7, burst(ring * 0.55, 2200, 7000, attack=0.004)),
    )
    response *= wet / np.linalg.norm(response)
    response[0] = 1
    length = len(signal) + len(response) - 1
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]
