"""The office's things: doors, keys, the printer, coffee, water, tools, shoes and the room itself."""

import numpy as np

from synth import (
    GLASS, PLASTIC, STEEL, WOOD,
    between, bubble, burst, curve, decay, fade, flutter, knock, mix, motor, noise, paper, room, scatter, struck,
    swell, sweep, tone, wrap,
)

# Doors


def _latch():
    return mix((0, 0.6, knock(1150, 0.05, STEEL)), (0.045, 1, knock(720, 0.08, STEEL)))


def _door_swing(seconds, start_hz, end_hz):
    air = sweep(noise(seconds), curve(seconds, (0, start_hz), (seconds, end_hz)), 1.6)
    closer = noise(seconds, 2200, 4800) * flutter(seconds, 20, 0.2)
    return (air + 0.15 * closer) * swell(seconds)


def door_opening():
    return room(mix(
        (0, 0.6, _latch()),
        (0.09, 0.45, knock(135, 0.16, WOOD)),
        (0.09, 0.07, struck(880, 0.45, GLASS)),
        (0.08, 0.14, _door_swing(0.9, 280, 900)),
    ), 0.22, 0.5)


def door_closing():
    return room(mix(
        (0, 0.11, _door_swing(0.6, 800, 280)),
        (0.48, 1, knock(105, 0.24, WOOD)),
        (0.48, 0.1, struck(880, 0.5, GLASS)),
        (0.5, 0.45, _latch()),
    ), 0.22, 0.5)


# The keyboard


def _key(frequency):
    return mix(
        (0, 0.45, knock(frequency * 2.4, 0.02, PLASTIC, grit=1)),
        (0.009, 1, knock(frequency, 0.045, PLASTIC, grit=0.9)),
        (0.009, 0.5, struck(frequency * 0.3, 0.06, WOOD)),
        (between(0.055, 0.08), 0.3, knock(frequency * 1.7, 0.025, PLASTIC, grit=1)),
    )


def typing():
    strokes, now = [], 0.02
    for letters in (5, 3, 7, 2, 4, 6):
        for _ in range(letters):
            strokes.append((now, between(0.55, 1), _key(between(680, 980))))
            now += between(0.075, 0.14)
        strokes.append((now, 1, _key(between(400, 440))))
        now += between(0.15, 0.23)
    return wrap(room(mix(*strokes), 0.12, 0.25), now)


# The printer and its repair


def _motor_run(seconds, hz):
    speeds = curve(seconds, (0, hz * 0.6), (0.06, hz), (seconds - 0.07, hz), (seconds, hz * 0.6))
    return fade(motor(speeds), 0.03, 0.06)


def printer():
    carriage = []
    for i in range(6):
        start = 0.72 + 0.33 * i
        carriage.append((start, 0.3, _motor_run(0.26, 370 if i % 2 else 415)))
        carriage.append((start + 0.26, 0.4, knock(between(520, 600), 0.05, PLASTIC)))
    return room(mix(
        (0, 0.8, knock(260, 0.1, PLASTIC)),
        (0, 0.06, fade(noise(3.4, 120, 900), 0.3, 0.5)),
        (0.05, 0.3, _motor_run(0.6, 165)),
        (0.2, 0.1, paper(0.5)),
        *carriage,
        (2.72, 0.3, _motor_run(0.55, 210)),
        (2.75, 0.14, paper(0.6)),
        (3.26, 0.6, knock(230, 0.1, PLASTIC)),
    ))


def printer_damage():
    straining = curve(1.5, (0, 150), (0.1, 220), (0.4, 215), (0.6, 130), (0.9, 160), (1.5, 45))
    slipping = [(0.4 + 0.062 * i, between(0.4, 0.8), knock(between(330, 420), 0.06, PLASTIC)) for i in range(10)]
    crumpling = scatter(0.65, 70, lambda _: burst(0.02, 1200, 5500))
    return room(mix(
        (0, 0.3, fade(motor(straining * flutter(1.5, 14, 0.04)), 0.02, 0.5)),
        *slipping,
        (0.3, 0.35, crumpling),
        (1.08, 1.1, knock(120, 0.3, PLASTIC)),
        (1.1, 0.25, knock(610, 0.5, STEEL)),
        (1.12, 0.2, burst(1.1, 1500, 5500, attack=0.08)),
    ))


def _ratchet():
    teeth = [(0.034 * i, between(0.6, 1), knock(between(1750, 1900), 0.035, STEEL, grit=0.8)) for i in range(7)]
    return mix(*teeth, (0.28, 0.8, knock(between(480, 560), 0.14, STEEL)))


def printer_repairing():
    return room(mix(
        *((start, 0.7, _ratchet()) for start in (0, 0.44, 1.28, 1.7)),
        (0.92, 0.8, knock(940, 0.3, STEEL)),
        (1.09, 0.65, knock(955, 0.3, STEEL)),
        (2.12, 1, knock(280, 0.12, PLASTIC)),
    ), 0.15, 0.3)


def wrench_tool():
    scrape = sweep(noise(0.16), curve(0.16, (0, 2200), (0.16, 3800)), 0.3) * swell(0.16)
    return room(mix(
        (0, 0.5, knock(310, 0.07, WOOD)),
        (0, 0.5, knock(1240, 0.12, STEEL)),
        (0.02, 0.14, scrape),
        (0.15, 0.8, knock(1480, 0.6, STEEL)),
    ))


# Coffee and water


def coffee_machine():
    beans = scatter(0.7, 90, lambda _: burst(0.015, 900, 4500))
    pump = tone(curve(1.05, (0, 50)), [1 / (1 + abs(number - 5)) for number in range(1, 25)])
    return room(mix(
        (0, 0.7, knock(900, 0.04, PLASTIC)),
        (0.08, 0.3, _motor_run(0.8, 185)),
        (0.12, 0.3, beans),
        (0.88, 0.6, knock(240, 0.08, PLASTIC)),
        (0.9, 0.25, fade(pump * flutter(1.05, 12, 0.08), 0.05, 0.25)),
        (1.2, 0.09, noise(0.8, 2500, 7000) * swell(0.8)),
    ))


def coffee_pouring():
    seconds = 2.15

    def cup_hz(time):
        # The column of air above the coffee shortens, which is how an ear tells that a cup is filling.
        return 620 / (1 - 0.6 * time / seconds)

    cup = sweep(noise(seconds), cup_hz(curve(seconds, (0, 0), (seconds, seconds))), 0.3)
    stream = (cup + 0.25 * noise(seconds, 1500, 6000)) * flutter(seconds, 35, 0.35)
    bubbles = scatter(seconds, 260, lambda time: bubble(cup_hz(time) * 2 ** between(-0.7, 1.4)))
    return room(mix(
        (0, 0.13, fade(stream, 0.08, 0.35)),
        (0, 0.6, fade(bubbles, 0.03, 0.3)),
        (2.2, 0.45, bubble(1150)),
        (2.38, 0.3, bubble(1380)),
    ), 0.12, 0.3)


def coffee_drinking():
    sip = sweep(noise(0.45), curve(0.45, (0, 1300), (0.45, 2700)), 0.7) * flutter(0.45, 55, 0.5) * swell(0.45)
    throat = tone(curve(0.2, (0, 310), (0.04, 160), (0.13, 380)), (1, 0.4, 0.15)) * decay(0.2, 0.015)
    gulp = mix((0, 0.12, burst(0.03, 600, 2000)), (0.01, 1, throat), (0.09, 0.25, bubble(520)))
    breath = sum(gain * noise(0.6, hz * 0.9, hz * 1.1) for hz, gain in ((750, 1), (1200, 0.7), (2600, 0.2)))
    return room(mix(
        (0, 0.15, sip),
        (0.58, 1, gulp),
        (0.98, 0.8, gulp),
        (1.35, 0.06, fade(breath, 0.07, 0.5)),
    ), 0.08, 0.25)


def watering_plants():
    spray = noise(2.25, 1500, 6000) * flutter(2.25, 25, 0.2)
    drops = scatter(2.2, 520, lambda _: bubble(1300 * 2 ** between(0, 1.9)))
    on_leaves = scatter(2.15, 110, lambda _: burst(0.025, 300, 1500))
    can = scatter(1.9, 11, lambda _: bubble(between(260, 430)))
    water = mix((0, 0.08, spray), (0, 0.35, drops), (0.06, 0.2, on_leaves), (0, 0.4, can))
    return room(fade(water, 0.12, 0.5), 0.12, 0.3)


# Shoes on carpet


def _footfall(frequency, ring):
    return mix(
        (0, 0.8, struck(frequency, ring, WOOD, attack=0.004)),
        (0, 0.5, burst(ring, 130, 750, attack=0.004)),
        (0, 0.09, burst(ring * 0.8, 900, 3200, attack=0.003)),
    )


def footstep():
    heel_hz, roll = between(105, 135), between(0.055, 0.085)
    scuff = noise(0.13, 800, 3500) * flutter(0.13, 90, 0.3) * swell(0.13)
    return room(mix(
        (0, 1, _footfall(heel_hz, 0.11)),
        (roll, between(0.35, 0.5), _footfall(heel_hz * 1.4, 0.09)),
        (roll * 0.6, 0.022, scuff),
    ), 0.1, 0.22)


def landing():
    return room(mix((0, 1, _footfall(85, 0.22)), (0.03, 0.7, _footfall(115, 0.16)), (0.02, 0.025, paper(0.24))))


def room_tone():
    seconds = 12
    vents = noise(seconds, 60, 320) + 0.3 * noise(seconds, 300, 1300) + 0.05 * noise(seconds, 1200, 5000)
    # A whole number of cycles, so that the hum meets itself at the seam.
    hum = tone(np.full(len(vents), 100.0), (1, 0.4, 0.15))
    return vents * flutter(seconds, 0.4, 0.06) + 0.15 * hum
