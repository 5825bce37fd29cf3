"""The place where a looping piece jumps from its end back to its start offset."""

import array
import math
import pathlib
import tempfile

from . import audio

LEAD_IN = round(0.030 * audio.RATE)  # samples; the game starts every play of a piece after them
WINDOW = audio.RATE // 200  # 5 ms
SIDE = 10 * WINDOW
INAUDIBLE_BEND = 0.001


class Seam:
    """
    level: the quietest moment beside it, in dB.
    bend: its kink, as a multiple of the music's sharpest.
    mismatch: how far the end differs from the lead-in, which it replaces, as a share of the lead-in.
    """

    def __init__(self, path):
        with tempfile.TemporaryDirectory() as folder:
            raw = pathlib.Path(folder) / "samples.f32"
            audio.sox(path, "-c", 2, raw)
            samples = array.array("f", raw.read_bytes())
        channels = [wave[-SIDE:] + wave[LEAD_IN:LEAD_IN + SIDE] for wave in (samples[0::2], samples[1::2])]
        self.level = max(map(quietest_window, channels))
        self.bend = max(map(bend_in_the_middle, channels))
        lead_in, end = samples[:2 * LEAD_IN], samples[-2 * LEAD_IN:]
        self.mismatch = math.dist(lead_in, end) / (math.hypot(*lead_in) or math.inf)


def quietest_window(wave):
    starts = range(0, len(wave) - WINDOW + 1, WINDOW // 4)
    return audio.decibels(min(math.hypot(*wave[start:start + WINDOW]) for start in starts) / math.sqrt(WINDOW))


def bend_in_the_middle(wave):
    """The downbeat's attack follows the seam and would hide a click, so only what precedes it is compared."""
    bends = [abs(wave[i] - 2 * wave[i - 1] + wave[i - 2]) for i in range(2, SIDE + 2)]
    return max(bends[-2:]) / max(*bends[:-2], INAUDIBLE_BEND)
