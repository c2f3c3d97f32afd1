#!/usr/bin/env python3
"""The figure script's garment rows: what it refuses in a garment's <metadata>, and the clothes sheet
it writes from a folder of garments, colourways and plainer makes of one cut included."""

import importlib.util
import json
import pathlib
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools" / "content"
sys.path.insert(0, str(TOOLS))
script = importlib.util.spec_from_file_location("make_figure", TOOLS / "make-figure.py")
figure = importlib.util.module_from_spec(script)
script.loader.exec_module(figure)

WORDS = figure.vocabulary(figure.WORDS.read_text(encoding="utf-8"))
GOOD = {"id": 401, "name": "樱花碎花连衣裙", "rq": 180, "money": 720, "type": "连衣裙",
        "type_color": ["粉色", "白色"], "type_style": ["甜美"], "type_element": ["碎花"], "type_work": ["约会"],
        "type_value": [{"name": "成熟,甜美", "value": 8}]}


def garment(row, layer=80, box="150 150 100 100"):
    metadata = f"<metadata>{json.dumps(row, ensure_ascii=False)}</metadata>" if row is not None else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="500" height="600">{metadata}'
            f'<g id="dress" data-layer="{layer}" data-box="{box}"><rect class="blush" x="160" y="160" '
            f'width="20" height="20"/></g></svg>')


class RowTest(unittest.TestCase):
    def refused(self, text):
        with self.assertRaises(SystemExit) as stop:
            figure.rows_from_text("dress.svg", text, WORDS)
        return str(stop.exception.code)

    def test_a_good_row_comes_back_in_the_sheet_order(self):
        [(row, make)] = figure.rows_from_text("dress.svg", json.dumps(dict(reversed(GOOD.items()))), WORDS)
        self.assertEqual(list(row), list(figure.ROW_FIELDS))
        self.assertEqual(row["type_color"], ["粉色", "白色"])
        self.assertEqual(make, ({}, []))

    def test_the_body_and_underwear_may_have_no_type(self):
        [(row, _)] = figure.rows_from_text("body.svg", json.dumps({**GOOD, "type": ""}), WORDS)
        self.assertEqual(row["type"], "")

    def test_a_cut_lists_its_garments_and_each_later_one_says_how_it_is_made(self):
        variant = {**GOOD, "id": 402, "name": "薄荷碎花连衣裙", "recolour": {"blush": "mint"}, "without": ["bow"]}
        rows = figure.rows_from_text("dress.svg", json.dumps([GOOD, variant], ensure_ascii=False), WORDS)
        self.assertEqual([row["id"] for row, _ in rows], [401, 402])
        self.assertEqual(rows[1][1], ({"blush": "mint"}, ["bow"]))
        self.assertNotIn("recolour", rows[1][0])

    def test_rows_that_are_refused_name_the_file_and_the_fault(self):
        cases = [
            ("not JSON", '{"id": 401,', "is not JSON"),
            ("a list of numbers", "[1, 2]", "a JSON object, or a list of them"),
            ("an empty list", "[]", "lists no garment"),
            ("the cut as drawn recoloured", {**GOOD, "recolour": {"blush": "mint"}}, "recolour"),
            ("parts written by hand", {**GOOD, "parts": []}, "its parts come from its groups"),
            ("a misspelt field", {**GOOD, "type_colour": []}, "type_colour"),
            ("a field left out", {k: v for k, v in GOOD.items() if k != "money"}, "lacks money"),
            ("an id in text", {**GOOD, "id": "401"}, '"id" must be a whole number'),
            ("a negative price", {**GOOD, "money": -5}, '"money" must be a whole number'),
            ("popularity as true", {**GOOD, "rq": True}, '"rq" must be a whole number'),
            ("an empty name", {**GOOD, "name": " "}, '"name" must be a text'),
            ("a type that is not a word", {**GOOD, "type": "裙子"}, "'裙子' is not a type word"),
            ("a colour from another list", {**GOOD, "type_color": ["粉色", "甜美"]}, "not one: ['甜美']"),
            ("a word list as text", {**GOOD, "type_work": "约会"}, '"type_work" must be a list'),
            ("a word that is not a text", {**GOOD, "type_style": [["甜美"]]}, "not one: [['甜美']]"),
            ("a scale turned round", {**GOOD, "type_value": [{"name": "甜美,成熟", "value": 2}]}, "甜美,成熟"),
            ("a scale named by a list", {**GOOD, "type_value": [{"name": ["成熟", "甜美"], "value": 2}]},
             "not a scale"),
            ("a scale off its range", {**GOOD, "type_value": [{"name": "成熟,甜美", "value": 10}]}, "from 0 to 9"),
        ]
        for what, row, fault in cases:
            with self.subTest(what):
                message = self.refused(row if isinstance(row, str) else json.dumps(row, ensure_ascii=False))
                self.assertIn("dress.svg", message)
                self.assertIn(fault, message)


class SheetTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)
        self.saved = figure.FIGURE, figure.DRESS, figure.SHEET
        self.addCleanup(self.restore)
        figure.FIGURE, figure.DRESS, figure.SHEET = self.root / "figure", self.root / "dress", self.root / "clothes.json"
        figure.FIGURE.mkdir()
        (figure.FIGURE / "colours.css").write_text(".blush { fill: #f5b3c1; }\n", encoding="utf-8")

    def restore(self):
        figure.FIGURE, figure.DRESS, figure.SHEET = self.saved

    def write(self, name, text):
        (figure.FIGURE / name).write_text(text, encoding="utf-8")

    def test_the_sheet_holds_every_garment_by_id_with_the_parts_of_its_groups(self):
        self.write("b-dress.svg", garment(GOOD, layer=80, box="150 148 200 306"))
        self.write("z-hair.svg", garment({**GOOD, "id": 101, "type": "发型"}, layer=110, box="150 26 140 240"))
        files = figure.build()
        rows = json.loads(files[figure.SHEET])["clothes"]
        self.assertEqual([row["id"] for row in rows], [101, 401])
        self.assertEqual(rows[1]["parts"], [{"img": "dress/b-dress/dress.png", "layer": 80, "fix": {"x": 150, "y": 148}}])
        self.assertIn(figure.DRESS / "z-hair" / "dress.png.svg", files)

    def test_a_borrowed_part_brings_what_its_own_file_borrows(self):
        # The thumbnail figure borrows the body, whose blush is clipped by a shape the body itself
        # borrows from her portrait: the shape must arrive as itself, not as the body's <use> of it.
        (self.root / "cast").mkdir()
        (self.root / "cast" / "portrait.svg").write_text(
            '<svg xmlns="http://www.w3.org/2000/svg"><clipPath id="face-shape">'
            '<rect x="160" y="160" width="10" height="10"/></clipPath></svg>', encoding="utf-8")
        row = {**GOOD, "type": "", "type_color": [], "type_style": [], "type_element": [], "type_work": [],
               "type_value": []}
        xlink = 'xmlns:xlink="http://www.w3.org/1999/xlink"'
        self.write("body.svg", f'<svg xmlns="http://www.w3.org/2000/svg" {xlink} width="500" height="600">'
                   f'<metadata>{json.dumps({**row, "id": 1}, ensure_ascii=False)}</metadata>'
                   '<defs><use id="face-shape" xlink:href="../cast/portrait.svg#face-shape"/></defs>'
                   '<g id="body" data-layer="20" data-box="150 150 100 100"><g clip-path="url(#face-shape)">'
                   '<rect class="blush" x="160" y="160" width="20" height="20"/></g></g></svg>')
        self.write("shown.svg", f'<svg xmlns="http://www.w3.org/2000/svg" {xlink} width="500" height="600">'
                   f'<metadata>{json.dumps({**row, "id": 4}, ensure_ascii=False)}</metadata>'
                   '<g id="shown" data-layer="20" data-box="150 150 100 100">'
                   '<use xlink:href="body.svg#body"/></g></svg>')
        files = figure.build()
        for picture in (figure.DRESS / "body" / "body.png.svg", figure.DRESS / "shown" / "shown.png.svg"):
            with self.subTest(picture.parent.name):
                self.assertIn('<clipPath id="face-shape">', files[picture])
                self.assertNotIn('<use id="face-shape"', files[picture])

    def test_a_colourway_swaps_a_colour_family_and_a_plainer_make_drops_elements(self):
        (figure.FIGURE / "colours.css").write_text(
            ".blush { fill: #f5b3c1; }\n.blush-shade { fill: #e08aa0; }\n.mint { fill: #bfe8d6; }\n"
            ".mint-shade { fill: #8ccbb0; }\n", encoding="utf-8")
        rows = [GOOD, {**GOOD, "id": 402, "name": "薄荷碎花连衣裙", "recolour": {"blush": "mint"}},
                {**GOOD, "id": 403, "name": "粉色素面连衣裙", "without": ["print"]}]
        self.write("dress.svg", f'<svg xmlns="http://www.w3.org/2000/svg" width="500" height="600">'
                   f'<metadata>{json.dumps(rows, ensure_ascii=False)}</metadata>'
                   '<g id="dress" data-layer="80" data-box="150 150 100 100">'
                   '<rect class="blush" x="160" y="160" width="20" height="20"/>'
                   '<rect id="print" class="blush-shade" x="170" y="170" width="5" height="5"/></g></svg>')
        files = figure.build()
        sheet = json.loads(files[figure.SHEET])["clothes"]
        self.assertEqual([row["parts"][0]["img"] for row in sheet],
                         ["dress/dress/dress.png", "dress/dress-402/dress.png", "dress/dress-403/dress.png"])
        recoloured = files[figure.DRESS / "dress-402" / "dress.png.svg"]
        self.assertIn('class="mint"', recoloured)
        self.assertIn('class="mint-shade"', recoloured)
        self.assertNotIn("blush", recoloured)
        plainer = files[figure.DRESS / "dress-403" / "dress.png.svg"]
        self.assertNotIn('id="print"', plainer)
        self.assertIn('class="blush"', plainer)

    def test_a_colourway_into_a_family_without_colours_or_of_one_not_drawn_stops_the_script(self):
        for recolour, fault in (({"blush": "navy"}, "navy, which has no colour rule"),
                                ({"gold": "blush"}, "recolours gold, which it does not use")):
            with self.subTest(str(recolour)):
                rows = [GOOD, {**GOOD, "id": 402, "name": "别的颜色", "recolour": recolour}]
                self.write("dress.svg", garment(rows))
                with self.assertRaises(SystemExit) as stop:
                    figure.build()
                self.assertIn(fault, str(stop.exception.code))

    def test_a_garment_without_a_row_or_with_a_taken_id_stops_the_script(self):
        self.write("a-dress.svg", garment(GOOD))
        self.write("b-dress.svg", garment(None))
        with self.assertRaises(SystemExit) as stop:
            figure.build()
        self.assertIn("b-dress.svg: no garment row", str(stop.exception.code))
        self.write("b-dress.svg", garment(GOOD))
        with self.assertRaises(SystemExit) as stop:
            figure.build()
        self.assertIn("b-dress.svg: id 401 is already a-dress.svg's", str(stop.exception.code))


if __name__ == "__main__":
    unittest.main()
