"""A virtual X screen, exactly as large as the game's window, to click on and to look at."""

import contextlib
import os
import struct
import subprocess
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 640, 1136


class Screen(contextlib.ExitStack):
    def __enter__(self):
        super().__enter__()
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory()))
        server = self._start(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder, "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._environment = {**os.environ, "DISPLAY": ":" + server.stdout.readline().strip(), "LC_ALL": "C",
                             "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        return self

    def _start(self, command, **options):
        process = self.enter_context(subprocess.Popen(command, **options))
        self.callback(process.terminate)
        return process

    def _game(self, program):
        return [program, "--data-dir", self.folder / "data", "--size", f"{WIDTH}x{HEIGHT}", "--offline"]

    def open_game(self, program):
        return self._start(self._game(program), env=self._environment)

    def run_game(self, program, seconds=60):
        """A game that is to end by itself, with what it said."""
        return subprocess.run(self._game(program), env=self._environment, capture_output=True, text=True,
                              timeout=seconds)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self._environment, check=True)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def pixel(self, x, y):
        """Red, green and blue, read from the screen's dump file."""
        with open(self.folder / "Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            header_size, row_size, colour_count = header[0], header[12], header[19]
            dump.seek(header_size + 12 * colour_count + y * row_size + 4 * x)
            return tuple(dump.read(3)[::-1])

    def shows_title_bar(self):
        """The menu's wooden bar, dimmed or not, as against the white splash and the black of no window."""
        red, _, blue = self.pixel(60, 50)
        return red > 1.5 * blue


def wait_until(condition, pause=0.05, seconds=120):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("what was waited for did not happen")
        time.sleep(pause)
