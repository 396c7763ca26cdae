"""The menu tune: sixteen bars of bossa nova for vibraphone, electric piano, bass and brushes."""

import numpy as np

from synth import TAU, WOOD, between, burst, decay, fade, knock, mix, pitch, rms, room, struck, times, wrap

BEAT = 60 / 112

# Each bar: the bass's two notes, the piano's voicing, and the melody as note:eighths ("-" rests).
SCORE = (
    ("F2 C2", "A3 C4 E4 G4", "-:1 A4:1 C5:1 E5:2 C5:1 G5:2"),
    ("D2 A2", "F3 A3 C4 E4", "F5:3 E5:1 D5:4"),
    ("G2 D2", "F3 A3 Bb3 D4", "-:1 G4:1 Bb4:1 D5:2 Bb4:1 F5:2"),
    ("C2 G2", "E3 A3 Bb3 D4", "E5:3 D5:1 C5:4"),
    ("A2 E2", "G3 A3 C4 E4", "-:1 C5:1 E5:1 G5:2 E5:1 A5:2"),
    ("D2 A2", "F#3 A3 C4 Eb4", "F#5:3 Eb5:2 D5:1 C5:2"),
    ("G2 D2", "F3 A3 Bb3 D4", "Bb4:1 D5:2 A5:3 G5:1 F5:1"),
    ("C2 C3", "E3 G3 Bb3 D4", "E5:5 C5:1 D5:1 E5:1"),
    ("Bb2 F2", "F3 A3 C4 D4", "F5:3 A5:3 F5:1 D5:1"),
    ("Bb2 F2", "F3 G3 Bb3 Db4", "Db5:3 G5:3 F5:2"),
    ("A2 E2", "E3 G3 A3 C4", "E5:3 G5:3 E5:1 C5:1"),
    ("D2 A2", "F#3 A3 C4 E4", "A4:3 E5:3 D5:2"),
    ("G2 D2", "F3 A3 Bb3 D4", "-:1 Bb4:1 D5:1 F5:2 D5:1 A5:2"),
    ("C2 G2", "E3 A3 Bb3 D4", "G5:2 E5:1 D5:2 C5:1 E5:2"),
    ("F2 C2", "G3 A3 C4 D4", "F5:8"),
    ("C2 G2", "F3 G3 Bb3 D4", "-:3 D5:1 C5:1 Bb4:1 G4:2"),
)
LENGTH = len(SCORE) * 4 * BEAT

# The rhythms span two bars. The piano's is (beat, beats held).
PIANO_RHYTHM = (((0, 1.2), (1.5, 0.6), (3, 0.8)), ((0.5, 1.2), (2, 0.5), (2.5, 1.2)))
RIM_RHYTHM = ((0, 1.5, 3), (1, 2.5))

VIBRAPHONE = ((1, 1, 1), (4, 0.2, 0.25), (10, 0.03, 0.06))
BASS = ((1, 1, 1), (2, 0.6, 0.7), (3, 0.32, 0.45), (4, 0.16, 0.3), (5, 0.07, 0.2), (7, 0.03, 0.1))


def _when(bar, beat):
    """The time of a beat, a little late as a player's hand would be."""
    return (bar * 4 + beat) * BEAT + between(0.002, 0.012)


def _damped(signal, beats, release):
    return fade(signal[: len(times(beats * BEAT + release))], 0.002, release)


def _vibraphone(note, beats):
    ringing = struck(pitch(note), 3.5, VIBRAPHONE, attack=0.002)
    return _damped(ringing * (1 + 0.2 * np.cos(TAU * 4.7 * times(3.5))), beats, 0.22)


def _piano(note, beats):
    phase = TAU * pitch(note) * times(3)
    bark = 0.45 + 1.3 * np.exp(-7 * times(3))
    return _damped(np.sin(phase + bark * np.sin(phase)) * decay(3, 0.004), beats, 0.1)


def _melody():
    for bar, (_, _, phrase) in enumerate(SCORE):
        beat = 0
        for word in phrase.split():
            note, eighths = word.split(":")
            beats = int(eighths) / 2
            if note != "-":
                yield _when(bar, beat), between(0.7, 0.85) if beats < 1 else 1, _vibraphone(note, beats)
            beat += beats


def _chords():
    for bar, (_, voicing, _) in enumerate(SCORE):
        for beat, beats in PIANO_RHYTHM[bar % 2]:
            for note in voicing.split():
                yield _when(bar, beat), between(0.75, 1), _piano(note, beats)


def _bass():
    for bar, (notes, _, _) in enumerate(SCORE):
        root, other = notes.split()
        next_root = SCORE[(bar + 1) % len(SCORE)][0].split()[0]
        for beat, beats, note, gain in (
            (0, 1.35, root, 1), (1.5, 0.35, root, 0.6), (2, 1.35, other, 0.9), (3.5, 0.35, next_root, 0.55),
        ):
            yield _when(bar, beat), gain, _damped(struck(pitch(note), 2.4, BASS, attack=0.008), beats, 0.07)


def _shaker():
    for bar in range(len(SCORE)):
        for eighth, gain in enumerate((0.7, 0.45, 1, 0.55) * 2):
            yield _when(bar, eighth / 2), gain * between(0.85, 1), burst(0.16, 4500, 9500, attack=0.018)


def _drums():
    for bar in range(len(SCORE)):
        for beat in RIM_RHYTHM[bar % 2]:
            yield _when(bar, beat), between(0.5, 0.65), knock(520, 0.07, WOOD)
        for beat in (0, 2):
            yield _when(bar, beat), 1, struck(62, 0.2, WOOD, attack=0.004)
            yield _when(bar, beat + 1), 0.1, burst(0.4, 900, 5000, attack=0.03)


# Each player: the notes, the RMS in the mix, the place from left (0) to right (1), and the share of room.
BAND = (
    (_melody, 1.0, 0.6, 0.35),
    (_chords, 0.7, 0.33, 0.28),
    (_bass, 0.85, 0.5, 0.04),
    (_shaker, 0.08, 0.72, 0.2),
    (_drums, 0.3, 0.45, 0.18),
)


def menu_music():
    stereo = 0
    for notes, level, place, wet in BAND:
        dry = mix(*notes())
        gains = level / rms(dry) * np.sqrt([1 - place, place])
        # Each ear gets a room of its own, which is what makes the band sound wide.
        stereo += np.column_stack([wrap(room(gain * dry, wet, 1.3), LENGTH) for gain in gains])
    return stereo
