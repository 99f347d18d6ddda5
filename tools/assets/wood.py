"""Grows the timber that the drawings are cut from."""

import functools
from typing import NamedTuple

import numpy as np
from PIL import Image


class Timber(NamedTuple):
    """A plank whose grain runs from left to right."""

    size: tuple[int, int]  # length and breadth in pixels
    early: tuple[int, int, int]  # colour of the pale wood of spring
    late: tuple[int, int, int]  # colour of the dark line that ends a year
    rings: float  # years across the breadth
    figure: float  # how far, in years, the rings wander: little for a straight quarter-sawn grain
    seed: int


TIMBERS = {
    "kaya": Timber((600, 600), (222, 188, 122), (192, 148, 84), rings=76, figure=0.6, seed=12),
    "oak": Timber((1280, 150), (200, 146, 86), (158, 106, 56), rings=13, figure=0.9, seed=3),
    "maple": Timber((800, 200), (255, 243, 216), (224, 194, 150), rings=13, figure=1.4, seed=11),
    "cherry": Timber((800, 200), (255, 182, 158), (222, 144, 120), rings=22, figure=0.5, seed=5),
}


@functools.cache
def plank(name: str) -> Image.Image:
    """The picture of one of TIMBERS, the same every time."""
    timber = TIMBERS[name]
    length, breadth = timber.size
    # The legacy generator is the one whose sequence NumPy promises never to change.
    noise = functools.partial(_noise, np.random.RandomState(timber.seed), timber.size)

    across = np.linspace(0, timber.rings, breadth)[:, np.newaxis]
    lean_years = 0.75 * noise(1, int(timber.rings / 3.5))
    age = across + lean_years + timber.figure * (noise(3, 3) + 0.2 * noise(7, 9))
    season = age % 1
    # Wood darkens slowly through the year and turns pale at once in spring.
    late_wood = season**2.5 * np.clip((1 - season) / 0.22, 0, 1)

    rings = late_wood * (0.95 + 0.3 * noise(4, int(timber.rings)))
    fibres = 0.07 * noise(length // 60, breadth // 2) + 0.045 * noise(length // 9, breadth)
    clouds = 0.08 * noise(2, 7)
    darkness = (0.12 + rings + fibres + clouds)[..., np.newaxis]
    colour = np.array(timber.early) + darkness * np.subtract(timber.late, timber.early)
    return Image.fromarray(colour.clip(0, 255).round().astype(np.uint8))


def _noise(random: np.random.RandomState, size: tuple[int, int], along: int, across: int) -> np.ndarray:
    """Smooth noise of about unit spread, with the given number of bumps in each direction."""
    knots = random.standard_normal((across, along)).astype(np.float32)
    return np.asarray(Image.fromarray(knots).resize(size, Image.BICUBIC))
