"""Records a score at the common loudness, as a seamless loop unless it plays once."""

from . import audio
from .score import Score

LOUDNESS = -18  # dB
LEAD_IN = round(0.030 * audio.RATE)  # samples; the game starts every play of a piece after them
WORKING_HEADROOM = 12  # dB
# Rounds off the few peaks above -8 dB, so that none passes -2 dB.
LIMITER = ("compand", "0.001,0.08", f"3:-80,{-80 + WORKING_HEADROOM},{-8 - WORKING_HEADROOM},-8,0,-2", 0, -90, 0.003)


def fold(take, samples):
    """Cuts the take to its bars, lays the ring-out over the start, and leads in with the loop's end."""
    bars = audio.process(take, "bars", "trim", 0, f"{samples}s")
    ring_out = audio.process(take, "ring-out", "trim", f"{samples}s", audio.RING_OUT, "fade", "t", 0, "-0", 1)
    return audio.process(audio.mix([bars, ring_out], "loop"), "piece", "repeat", 1, "trim", f"{samples - LEAD_IN}s")


def record(source, folder):
    score = Score(source, folder)
    notes, seconds = score.perform()
    samples = round(seconds * audio.RATE)
    take = audio.synthesize(notes, seconds, folder / "take.wav")
    take = audio.process(take, "clean", "highpass", 40)
    bars = audio.process(take, "bars", "trim", 0, f"{samples}s")
    gain = LOUDNESS + score.level - audio.loudness(bars)
    take = audio.process(take, "level", "gain", gain - WORKING_HEADROOM, *LIMITER)
    if score.loops:
        return fold(take, samples)
    return audio.process(take, "piece", *audio.TRIM_SILENT_END, "pad", f"{LEAD_IN}s")
