"""The sound build and its inspection, on sounds made for the purpose."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "assets"))

import sound
from studio import BrokenSound, audio, inspection
from studio.inspection import Entry
from studio.seam import LEAD_IN

SCORE = """X:1
M:4/4
L:1/4
Q:1/4=120
P:AA
K:C
%%play bass 1-5-
P:A
%%chords C | F | G7 | C
[V:marimba] C E G E | F A c A | G B d B | c4 |
"""
EFFECT = "# A blip.\n0 0 synth 0.1 pinknoise ; fade 0.01\n"


class InFolder(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))


class Build(InFolder):
    def build(self, sources):
        for name, text in sources.items():
            (self.folder / name).parent.mkdir(exist_ok=True)
            (self.folder / name).write_text(text)
        sound.build(self.folder, self.folder / "out")
        return {path.stem: path for path in (self.folder / "out").glob("*.ogg")}

    def test_a_loop_is_its_bars_and_the_lead_in_to_the_sample(self):
        built = self.build({"music/Tune.abc": SCORE})
        self.assertEqual(int(audio.run("soxi", "-s", built["Tune"])), 16 * audio.RATE + LEAD_IN)

    def test_only_what_changed_is_remade_and_always_alike(self):
        built = self.build({"music/Tune.abc": SCORE, "effects/Kept.fx": EFFECT, "effects/Gone.fx": EFFECT})
        tune = built["Tune"].read_bytes()
        self.assertEqual(built["Kept"].read_bytes(), built["Gone"].read_bytes())
        built["Kept"].write_bytes(b"untouched")
        (self.folder / "effects/Gone.fx").unlink()

        built = self.build({"music/Tune.abc": SCORE.replace("c4", "e4")})
        self.assertEqual(set(built), {"Tune", "Kept"})
        self.assertEqual(built["Kept"].read_bytes(), b"untouched")
        self.assertTrue(built["Tune"].read_bytes() != tune)
        self.assertTrue(self.build({"music/Tune.abc": SCORE})["Tune"].read_bytes() == tune)

    def test_a_broken_source_is_reported_with_its_line(self):
        for name, text, line in [
            ("music/Bad.abc", SCORE.replace("c A | G", "c | A G"), 10),
            ("music/Bad.abc", SCORE.replace(" c4 |", ""), 10),
            ("music/Bad.abc", SCORE.replace("c4", "c4 ?"), 10),
            ("music/Bad.abc", SCORE.replace("marimba", "kazoo"), 10),
            ("music/Bad.abc", SCORE.replace("G7", "H7"), 9),
            ("music/Bad.abc", SCORE.replace("1-5-", "1-9-"), 7),
            ("effects/Bad.fx", EFFECT.replace("fade", "fudge"), 2),
            ("effects/Bad.fx", EFFECT.replace("0 0", "soon 0"), 2),
        ]:
            with self.subTest(text):
                with self.assertRaisesRegex(BrokenSound, f"{name}:{line}: "):
                    self.build({name: text})
            (self.folder / name).unlink()


class Inspection(InFolder):
    LOOP = "synth 30.03 sine 200 gain -12"  # whole waves between the start offset and the end
    BLIP = "synth 0.2 sine 600 gain -12"

    def measure(self, entry, recipe):
        path = self.folder / "sound.wav"
        audio.sox("-r", audio.RATE, "-n", *audio.FORMAT, path, *recipe.split())
        return inspection.measure(entry, path)

    def test_each_fault_is_found_and_nothing_else(self):
        sound_ones = [self.measure(Entry("Piece", 0.4, True, True), self.LOOP),
                      self.measure(Entry("Blip", 0.7), self.BLIP)]
        loop = Entry("X", 0.4, True, True)
        for entry, recipe, expected in [
            (loop, self.LOOP, ""),
            (Entry("X", 0.7), self.BLIP + " gain -40", "X is silent"),
            (Entry("X", 1.5), self.BLIP + " gain 9", "X clips, .* clip together"),
            (Entry("X", 1), self.BLIP + " gain 10", r"Piece \+ Blip \+ X clip together"),
            (Entry("X", 0.6, True, True), self.LOOP, "X is 3.5 dB louder than Piece as heard"),
            (Entry("X", 0.6, True, True), self.LOOP + " gain -4", "Piece is 4.0 dB louder than X as built"),
            (loop, self.LOOP + " pad 0 0.01", "X has a gap at its seam.*"),
            (loop, self.LOOP + " pad 0.04", "X has a gap at its seam.*"),
            (loop, self.LOOP.replace("30.03", "30.0302"), "X clicks at its seam"),
            (loop, "synth 30.03 sine 200:400 gain -12", ".*X does not end as its lead-in does"),
            (loop, self.LOOP.replace("30.03", "10.03"), "X loops after 10 s"),
        ]:
            with self.subTest(recipe):
                faults = inspection.faults([*sound_ones, self.measure(entry, recipe)])
                self.assertRegex(", ".join(faults), f"^{expected}$")


if __name__ == "__main__":
    unittest.main()
