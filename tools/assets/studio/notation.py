"""Reads one line of ABC notation, through abc2midi."""

import re

from . import BrokenSound, midi, run
from .band import Note

# Mild accents on the beats, and a>b as a true dotted rhythm.
MANNER = "%%MIDI beat 100 95 88 4\n%%MIDI ratio 3 1"
# Rests leave no trace in a MIDI file, so a note that no tune uses marks where the line ends.
END_MARK, END_KEY = "=C,,,,", 12
TICK = 1 / 480
BREATH = 6 * TICK  # so that the end of a note never silences a repeat of it


def read_line(instrument, line, fields, folder):
    """Returns the line's notes and its length, in quarter notes. `fields` gives M, L and K."""
    source, target = folder / "line.abc", folder / "line.mid"
    source.write_text(f"X:1\nM:{fields['M']}\nL:{fields['L']}\nK:{fields['K']}\n{MANNER}\n{line} {END_MARK}\n")
    complaints = re.findall(r"^(?:Error|Warning).*?: *(.*)", run("abc2midi", source, "-o", target), re.M)
    if complaints:
        raise BrokenSound(complaints[0])
    notes, length = [], 0
    for start, end, key, velocity in midi.read(target.read_bytes()):
        start = max(0, start - TICK)  # abc2midi starts every note a tick late
        if key == END_KEY:
            length = start
        else:
            notes.append(Note(instrument, start, end - BREATH, key, velocity))
    return notes, length
