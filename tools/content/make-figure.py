#!/usr/bin/env python3
"""Cuts the dress-up figure of Mirel's heroine and her garments into their part pictures.

    tools/content/make-figure.py [--check]

Every file content/mirel/art/figure/<garment>.svg is one garment drawn on the figure's canvas
(500 by 600, the same for all). Each of its top-level groups with an id is one part of the garment,
in the garment's order; the group says its layer and its picture's rectangle on the canvas:

    <g id="dress" data-layer="80" data-box="x y width height"> ... </g>

The part becomes content/mirel/dress/<garment>/<part>.png.svg, a picture of that rectangle alone.

The file also holds the garment's row of the clothes sheet, as JSON in its <metadata>:

    <metadata>{"id": 401, "name": "…", "rq": 150, "money": 600, "type": "连衣裙",
      "type_color": ["粉色", "白色"], "type_style": […], "type_element": […], "type_work": […],
      "type_value": [{"name": "成熟,甜美", "value": 8}, …]}</metadata>

every field present, every word one of content/mirel/WORDS.md (the type may be left empty for the
body and the underwear, which the player never picks). One cut can make several garments: the
<metadata> then holds a list of rows, the first the garment as drawn, each further one a colourway or
a plainer make of the same cut, with two more fields:

    {"id": 402, …, "recolour": {"cherry": "navy"}, "without": ["bow"]}

"recolour" swaps colour families: every class of the first family ("cherry", "cherry-light",
"cherry-shade" …) becomes the same class of the second, which must have a rule for each; "without"
drops the elements of those ids (a bow, a print) from its pictures. Its parts are cut to
content/mirel/dress/<garment>-<id>/. The script writes
content/mirel/data/clothes.json from all the rows, by id, each with its "parts" from the cut
({"img", "layer", "fix": {"x", "y"}}, the fix being the rectangle's top left on the canvas).

A <use> whose href names another file (`../cast/nvzhu.svg#head`) is replaced by a copy of what it
names, with whatever that file defines for it, so the figure's head is the very one of her story
portraits. Each picture carries the rules of the palette and of the figure's own colours
(figure/colours.css) that its classes use.

With --check nothing is written: the script fails if a picture or the sheet is not what the sources
make, or if a part draws outside its rectangle (which its picture would cut off); rsvg-convert draws
each part for that.
"""

import argparse
import copy
import json
import re
import shutil
import struct
import subprocess
import sys
import zlib
import xml.etree.ElementTree as ET

from svgsource import ART, ROOT, XLINK, palette_style, parse, settle, tag

FIGURE = ART / "figure"
DRESS = ROOT / "content" / "mirel" / "dress"
SHEET = ROOT / "content" / "mirel" / "data" / "clothes.json"
WORDS = ROOT / "content" / "mirel" / "WORDS.md"
CANVAS = (500, 600)
RSVG = shutil.which("rsvg-convert") or "rsvg-convert"
HREF = f"{{{XLINK}}}href"
LOCAL_REFERENCE = re.compile(r"url\(#([^)]+)\)")


def by_id(root):
    return {element.get("id"): element for element in root.iter() if element.get("id")}


def references(element):
    """The ids an element and its children point at, in `href` or in `url(#…)`."""
    found = []
    for node in element.iter():
        href = href_of(node)
        if href.startswith("#"):
            found.append(href[1:])
        for value in node.attrib.values():
            found.extend(LOCAL_REFERENCE.findall(value))
    return found


class Sources:
    """Other drawings a figure file borrows from, read once each."""

    def __init__(self):
        self.files = {}

    def lookup(self, path):
        if path not in self.files:
            self.files[path] = by_id(parse(path))
        return self.files[path]

    def borrow(self, base, href, defs, borrowed):
        """A copy of what `file#id` names; what it points at in its file joins `defs`, once."""
        name, _, ident = href.partition("#")
        path = (base / name).resolve()
        elements = self.lookup(path)
        if ident not in elements:
            sys.exit(f"{href}: no element of that id")
        wanted = [ident]
        while wanted:
            element = elements[wanted.pop()]
            inside = set(by_id(element))
            for reference in references(element):
                if reference not in borrowed and reference not in inside and reference in elements:
                    borrowed.add(reference)
                    found = copy.deepcopy(elements[reference])
                    if is_borrowed(found):
                        # What that file itself borrows (the body's face outline, from her portrait).
                        found = self.borrow(path.parent, href_of(found), defs, borrowed)
                        found.set("id", reference)
                    else:
                        wanted.append(reference)
                    defs.append(found)
        return copy.deepcopy(elements[ident])


def href_of(element):
    return element.get(HREF) or element.get("href") or ""


def is_borrowed(element):
    """A <use> of another file's element."""
    href = href_of(element)
    return element.tag == tag("use") and bool(href) and not href.startswith("#")


def inline_borrowed(root, base, sources, defs, borrowed):
    for parent in root.iter():
        for index, child in enumerate(parent):
            if not is_borrowed(child):
                continue
            href = href_of(child)
            group = ET.Element(tag("g"))
            shift = f"translate({child.get('x', '0')},{child.get('y', '0')})"
            group.set("transform", f"{child.get('transform', '')} {shift}".strip())
            if child.get("class"):
                group.set("class", child.get("class"))
            group.append(sources.borrow(base, href, defs, borrowed))
            parent[index] = group


CSS_COMMENT = re.compile(r"/\*.*?\*/", re.S)
CSS_RULE = re.compile(r"([^{}]+)\{([^}]*)\}")
CSS_CLASS = re.compile(r"\.([\w-]+)")


def style_rules():
    """The palette's rules and the figure's own (figure/colours.css), as (selectors, declarations)."""
    text = palette_style().text + "\n" + (FIGURE / "colours.css").read_text(encoding="utf-8")
    return [([selector.strip() for selector in selectors.split(",")], declarations.strip())
            for selectors, declarations in CSS_RULE.findall(CSS_COMMENT.sub("", text))]


def style(rules, picture):
    """A <style> of the rules whose classes the picture uses, so that a picture is whole on its own
    and changes only when a colour it shows does."""
    used = {name for node in picture.iter() for name in node.get("class", "").split()}
    lines = []
    for selectors, declarations in rules:
        kept = [selector for selector in selectors if set(CSS_CLASS.findall(selector)) <= used]
        if kept:
            lines.append(f"{', '.join(kept)} {{ {declarations} }}")
    element = ET.Element(tag("style"))
    element.text = "\n" + "\n".join(lines) + "\n"
    return element


def box_of(part, source):
    try:
        x, y, width, height = (int(value) for value in part.get("data-box", "").split())
    except ValueError:
        sys.exit(f"{source.name}#{part.get('id')}: data-box must be four whole numbers")
    if x < 0 or y < 0 or width <= 0 or height <= 0 or x + width > CANVAS[0] or y + height > CANVAS[1]:
        sys.exit(f"{source.name}#{part.get('id')}: its box leaves the {CANVAS[0]}x{CANVAS[1]} canvas")
    return x, y, width, height


def cut(drawing, source, sources, rules, recolour=None):
    """The part pictures of one garment file, as (part id, layer, box, text), its colour families
    swapped as `recolour` says."""
    shared = drawing.find(tag("defs"))
    pictures = []
    built = []
    for part in drawing:
        if part.tag != tag("g") or not part.get("id"):
            continue
        layer = part.get("data-layer")
        if layer is None or not layer.isdigit():
            sys.exit(f"{source.name}#{part.get('id')}: data-layer must be a whole number")
        x, y, width, height = box_of(part, source)
        picture = ET.Element(tag("svg"), {"width": str(width), "height": str(height),
                                          "viewBox": f"{x} {y} {width} {height}"})
        defs = ET.SubElement(picture, tag("defs"))
        body = copy.deepcopy(part)
        for name in ("data-layer", "data-box"):
            del body.attrib[name]
        borrowed = set()
        inline_borrowed(body, source.parent, sources, defs, borrowed)
        if shared is not None:
            mine = by_id(shared)
            wanted = references(body)
            while wanted:
                ident = wanted.pop()
                if ident in mine and ident not in borrowed:
                    borrowed.add(ident)
                    element = copy.deepcopy(mine[ident])
                    if is_borrowed(element):
                        element = sources.borrow(source.parent, href_of(element), defs, borrowed)
                        element.set("id", ident)
                    inline_borrowed(element, source.parent, sources, defs, borrowed)
                    defs.append(element)
                    wanted.extend(references(element))
        picture.append(body)
        built.append((part.get("id"), int(layer), (x, y), picture))
    if not built:
        sys.exit(f"{source.name}: no part (a top-level group with an id)")
    if recolour:
        recoloured([picture for *_, picture in built], source, recolour, rules)
    for ident, layer, place, picture in built:
        picture[0].insert(0, style(rules, picture))
        ET.indent(picture, space="  ")
        pictures.append((ident, layer, place, ET.tostring(picture, encoding="unicode") + "\n"))
    return pictures


def rows_of_png(data):
    """The rows of an 8-bit RGBA PNG, as rsvg-convert writes it, unfiltered."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("rsvg-convert did not write a PNG")
    position, packed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunk = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
            if (depth, colour, interlace) != (8, 6, 0):
                sys.exit("rsvg-convert wrote a PNG other than 8-bit RGBA")
        elif kind == b"IDAT":
            packed += chunk
        position += 12 + length
    raw, stride, rows, above = zlib.decompress(packed), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = above[i], above[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 255
        rows.append(line)
        above = line
    return rows


def spills(text, margin=2):
    """Whether a part picture draws anything in a ring of `margin` pixels just outside its rectangle."""
    x, y, width, height = (int(value) for value in re.search(r'viewBox="([^"]+)"', text).group(1).split())
    grown = re.sub(r'width="\d+" height="\d+" viewBox="[^"]+"',
                   f'width="{width + 2 * margin}" height="{height + 2 * margin}" '
                   f'viewBox="{x - margin} {y - margin} {width + 2 * margin} {height + 2 * margin}"', text, count=1)
    drawn = subprocess.run([RSVG, "--format", "png"], input=grown.encode(), capture_output=True, check=True).stdout
    rows = rows_of_png(drawn)
    for row_index, row in enumerate(rows):
        alphas = row[3::4]
        inside = margin <= row_index < len(rows) - margin
        ring = alphas[:margin] + alphas[-margin:] if inside else alphas
        if any(ring):
            return True
    return False


WORD_LISTS = ("type_style", "type_color", "type_element", "type_work")
ROW_FIELDS = ("id", "name", "rq", "money", "type", "type_value") + WORD_LISTS
MAKE_FIELDS = ("recolour", "without")


def vocabulary(text):
    """The words WORDS.md allows in each field of a garment row: its sections are headed by the
    field they name in backticks and give their words as the first column of a table, or as one
    line of words separated by commas."""
    words = {}
    for section in text.split("\n## ")[1:]:
        heading, _, body = section.partition("\n")
        field = re.search(r"`(\w+)`", heading)
        if not field:
            continue
        lines = [line.strip() for line in body.splitlines() if line.strip()]
        cells = [line.split("|")[1].strip() for line in lines if line.startswith("|")][2:]
        if not cells:
            cells = [word.strip() for word in lines[0].split(",")] if lines else []
        words[field.group(1)] = set(cells)
    missing = [field for field in ("type", "type_value") + WORD_LISTS if not words.get(field)]
    if missing:
        sys.exit(f"{WORDS.name}: no words for {', '.join(missing)}")
    return words


def is_whole(value):
    return isinstance(value, int) and not isinstance(value, bool)


def garment_row(name, row, words, variant):
    """A garment's sheet row, checked against the words allowed; a variant may say how it is made."""
    if not isinstance(row, dict):
        sys.exit(f"{name}: its <metadata> must hold the garment's row, a JSON object, or a list of them")
    unknown = sorted(set(row) - set(ROW_FIELDS) - (set(MAKE_FIELDS) if variant else set()))
    if unknown:
        sys.exit(f"{name}: the row has fields a garment row has not: {', '.join(unknown)}"
                 + (" (its parts come from its groups)" if "parts" in unknown else ""))
    missing = [field for field in ROW_FIELDS if field not in row]
    if missing:
        sys.exit(f"{name}: the row lacks {', '.join(missing)}")
    for field in ("id", "rq", "money"):
        if not is_whole(row[field]) or row[field] < 0:
            sys.exit(f"{name}: \"{field}\" must be a whole number, 0 or more")
    if not isinstance(row["name"], str) or not row["name"].strip():
        sys.exit(f"{name}: \"name\" must be a text")
    if row["type"] not in words["type"] and row["type"] != "":
        sys.exit(f"{name}: \"type\" {row['type']!r} is not a type word")
    for field in WORD_LISTS:
        listed = row[field]
        if not isinstance(listed, list):
            sys.exit(f"{name}: \"{field}\" must be a list of its words, not {listed!r}")
        strays = [word for word in listed if not (isinstance(word, str) and word in words[field])]
        if strays:
            sys.exit(f"{name}: \"{field}\" must be a list of its words; not one: {strays}")
    scales = row["type_value"]
    if not isinstance(scales, list):
        sys.exit(f"{name}: \"type_value\" must be a list of {{\"name\", \"value\"}}")
    for scale in scales:
        named = isinstance(scale, dict) and set(scale) == {"name", "value"} and isinstance(scale["name"], str)
        if not named or scale["name"] not in words["type_value"]:
            sys.exit(f"{name}: \"type_value\" holds {scale!r}, not a scale's {{\"name\", \"value\"}}")
        if isinstance(scale["value"], bool) or not isinstance(scale["value"], (int, float)) \
                or not 0 <= scale["value"] <= 9:
            sys.exit(f"{name}: the scale {scale['name']} must have a value from 0 to 9")
    recolour = row.get("recolour", {})
    if not isinstance(recolour, dict) or not all(isinstance(value, str) for value in recolour.values()):
        sys.exit(f"{name}: \"recolour\" must map colour families to colour families")
    without = row.get("without", [])
    if not isinstance(without, list) or not all(isinstance(ident, str) for ident in without):
        sys.exit(f"{name}: \"without\" must be a list of element ids")
    return {field: row[field] for field in ROW_FIELDS}, (recolour, without)


def rows_from_text(name, text, words):
    """The garments of a cut's <metadata> text: (row, (recolour, without)), the one as drawn first."""
    try:
        rows = json.loads(text)
    except json.JSONDecodeError as error:
        sys.exit(f"{name}: its <metadata> is not JSON ({error})")
    if not isinstance(rows, list):
        rows = [rows]
    if not rows:
        sys.exit(f"{name}: its <metadata> lists no garment")
    return [garment_row(f"{name} (row {index + 1})" if len(rows) > 1 else name, row, words, index > 0)
            for index, row in enumerate(rows)]


def rows_of(drawing, source, words):
    """The garments a cut makes, from its <metadata>."""
    metadata = drawing.find(tag("metadata"))
    if metadata is None or not (metadata.text or "").strip():
        sys.exit(f"{source.name}: no garment row (JSON in a <metadata> element)")
    return rows_from_text(source.name, metadata.text, words)


def family_of(token, recolour):
    """The colour family of `recolour` that a class belongs to (`cherry-shade` is cherry's), or None."""
    return next((old for old in recolour if token == old or token.startswith(old + "-")), None)


def without(drawing, source, idents):
    """The drawing with the elements of those ids dropped."""
    if not idents:
        return drawing
    variant = copy.deepcopy(drawing)
    elements = by_id(variant)
    for ident in idents:
        if ident not in elements:
            sys.exit(f"{source.name}: \"without\" names {ident!r}, which it does not draw")
    for parent in list(variant.iter()):
        for child in list(parent):
            if child.get("id") in idents:
                parent.remove(child)
    return variant


def recoloured(pictures, source, recolour, rules):
    """Swaps the colour families of a garment's pictures, each class for the same class of the new
    family (`cherry-shade` under {"cherry": "navy"} becomes `navy-shade`), which must have a colour rule
    wherever the old one had."""
    ruled = {name for selectors, _ in rules for selector in selectors for name in CSS_CLASS.findall(selector)}
    used = set()
    for picture in pictures:
        for node in picture.iter():
            tokens = node.get("class", "").split()
            if not tokens:
                continue
            swapped = []
            for token in tokens:
                family = family_of(token, recolour)
                new = token if family is None else recolour[family] + token[len(family):]
                if family is not None:
                    used.add(family)
                    if token in ruled and new not in ruled:
                        sys.exit(f"{source.name}: recolours {token} to {new}, which has no colour rule")
                swapped.append(new)
            node.set("class", " ".join(swapped))
    unused = sorted(set(recolour) - used)
    if unused:
        sys.exit(f"{source.name}: recolours {', '.join(unused)}, which it does not use")


def sheet(rows):
    """The clothes sheet, a row a line, by id."""
    lines = [json.dumps(row, ensure_ascii=False) for row in sorted(rows, key=lambda row: row["id"])]
    return '{"clothes": [\n  ' + ",\n  ".join(lines) + "\n]}\n"


def build():
    """Every file to write, by path: the part pictures and the clothes sheet."""
    sources = Sources()
    rules = style_rules()
    words = vocabulary(WORDS.read_text(encoding="utf-8"))
    files = {}
    rows = {}
    for source in sorted(FIGURE.glob("*.svg")):
        drawing = parse(source)
        for index, (row, make) in enumerate(rows_of(drawing, source, words)):
            garment = source.stem if index == 0 else f"{source.stem}-{row['id']}"
            if row["id"] in rows:
                sys.exit(f"{source.name}: id {row['id']} is already {rows[row['id']][0]}'s")
            row["parts"] = []
            recolour, dropped = make
            for ident, layer, (x, y), text in cut(without(drawing, source, dropped), source, sources, rules, recolour):
                files[DRESS / garment / f"{ident}.png.svg"] = text
                row["parts"].append({"img": f"dress/{garment}/{ident}.png", "layer": layer, "fix": {"x": x, "y": y}})
            rows[row["id"]] = (source.name, row)
    files[SHEET] = sheet(row for _, row in rows.values())
    return files


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--check", action="store_true", help="only compare; write nothing")
    options = arguments.parse_args()
    files = build()
    made = set(files)
    left_over = sorted(set(DRESS.glob("*/*.png.svg")) - made) if DRESS.exists() else []
    if (DRESS / "parts.json").exists():
        left_over.append(DRESS / "parts.json")
    settle(files, left_over, options.check, "make-figure.py")
    if options.check:
        cut_off = [path for path, text in files.items() if path.suffix == ".svg" and spills(text)]
        if cut_off:
            sys.exit("draw outside their rectangles (widen the part's data-box):\n  "
                     + "\n  ".join(str(path.relative_to(ROOT)) for path in cut_off))


if __name__ == "__main__":
    main()
