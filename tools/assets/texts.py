"""The text tables, which are written in the form in which the game reads them."""

import shutil
from pathlib import Path

FILES = ("commonlib/string/Common_Localized.csv", "csv/Common.csv")


def build(source: Path, output: Path) -> None:
    """Puts each table of texts/ where the game looks for it."""
    for name in FILES:
        file = output / name
        file.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source / "texts" / file.name, file)
