"""The pictures that are files of their own."""

from pathlib import Path

from . import drawing

FILES = {
    "Default@2x.png": "splash",
    "Default@2x~ipad.png": "splash",
    "icon.png": "icon",
}


def build(source: Path, output: Path) -> None:
    """Writes the splash picture and the window's icon, at one pixel per unit."""
    images = drawing.render_all(source, drawing.read_folder(source / "pictures"), scale=1)
    for file, name in FILES.items():
        drawing.save(images[name], output / file)
