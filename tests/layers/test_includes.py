"""Includes point one way. The linker sees only calls, so this reads the include lines themselves."""

import os
import re
import unittest
from pathlib import Path

SOURCE = Path(os.environ["KIVO_SOURCE"])
ROOTS = ("src", "platform", "tools", "")

# Each layer's folders, and the layers that it stands on. It may include those and whatever they may.
# A file belongs to the layer that names its nearest folder.
LAYERS = {
    # Geometry is plain values, which need no window.
    "core": (["platform/engine/core", "platform/engine/render/Geometry.h"], []),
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
    "desktop": (["desktop"], ["game"]),
    "server": (["server"], ["protocol"]),
    "lab": (["tools/lab"], ["board_ai"]),
}
LAYER_AT = {SOURCE / folder: layer for layer, (folders, _) in LAYERS.items() for folder in folders}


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
