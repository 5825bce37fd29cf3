"""The synthesizer, sox and the encoder. Work in progress is floating-point WAV."""

import math
import pathlib
import re

from . import BrokenSound, midi, run

RATE = 44100
SOUND_FONT = pathlib.Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RING_OUT = 3  # seconds that the last note and the room get to die away
SYNTHESIZER = {"dynamic-sample-loading": 1, "lock-memory": 0, "midi-bank-select": "xg", "chorus.active": 0,
               "reverb.room-size": 0.5, "reverb.damp": 0.4, "reverb.width": 0.9, "reverb.level": 0.6}
FORMAT = ("-r", RATE, "-e", "floating-point", "-b", 32)
# The ear's sensitivity, as loudness meters model it. The first step makes room for the last.
EAR_HEADROOM = 6
EAR = ("gain", -EAR_HEADROOM, "highpass", 60, "treble", 4, 1500)
TRIM_SILENT_END = ("reverse", "silence", 1, "1s", "-54d", "fade", "t", 0.02, "reverse")


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise every time


def process(source, name, *effects):
    target = source.with_name(f"{name}.wav")
    sox(source, *FORMAT, target, *effects)
    return target


def mix(sources, name):
    target = sources[0].with_name(f"{name}.wav")
    inputs = [word for source in sources for word in ("-v", 1, source)]
    sox(*(["-m"] if len(sources) > 1 else []), *inputs, *FORMAT, target)
    return target


def synthesize(notes, seconds, target):
    if not SOUND_FONT.exists():
        raise BrokenSound(f"{SOUND_FONT} is not installed; run scripts/setup")
    performance = target.with_suffix(".mid")
    performance.write_bytes(midi.write(notes, seconds + RING_OUT))
    settings = [word for name, value in SYNTHESIZER.items() for word in ("-o", f"synth.{name}={value}")]
    # -f: the user's own settings file must not change the sound.
    run("fluidsynth", "-niq", "-f", "/dev/null", "-g", 0.4, "-r", RATE, "-O", "float", *settings,
        "-F", target, SOUND_FONT, performance)
    return target


def decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude else -math.inf


def statistic(path, name, *effects):
    return float(re.search(rf"^{name} +(\S+)", sox(path, "-n", *effects, "stats"), re.M)[1])


def peak(path):
    """In dB below full scale, like the two loudnesses."""
    return statistic(path, "Pk lev dB")


def loudness(path):
    return statistic(path, "RMS lev dB", *EAR) + EAR_HEADROOM


def loudest_moment(path):
    return statistic(path, "RMS Pk dB", *EAR, "pad", 0.3, 0.3) + EAR_HEADROOM


def encode(source):
    target = source.with_suffix(".ogg")
    run("oggenc", "--quiet", "--quality", 5, "--serial", 1, "--output", target, source)
    return target
