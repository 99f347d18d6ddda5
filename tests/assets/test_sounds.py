"""The built sounds neither clip nor click, and are evenly loud. KIVO_RESOURCES names the built folder."""

import os
import subprocess
import unittest
import wave
from pathlib import Path

import numpy as np

from assets.sounds import loudness, peak
from assets.synthesis import RATE, frequency

RESOURCES = Path(os.environ["KIVO_RESOURCES"])
FULL_SCALE = 32768


def samples(data, channels):
    return np.frombuffer(data, "<i2").reshape(-1, channels).T / FULL_SCALE


class Sounds(unittest.TestCase):
    def test_notes_are_in_tune(self):
        for note, hertz in {"A4": 440, "C4": 261.63, "B3": 246.94, "F#5": 739.99}.items():
            self.assertAlmostEqual(frequency(note), hertz, places=2)
        self.assertRaises(ValueError, frequency, "H4")

    def test_effects_are_short_even_and_clean(self):
        files = list(RESOURCES.glob("**/sound/*.wav"))
        self.assertEqual(len(files), 25)
        for file in files:
            with self.subTest(file.name), wave.open(str(file)) as wav:
                sound = samples(wav.readframes(wav.getnframes()), wav.getnchannels())
                self.assertLess(sound.shape[1] / RATE, 3.5)
                self.assertLess(peak(sound), -1)
                self.assertAlmostEqual(loudness(sound), -22, delta=5)
                self.assertLess(np.abs(sound[:, [0, -1]]).max(), 0.001)

    def test_music_is_long_and_loops_without_a_click(self):
        decoder = ["lame", "--quiet", "--decode", "-t", RESOURCES / "sound/game_bgm.mp3", "-"]
        music = samples(subprocess.run(decoder, stdout=subprocess.PIPE, check=True).stdout, channels=2)
        self.assertGreater(music.shape[1] / RATE, 45)
        self.assertLess(peak(music), -1)
        seam = np.hstack([music[:, -32:], music[:, :32]])
        self.assertLess(np.abs(seam).max(), 0.003)
