"""Seconds from starting the program to the menu on the screen: startup.py build/release/bin/kivo"""

import statistics
import sys
import time
from pathlib import Path

sys.path.append(str(Path(__file__).parents[1] / "tests/desktop"))
from screen import Screen, wait_until


def seconds_to_menu(screen, program):
    wait_until(lambda: not screen.shows_title_bar())
    started = time.monotonic()
    game = screen.open_game(program)
    wait_until(screen.shows_title_bar, pause=0.005)
    seconds = time.monotonic() - started
    game.terminate()
    game.wait()
    return seconds


with Screen() as screen:
    first, *later = (seconds_to_menu(screen, sys.argv[1]) for _ in range(8))
print(f"first start {first:.2f} s; later starts: median {statistics.median(later):.2f} s, worst {max(later):.2f} s")
