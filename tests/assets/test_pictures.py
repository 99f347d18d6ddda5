"""The sheets and fonts are whole and can be made again. KIVO_RESOURCES names the built folder."""

import itertools
import os
import re
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from assets import __main__ as builder
from assets import atlas, drawing, fonts

RESOURCES = Path(os.environ["KIVO_RESOURCES"])
SOURCE = Path(__file__).resolve().parents[2] / "assets"


def files_in(folder):
    return sorted(str(path.relative_to(folder)) for path in Path(folder).rglob("*") if path.is_file())


class Atlas(unittest.TestCase):
    def test_each_picture_keeps_its_place_and_a_gutter_of_its_own_colour(self):
        sizes = [(1, 1), (7, 90), (64, 64), (200, 9), (33, 33), (240, 17), (6, 6)]
        images = {str(n): Image.new("RGBA", size, (n * 30, 9, 9, 128)) for n, size in enumerate(sizes)}
        texture, boxes = atlas.pack(images, 256)
        for name, (x, y, width, height) in boxes.items():
            self.assertEqual((width, height), images[name].size)
            gutter = atlas.GUTTER
            cell = texture.crop((x - gutter, y - gutter, x + width + gutter, y + height + gutter))
            self.assertEqual(set(cell.getdata()), set(images[name].getdata()), name)

    def test_what_does_not_fit_is_refused(self):
        for size in ((256, 1), (1, atlas.MAX_SIDE)):
            self.assertRaises(ValueError, atlas.pack, {"big": Image.new("RGBA", size)}, 256)


class Builder(unittest.TestCase):
    def test_building_again_gives_the_same_files_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as output:
            builder.build(SOURCE, Path(output))
            self.assertEqual(files_in(output), files_in(RESOURCES))
            for file in files_in(output):
                self.assertTrue(Path(output, file).read_bytes() == (RESOURCES / file).read_bytes(), file)


class Drawings(unittest.TestCase):
    def test_a_reference_that_leads_nowhere_is_refused(self):
        for body in ('<use href="kit.svg#x"/>', '<path fill="url(#gold)"/>', '<image href="wood/x"/>'):
            with self.assertRaisesRegex(ValueError, "broken refers to"):
                drawing.render_all(SOURCE, {"broken": f"<svg>{body}</svg>"}, 1)

    def test_no_frame_is_blank(self):
        for sheet in ("main_img", "flag_img"):
            for name, frame in atlas.read_sheet(RESOURCES / f"image/{sheet}.plist").items():
                self.assertGreater(np.mean(np.asarray(frame)[..., 3] > 0), 0.08, name)

    def test_the_57_avatars_differ_at_a_glance(self):
        frames = atlas.read_sheet(RESOURCES / "image/main_img.plist")
        glances = {n: np.asarray(frames[f"char_{n:02}"].resize((16, 16)), float) for n in range(1, 58)}
        for one, other in itertools.combinations(glances, 2):
            self.assertGreater(np.abs(glances[one] - glances[other]).mean(), 12, (one, other))


class Fonts(unittest.TestCase):
    def test_every_printable_character_has_ink_inside_its_line(self):
        for name in fonts.STYLES:
            text = (RESOURCES / f"fonts/{name}.fnt").read_text()
            page = Image.open(RESOURCES / f"fonts/{name}.png").getchannel("A")
            line_height = int(re.search(r"lineHeight=(\d+)", text)[1])
            lines = re.findall(r"char id.*", text)
            glyphs = [list(map(int, re.findall(r"=(-?\d+)", line))) for line in lines]
            self.assertEqual([glyph[0] for glyph in glyphs], list(range(32, 127)))
            for code, x, y, width, height, _, top, *_ in glyphs[1:]:
                with self.subTest(font=name, character=chr(code)):
                    self.assertIsNotNone(page.crop((x, y, x + width, y + height)).getbbox())
                    self.assertGreaterEqual(top, 0)
                    self.assertLessEqual(top + height, line_height)
