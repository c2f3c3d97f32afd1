#!/usr/bin/env python3
"""Composes the pictures of Mirel's theme cards, each card's face and its small poster, from one frame,
one dress form and a scene per card.

    tools/content/make-cards.py [--check]

content/mirel/art/cards/frame.svg holds the card's frame: `face-back` under the scene, `face-front`
over it with the title band and the text `name` that is lettered with the card's name, and the
poster's `poster-back` and `poster-front`; its clip paths `face-clip` and `poster-clip` cut the scene.
content/mirel/art/cards/form.svg is the dress form (`form`) that wears every outfit. A card's scene,
content/mirel/art/cards/<id>.svg, has the groups `backdrop` (behind the form), `outfit` (on it) and
`front` (before it), and may carry a <style> and <defs> of its own. The cards are the rows of
content/mirel/data/cards.json: a card without a scene, or a scene of no card, stops the script.

The face, content/mirel/data/card/<id>.png.svg, is the whole card at 240x320; the poster,
<id>_1.png.svg, is 120x160 and shows the form and its outfit close, without the band, for the status
bar. The palette's colour classes are written into both. With --check nothing is written: the script
fails if a picture is not what its sources make.
"""

import copy
import json
import re
import sys
import xml.etree.ElementTree as ET

from svgsource import ART, ROOT, check_only, palette_style, parse, settle, tag

SOURCES = ART / "cards"
SHEET = ROOT / "content" / "mirel" / "data" / "cards.json"
PICTURES = ROOT / "content" / "mirel" / "data" / "card"
FACE = ("240", "320", "0 0 240 320")
# The poster's window onto the face: the form from hat to hem.
POSTER = ("120", "160", "30 14 180 240")
SCENE_PARTS = ("backdrop", "outfit", "front")


def cards(sheet_text):
    """The cards' ids and names, in the sheet's order."""
    try:
        rows = json.loads(sheet_text)["cards"]
    except (ValueError, KeyError, TypeError) as error:
        sys.exit(f"{SHEET.name}: no list of cards ({error})")
    found = {}
    for row in rows:
        card = row.get("id") if isinstance(row, dict) else None
        if not isinstance(card, int) or card in found:
            sys.exit(f"{SHEET.name}: a row without an id of its own: {json.dumps(row, ensure_ascii=False)}")
        found[card] = str(row.get("name", ""))
    return found


def groups(root, source):
    """The top-level groups of a source by id."""
    return {child.get("id"): child for child in root if child.tag == tag("g") and child.get("id")} or sys.exit(
        f"{source}: no groups")


def need(parts, names, source):
    missing = [name for name in names if name not in parts]
    if missing:
        sys.exit(f"{source}: no group {', '.join(missing)}")
    return [parts[name] for name in names]


def own_defs(root):
    """A source's <style> and the contents of its <defs>."""
    defs = root.find(tag("defs"))
    return [] if defs is None else list(defs)


def picture(size, frame, form, scene, name, poster):
    width, height, view = size
    svg = ET.Element(tag("svg"), {"width": width, "height": height, "viewBox": view})
    defs = ET.SubElement(svg, tag("defs"))
    defs.append(palette_style())
    for source in (frame, form, scene):
        for node in own_defs(source):
            defs.append(copy.deepcopy(node))
    frame_parts = groups(frame, "frame.svg")
    back, front = need(frame_parts, ("poster-back", "poster-front") if poster else ("face-back", "face-front"),
                       "frame.svg")
    svg.append(copy.deepcopy(back))
    cut = ET.SubElement(svg, tag("g"), {"clip-path": "url(#poster-clip)" if poster else "url(#face-clip)"})
    backdrop, outfit, before = need(groups(scene, "scene"), SCENE_PARTS, "scene")
    (figure,) = need(groups(form, "form.svg"), ("form",), "form.svg")
    for part in (backdrop, figure, outfit, before):
        cut.append(copy.deepcopy(part))
    front = copy.deepcopy(front)
    if not poster:
        lettering = [node for node in front.iter(tag("text")) if node.get("id") == "name"]
        if not lettering:
            sys.exit("frame.svg: no text 'name' in face-front")
        lettering[0].text = name
    svg.append(front)
    ET.indent(svg, space="  ")
    return ET.tostring(svg, encoding="unicode") + "\n"


def build(sources=SOURCES, sheet=SHEET, pictures=PICTURES):
    """Every picture's text by its path."""
    wanted = cards(sheet.read_text(encoding="utf-8"))
    scenes = {path.stem for path in sources.glob("*.svg")} - {"frame", "form"}
    strays = sorted(scenes - {str(card) for card in wanted})
    if strays:
        sys.exit(f"scenes of no card in {sheet.name}: {', '.join(strays)}")
    missing = [str(card) for card in wanted if str(card) not in scenes]
    if missing:
        sys.exit(f"cards without a scene in {sources.name}/: {', '.join(missing)}")
    frame = parse(sources / "frame.svg")
    form = parse(sources / "form.svg")
    files = {}
    for card, name in wanted.items():
        scene = parse(sources / f"{card}.svg")
        files[pictures / f"{card}.png.svg"] = picture(FACE, frame, form, scene, name, False)
        files[pictures / f"{card}_1.png.svg"] = picture(POSTER, frame, form, scene, name, True)
    return files


def main():
    check = check_only(__doc__)
    files = build()
    # The pictures of a card that has left the sheet go with it; card 0's, shown when there is no card, stay.
    left_over = sorted(path for path in PICTURES.glob("*.png.svg")
                       if path not in files and re.fullmatch(r"[1-9][0-9]*(_1)?\.png\.svg", path.name))
    settle(files, left_over, check, "make-cards.py")


if __name__ == "__main__":
    main()
