#!/usr/bin/env python3
"""Composes Mirel's story backdrops that show a place already drawn at another hour.

    tools/content/make-backdrops.py [--check]

A backdrop of this kind, content/mirel/art/backdrops/<name>.svg, names the picture it starts from in
the attribute data-from of its root (a backdrop of content/mirel/story/img, by its base name). Each of
its empty groups with an id takes a copy of the group of that id in that picture, so the room, its
furniture and its props are drawn once; the attribute data-omit of such a group lists, by id and
separated by spaces, the parts of the copy to leave out (the morning's patches of sun, say). The
picture's definitions and colour classes come first, then the backdrop's own, and what the backdrop
draws of its own (the light of its hour, the weather in the window) lies where it stands among the
copies. Each result is content/mirel/story/img/<name>.png.svg.

With --check nothing is written: the script fails if a picture is not what its sources make.
"""

import copy
import sys
import xml.etree.ElementTree as ET

from svgsource import ART, ROOT, check_only, parse, settle, tag

SOURCES = ART / "backdrops"
PICTURES = ROOT / "content" / "mirel" / "story" / "img"


def by_id(root):
    return {element.get("id"): element for element in root.iter() if element.get("id")}


def without(group, omitted):
    """The group with every descendant whose id is in omitted taken out."""
    for parent in list(group.iter()):
        for child in list(parent):
            if child.get("id") in omitted:
                parent.remove(child)
    return group


def compose(source):
    backdrop = parse(source)
    start = backdrop.attrib.pop("data-from", None)
    if not start:
        sys.exit(f"{source.name}: no data-from on its root")
    picture = parse(PICTURES / f"{start}.png.svg")
    drawn = by_id(picture)
    for parent in list(backdrop.iter()):
        for index, child in enumerate(parent):
            name = child.get("id")
            if child.tag != tag("g") or not name or len(child) or name not in drawn:
                continue
            omitted = set(child.get("data-omit", "").split())
            part = without(copy.deepcopy(drawn[name]), omitted)
            for attribute in ("transform", "clip-path", "opacity"):
                if child.get(attribute):
                    part.set(attribute, child.get(attribute))
            parent[index] = part
    defs = backdrop.find(tag("defs"))
    if defs is None:
        defs = ET.Element(tag("defs"))
        backdrop.insert(0, defs)
    inherited = picture.find(tag("defs"))
    for position, element in enumerate(list(inherited) if inherited is not None else []):
        defs.insert(position, copy.deepcopy(element))
    ET.indent(backdrop, space="  ")
    return ET.tostring(backdrop, encoding="unicode") + "\n"


def main():
    check = check_only(__doc__)
    files = {PICTURES / f"{source.stem}.png.svg": compose(source) for source in sorted(SOURCES.glob("*.svg"))}
    settle(files, [], check, "make-backdrops.py")


if __name__ == "__main__":
    main()
