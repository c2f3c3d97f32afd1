#!/usr/bin/env python3
"""Composes the badges of Mirel's fashion words, one per word of the day, from one frame and a motif each.

    tools/content/make-fashions.py [--check]

content/mirel/art/fashions/badge.svg is the badge: a lace-edged medallion over a ribbon. Its group
`ground` is the medallion's face, which a motif may replace with a tint of its own; its empty group
`motif` is filled by the group of that id in content/mirel/art/fashions/<word>.svg, drawn in the
badge's coordinates; its text `word` is lettered with the word. The words are those of the sheet
content/mirel/data/fashions.json, so a word without a motif, or a motif of no word, stops the script.
The palette's colour classes are written into every badge, before the badge's own. Each result is
content/mirel/data/fashions/<word>.png.svg.

With --check nothing is written: the script fails if a badge is not what its sources make, so one
edited by hand or a source changed without a run is caught.
"""

import argparse
import json
import pathlib
import sys
import xml.etree.ElementTree as ET

from svgsource import ART, ROOT, palette_style, parse, settle, tag

SOURCES = ART / "fashions"
SHEET = ROOT / "content" / "mirel" / "data" / "fashions.json"
BADGES = ROOT / "content" / "mirel" / "data" / "fashions"
FRAME = "badge.svg"


def words(sheet_text):
    """The words of the day, in the sheet's order; a word written twice or not as a text is refused."""
    try:
        rows = json.loads(sheet_text)["fashions"]
    except (ValueError, KeyError, TypeError) as error:
        sys.exit(f"{SHEET.name}: no list of fashions ({error})")
    found = []
    for row in rows:
        word = row.get("type") if isinstance(row, dict) else None
        if not isinstance(word, str) or not word.strip():
            sys.exit(f"{SHEET.name}: a row without a word: {json.dumps(row, ensure_ascii=False)}")
        if word in found:
            sys.exit(f"{SHEET.name}: '{word}' is there twice")
        found.append(word)
    return found


def find(root, name):
    for parent in root.iter():
        for index, child in enumerate(parent):
            if child.get("id") == name:
                return parent, index, child
    return None


def ids(element):
    return [node.get("id") for node in element.iter() if node.get("id")]


def compose(frame_path, motif_path, word):
    badge = parse(frame_path)
    parts = {child.get("id"): child for child in parse(motif_path) if child.tag == tag("g") and child.get("id")}
    if "motif" not in parts:
        sys.exit(f"{motif_path.name}: no group 'motif'")
    unknown = set(parts) - {"motif", "ground"}
    if unknown:
        sys.exit(f"{motif_path.name}: {FRAME} has no slot for {', '.join(sorted(unknown))}")
    for name, part in parts.items():
        slot = find(badge, name)
        if slot is None:
            sys.exit(f"{FRAME}: no slot '{name}'")
        parent, index, old = slot
        if name == "motif" and len(old):
            sys.exit(f"{FRAME}: the slot 'motif' must be empty")
        parent[index] = part
    if len(find(badge, "motif")[2]) == 0:
        sys.exit(f"{motif_path.name}: its group 'motif' draws nothing")
    seen = ids(badge)
    twice = sorted({name for name in seen if seen.count(name) > 1})
    if twice:
        sys.exit(f"{motif_path.name}: ids that {FRAME} uses too: {', '.join(twice)}")
    lettering = find(badge, "word")
    if lettering is None or lettering[2].tag != tag("text"):
        sys.exit(f"{FRAME}: no text 'word' to letter the word on")
    lettering[2].text = word
    defs = badge.find(tag("defs"))
    if defs is None:
        defs = ET.Element(tag("defs"))
        badge.insert(0, defs)
    defs.insert(0, palette_style())
    ET.indent(badge, space="  ")
    return ET.tostring(badge, encoding="unicode") + "\n"


def build(sources=SOURCES, sheet=SHEET, badges=BADGES):
    """Every badge's text by its path."""
    wanted = words(sheet.read_text(encoding="utf-8"))
    motifs = {path.stem for path in sources.glob("*.svg")} - {pathlib.Path(FRAME).stem}
    strays = sorted(motifs - set(wanted))
    if strays:
        sys.exit(f"motifs of no word in {sheet.name}: {', '.join(strays)}")
    missing = [word for word in wanted if word not in motifs]
    if missing:
        sys.exit(f"words without a motif in {sources.name}/: {', '.join(missing)}")
    return {badges / f"{word}.png.svg": compose(sources / FRAME, sources / f"{word}.svg", word) for word in wanted}


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--check", action="store_true", help="only compare; write nothing")
    options = arguments.parse_args()
    files = build()
    # A badge of a word that has left the sheet goes with it.
    left_over = sorted(path for path in BADGES.glob("*.png.svg") if path not in files)
    settle(files, left_over, options.check, "make-fashions.py")


if __name__ == "__main__":
    main()
