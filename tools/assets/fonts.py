"""The bitmap fonts, cut from an installed typeface. Their glyphs are white, to take any tint."""

from pathlib import Path
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFont

from . import atlas
from .drawing import SCALE, save

TYPEFACE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
CHARACTERS = [chr(code) for code in range(ord(" "), ord("~") + 1)]
OUTLINE_COLOUR = (38, 24, 12)
PAGE_WIDTH = 1024


class Style(NamedTuple):
    """A font's measures in design units."""

    size: int
    line_height: int
    lift: int  # how far the middle of a digit is above the middle of the line; the screens allow for it
    outline: float


STYLES = {
    # Three digits fit on a stone.
    "font1": Style(size=60, line_height=96, lift=13, outline=1.5),
    # Two digits fit between the board's edge and its first line.
    "font_helvetica": Style(size=50, line_height=68, lift=5, outline=0),
}


class Glyph(NamedTuple):
    """A character's picture, the offset of its top left from the pen on the baseline, and its advance."""

    image: Image.Image
    left: int
    top: int
    advance: int


def build(_source: Path, output: Path) -> None:
    """Writes fonts/NAME.fnt and its page for each of STYLES."""
    for name, style in STYLES.items():
        _write_font(output / "fonts" / f"{name}.fnt", style)


def _write_font(file: Path, style: Style) -> None:
    face = ImageFont.truetype(TYPEFACE, style.size * SCALE)
    outline = round(style.outline * SCALE)
    glyphs = {character: _draw_glyph(face, character, outline) for character in CHARACTERS}
    page, boxes = atlas.pack({character: glyph.image for character, glyph in glyphs.items()}, PAGE_WIDTH)
    page_file = file.with_suffix(".png")
    save(page, page_file)

    digit_height = -face.getbbox("1", anchor="ls")[1]
    base = ((style.line_height - 2 * style.lift) * SCALE + digit_height) // 2
    lines = [
        f'info face="{file.stem}" size={style.size * SCALE}',
        f"common lineHeight={style.line_height * SCALE} base={base} scaleW={page.width} scaleH={page.height}"
        f" pages=1 scale={SCALE}",
        f'page id=0 file="{page_file.name}"',
        f"chars count={len(glyphs)}",
    ]
    for character, glyph in glyphs.items():
        box = boxes[character]
        lines.append(
            f"char id={ord(character)} x={box.x} y={box.y} width={box.width} height={box.height}"
            f" xoffset={glyph.left} yoffset={base + glyph.top} xadvance={glyph.advance} page=0"
        )
    file.write_text("\n".join(lines) + "\n", encoding="ascii")


def _draw_glyph(face: ImageFont.FreeTypeFont, character: str, outline: int) -> Glyph:
    # A clear pixel all round keeps the ink out of the extruded edge.
    left, top, right, bottom = face.getbbox(character, anchor="ls", stroke_width=outline + 1)
    edge_colour = OUTLINE_COLOUR if outline else (255, 255, 255)
    image = Image.new("RGBA", (right - left, bottom - top), edge_colour + (0,))
    ImageDraw.Draw(image).text(
        (-left, -top), character, "white", face, anchor="ls", stroke_width=outline, stroke_fill=edge_colour
    )
    return Glyph(image, left + outline // 2, top, round(face.getlength(character)) + outline)
