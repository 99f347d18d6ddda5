"""The flags of the installed flag package, and our own two."""

from pathlib import Path

from PIL import Image

from . import atlas, drawing

PACKAGE = Path("/usr/share/iso-flags-png-320x240")
CLOTH = (20, 22, 300, 218)  # a package picture without most of its clear margin
SIZE = (44, 31)  # in design units
SHEET_WIDTH = 2048


def build(source: Path, output: Path) -> None:
    """Writes image/flag_img.plist and image/flags/, both named by lower-case country code."""
    flags = {file.stem: _shrink(file) for file in sorted(PACKAGE.glob("[a-z][a-z].png"))}
    if not flags:
        raise FileNotFoundError(f"no flags in {PACKAGE}: install the package {PACKAGE.name}")
    flags |= drawing.render_all(source, drawing.read_folder(source / "flags"), drawing.SCALE)

    atlas.write_sheet(output / "image/flag_img.plist", flags, SHEET_WIDTH)
    for code, flag in flags.items():
        drawing.save(flag.resize(SIZE, Image.LANCZOS), output / f"image/flags/{code}.png")


def _shrink(file: Path) -> Image.Image:
    pixels = tuple(side * drawing.SCALE for side in SIZE)
    return Image.open(file).convert("RGBA").resize(pixels, Image.LANCZOS, CLOTH)
