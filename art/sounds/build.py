"""Makes assets/sounds/. With clip names as arguments, makes only those.

Each clip is decoded again and measured. One that is silent, clips, misses its level, starts late or
clicks when it loops fails the run and leaves the earlier file in place.
"""

import argparse
import shutil
import sys
import tempfile
import zlib
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import foley
import interface
import mastering
import music
import synth
import voices

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"

# How loud each family is in the game, in dB (see mastering.loudness).
VOICE = -18
JINGLE = -19
MUSIC = -21
ALERT = -22
THING = -24
TOUCH = -29
COIN = -33  # many overlap
STEP = -41  # each is played twice at once, which adds 6 dB
AMBIENCE = -47


@dataclass(frozen=True)
class Clip:
    name: str
    make: Callable
    heard_at: float
    volume: float = 1  # what the game plays it at; the file is louder to make up for it
    loops: bool = False

    @property
    def level(self):
        return self.heard_at - synth.to_db(self.volume)


CLIPS = (
    Clip("ButtonClick", interface.button_click, TOUCH),
    Clip("PanelOpening", interface.panel_opening, TOUCH, volume=0.5),
    Clip("Cash", interface.cash, COIN, volume=0.5),
    Clip("MoneySpend", interface.money_spend, ALERT),
    Clip("Win", interface.win, JINGLE),
    Clip("Success", interface.success, JINGLE),
    Clip("Error", interface.error, ALERT),
    Clip("Email", interface.email, ALERT),
    Clip("SystemLogin", interface.system_login, ALERT),
    Clip("FingerprintScanning", interface.fingerprint_scanning, THING, volume=0.35),
    Clip("ScanSuccessful", interface.scan_successful, ALERT, volume=0.5),
    Clip("BatteryLow", interface.battery_low, ALERT),
    Clip("MobileCharging", interface.mobile_charging, ALERT),
    Clip("DoorOpening", foley.door_opening, THING),
    Clip("DoorClosing", foley.door_closing, THING),
    Clip("Typing", foley.typing, TOUCH, volume=0.65, loops=True),
    Clip("Printer", foley.printer, THING, volume=0.5),
    Clip("PrinterDamage", foley.printer_damage, ALERT),
    Clip("PrinterRepairing", foley.printer_repairing, THING),
    Clip("WrenchTool", foley.wrench_tool, THING),
    Clip("CoffeeMachine", foley.coffee_machine, THING, volume=0.5),
    Clip("CoffeePouring", foley.coffee_pouring, THING, volume=0.5),
    Clip("CoffeeDrinking", foley.coffee_drinking, THING, volume=0.75),
    Clip("WateringPlants", foley.watering_plants, THING),
    *(Clip(f"Footstep{number}", foley.footstep, STEP) for number in range(1, 6)),
    Clip("Landing", foley.landing, TOUCH),
    Clip("RoomTone", foley.room_tone, AMBIENCE, loops=True),
    Clip("MenuMusic", music.menu_music, MUSIC, loops=True),
    *(Clip(name, partial(speaker.say, line), VOICE, volume) for name, volume, speaker, line in voices.LINES),
)


def faults(clip, decoded):
    if mastering.peak(decoded) < -50:
        yield "is silent"
    if mastering.peak(decoded) > mastering.HIGHEST_PEAK_DB:
        yield "clips"
    if abs(mastering.loudness(decoded) - clip.level) > 1:
        yield f"misses its level of {clip.level:.1f} dB"
    if mastering.lead_in(decoded) > 0.06:
        yield "starts late"
    if clip.loops and mastering.clicks_at_seam(decoded):
        yield "clicks when it loops"


def build(clip, scratch):
    """Makes one clip and returns what is wrong with it."""
    synth.reseed(zlib.crc32(clip.name.encode()))
    signal = clip.make()
    signal = mastering.levelled(signal if clip.loops else mastering.trimmed(signal), clip.level)
    path = scratch / f"{clip.name}.ogg"
    mastering.encode(signal, path)
    decoded = mastering.decode(path, channels=signal.size // len(signal))
    print(
        f"{clip.name:22}{len(decoded) / synth.RATE:6.2f} s"
        f"   peak {mastering.peak(decoded):5.1f} dB   loudness {mastering.loudness(decoded):5.1f} dB"
    )
    found = [f"{clip.name} {fault}" for fault in faults(clip, decoded)]
    if not found:
        shutil.copyfile(path, OUTPUT / path.name)
    return found


def main():
    clips = {clip.name: clip for clip in CLIPS}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="CLIP", default=list(clips))
    names = parser.parse_args().names
    if unknown := [name for name in names if name not in clips]:
        parser.error(f"no such clip: {', '.join(unknown)}")

    OUTPUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        found = [fault for name in names for fault in build(clips[name], Path(scratch))]
    if found:
        sys.exit("\n".join(found))


if __name__ == "__main__":
    main()
