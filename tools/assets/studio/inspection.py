"""Measures the built sounds as the game plays them, and finds what a player would hear as a fault."""

import dataclasses
import re

from . import BrokenSound, audio
from .audio import decibels
from .seam import Seam

SILENCE = -40  # dB, at a sound's loudest moment
FULL_SCALE = -0.1  # dB
EFFECTS_AT_ONCE = 2  # whose highest peaks may fall on the music's highest
EVENNESS = 3  # dB between the loudest and the softest piece
LOOP_SECONDS = (30, 60)
GAP = -60  # dB; every moment beside the seam must be louder
CLICK = 2  # the seam may bend this many times as sharply as the wave does beside it
MISCUT = 0.4  # above what the encoder alone makes of two equal stretches


@dataclasses.dataclass(frozen=True)
class Entry:
    """How the game plays a sound."""
    symbol: str
    volume: float
    is_music: bool = False
    loops: bool = False


@dataclasses.dataclass
class Measurement:
    entry: Entry
    seconds: float
    peak: float
    loudest_moment: float
    loudness: float
    seam: Seam | None

    def heard(self, level):
        return level + decibels(self.entry.volume)


def read_table(path):
    """The rows of the game's own table: {"name", "Symbol", volume, ...}."""
    rows = re.findall(r'\{"\w+", "(\w+)", ([\d.]+)([^}]*)\}', path.read_text(encoding="utf-8"))
    entries = [Entry(symbol, float(volume), "leadIn" in rest, "looping" in rest) for symbol, volume, rest in rows]
    if not any(entry.loops for entry in entries):
        raise BrokenSound("no looping music is listed here", path)
    return list(dict.fromkeys(entries))


def measure(entry, path):
    return Measurement(entry, float(audio.run("soxi", "-D", path)), audio.peak(path), audio.loudest_moment(path),
                       audio.loudness(path), Seam(path) if entry.loops else None)


def faults_of(sound):
    if sound.loudest_moment < SILENCE:
        yield "is silent"
    if max(sound.peak, sound.heard(sound.peak)) > FULL_SCALE:
        yield "clips"
    if sound.entry.loops:
        if not LOOP_SECONDS[0] <= sound.seconds <= LOOP_SECONDS[1]:
            yield f"loops after {sound.seconds:.0f} s"
        if sound.seam.level < GAP:
            yield "has a gap at its seam"
        if sound.seam.bend > CLICK:
            yield "clicks at its seam"
        if sound.seam.mismatch > MISCUT:
            yield "does not end as its lead-in does"


def faults(sounds):
    for sound in sounds:
        yield from (f"{sound.entry.symbol} {fault}" for fault in faults_of(sound))
    pieces = [sound for sound in sounds if sound.entry.is_music]
    effects = [sound for sound in sounds if not sound.entry.is_music]

    for how, level in (("built", lambda s: s.loudness), ("heard", lambda s: s.heard(s.loudness))):
        softest, loudest = min(pieces, key=level), max(pieces, key=level)
        if (spread := level(loudest) - level(softest)) > EVENNESS:
            yield f"{loudest.entry.symbol} is {spread:.1f} dB louder than {softest.entry.symbol} as {how}"

    def height(sound):
        return 10 ** (sound.heard(sound.peak) / 20)

    together = [max(pieces, key=height), *sorted(effects, key=height)[-EFFECTS_AT_ONCE:]]
    if decibels(sum(map(height, together))) > FULL_SCALE:
        yield f"{' + '.join(sound.entry.symbol for sound in together)} clip together"


def report(sounds):
    yield f"{'':20} seconds  volume   peak  heard   loudness  heard   seam: level  bend  mismatch"
    for s in sounds:
        loudness = s.loudness if s.entry.is_music else s.loudest_moment
        seam = f"{s.seam.level:13.1f} {s.seam.bend:5.2f} {s.seam.mismatch:9.2f}" if s.entry.loops else ""
        yield (f"{s.entry.symbol:20} {s.seconds:7.2f} {s.entry.volume:7.1f} {s.peak:6.1f} {s.heard(s.peak):6.1f} "
               f"{loudness:10.1f} {s.heard(loudness):6.1f} {seam}")
