"""Records an effect from its recipe: layers that the band plays or sox synthesizes."""

import dataclasses

from . import BrokenSound, audio, band, blame, lines_of, notation

LOUDNESS = -16  # dB, at the effect's loudest moment
CEILING = -7.5  # dB; leaves room for the music and other effects
LAYER_PEAK = -18  # dB; leaves room for the other layers
FIELDS = {"M": "none", "L": "1/8", "K": "C"}


def perform(name, step, tune, target):
    band.instrument(name)
    notes, length = notation.read_line(name, tune, FIELDS, target.parent)
    quarter = 2 * step
    notes = [dataclasses.replace(note, start=note.start * quarter, end=note.end * quarter) for note in notes]
    return audio.synthesize(notes, length * quarter, target)


def record_layer(line, target):
    """START GAIN (synth ARGUMENTS | INSTRUMENT STEP NOTES) [; EFFECTS]"""
    sound, _, effects = line.partition(";")
    start, gain, player, *words = sound.split()
    if player == "synth":
        audio.sox("-r", audio.RATE, "-n", *audio.FORMAT, target, "synth", *words)
    else:
        step, *tune = words
        perform(player, float(step), " ".join(tune), target)
    shaped = audio.process(target, "shaped", "channels", 1, "norm", LAYER_PEAK, *effects.split())
    return audio.process(shaped, target.stem, "norm", LAYER_PEAK + float(gain), "pad", float(start))


def record(source, folder):
    level, layers = 0, []
    for place, line in lines_of(source, comment="#"):
        with blame(place):
            if line.startswith("level "):
                level = float(line.removeprefix("level "))
            else:
                layers.append(record_layer(line, folder / f"layer{len(layers)}.wav"))
    if not layers:
        raise BrokenSound("an effect needs a layer")
    whole = audio.process(audio.mix(layers, "mix"), "whole", "highpass", 40, "norm", -6, *audio.TRIM_SILENT_END)
    gain = min(LOUDNESS - audio.loudest_moment(whole), CEILING - audio.peak(whole))
    return audio.encode(audio.process(whole, "effect", "gain", gain + level))
