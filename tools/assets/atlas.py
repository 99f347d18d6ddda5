"""Packs pictures into one texture, and writes and reads sprite sheets."""

import plistlib
from pathlib import Path
from typing import NamedTuple

import numpy as np
from PIL import Image

from .drawing import SCALE, save

MAX_SIDE = 4096

# Every picture's edge is repeated this far outwards, and cells start on multiples of it, so that
# neighbours do not bleed into each other in the first mipmap levels.
GUTTER = 4


class Box(NamedTuple):
    """Where a picture lies in a texture, in pixels from the top left."""

    x: int
    y: int
    width: int
    height: int


def pack(images: dict[str, Image.Image], width: int) -> tuple[Image.Image, dict[str, Box]]:
    """Lays pictures out in a texture of the given width; raises ValueError when they do not fit."""
    skyline = np.zeros(width // GUTTER, dtype=int)
    boxes = {}
    for name in sorted(images, key=lambda name: (-images[name].height, name)):
        image = images[name]
        columns, rows = (-(-side // GUTTER) + 2 for side in image.size)
        if columns > len(skyline):
            raise ValueError(f"{name} is wider than its sheet")
        floors = np.lib.stride_tricks.sliding_window_view(skyline, columns).max(axis=1)
        column, row = int(floors.argmin()), int(floors.min())
        skyline[column : column + columns] = row + rows
        boxes[name] = Box((column + 1) * GUTTER, (row + 1) * GUTTER, *image.size)

    height = 1 << (int(skyline.max()) * GUTTER - 1).bit_length()
    if max(width, height) > MAX_SIDE:
        raise ValueError(f"a sheet of {width} x {height} pixels is larger than {MAX_SIDE} square")
    texture = Image.new("RGBA", (width, height))
    for name, box in boxes.items():
        texture.paste(_extruded(images[name]), (box.x - GUTTER, box.y - GUTTER))
    return texture, boxes


def write_sheet(file: Path, frames: dict[str, Image.Image], width: int) -> None:
    """Writes a sheet's property list to `file`, and its texture beside it."""
    texture, boxes = pack(frames, width)
    texture_file = file.with_suffix(".png")
    save(texture, texture_file)
    sheet = {
        "picture": texture_file.name,
        "scale": SCALE,
        "frames": {name: list(box) for name, box in boxes.items()},
    }
    file.write_bytes(plistlib.dumps(sheet))


def read_sheet(file: Path) -> dict[str, Image.Image]:
    """The frames of a sheet, by name."""
    sheet = plistlib.loads(file.read_bytes())
    texture = Image.open(file.with_name(sheet["picture"]))
    return {name: texture.crop((x, y, x + w, y + h)) for name, (x, y, w, h) in sheet["frames"].items()}


def _extruded(image: Image.Image) -> Image.Image:
    margins = ((GUTTER, GUTTER), (GUTTER, GUTTER), (0, 0))
    return Image.fromarray(np.pad(np.asarray(image), margins, mode="edge"))
