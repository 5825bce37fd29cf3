"""The instruments that scores and effects may name."""

import dataclasses

from . import BrokenSound


@dataclasses.dataclass(frozen=True)
class Instrument:
    program: int  # General MIDI, counted from 0; for a drum, its kit
    trim: float  # dB; evens out the sound font, and sets each drum's place in the mix
    pan: int = 0  # -64 (left) to 63
    low: int = 55  # the lowest key of the octave in which it plays chords and bass notes
    octave: int = 0  # how far above the written notes it sounds
    reverb: int = 50  # 0 to 127
    drum: int = 0  # the one key that a drum plays


@dataclasses.dataclass(frozen=True)
class Note:
    instrument: str
    start: float
    end: float
    key: int
    velocity: int


def bass(program, trim, low=38):
    return Instrument(program, trim, low=low, reverb=15)


def drum(key, trim, pan=0, kit=0):
    return Instrument(kit, trim, pan, reverb=30, drum=key)


BRUSHES = 40
BAND = {
    "marimba": Instrument(12, -7, -12),
    "xylophone": Instrument(13, 0, -14, octave=1),
    "vibes": Instrument(11, -3, -18, low=58),
    "glock": Instrument(9, -11, 24, low=60, octave=1),
    "celesta": Instrument(8, -8, 20, low=60, octave=1),
    "musicbox": Instrument(10, -7, -10, low=60, octave=1),
    "steeldrum": Instrument(114, -4, -10),
    "chimes": Instrument(14, -11, 16),
    "piano": Instrument(0, -3, -16),
    "harpsichord": Instrument(6, -8, -22),
    "guitar": Instrument(24, -5, -26, low=53),
    "banjo": Instrument(105, -5, -24),
    "harp": Instrument(46, -6, -24),
    "koto": Instrument(107, -3, -18),
    "sitar": Instrument(104, -3, -16, low=50),
    "pizzicato": Instrument(45, -7, 22),
    "strings": Instrument(48, -6, 14, reverb=70),
    "fiddle": Instrument(40, -7, 10),
    "accordion": Instrument(21, -5, 16),
    "harmonica": Instrument(22, -6, 8),
    "clarinet": Instrument(71, -11, 10),
    "oboe": Instrument(68, -8, 8),
    "flute": Instrument(73, -10, -6),
    "piccolo": Instrument(72, -11, -6, octave=1),
    "ocarina": Instrument(79, -9, 6),
    "bassoon": Instrument(70, -7, 12, low=41),
    "trumpet": Instrument(56, -6, 8),
    "mutedtrumpet": Instrument(59, -8, 12),
    "horn": Instrument(60, -10, -18, low=53),
    "trombone": Instrument(57, -10, 18, low=48),
    "bass": bass(32, -8),
    "tuba": bass(58, -9, low=36),
    "timpani": Instrument(47, -5, -8, low=41),
    "kick": drum(36, -6),
    "snare": drum(38, -13, 6),
    "brush": drum(38, -5, 8, BRUSHES),
    "rim": drum(37, -11, 10),
    "hat": drum(42, -10, 28),
    "ride": drum(51, -11, 26),
    "cymbal": drum(49, -15, -24),
    "tom": drum(45, -7, -14),
    "shaker": drum(82, -19, 30),
    "tambourine": drum(54, -18, 26),
    "triangle": drum(81, -18, 32),
    "sleighbells": drum(83, -18, 26),
    "castanets": drum(85, -9, -28),
    "woodblock": drum(76, -14, 22),
    "lowblock": drum(77, -13, 14),
    "cowbell": drum(56, -14, 22),
    "bongo": drum(60, -13, -24),
    "conga": drum(64, -14, -16),
}


def instrument(name):
    if name not in BAND:
        raise BrokenSound(f"the band has no '{name}'")
    return BAND[name]
