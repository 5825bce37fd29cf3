"""Plays a chord chart in the figures that a score gives to its rhythm section."""

import dataclasses
import re

from . import BrokenSound
from .band import BAND, Note

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "sus": (0, 5, 7), "5": (0, 7, 7),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10), "dim7": (0, 3, 6, 9),
}
FINGERS = "pima"
VELOCITIES = {"X": 116, "x": 100, "o": 78, "c": 51, "C": 58,
              **dict.fromkeys("1358", 94), **dict.fromkeys(FINGERS, 61)}
OFFBEAT_SOFTENING = 4
LEGATO = 0.92


@dataclasses.dataclass(frozen=True)
class Chord:
    tones: tuple  # pitch classes: root, third, fifth and perhaps one more
    bass: int

    def voicing(self, low):
        """Keeping every chord inside one octave makes the voices move by the smallest steps."""
        return sorted({above(low, tone) for tone in self.tones[-3:]})

    def keys(self, step, low):
        if step in "cC":
            return self.voicing(low)
        if step in FINGERS:
            voicing = self.voicing(low)
            return [(voicing + [key + 12 for key in voicing])[FINGERS.index(step)]]
        if step == "8":
            return [above(low, self.bass) + 12]
        return [above(low, {"3": self.tones[1], "5": self.tones[2]}.get(step, self.bass))]


def above(low, pitch_class):
    return low + (pitch_class - low) % 12


def pitch_class(name):
    return (LETTERS[name[0]] + name.count("#") - name.count("b")) % 12


def read_chord(name):
    match = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", name)
    if not match or match[2] not in QUALITIES:
        raise BrokenSound(f"'{name}' is not a chord")
    root = pitch_class(match[1])
    return Chord(tuple((root + step) % 12 for step in QUALITIES[match[2]]), pitch_class(match[3] or match[1]))


def read_chart(text):
    """A list of bars, each a list of the chords that share it equally."""
    chart = [[read_chord(name) for name in bar.split()] for bar in text.strip("| ").split("|")]
    if not all(chart):
        raise BrokenSound("a bar has no chord")
    return chart


def read_figure(text):
    """A list of bars, each a string of equal steps."""
    bars = text.replace(" ", "").split("|")
    if not all(re.fullmatch(f"(?:[{''.join(VELOCITIES)}]-*|\\.)+", bar) for bar in bars):
        raise BrokenSound(f"'{text}' is not a figure")
    return bars


def play(name, figure, chart, bar_length):
    """Yields notes timed in quarter notes. A held step is struck again where the chord changes."""
    for number, chords in enumerate(chart):
        steps = figure[number % len(figure)]
        for stroke in re.finditer(r"[^.-]-*", steps):
            step = stroke[0][0]
            for place, chord in enumerate(chords):
                start = max(stroke.start() / len(steps), place / len(chords)) * bar_length
                end = min(stroke.end() / len(steps), (place + 1) / len(chords)) * bar_length
                if start < end:
                    velocity = VELOCITIES[step] - (OFFBEAT_SOFTENING if start % 1 else 0)
                    time = number * bar_length + start
                    for key in chord.keys(step, BAND[name].low):
                        yield Note(name, time, time + (end - start) * LEGATO, key, velocity)
