"""The effects and the music, played from the recipes in sounds/ and brought to an even loudness."""

import subprocess
import tempfile
import tomllib
import wave
from pathlib import Path

import numpy as np

from .synthesis import RATE, Instrument, Part, perform, reverberate

# In decibels of full scale. The ceiling leaves room for the music under an effect.
EFFECT_LOUDNESS = -18
CEILING = -2

# The ear sums up about this long, so that a short click needs a higher peak than a chord.
LOUDNESS_SECONDS = 0.1
# A sound ends where it has fallen this many decibels below its peak.
EFFECT_TAIL = -48
MUSIC_TAIL = -54
FADE_SECONDS = 0.02


def build(source: Path, output: Path) -> None:
    """Writes every effect as a mono WAV file and every piece of music as a stereo MP3 file."""
    instruments = {name: Instrument(**model) for name, model in _read(source, "instruments").items()}
    for name, recipe in _read(source, "effects").items():
        sound = _trim(_play(recipe, instruments, channels=1), EFFECT_TAIL)
        gain = min(EFFECT_LOUDNESS + recipe["level"] - loudness(sound), CEILING - peak(sound))
        _write_wav(output / name, sound * _amplitude(gain))
    for name, recipe in _read(source, "music").items():
        # The game plays music at a fifth of its volume, so the file is as loud as it can be.
        sound = _trim(_play(recipe, instruments, channels=2), MUSIC_TAIL)
        _write_mp3(output / name, sound * _amplitude(CEILING - peak(sound)))


def peak(sound: np.ndarray) -> float:
    """The largest sample, in decibels of full scale."""
    return 20 * np.log10(np.abs(sound).max())


def loudness(sound: np.ndarray) -> float:
    """The power of the loudest moment, in decibels of full scale."""
    window = round(LOUDNESS_SECONDS * RATE)
    energy = np.cumsum(np.pad(np.mean(sound**2, axis=0), window))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def _read(source: Path, name: str) -> dict:
    return tomllib.loads((source / "sounds" / f"{name}.toml").read_text(encoding="utf-8"))


def _amplitude(decibels: float) -> float:
    return 10 ** (decibels / 20)


def _play(recipe: dict, instruments: dict[str, Instrument], channels: int) -> np.ndarray:
    sound = perform([Part(**part) for part in recipe["parts"]], instruments, channels)
    return reverberate(sound, recipe["room"]) if "room" in recipe else sound


def _trim(sound: np.ndarray, tail: float) -> np.ndarray:
    """Cuts off what is too faint to hear, and fades the cut so that it does not click."""
    audible = np.abs(sound).max(axis=0) > _amplitude(peak(sound) + tail)
    length = np.flatnonzero(audible)[-1] + 1
    return sound[:, :length] * np.minimum(np.arange(length)[::-1] / (FADE_SECONDS * RATE), 1)


def _write_wav(file: Path, sound: np.ndarray) -> None:
    file.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(file), "wb") as wav:
        wav.setnchannels(len(sound))
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(np.round(sound.T * np.iinfo(np.int16).max).astype("<i2").tobytes())


def _write_mp3(file: Path, sound: np.ndarray) -> None:
    file.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="kivo-music-") as folder:
        master = Path(folder) / "master.wav"
        _write_wav(master, sound)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "4", master, file], check=True)
