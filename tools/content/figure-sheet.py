#!/usr/bin/env python3
"""Contact sheets of Mirel's heroine in her garments, from the built part pictures and the sheets.

    tools/content/figure-sheet.py garments [ID ...] --out sheet.png
    tools/content/figure-sheet.py outfits --count 30 --seed 7 --out outfits.png
    tools/content/figure-sheet.py thumbnails [ID ...] --out thumbs.png

"garments": every garment (or those named) on the figure, one cell each, in the dressing room's
opening outfit with the garment put on as the game puts it on: it takes its layer's place and
empties the layers its layer row names in "ct"; with --switched, each garment whose layer has a switch
is drawn at its switched depth instead (a top tucked in, boots over trousers). "outfits": that many random outfits, a dress or a
top with a bottom, with shoes, and often socks, a coat, a hat, a necklace, a bag, make-up and another
hairstyle. "thumbnails": each garment as its wardrobe thumbnail shows it: the figure's thumbnail
body under it, cut to its layer's area and scaled to the thumbnail's size, on the cream mat.

Reads content/mirel/data (clothes.json, setting.json, setting2.json) and the part pictures under
content/mirel/dress; needs rsvg-convert and ImageMagick. Cells are labelled with the garment's id
and name. Nothing in the tree is written.
"""

import argparse
import json
import random
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content" / "mirel"
CANVAS = (500, 600)
FONT = "Noto-Sans-CJK-SC"
AREA = re.compile(r"shape as (area_\w+) rect=(\d+),(\d+),(\d+),(\d+)")


def load(name):
    return json.loads((CONTENT / "data" / name).read_text(encoding="utf-8"))


class Wardrobe:
    def __init__(self):
        self.clothes = {row["id"]: row for row in load("clothes.json")["clothes"]}
        self.layers = {row["layer"]: row for row in load("setting.json")["part"]}
        self.settings = load("setting2.json")
        text = (CONTENT / "skins" / "areas.clip").read_text(encoding="utf-8")
        self.areas = {name: tuple(int(v) for v in rect) for name, *rect in AREA.findall(text)}

    def layer_of(self, ident):
        return self.clothes[ident]["parts"][0]["layer"]

    def emptied(self, layer):
        """The layers named in the "ct" of a layer's row."""
        return {int(v) for v in str(self.layers.get(layer, {}).get("ct", "")).split(",") if v.strip()}

    def put_on(self, worn, ident):
        """The outfit after putting a garment on: same layer replaced, its "ct" layers emptied."""
        layer = self.layer_of(ident)
        emptied = self.emptied(layer)
        kept = [w for w in worn if self.layer_of(w) != layer and self.layer_of(w) not in emptied]
        return kept + [ident]

    def dressed(self, *idents):
        worn = list(self.settings["default_dress"])
        for ident in idents:
            worn = self.put_on(worn, ident)
        return worn

    def parts(self, worn, switched=()):
        """Every part picture of the figure in that outfit, base garments under whatever is empty,
        in drawing order; the garments named in `switched` at their layer's switched depth. A base
        garment whose layer row has "ct" shows, as in the game, only while none of those layers is
        held (the camisole leaves under a top or a dress, the bloomers under a bottom or a dress)."""
        layers_worn = {self.layer_of(w) for w in worn}

        def shown(base):
            keep_away = self.emptied(self.layer_of(base))
            return not keep_away & layers_worn if keep_away else self.layer_of(base) not in layers_worn

        base = [b for b in self.settings["empty_dress"] if shown(b)]
        drawn = []
        for ident in base + list(worn):
            for part in self.clothes[ident]["parts"]:
                depth = self.layers.get(part["layer"], {}).get("switch") if ident in switched else None
                drawn.append(dict(part, layer=depth) if depth is not None else part)
        return sorted(drawn, key=lambda part: part["layer"])


class Painter:
    def __init__(self, scratch):
        self.scratch = scratch
        self.rendered = {}

    def picture(self, img):
        if img not in self.rendered:
            source = CONTENT / (img + ".svg")
            target = self.scratch / f"part{len(self.rendered)}.png"
            subprocess.run(["rsvg-convert", "-o", str(target), str(source)], check=True)
            self.rendered[img] = target
        return self.rendered[img]

    def figure(self, parts, target, background="#fbf3e6"):
        command = ["convert", "-size", f"{CANVAS[0]}x{CANVAS[1]}", f"xc:{background}"]
        for part in parts:
            fix = part["fix"]
            command += [str(self.picture(part["img"])), "-geometry", f"+{fix['x']}+{fix['y']}", "-composite"]
        subprocess.run(command + [str(target)], check=True)
        return target


def sheet(cells, out, tile, size):
    command = ["montage", "-font", FONT, "-pointsize", "13", "-background", "#efe6da"]
    for path, label in cells:
        command += ["-label", label, str(path)]
    command += ["-tile", tile, "-geometry", f"{size}+6+6", str(out)]
    subprocess.run(command, check=True)


def pickable(wardrobe):
    return sorted(ident for ident, row in wardrobe.clothes.items() if row["type"])


def garments(wardrobe, painter, idents, scratch, switched=False):
    cells = []
    for ident in idents:
        worn = wardrobe.dressed(ident)
        target = painter.figure(wardrobe.parts(worn, [ident] if switched else []), scratch / f"g{ident}.png")
        cells.append((target, f"{ident} {wardrobe.clothes[ident]['name']}"))
    return cells


def outfits(wardrobe, painter, count, seed, scratch):
    chance = random.Random(seed)
    by_layer = {}
    for ident in pickable(wardrobe):
        by_layer.setdefault(wardrobe.layer_of(ident), []).append(ident)

    def some(layer, odds=1.0):
        return [chance.choice(by_layer[layer])] if by_layer.get(layer) and chance.random() < odds else []

    cells = []
    for number in range(count):
        body = some(80) if chance.random() < 0.45 else some(70) + some(60)
        chosen = some(110, 0.6) + body + some(90, 0.35) + some(40, 0.5) + some(50) + some(120, 0.3) \
            + some(100, 0.4) + some(130, 0.3) + some(25, 0.5)
        worn = []
        for ident in chosen:
            worn = wardrobe.put_on(worn, ident)
        target = painter.figure(wardrobe.parts(worn), scratch / f"o{number}.png")
        cells.append((target, " ".join(str(i) for i in worn)))
    return cells


def thumbnails(wardrobe, painter, idents, scratch):
    width, height = wardrobe.areas["area_default"][2:]
    show_body = wardrobe.clothes[wardrobe.settings["show_body"]]["parts"]
    cells = []
    for ident in idents:
        row = wardrobe.clothes[ident]
        x, y, w, h = wardrobe.areas[wardrobe.layers[wardrobe.layer_of(ident)]["area"]]
        parts = sorted(show_body + row["parts"], key=lambda part: part["layer"])
        whole = painter.figure(parts, scratch / f"t{ident}-whole.png", background="none")
        target = scratch / f"t{ident}.png"
        subprocess.run(["convert", "-size", f"{width}x{height}", "xc:#fffbf4", "(", str(whole), "-crop",
                        f"{w}x{h}+{x}+{y}", "+repage", "-resize", f"{width}x{height}!", ")", "-composite",
                        str(target)], check=True)
        cells.append((target, f"{ident} {row['name']}"))
    return cells


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("kind", choices=("garments", "outfits", "thumbnails"))
    arguments.add_argument("ids", nargs="*", type=int, help="garment ids (all that can be picked if none)")
    arguments.add_argument("--count", type=int, default=30, help="outfits to draw")
    arguments.add_argument("--seed", type=int, default=1, help="seed of the outfits")
    arguments.add_argument("--switched", action="store_true", help="garments at their layer's switched depth")
    arguments.add_argument("--columns", type=int, default=6)
    arguments.add_argument("--out", required=True, type=Path)
    options = arguments.parse_args()
    for program in ("rsvg-convert", "convert", "montage"):
        if not shutil.which(program):
            sys.exit(f"{program} is needed")
    wardrobe = Wardrobe()
    unknown = [ident for ident in options.ids if ident not in wardrobe.clothes]
    if unknown:
        sys.exit(f"no garment of id {', '.join(map(str, unknown))}")
    idents = options.ids or pickable(wardrobe)
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        painter = Painter(scratch)
        if options.kind == "garments":
            cells, size = garments(wardrobe, painter, idents, scratch, options.switched), "250x300"
        elif options.kind == "outfits":
            cells, size = outfits(wardrobe, painter, options.count, options.seed, scratch), "250x300"
        else:
            cells, size = thumbnails(wardrobe, painter, idents, scratch), "160x200"
        sheet(cells, options.out, f"{options.columns}x", size)


if __name__ == "__main__":
    main()
