"""Includes point one way, and a class lives in one layer. The linker sees only calls, so this reads the
include lines and the definitions themselves."""

import os
import re
import unittest
from pathlib import Path

SOURCE = Path(os.environ["KIVO_SOURCE"])
ROOTS = ("src", "platform", "tools", "")

# Each layer's folders, and the layers that it stands on. It may include those and whatever they may.
# A file belongs to the layer that names its nearest folder.
LAYERS = {
    "core": (["platform/engine/core"], []),
    "audio": (["platform/engine/audio"], ["core"]),
    "net": (["platform/engine/net"], ["core"]),
    "render": (["platform/engine/render"], ["core"]),
    "scene": (["platform/engine/scene"], ["render"]),
    "text": (["platform/engine/text"], ["scene"]),
    "widgets": (["platform/engine/ui"], ["text"]),
    "window": (["platform/engine/app"], ["scene"]),
    "java": (["platform/java"], ["core"]),
    "services": (["platform/services"], ["widgets", "java"]),
    "common": (["src/_common"], ["core"]),
    "network": (["src/_common/network"], ["common", "net"]),
    "media": (["src/_common/media", "src/_common/network/cache"], ["network", "audio", "scene"]),
    "board_ai": (["src/board_ai"], ["common"]),
    "toolkit": (["src/ui_toolkit"], ["media", "widgets"]),
    "extras": (["src/ui_toolkit/extras"], ["toolkit"]),
    "protocol": (["src/online/room/protocol"], ["common"]),
    "game": (["src/game", "src/online", "src/screens"], ["board_ai", "toolkit", "protocol", "services", "window"]),
    # The host also hands the platform bridge the splash picture, which only the extras make.
    "desktop": (["desktop"], ["game", "extras"]),
    "server": (["server"], ["protocol"]),
    "lab": (["tools/lab"], ["board_ai"]),
}
# A class or struct with a body, and the first member that a line at the margin defines.
CLASS = re.compile(r"^(?:class|struct)\s+(?:\w+\s+)?(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{", re.MULTILINE)
MEMBER = re.compile(r"\b(\w+)::(~?\w+)\s*\(")
LAYER_AT = {SOURCE / folder: layer for layer, (folders, _) in LAYERS.items() for folder in folders}

# Folders of one layer that another of its folders stands on, and so must not include: the threat searches
# serve the computer player's search.
BENEATH = {"src/board_ai/threats": ["src/board_ai/search"]}


def layer_of(file):
    return next((LAYER_AT[place] for place in (file, *file.parents) if place in LAYER_AT), None)


def within_reach(layer):
    return {layer}.union(*map(within_reach, LAYERS[layer][1]))


def included_by(file):
    """The project's files that it includes; generated ones are not in the source tree."""
    for name in re.findall(r'^#include "(.+)"', file.read_text(encoding="utf-8"), re.MULTILINE):
        places = (file.parent, *(SOURCE / root for root in ROOTS))
        yield from (Path(os.path.normpath(place / name)) for place in places if (place / name).is_file())


class IncludeTest(unittest.TestCase):
    def test_no_include_points_upward(self):
        tops = {folder.relative_to(SOURCE).parts[0] for folder in LAYER_AT}
        files = [file for top in tops for kind in ("*.h", "*.cpp") for file in (SOURCE / top).rglob(kind)]
        self.assertTrue(files)
        self.assertEqual([file for file in files if not layer_of(file)], [], "these are in no layer")

        upward = [
            f"{file.relative_to(SOURCE)} includes {header.relative_to(SOURCE)}"
            for file in sorted(files)
            for header in included_by(file)
            if layer_of(header) not in within_reach(layer_of(file))
        ]
        self.assertFalse(upward, "\n".join(["", *upward]))

    def test_no_folder_includes_what_stands_on_it(self):
        upward = [
            f"{file.relative_to(SOURCE)} includes {header.relative_to(SOURCE)}"
            for folder, above in BENEATH.items()
            for kind in ("*.h", "*.cpp")
            for file in sorted((SOURCE / folder).rglob(kind))
            for header in included_by(file)
            if any((SOURCE / top) in (header, *header.parents) for top in above)
        ]
        self.assertFalse(upward, "\n".join(["", *upward]))

    def test_each_class_is_defined_in_the_layer_that_declares_it(self):
        files = [file for top in ("src", "platform", "desktop", "server", "tools") for file in (SOURCE / top).rglob("*")]
        homes = {}
        for header in (file for file in files if file.suffix == ".h"):
            for name in CLASS.findall(header.read_text(encoding="utf-8")):
                homes.setdefault(name, set()).add(layer_of(header))
        abroad = sorted(
            f"{source.relative_to(SOURCE)} defines {member.group(1)}::{member.group(2)}"
            for source in files
            if source.suffix == ".cpp"
            for line in source.read_text(encoding="utf-8").splitlines()
            if line and not line[0].isspace() and line[0] not in "#/{}"
            for member in [MEMBER.search(line)]
            if member and len(homes.get(member.group(1), ())) == 1
            and layer_of(source) not in homes[member.group(1)]
        )
        self.assertFalse(abroad, "\n".join(["", *abroad]))
