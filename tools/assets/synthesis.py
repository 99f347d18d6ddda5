"""Plays written parts on modelled instruments. The notation is explained in assets/sounds/."""

import re
from dataclasses import dataclass
from typing import Iterator

import numpy as np

RATE = 44100
ROOM_SECONDS = 1.8
SWAY_SECONDS = 0.02
SWAY_GAIN = 0.3
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


@dataclass
class Instrument:
    """Partials that die away, and a burst of noise."""

    attack: float
    partials: tuple = ()
    bend: tuple = (0, 1)
    noise: tuple = ()

    def play(self, note: str) -> np.ndarray:
        """One note, until it has died away."""
        decays = [decay for *_, decay in (*self.partials, self.noise or (0,))]
        time = _times(max(decays))
        semitones, settling = self.bend
        pitch = frequency(note) * 2 ** (semitones / 12 * _decay(time, settling))
        phase = 2 * np.pi * np.cumsum(pitch) / RATE

        sound = np.zeros_like(time)
        for ratio, amplitude, decay in self.partials:
            if ratio * pitch.max() < RATE / 2:
                sound += amplitude * np.sin(ratio * phase) * _decay(time, decay)
        if self.noise:
            low, high, amplitude, decay = self.noise
            sound += amplitude * _noise(len(time), low, high, seed=int(pitch[0])) * _decay(time, decay)
        return sound * np.sin(np.pi / 2 * np.minimum(time / self.attack, 1)) ** 2


@dataclass
class Part:
    """What one instrument plays."""

    instrument: str
    notes: str
    step: float = 0
    gain: float = 1
    pan: float = 0
    sway: float = 0

    def strokes(self) -> Iterator[tuple[str, int, float]]:
        """Each note, with the sample at which it starts and its gain."""
        chance = np.random.RandomState(len(self.notes))
        for index, chord in enumerate(self.notes.replace("|", " ").split()):
            late, soft = self.sway * chance.random_sample(2)
            start = round((index * self.step + late * SWAY_SECONDS) * RATE)
            if chord != ".":
                for note in chord.split("+"):
                    yield note, start, self.gain * (1 - soft * SWAY_GAIN)


def frequency(note: str) -> float:
    """The pitch in hertz of a note such as "A4" or "F#5"."""
    match = re.fullmatch(r"([A-G])(#?)(\d)", note)
    if not match:
        raise ValueError(f"{note} is not a note")
    letter, sharp, octave = match.groups()
    return 440 * 2 ** (int(octave) - 4 + (SEMITONES_FROM_A[letter] + len(sharp)) / 12)


def perform(parts: list[Part], instruments: dict[str, Instrument], channels: int) -> np.ndarray:
    """Mixes parts into one row of samples for each of one or two channels."""
    strokes = [(part, *stroke) for part in parts for stroke in part.strokes()]
    needed = {(part.instrument, note) for part, note, _, _ in strokes}
    notes = {(name, note): instruments[name].play(note) for name, note in needed}

    mix = np.zeros((channels, max(start + len(notes[part.instrument, note]) for part, note, start, _ in strokes)))
    for part, note, start, gain in strokes:
        sound = notes[part.instrument, note]
        balance = np.sqrt([1 - part.pan, 1 + part.pan])[:channels]
        mix[:, start : start + len(sound)] += np.outer(gain * balance, sound)
    return mix


def reverberate(sound: np.ndarray, amount: float) -> np.ndarray:
    """The sound as heard in a wooden hall, longer by the hall's echo. Each channel gets an echo of its own."""
    time = _times(ROOM_SECONDS)
    length = sound.shape[1] + len(time)
    size = 1 << length.bit_length()
    heard = []
    for seed, channel in enumerate(sound):
        # High frequencies are absorbed first, and the first reflections take a moment to arrive.
        echo = _noise(len(time), 150, 2000, seed) * _decay(time, ROOM_SECONDS)
        echo += _noise(len(time), 2000, 7000, seed) * _decay(time, ROOM_SECONDS / 3)
        echo *= np.minimum(time / 0.03, 1)
        # Scaled for the middle of the range, where the notes are.
        response = amount * echo / np.sqrt(np.sum(echo**2) * RATE / 2 / 3000)
        response[0] = 1
        heard.append(np.fft.irfft(np.fft.rfft(channel, size) * np.fft.rfft(response, size))[:length])
    return np.array(heard)


def _times(seconds: float) -> np.ndarray:
    return np.arange(round(seconds * RATE)) / RATE


def _decay(time: np.ndarray, seconds: float) -> np.ndarray:
    """Falls by 60 dB in the given time."""
    return np.exp(np.log(0.001) * time / seconds)


def _noise(length: int, low: float, high: float, seed: int) -> np.ndarray:
    """Noise of unit power between two frequencies."""
    size = 1 << length.bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    band = hertz**2 / np.hypot(hertz**2, low**2) / np.hypot(1, (hertz / high) ** 3)
    noise = np.fft.irfft(band * np.fft.rfft(np.random.RandomState(seed).standard_normal(size)))[:length]
    return noise / noise.std()
