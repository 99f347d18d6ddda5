"""Puts the avatars together from drawn parts, as avatars/cast.toml describes."""

import copy
import tomllib
from pathlib import Path
from string import Template
from xml.etree import ElementTree

ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


def drawings(source: Path) -> dict[str, str]:
    """The SVG text of every avatar, by frame name."""
    folder = source / "avatars"
    cast = tomllib.loads((folder / "cast.toml").read_text(encoding="utf-8"))
    frame = Template((folder / "frame.svg").read_text(encoding="utf-8"))
    parts = _read_parts(folder / "parts")
    return {
        f"char_{number:02}": frame.substitute(
            layers="".join(_layer(parts, cast["colours"], *layer.split(":")) for layer in layers.split())
        )
        for number, layers in enumerate(cast["avatars"].values(), start=1)
    }


def _read_parts(folder: Path) -> dict[str, str]:
    parts = {}
    for file in sorted(folder.glob("*.svg")):
        for part in ElementTree.parse(file).getroot():
            _complete_pairs(part)
            name = part.attrib.pop("id")
            parts[name] = ElementTree.tostring(part, encoding="unicode")
    return parts


def _complete_pairs(group: ElementTree.Element) -> None:
    """Follows each element of class "pair" with its mirror image."""
    for index, element in reversed(list(enumerate(group))):
        _complete_pairs(element)
        if "pair" in element.get("class", "").split():
            twin = copy.deepcopy(element)
            twin.set("transform", "scale(-1 1)")
            group.insert(index + 1, twin)


def _layer(parts: dict[str, str], colours: dict[str, str], part: str, colour: str = "", drop: str = "0") -> str:
    if part not in parts:
        raise ValueError(f"there is no avatar part called {part}")
    if colour and colour not in colours:
        raise ValueError(f"there is no avatar colour called {colour}")
    return f'<g color="{colours.get(colour, "black")}" transform="translate(0 {drop})">{parts[part]}</g>'
