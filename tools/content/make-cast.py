#!/usr/bin/env python3
"""Composes the story portraits of Mirel's cast from one body drawing per character.

    tools/content/make-cast.py [--check]

For each character, content/mirel/art/cast/<who>.svg is the whole figure. Its empty groups
(`<g id="eyes"/>` and the like) are slots; content/mirel/art/cast/<who>-<expression>.svg holds, for
each slot that the expression fills, a group with the slot's id. A slot that the expression leaves
out takes the group of the same id from <who>-base.svg, the figure's resting parts. The palette's
colour classes are written into every picture, so each one is whole on its own and a colour is
changed in one place. Each result is content/mirel/story/img/chara_<who>_<expression>.png.svg.

The heroine's portrait beside the agency's lists, content/mirel/data/card/0_2.png.svg, is her smiling
story portrait drawn smaller, so that she is drawn once: the same figure, scaled into 240 by 336, her
bottom centre at the picture's.

With --check nothing is written: the script fails if a picture is not what its sources make, so a
picture edited by hand or a source changed without a run is caught.
"""

import argparse
import sys
import xml.etree.ElementTree as ET

from svgsource import ART, ROOT, palette_style, parse, tag

CAST = ART / "cast"
PICTURES = ROOT / "content" / "mirel" / "story" / "img"
CARDS = ROOT / "content" / "mirel" / "data" / "card"
# The heroine's list portrait: her story portrait of this expression, at this scale.
LIST_PORTRAIT = ("nvzhu", "smile", 0.6)

EXPRESSIONS = {
    "nvzhu": ["smile", "surprise", "worry"],
    "jingling": ["smile", "proud", "pout"],
    "susu": ["worry", "hope", "delight"],
    "lin": ["nervous", "smile", "delight"],
    "xiaoyu": ["worry", "smile", "delight"],
    "zhou": ["worry", "smile", "delight"],
    "maiya": ["grin", "sulk", "shy"],
    "ayuan": ["shy", "smile", "worry"],
    "baiji": ["calm", "smile", "stern"],
}


def parts(path):
    """The top-level groups of a parts file, by id."""
    found = {}
    for element in parse(path):
        if element.tag == tag("g") and element.get("id"):
            found[element.get("id")] = element
    return found


def slots(body):
    """Every empty group with an id, with its parent, in document order."""
    found = []
    for parent in body.iter():
        for index, child in enumerate(parent):
            if child.tag == tag("g") and child.get("id") and len(child) == 0:
                found.append((parent, index, child.get("id")))
    return found


def compose(who, expression):
    body = parse(CAST / f"{who}.svg")
    base = parts(CAST / f"{who}-base.svg")
    chosen = parts(CAST / f"{who}-{expression}.svg")
    empty = slots(body)
    unknown = set(chosen) - {name for _, _, name in empty}
    if unknown:
        sys.exit(f"{who}-{expression}.svg: no slot for {', '.join(sorted(unknown))}")
    for parent, index, name in empty:
        part = chosen.get(name, base.get(name))
        if part is None:
            sys.exit(f"{who}: slot '{name}' is filled neither by {expression} nor by the base")
        parent[index] = part
    defs = body.find(tag("defs"))
    if defs is None:
        defs = ET.Element(tag("defs"))
        body.insert(0, defs)
    for old in defs.findall(tag("style")):
        defs.remove(old)
    defs.insert(0, palette_style())
    ET.indent(body, space="  ")
    return ET.tostring(body, encoding="unicode") + "\n"


def scaled(picture, scale):
    """The picture's text drawn at a scale: the same viewBox in a smaller frame."""
    root = ET.fromstring(picture)
    width = round(float(root.get("width")) * scale)
    height = round(float(root.get("height")) * scale)
    root.set("width", str(width))
    root.set("height", str(height))
    root.insert(0, ET.Comment(f" The heroine beside the agency's lists: her story portrait at {width} by {height}. "))
    ET.indent(root, space="  ")
    return ET.tostring(root, encoding="unicode") + "\n"


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--check", action="store_true", help="only compare; write nothing")
    options = arguments.parse_args()
    files = {}
    for who, expressions in EXPRESSIONS.items():
        for expression in expressions:
            files[PICTURES / f"chara_{who}_{expression}.png.svg"] = compose(who, expression)
    who, expression, scale = LIST_PORTRAIT
    files[CARDS / "0_2.png.svg"] = scaled(files[PICTURES / f"chara_{who}_{expression}.png.svg"], scale)
    stale = []
    for target, text in files.items():
        if options.check:
            if not target.exists() or target.read_text(encoding="utf-8") != text:
                stale.append(target.relative_to(ROOT))
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text, encoding="utf-8")
    if stale:
        sys.exit("not what their sources make (run tools/content/make-cast.py):\n  "
                 + "\n  ".join(map(str, stale)))


if __name__ == "__main__":
    main()
