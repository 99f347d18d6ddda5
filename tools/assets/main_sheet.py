"""The sheet that holds every frame but the flags."""

from pathlib import Path

from . import atlas, avatars, drawing

SHEET_WIDTH = 4096


def build(source: Path, output: Path) -> None:
    """Writes image/main_img.plist. A frame has the name and the size of its drawing."""
    drawings = drawing.read_folder(source / "frames") | avatars.drawings(source)
    frames = drawing.render_all(source, drawings, drawing.SCALE)
    atlas.write_sheet(output / "image/main_img.plist", frames, SHEET_WIDTH)
