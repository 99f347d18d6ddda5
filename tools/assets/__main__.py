"""Command line of the asset builder: python3 -m assets SOURCE OUTPUT, run in tools/."""

import argparse
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import contact_sheet, flags, fonts, main_sheet, pictures, sounds, texts


def copy_data(source: Path, output: Path) -> None:
    """Ships the files under data/ as they are."""
    if (source / "data").is_dir():
        shutil.copytree(source / "data", output / "data", dirs_exist_ok=True)


# Each step is called as step(source, output). They run side by side, so none reads what another writes.
STEPS = (
    main_sheet.build,
    flags.build,
    fonts.build,
    pictures.build,
    sounds.build,
    texts.build,
    copy_data,
)


def build(source: Path, output: Path) -> None:
    """Runs every step, and raises the error of the first that failed."""
    output.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(len(STEPS)) as pool:
        for running in [pool.submit(step, source, output) for step in STEPS]:
            running.result()


def main() -> None:
    parser = argparse.ArgumentParser(prog="assets", description="Builds the game's resources.")
    parser.add_argument("source", type=Path, help="the folder of hand-written sources")
    parser.add_argument("output", type=Path, help="the folder that the game loads its resources from")
    parser.add_argument("--contact-sheet", type=Path, metavar="PNG", help="only draw the frames in OUTPUT")
    options = parser.parse_args()
    try:
        if options.contact_sheet:
            contact_sheet.draw(options.output, options.contact_sheet)
        else:
            build(options.source, options.output)
    except (OSError, ValueError, subprocess.CalledProcessError) as error:
        sys.exit(f"assets: {error}")


if __name__ == "__main__":
    main()
