"""Just enough of the MIDI file format to read abc2midi's notes and hand ours to the synthesizer."""

import struct

from . import BrokenSound
from .band import BAND

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, PRESSURE, META = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xFF
BANK, VOLUME, PAN, REVERB = 0, 7, 10, 91
DRUM_BANK = 127
CHANNELS = 16
TICKS_PER_SECOND = 1000
ONE_BEAT_A_SECOND = b"\xff\x51\x03" + (1_000_000).to_bytes(3, "big")
END_OF_TRACK = b"\xff\x2f\x00"
FIRST_EVENT = 22


def read_quantity(stream):
    value = 0
    for byte in stream:
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value


def quantity(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)


def read(data):
    """Yields (start, end, key, velocity) of a one-track file's notes, timed in quarter notes."""
    division = int.from_bytes(data[12:14], "big")
    stream, tick, held = iter(data[FIRST_EVENT:]), 0, {}
    while (delta := read_quantity(stream)) is not None:
        tick += delta
        status, first = next(stream), next(stream)
        kind = status & 0xF0
        if status == META:
            for _ in range(read_quantity(stream)):
                next(stream)
        elif kind not in (PROGRAM, PRESSURE):
            second = next(stream)
            if kind == NOTE_ON and second:
                held[first] = (tick, second)
            elif kind in (NOTE_ON, NOTE_OFF) and first in held:
                start, velocity = held.pop(first)
                yield start / division, tick / division, first, velocity


def setup(channel, instrument):
    volume = round(127 * 10 ** (instrument.trim / 40))
    controls = {BANK: DRUM_BANK if instrument.drum else 0, VOLUME: volume,
                PAN: 64 + instrument.pan, REVERB: instrument.reverb}
    return [bytes([CONTROL | channel, *control]) for control in controls.items()] + [
        bytes([PROGRAM | channel, instrument.program])]


def write(notes, seconds):
    """A file of that length which plays notes timed in seconds, each instrument on its own channel."""
    names = sorted({note.instrument for note in notes})
    if len(names) > CHANNELS:
        raise BrokenSound(f"at most {CHANNELS} instruments can play in one piece")
    events = [(0, ONE_BEAT_A_SECOND)]
    for channel, name in enumerate(names):
        events += [(0, message) for message in setup(channel, BAND[name])]
    for note in sorted(notes, key=lambda note: note.start):
        channel, instrument = names.index(note.instrument), BAND[note.instrument]
        key = instrument.drum or note.key + 12 * instrument.octave
        events.append((note.start, bytes([NOTE_ON | channel, key, note.velocity])))
        if not instrument.drum:
            events.append((note.end, bytes([NOTE_OFF | channel, key, 0])))
    events.append((seconds, END_OF_TRACK))
    track, now = bytearray(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_PER_SECOND)
        track += quantity(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_SECOND, b"MTrk", len(track)) + track
