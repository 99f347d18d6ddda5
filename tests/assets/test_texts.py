"""The text tables are complete, and safe to hand to the game's reader and to printf."""

import csv
import re
import unittest
from collections import Counter
from pathlib import Path

TABLES = sorted((Path(__file__).parents[2] / "assets/texts").glob("*.csv"))
LANGUAGES = "English Korean Japanese Chinese Spanish Portuguese Russian German French Italian".split()

# What the game passes to the formats whose key does not show it.
ARGUMENTS = {
    "GWLD": ["%d", "%d", "%d", "%d", "%.1f"],
    "WLD": ["%d", "%d", "%d"],
    "MSG_INUPT_NUMBER_CH": ["%d", "%d"],
    "MSG_INUPT_NUMBER_QUIZ": ["%d", "%d"],
    "alert_msg_svr_err_Unknown": ["%d"],
    **{f"SHOP_ADS_MSG_MAIN_{item}": ["%d"] for item in range(4)},
}


def lines_of(table):
    return table.read_text(encoding="utf-8").removesuffix("\n").split("\n")


def entries():
    """Every key of every table, with its texts."""
    return [(key, texts) for table in TABLES for key, *texts in csv.reader(lines_of(table)[1:])]


def conversions(text):
    """A text's printf conversions in order. A stray percent sign counts as one."""
    return [found for found in re.findall(r"%[-+#.\d]*.?", text) if found != "%%"]


class TextTables(unittest.TestCase):
    def test_every_line_is_in_the_form_that_the_game_reads(self):
        field = r'(?:"[^"]+"|[^",\r]+)'
        self.assertEqual(len(TABLES), 2)
        for table in TABLES:
            header, *lines = lines_of(table)
            self.assertEqual(header.split(","), ["Key", *LANGUAGES])
            for line in lines:
                self.assertRegex(line, rf"^{field}(?:,{field})*$")

    def test_every_key_has_a_text_in_each_language(self):
        for key, texts in entries():
            self.assertEqual(len(texts), len(LANGUAGES), key)
            for text in texts:
                self.assertEqual(text, text.strip(" \t"), f"{key}: the reader would trim this")

    def test_no_key_hides_another(self):
        counts = Counter(key for key, _ in entries())
        self.assertEqual([key for key, count in counts.items() if count > 1], [])

    def test_every_format_takes_what_the_game_passes(self):
        for key, texts in entries():
            for language, text in zip(LANGUAGES, texts):
                self.assertEqual(conversions(text), ARGUMENTS.get(key, conversions(key)), f"{key} in {language}")
