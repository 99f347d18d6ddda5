"""Rasterises SVG drawings."""

import io
import os
import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from . import wood

# Pixels per design unit in sheets and fonts, so that they stay sharp in a large window.
SCALE = 2


def read_folder(folder: Path) -> dict[str, str]:
    """The SVG text of every drawing in a folder and its subfolders, by file name without the extension."""
    return {file.stem: file.read_text(encoding="utf-8") for file in sorted(folder.rglob("*.svg"))}


def render_all(source: Path, drawings: dict[str, str], scale: int) -> dict[str, Image.Image]:
    """Renders drawings, given as SVG text by name, at `scale` pixels per unit.

    Wherever it came from, a drawing may refer to "kit.svg#id" and to the timbers, as "wood/NAME.png".
    """
    kit = (source / "kit.svg").read_text(encoding="utf-8")
    for name, text in drawings.items():
        _check_references(name, text, kit)

    # The renderer follows references only into the drawing's own folder, so everything is gathered in one.
    with tempfile.TemporaryDirectory(prefix="kivo-drawings-") as temporary:
        desk = Path(temporary)
        (desk / "kit.svg").write_text(kit, encoding="utf-8")
        for name in wood.TIMBERS:
            reference = f"wood/{name}.png"
            if any(reference in text for text in drawings.values()):
                save(wood.plank(name), desk / reference)
        with ThreadPoolExecutor() as pool:
            images = pool.map(lambda name: _render(desk / f"{name}.svg", drawings[name], scale), drawings)
            return dict(zip(drawings, images))


def save(image: Image.Image, file: Path) -> None:
    """Writes a PNG file, making its folder if need be."""
    file.parent.mkdir(parents=True, exist_ok=True)
    image.save(file, compress_level=3)


def _check_references(name: str, text: str, kit: str) -> None:
    """Raises ValueError for a reference that leads nowhere, which the renderer would leave out in silence."""
    for in_kit, target in re.findall(r'(?:url\(|href=")(kit\.svg)?#([\w-]+)', text):
        if f'id="{target}"' not in (kit if in_kit else text):
            raise ValueError(f"{name} refers to {in_kit}#{target}, which does not exist")
    for timber in re.findall(r'href="wood/(\w+)', text):
        if timber not in wood.TIMBERS:
            raise ValueError(f"{name} refers to the timber {timber}, which does not exist")


def _render(file: Path, text: str, scale: int) -> Image.Image:
    file.write_text(text, encoding="utf-8")
    # Drawings are rendered side by side already; more threads for each one's filters only contend.
    environment = os.environ | {"RAYON_NUM_THREADS": "1"}
    command = ["rsvg-convert", f"--zoom={scale}", file]
    png = subprocess.run(command, stdout=subprocess.PIPE, env=environment, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
