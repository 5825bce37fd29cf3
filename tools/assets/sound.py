#!/usr/bin/env python3
"""Turns the scores and effect recipes into Ogg Vorbis files, and measures those. See docs/assets.md."""

import argparse
import concurrent.futures
import hashlib
import os
import pathlib
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True

from studio import BrokenSound, audio, effect, inspection, music

STUDIO = pathlib.Path(audio.__file__).parent
SOUND_TABLE = pathlib.Path(__file__).resolve().parents[2] / "src/shell/sound/SoundMaster.cpp"
RECORDERS = {"music/*.abc": music.record, "effects/*.fx": effect.record}


def make(record, source, target):
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        try:
            encoded = record(source, folder)
        except BrokenSound as error:
            raise error.at(source)
        shutil.move(encoded, target)


def build(assets, out):
    """Writes out/NAME.ogg for each source that changed. A change to the studio remakes them all."""
    studio = b"".join(path.read_bytes() for path in sorted(STUDIO.glob("*.py")))
    index = out / "sounds.tsv"
    before = set(index.read_text().splitlines()) if index.exists() else set()
    rows, stale = {}, {}
    for pattern, record in RECORDERS.items():
        for source in sorted(assets.glob(pattern)):
            target = out / f"{source.stem}.ogg"
            if target in rows:
                raise BrokenSound(f"another sound is named {source.stem}", source)
            rows[target] = f"{source.stem}\t{hashlib.sha1(studio + source.read_bytes()).hexdigest()}"
            if rows[target] not in before or not target.exists():
                stale[target] = (record, source, target)
    out.mkdir(parents=True, exist_ok=True)
    # If the build stops half way, the index must not vouch for a file that was overwritten.
    index.write_text("".join(f"{row}\n" for target, row in rows.items() if target not in stale))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: make(*job), stale.values()))
    for orphan in set(out.glob("*.ogg")) - set(rows):
        orphan.unlink()
    index.write_text("".join(f"{row}\n" for row in rows.values()))


def check(out, table):
    entries = inspection.read_table(table)
    if strays := {entry.symbol for entry in entries} ^ {path.stem for path in out.glob("*.ogg")}:
        raise BrokenSound(f"not both in {table.name} and built: {', '.join(sorted(strays))}", out)
    sounds = [inspection.measure(entry, out / f"{entry.symbol}.ogg") for entry in entries]
    print(*inspection.report(sounds), sep="\n")
    if faults := list(inspection.faults(sounds)):
        raise BrokenSound("\n".join(faults))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)
    command = commands.add_parser("build", help="record the sounds that are out of date")
    command.add_argument("assets", type=pathlib.Path)
    command.add_argument("out", type=pathlib.Path)
    command.set_defaults(run=lambda options: build(options.assets, options.out))
    command = commands.add_parser("check", help="measure the built sounds at the game's volumes")
    command.add_argument("out", type=pathlib.Path)
    command.add_argument("--table", type=pathlib.Path, default=SOUND_TABLE)
    command.set_defaults(run=lambda options: check(options.out, options.table))
    options = parser.parse_args()
    try:
        options.run(options)
    except BrokenSound as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
