"""Clicks, chimes and jingles. All are in F major, so they sit well with each other and the menu tune."""

from synth import (
    CHIME, MARIMBA, PLASTIC, STEEL, WOOD,
    between, burst, curve, decay, fade, knock, mix, noise, pitch, room, scatter, struck, swell, sweep, tone,
)


def _run(notes, step, ring, modes=CHIME):
    """The notes one after another, `step` seconds apart."""
    return mix(*((i * step, 1, struck(pitch(note), ring, modes, 0.002)) for i, note in enumerate(notes.split())))


def _beep(note, seconds):
    return fade(tone(curve(seconds, (0, pitch(note))), (1, 0.12, 0.18, 0, 0.04)), 0.006, seconds / 2)


def _coin(frequency):
    return knock(frequency, 0.2, STEEL, grit=0.2)


def button_click():
    pop = tone(curve(0.08, (0, 820), (0.03, 520))) * decay(0.08)
    return room(mix((0, 1, pop), (0, 0.4, knock(1500, 0.03, WOOD))), 0.06, 0.15)


def panel_opening():
    air = sweep(noise(0.22), curve(0.22, (0, 500), (0.22, 2600)), 1.2) * swell(0.22)
    pop = tone(curve(0.16, (0, pitch("F4")), (0.06, pitch("F5"))), (1, 0.15)) * decay(0.16, 0.01)
    return room(mix((0, 0.22, air), (0.1, 1, pop)), 0.12, 0.3)


def cash():
    return mix((0, 0.6, struck(pitch("C7"), 0.06, STEEL)), (0.03, 1, struck(pitch("F7"), 0.13, STEEL)))


def money_spend():
    drawer = noise(0.16, 500, 2800) * swell(0.16)
    coins = scatter(0.3, 9, lambda _: _coin(between(2600, 4200)))
    return room(mix(
        (0, 0.8, knock(420, 0.07, PLASTIC)),
        (0.02, 0.18, drawer),
        (0.13, 0.6, knock(190, 0.12, WOOD)),
        (0.15, 0.8, struck(pitch("C7"), 1.0, STEEL)),
        (0.22, 0.4, coins),
    ))


def win():
    sparkle = _run("F6 A6 C7 F7", 0.06, 0.7)
    return room(mix(
        (0, 0.9, _run("C5 F5 A5 C6", 0.095, 0.5, MARIMBA)),
        (0.47, 0.7, _run("A5", 0, 0.3, MARIMBA)),
        (0.57, 0.45, _run("F4 C5 A5 C6 F6", 0.008, 1.6)),
        (0.57, 0.6, _run("F3", 0, 1.0, MARIMBA)),
        (0.72, 0.16, sparkle),
    ), 0.3, 1.0)


def success():
    return room(mix((0, 1, _run("A5 C6 F6", 0.085, 0.9)), (0.17, 0.6, _run("F4", 0, 0.6, MARIMBA))), 0.25, 0.7)


def error():
    def buzz(note, seconds):
        return fade(tone(curve(seconds, (0, pitch(note))), (1, 0.35, 0.5, 0.12, 0.2, 0, 0.07)), 0.006, 0.07)

    return room(mix((0, 1, buzz("Eb4", 0.12)), (0.15, 1, buzz("A3", 0.22))), 0.1, 0.3)


def email():
    return room(_run("C6 F6", 0.13, 0.9), 0.25, 0.6)


def system_login():
    pad = sum(tone(curve(1.3, (0, pitch(note))), (1, 0.3, 0.1)) for note in "F3 C4 A4 E5".split())
    return room(mix((0, 0.13, fade(pad, 0.25, 1.0)), (0, 0.7, _run("F5 C6 G5 A5", 0.14, 1.2))), 0.35, 0.9)


def fingerprint_scanning():
    there_and_back = curve(1.9, (0, 0), (0.95, 1), (1.9, 0))
    beam = tone(pitch("F4") * 2**there_and_back, (1, 0.3, 0.15)) * (1 + 0.45 * tone(curve(1.9, (0, 16))))
    shimmer = sweep(noise(1.9), 1800 * 2**there_and_back, 0.4)
    pips = [(0.475 * i, 0.6, _beep("C6", 0.06)) for i in range(4)]
    return room(mix((0.05, 0.4, fade(beam + 0.2 * shimmer, 0.15, 0.2)), *pips), 0.1, 0.25)


def scan_successful():
    return room(mix((0, 0.6, _beep("C6", 0.09)), (0.11, 0.6, _beep("F6", 0.2)), (0.11, 0.4, _run("F5 A6", 0, 0.7))))


def battery_low():
    return room(mix((0, 1, _beep("A5", 0.13)), (0.17, 0.9, _beep("F5", 0.13)), (0.34, 0.9, _beep("D5", 0.28))))


def mobile_charging():
    rise = tone(curve(0.25, (0, pitch("F4")), (0.25, pitch("F5")))) * swell(0.25)
    return room(mix(
        (0, 0.15, burst(0.06, 1500, 5000, attack=0.015)),
        (0.04, 0.6, knock(1300, 0.04, PLASTIC)),
        (0.14, 0.35, rise),
        (0.33, 0.8, _run("F5 C6", 0.09, 0.9)),
    ), 0.2, 0.6)
