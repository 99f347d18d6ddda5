"""One picture of all frames with their names and sizes, for judging them side by side."""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from . import atlas
from .drawing import SCALE, save
from .fonts import TYPEFACE

WIDTH = 2048
LARGEST_PREVIEW = (400, 200)
CAPTION_HEIGHT = 18
BACKGROUND = (112, 116, 122, 255)  # shows both the white frames and the dark ones


def draw(output: Path, file: Path) -> None:
    """Draws the frames of every sheet that was built into `output`."""
    face = ImageFont.truetype(TYPEFACE, 13)
    cards = {
        name: _card(name, frame, face)
        for sheet in sorted(output.glob("image/*.plist"))
        for name, frame in atlas.read_sheet(sheet).items()
    }
    if not cards:
        raise ValueError(f"no sheets have been built into {output}")
    page, _ = atlas.pack(cards, WIDTH)
    page = page.crop(page.getbbox())
    save(Image.alpha_composite(Image.new("RGBA", page.size, BACKGROUND), page), file)


def _card(name: str, frame: Image.Image, face: ImageFont.FreeTypeFont) -> Image.Image:
    caption = f"{name} {frame.width // SCALE}x{frame.height // SCALE}"
    preview = frame.copy()
    preview.thumbnail(LARGEST_PREVIEW, Image.LANCZOS)
    width = max(preview.width, round(face.getlength(caption))) + 2
    card = Image.new("RGBA", (width, preview.height + CAPTION_HEIGHT), BACKGROUND)
    card.alpha_composite(preview, ((width - preview.width) // 2, 1))
    ImageDraw.Draw(card).text((width / 2, preview.height + 2), caption, "white", face, anchor="ma")
    return card
