"""Reads a score: ABC tunes over a chord chart, in parts that are played in a given order."""

import dataclasses
import fractions
import re

from . import BrokenSound, accompaniment, band, blame, lines_of, notation

DOUBLED_TUNE, SECOND_VOICE = 0.92, 0.74  # of a solo tune's velocity
TOLERANCE = 0.01  # quarter notes


@dataclasses.dataclass
class System:
    """A few bars of the score: their chords and all that is played over them, in quarter notes."""
    chart: list
    length: float
    notes: list
    has_tune: bool = False


class Score:
    def __init__(self, path, folder):
        self.folder = folder
        self.fields = {}
        self.level = 0.0
        self.swing = 0.5
        self.loops = True
        self.parts = {}
        self.systems = None  # of the part being read
        self.figures = self.opening_figures = {}
        for place, line in lines_of(path, comment="% "):
            with blame(place):
                self.read(line)
        if set(self.fields.get("P", "?")) != set(self.parts):
            raise BrokenSound("the header's P: must order exactly the parts that are written")

    def read(self, line):
        word, _, rest = line.partition(" ")
        if word == "%%level":
            self.level = float(rest)
        elif word == "%%swing":
            self.swing = float(rest)
        elif word == "%%once":
            self.loops = False
        elif word == "%%play":
            name, figure = rest.split(maxsplit=1)
            band.instrument(name)
            self.figures[name] = accompaniment.read_figure(figure)
        elif word == "%%chords":
            self.add_system(accompaniment.read_chart(rest))
        elif voice := re.fullmatch(r"\[V:([\w+]+)\]", word):
            self.add_voice(voice[1].split("+"), rest)
        elif line.startswith("P:") and "K" in self.fields:
            self.systems = self.parts[line[2:]] = []
            self.figures = dict(self.opening_figures)
        elif re.match(r"[XTMLQPK]:", line) and "K" not in self.fields:
            self.fields[line[0]] = line[2:]
            if line[0] == "K":
                self.end_header()
        else:
            raise BrokenSound(f"'{word}' does not belong here")

    def end_header(self):
        if missing := set("MLQP") - set(self.fields):
            raise BrokenSound(f"the header lacks {', '.join(sorted(missing))}")
        beat, per_minute = self.fields["Q"].split("=")
        self.quarter_seconds = 60 / float(per_minute) / float(4 * fractions.Fraction(beat))
        self.bar_length = float(4 * fractions.Fraction(self.fields["M"]))

    def add_system(self, chart):
        if self.systems is None:
            raise BrokenSound("chords belong in a part")
        notes = [note for name, figure in self.figures.items()
                 for note in accompaniment.play(name, figure, chart, self.bar_length)]
        self.systems.append(System(chart, len(chart) * self.bar_length, notes))

    def add_voice(self, names, line):
        if not self.systems:
            raise BrokenSound("a voice needs a line of chords above it")
        system = self.systems[-1]
        notes, length = notation.read_line(names[0], line, self.fields, self.folder)
        if abs(length - system.length) > TOLERANCE:
            raise BrokenSound(f"{length / self.bar_length:g} bars stand under {len(system.chart)} bars of chords")
        weight = SECOND_VOICE if system.has_tune else 1 if len(names) == 1 else DOUBLED_TUNE
        system.has_tune = True
        for name in names:
            band.instrument(name)
            system.notes += [dataclasses.replace(note, instrument=name, velocity=round(note.velocity * weight))
                             for note in notes]

    def seconds(self, quarters):
        beats, within = divmod(quarters, 1)
        swung = 2 * (min(within, 0.5) * self.swing + max(within - 0.5, 0) * (1 - self.swing))
        return (beats + swung) * self.quarter_seconds

    def perform(self):
        """Returns the whole piece's notes and its length, in seconds."""
        notes, now = [], 0
        for part in self.fields["P"]:
            for system in self.parts[part]:
                notes += [dataclasses.replace(note, start=self.seconds(now + note.start),
                                              end=self.seconds(now + note.end)) for note in system.notes]
                now += system.length
        return notes, self.seconds(now)
