"""Records a score at the common loudness, as a seamless loop unless it plays once."""

from . import audio
from .score import Score
from .seam import LEAD_IN, Seam

LOUDNESS = -18  # dB
WORKING_HEADROOM = 12  # dB
# Rounds off the few peaks above -8 dB.
LIMITER = ("compand", "0.001,0.08", f"3:-80,{-80 + WORKING_HEADROOM},{-8 - WORKING_HEADROOM},-8,0,-4", 0, -90, 0.003)
SEAM_PLACES = range(400, 1200, 50)  # samples before the downbeat
SMOOTH_BEND = 0.8


def fold(take, samples):
    """Cuts the take to its bars and lays the ring-out over the start."""
    bars = audio.process(take, "bars", "trim", 0, f"{samples}s")
    ring_out = audio.process(take, "ring-out", "trim", f"{samples}s", audio.RING_OUT, "fade", "t", 0, "-0", 1)
    return audio.mix([bars, ring_out], "loop")


def encode_loop(loop, samples):
    """Vorbis errs differently at a file's two ends, which can leave a faint tick: looks for a seam without one."""
    bends = {}
    for place in SEAM_PLACES:
        piece = audio.encode(audio.process(loop, f"piece{place}", "repeat", 2,
                                           "trim", f"{samples - place - LEAD_IN}s", f"{LEAD_IN + samples}s"))
        bends[piece] = Seam(piece).bend
        if bends[piece] < SMOOTH_BEND:
            break
    return min(bends, key=bends.get)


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
        return encode_loop(fold(take, samples), samples)
    return audio.encode(audio.process(take, "piece", *audio.TRIM_SILENT_END, "pad", f"{LEAD_IN}s"))
