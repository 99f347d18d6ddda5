"""The real program: its command line, and a short session in its window."""

import contextlib
import os
import shutil
import sqlite3
import subprocess
import tempfile
import threading
import time
import unittest
from xml.etree import ElementTree

from screen import Screen, wait_until

KIVO = os.environ["KIVO_PROGRAM"]
PLAY_BUTTON = (520, 440)
PUT_BUTTON = (320, 935)
# The computer opens on the centre point; each is a spot on a stone there, beside the last move's mark.
CENTRE_STONE = (320, 532)
POINT_TO_THE_RIGHT = (379, 532)


class CommandLine(unittest.TestCase):
    def run_kivo(self, *arguments, display=None):
        headless = {name: value for name, value in os.environ.items()
                    if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        with tempfile.TemporaryDirectory() as home:
            headless.update(XDG_DATA_HOME=home, XDG_RUNTIME_DIR=home)
            if display:
                headless.update(DISPLAY=display, SDL_AUDIODRIVER="dummy")
            return subprocess.run([KIVO, *arguments], env=headless, capture_output=True, text=True, timeout=120)

    def test_a_fault_gets_one_line_and_fails(self):
        # No X server answers on display 4093: SDL itself refuses, where no DISPLAY at all is caught before it.
        for arguments, display, named in [
            (["--fast"], None, "--fast"),
            (["--server"], None, "--server"),
            (["--size", "640"], None, "WxH"),
            (["--size", "0x9999999999"], None, "WxH"),
            (["--ca-file", "/nonexistent.pem"], None, "/nonexistent.pem"),
            (["--data-dir", "/proc/kivo"], None, "/proc/kivo"),
            ([], None, "display"),
            ([], ":4093", "cannot open a display"),
        ]:
            with self.subTest(arguments=arguments, display=display):
                result = self.run_kivo(*arguments, display=display)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, r"\Akivo: [^\n]+\n\Z")
                self.assertIn(named, result.stderr)

    def test_help_and_version_need_no_display(self):
        self.assertIn("--data-dir", self.run_kivo("--help").stdout)
        self.assertRegex(self.run_kivo("--version").stdout, r"^kivo \d+\.\d+")


def play_a_stone(screen, data):
    """From the menu of a new player, against the computer."""
    screen.xdotool("mousemove", *PLAY_BUTTON, "key", "Escape", "key", "Escape")

    def game_started():
        started = "GAME_AI_07" in (data / "services/analytics.log").read_text()
        return started or screen.click(*PLAY_BUTTON)

    def my_stone_is_put():
        screen.click(*POINT_TO_THE_RIGHT)
        screen.click(*PUT_BUTTON)
        return min(screen.pixel(*POINT_TO_THE_RIGHT)) > 190

    wait_until(game_started, pause=0.5)
    wait_until(lambda: max(screen.pixel(*CENTRE_STONE)) < 70)
    wait_until(my_stone_is_put, pause=0.5)


def start_to_the_menu(test, screen, *context):
    """A start that ends once the menu is up."""
    game = screen.open_game(KIVO)
    wait_until(screen.shows_title_bar)
    game.terminate()
    test.assertEqual(game.wait(60), 0, *context)


def settings_entries(xml):
    """The keys of a settings file, with their values."""
    texts = [element.text or "" for element in ElementTree.fromstring(xml).find("dict")]
    return dict(zip(texts[::2], texts[1::2]))


def bytes_or_none(path):
    """The file's bytes, or None while nothing is there."""
    try:
        return path.read_bytes()
    except FileNotFoundError:
        return None


def contents(folder):
    """Every file under the folder, with its bytes."""
    return {path: path.read_bytes() for path in folder.rglob("*") if path.is_file()}


class Window(unittest.TestCase):
    def test_a_new_player_puts_a_stone_and_closes_the_window(self):
        with Screen() as screen:
            game = screen.open_game(KIVO)
            data = screen.folder / "data"
            # The profile is first saved when the rules help opens, under the offer to sign in.
            wait_until((data / "document/config/privateinfo.dat").exists)
            self.assertTrue(screen.shows_title_bar())
            play_a_stone(screen, data)

            game.terminate()
            self.assertEqual(game.wait(60), 0)

    def test_a_second_game_on_a_held_folder_ends_with_its_line_and_the_first_plays_on(self):
        with Screen() as screen:
            data = screen.folder / "data"
            first = screen.open_game(KIVO)
            wait_until((data / "document/config/privateinfo.dat").exists)
            before = contents(data)

            second = screen.run_game(KIVO)
            self.assertEqual(second.returncode, 1)
            self.assertEqual(second.stderr,
                             f"kivo: the data folder {data} is in use by a game that is still running\n")
            self.assertEqual(contents(data), before)

            log = (data / "services/analytics.log").read_text()
            play_a_stone(screen, data)
            self.assertIsNone(first.poll())
            self.assertTrue((data / "services/analytics.log").read_text().startswith(log))

            # The folder is free again however the game ended.
            first.kill()
            first.wait(60)
            settings = (data / "document/config/appinfo.dat").read_bytes()
            third = screen.open_game(KIVO)
            wait_until(lambda: third.poll() is not None or
                       (data / "document/config/appinfo.dat").read_bytes() != settings)
            self.assertIsNone(third.poll())
            third.terminate()
            self.assertEqual(third.wait(60), 0)

    def test_files_where_the_folders_belong_are_kept_aside_and_the_folders_made(self):
        with Screen() as screen:
            data = screen.folder / "data"
            (data / "document").mkdir(parents=True)
            for name in ["config", "data"]:
                (data / "document" / name).write_text(name)

            game = screen.open_game(KIVO)
            wait_until((data / "document/config/privateinfo.dat").exists)
            wait_until((data / "document/data/version").exists)
            for name in ["config", "data"]:
                self.assertEqual((data / "document" / f"{name}.bad").read_text(), name)
            game.terminate()
            self.assertEqual(game.wait(60), 0)

    def start_a_new_player(self, screen):
        """The first start in the screen's data folder, until the profile is saved, and the close."""
        game = screen.open_game(KIVO)
        wait_until((screen.folder / "data/document/config/privateinfo.dat").exists)
        game.terminate()
        self.assertEqual(game.wait(60), 0)

    def start_beside_the_copy(self, screen, settings, kept_aside=False):
        """A start with these bytes in settings.plist, beside a whole copy, which costs nothing; they are kept
        as settings.plist.bad where they yield."""
        data = screen.folder / "data"
        (data / "settings.plist").write_bytes(settings)
        profile = (data / "document/config/privateinfo.dat").read_bytes()

        game = screen.open_game(KIVO)
        # Both are written again at the start, when they differ; one that yields is moved aside first.
        wait_until(lambda: bytes_or_none(data / "settings.plist") not in (None, settings))
        wait_until(screen.shows_title_bar)
        game.terminate()
        self.assertEqual(game.wait(60), 0)
        kept = [data / "settings.plist.bad"] if kept_aside else []
        self.assertEqual([path for path in data.rglob("*.bad")], kept)
        if kept_aside:
            self.assertEqual((data / "settings.plist.bad").read_bytes(), settings)
        # The profile, which holds the points, is read and never written again.
        self.assertEqual((data / "document/config/privateinfo.dat").read_bytes(), profile)

    def test_settings_of_an_empty_dictionary_beside_a_whole_copy_cost_nothing(self):
        with Screen() as screen:
            data = screen.folder / "data"
            self.start_a_new_player(screen)
            copy = (data / "settings.copy.plist").read_bytes()
            self.start_beside_the_copy(screen, b"<plist><dict/></plist>")
            self.assertEqual((data / "settings.plist").read_bytes(), copy)
            self.assertEqual((data / "settings.copy.plist").read_bytes(), copy)

    def test_whole_settings_of_another_install_beside_our_whole_copy_cost_nothing_and_are_kept_aside(self):
        with Screen() as screen:
            data = screen.folder / "data"
            self.start_a_new_player(screen)
            theirs = (data / "settings.plist").read_bytes()
            shutil.rmtree(data)
            self.start_a_new_player(screen)
            ours = settings_entries((data / "settings.copy.plist").read_bytes())
            their_entries = settings_entries(theirs)
            # The install id's key is the one that both hold, each with its own id.
            self.assertTrue([key for key in ours.keys() & their_entries.keys() if ours[key] != their_entries[key]])

            self.start_beside_the_copy(screen, theirs, kept_aside=True)
            for name in ["settings.plist", "settings.copy.plist"]:
                self.assertLessEqual(ours.items(), settings_entries((data / name).read_bytes()).items(), name)

    def test_books_that_another_program_holds_while_the_game_starts_keep_every_row(self):
        with Screen() as screen:
            data = screen.folder / "data"
            books = [data / "document/data" / name for name in ("kivo.bin", "kivo_b.bin")]
            game = screen.open_game(KIVO)
            wait_until((data / "document/data/version").exists)
            wait_until(screen.shows_title_bar)
            game.terminate()
            self.assertEqual(game.wait(60), 0)
            for book in books:
                with contextlib.closing(sqlite3.connect(book)) as connection, connection:
                    connection.execute(f"INSERT INTO {book.stem.upper()} VALUES (x'01020304', x'00')")

            holders = [sqlite3.connect(book, isolation_level=None) for book in books]
            for holder in holders:
                holder.execute("BEGIN EXCLUSIVE")
            started = time.monotonic()
            game = screen.open_game(KIVO)
            wait_until(screen.shows_title_bar)
            time.sleep(max(0.0, 5 - (time.monotonic() - started)))
            for holder in holders:
                holder.execute("ROLLBACK")
                holder.close()
            self.assertIsNone(game.poll())
            game.terminate()
            self.assertEqual(game.wait(60), 0)

            self.assertEqual([path for path in data.rglob("*.bad")], [])
            for book in books:
                with contextlib.closing(sqlite3.connect(book)) as connection:
                    self.assertEqual(connection.execute("PRAGMA quick_check").fetchone(), ("ok",))
                    table = book.stem.upper()
                    rows = connection.execute(f"SELECT COUNT(*) FROM {table} WHERE hash = x'01020304'")
                    self.assertEqual(rows.fetchone(), (1,), book.name)

    def test_starts_while_another_program_commits_to_a_book_keep_every_row(self):
        with Screen() as screen:
            data = screen.folder / "data"
            book = data / "document/data/kivo.bin"
            start_to_the_menu(self, screen)

            committed = 0
            writing = True
            errors = []

            def write_batches():
                nonlocal committed
                with contextlib.closing(sqlite3.connect(book, timeout=30, isolation_level=None)) as connection:
                    batch = 0
                    while writing and not errors:
                        try:
                            connection.execute("BEGIN")
                            for row in range(200):
                                key = (1 << 40) + batch * 200 + row
                                connection.execute("INSERT INTO KIVO VALUES (?, x'00')", (key.to_bytes(8, "big"),))
                            connection.execute("COMMIT")
                            committed += 200
                        except sqlite3.Error as error:
                            errors.append(error)
                        batch += 1

            writer = threading.Thread(target=write_batches)
            writer.start()
            try:
                for start in range(8):
                    start_to_the_menu(self, screen, start)
            finally:
                writing = False
                writer.join()

            self.assertEqual(errors, [])
            self.assertGreater(committed, 0)
            self.assertEqual([path for path in data.rglob("*.bad")], [])
            with contextlib.closing(sqlite3.connect(book)) as connection:
                self.assertEqual(connection.execute("PRAGMA integrity_check").fetchone(), ("ok",))
                rows = connection.execute("SELECT COUNT(*) FROM KIVO WHERE length(hash) = 8 AND wl = x'00'")
                self.assertEqual(rows.fetchone(), (committed,))

    def test_a_missing_file_or_no_file_at_the_journal_costs_no_row_that_play_added(self):
        with Screen() as screen:
            folder = screen.folder / "data/document/data"
            book = folder / "kivo.bin"
            journal = folder / "kivo.bin-journal"
            start_to_the_menu(self, screen)
            # Standing in for play, which writes its rows through SQLite too.
            played = 1000
            with contextlib.closing(sqlite3.connect(book)) as connection, connection:
                connection.executemany("INSERT INTO KIVO VALUES (?, x'00')",
                                       [(((1 << 40) + row).to_bytes(8, "big"),) for row in range(played)])

            for name, harm in [("kivo_b.bin", "removed"), ("quiz.bin", "removed"), ("version", "removed"),
                               ("kivo.bin-journal", "a folder"), ("kivo.bin-journal", "a link")]:
                with self.subTest(name=name, harm=harm):
                    path = folder / name
                    kept = folder / f"{name}.bad"
                    installed = path.read_bytes() if harm == "removed" else None
                    if harm == "removed":
                        path.unlink()
                    elif harm == "a folder":
                        path.mkdir()
                    else:
                        path.symlink_to("nowhere")

                    game = screen.open_game(KIVO)
                    wait_until(screen.shows_title_bar)
                    wait_until(lambda: path.exists() if installed else os.path.lexists(kept))
                    game.terminate()
                    self.assertEqual(game.wait(60), 0)

                    if installed:
                        self.assertEqual(path.read_bytes(), installed)
                    else:
                        self.assertTrue(kept.is_dir() if harm == "a folder" else kept.is_symlink())
                        self.assertFalse(os.path.lexists(journal))
                        if harm == "a folder":
                            kept.rmdir()
                        else:
                            kept.unlink()
                    self.assertEqual([path.name for path in folder.glob("*.bad")], [])
                    with contextlib.closing(sqlite3.connect(book)) as connection:
                        self.assertEqual(connection.execute("PRAGMA integrity_check").fetchone(), ("ok",))
                        rows = connection.execute("SELECT COUNT(*) FROM KIVO WHERE length(hash) = 8 AND wl = x'00'")
                        self.assertEqual(rows.fetchone(), (played,))

    def test_files_far_too_large_or_no_files_at_all_are_kept_aside(self):
        with Screen() as screen:
            data = screen.folder / "data"
            (data / "document/config").mkdir(parents=True)
            (data / "services").mkdir()
            huge = [data / "settings.plist", data / "document/config/privateinfo.dat"]
            for path in huge:
                with open(path, "wb") as file:
                    file.truncate(64 << 30)
            (data / "document/config/appinfo.dat").symlink_to("/dev/zero")
            os.mkfifo(data / "services/analytics.log")

            game = screen.open_game(KIVO)

            def is_kept(name):
                self.assertIsNone(game.poll(), "the game stopped")
                return (data / name).is_file()

            wait_until(lambda: is_kept("document/config/privateinfo.dat"))
            wait_until(lambda: is_kept("services/analytics.log"))
            for path in [*huge, data / "document/config/appinfo.dat", data / "services/analytics.log"]:
                self.assertTrue(os.path.lexists(f"{path}.bad"), path)

            game.terminate()
            self.assertEqual(game.wait(60), 0)
