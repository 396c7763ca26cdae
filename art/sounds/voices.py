"""Spoken lines: flite says them and sox makes them sit in the game."""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from synth import RATE, from_db, mix, room, samples


@dataclass(frozen=True)
class Speaker:
    voice: str
    stretch: float  # above 1 is slower
    pitch_hz: int
    lilt_hz: int  # how far the pitch strays; more sounds livelier
    lowest_hz: int
    wet: float

    def say(self, line):
        """`line` as a signal. A "|" in it is a pause between two sentences."""
        parts, now = [], 0
        for sentence in line.split("|"):
            spoken = self._sentence(sentence.strip())
            parts.append((now, 1, spoken))
            now += len(spoken) / RATE + 0.16
        return room(mix(*parts), self.wet, 0.3)

    def _sentence(self, text):
        with tempfile.TemporaryDirectory() as folder:
            recording = Path(folder) / "sentence.wav"
            subprocess.run(
                ["flite", "-voice", self.voice, "-t", text, "-o", recording,
                 "--setf", f"duration_stretch={self.stretch}",
                 "--setf", f"int_f0_target_mean={self.pitch_hz}",
                 "--setf", f"int_f0_target_stddev={self.lilt_hz}"],
                check=True,
            )
            effects = (
                f"gain -n -12 rate -v {RATE} highpass {self.lowest_hz} "
                "equalizer 300 1q -2 equalizer 2400 1q 2.5 equalizer 6000 1q -3 gain -n -6 "
                "compand 0.003,0.08 6:-70,-76,-45,-45,-20,-20,0,-10 0 -24 0.003"
            )
            raw = subprocess.run(
                ["sox", "-R", recording, "-t", "f32", "-", *effects.split()], check=True, stdout=subprocess.PIPE
            ).stdout
        return _without_silence(np.frombuffer(raw, np.float32).astype(float))


def _without_silence(speech):
    """Cuts both ends, leaving a margin for the soft start of an "f" or the end of an "s"."""
    loud = np.flatnonzero(abs(speech) > abs(speech).max() * from_db(-36))
    margin = samples(0.03)
    kept = speech[max(loud[0] - margin, 0) : loud[-1] + margin].copy()
    ramp = np.linspace(0, 1, margin // 2)
    kept[: len(ramp)] *= ramp
    kept[-len(ramp) :] *= ramp[::-1]
    return kept


RECEPTIONIST = Speaker("slt", stretch=1.03, pitch_hz=184, lilt_hz=24, lowest_hz=130, wet=0.09)
MANAGER = Speaker("rms", stretch=0.96, pitch_hz=98, lilt_hz=17, lowest_hz=70, wet=0.09)
# The player is heard from inside the head, so almost without the room.
PLAYER = Speaker("awb", stretch=1.08, pitch_hz=130, lilt_hz=17, lowest_hz=85, wet=0.03)

# Each line: the clip, the volume that the game plays it at, who speaks, and the words.
# The thanks for the lunch and the file are short because the next task's line can follow 1.5 s later.
LINES = (
    ("Welcome", 0.75, RECEPTIONIST, "Good morning! | Welcome to your first day at the office."),
    ("FillYourName", 0.75, RECEPTIONIST, "Please write your name on the card."),
    ("Thankyou", 0.75, RECEPTIONIST, "Thank you! | Have a great day."),
    ("Workstation", 0.75, PLAYER, "Here is my new workstation. | Time to log in."),
    ("CheckYourMail", 0.75, MANAGER, "Please check your email. | I sent you a document."),
    ("WhereIsThePrinter", 0.75, PLAYER, "Now, where is the printer?"),
    ("CollectDocument", 0.75, MANAGER, "Please collect the document, and bring it to me."),
    ("ThankyouForDocument", 0.75, MANAGER, "Thank you for the document. | Go and get yourself a coffee."),
    ("CoffeeIsGood", 0.75, PLAYER, "This coffee is really good!"),
    ("BatteryLowVo", 1, PLAYER, "My battery is low. | I need to find a charger."),
    ("FixPrinterVo", 1, PLAYER, "All right. | Time to fix that printer."),
    ("ThankyouForCoffeeVo", 1, MANAGER, "Just what I needed. | Thanks for the coffee!"),
    ("PlantsAreDeadVo", 1, PLAYER, "Those poor plants! | They really need some water."),
    ("BreakTimeVo", 1, MANAGER, "Break time! | Please bring my lunch from the cafeteria."),
    ("ThankyouForLunchVo", 1, MANAGER, "Thank you for lunch!"),
    ("FindMeTheFileVo", 1, MANAGER, "One of my files is missing. | Please look on the shelf."),
    ("CorretFileVo", 1, PLAYER, "I found it! | This is the right file."),
    ("TjhankyouForFileVo", 1, MANAGER, "Thanks for the file!"),
    ("DeskMessyVo", 1, PLAYER, "What a messy desk. | Time to clean it up."),
)
