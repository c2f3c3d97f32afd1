#!/usr/bin/env python3
"""The fashion badges' script: a badge is the frame with the word's motif and lettering, and the sheet's
words and the motifs must match one for one."""

import importlib.util
import json
import pathlib
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools" / "content"
sys.path.insert(0, str(TOOLS))
script = importlib.util.spec_from_file_location("make_fashions", TOOLS / "make-fashions.py")
fashions = importlib.util.module_from_spec(script)
script.loader.exec_module(fashions)

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">{}</svg>'
FRAME = SVG.format('<g id="ground"><circle r="66" class="cream"/></g><g id="motif"/>'
                   '<text id="word" x="100" y="169" class="plum-ink"/>')
MOTIF = SVG.format('<g id="motif"><circle id="dot" r="4" class="blush"/></g>')


class BadgeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)
        self.sources = self.root / "fashions"
        self.sources.mkdir()
        self.sheet = self.root / "fashions.json"
        self.write(fashions.FRAME, FRAME)

    def write(self, name, text):
        (self.sources / name).write_text(text, encoding="utf-8")

    def words(self, *words):
        self.sheet.write_text(json.dumps({"fashions": [{"type": word} for word in words]}, ensure_ascii=False),
                              encoding="utf-8")

    def build(self):
        return fashions.build(self.sources, self.sheet, self.root / "badges")

    def refused(self):
        with self.assertRaises(SystemExit) as stop:
            self.build()
        return str(stop.exception.code)

    def test_a_badge_holds_the_palette_its_motif_its_ground_and_its_word(self):
        self.words("波点", "甜美")
        self.write("波点.svg", MOTIF)
        self.write("甜美.svg", SVG.format('<g id="ground"><circle r="66" class="mint-light"/></g>'
                                          '<g id="motif"><rect class="blush" width="9" height="9"/></g>'))
        files = self.build()
        self.assertEqual(list(files), [self.root / "badges" / "波点.png.svg", self.root / "badges" / "甜美.png.svg"])
        dots = ET.fromstring(files[self.root / "badges" / "波点.png.svg"])
        ns = {"s": "http://www.w3.org/2000/svg"}
        self.assertIn(".blush-shade", dots.find("s:defs/s:style", ns).text)
        self.assertEqual(dots.find(".//s:text[@id='word']", ns).text, "波点")
        self.assertIsNotNone(dots.find(".//s:g[@id='motif']/s:circle[@id='dot']", ns))
        self.assertEqual(dots.find(".//s:g[@id='ground']/s:circle", ns).get("class"), "cream")
        sweet = ET.fromstring(files[self.root / "badges" / "甜美.png.svg"])
        self.assertEqual(sweet.find(".//s:g[@id='ground']/s:circle", ns).get("class"), "mint-light")

    def test_sources_that_do_not_make_a_badge_are_refused(self):
        cases = [
            ("a word without a motif", ["波点", "条纹"], {}, "words without a motif in fashions/: 条纹"),
            ("a motif of no word", ["波点"], {"格纹.svg": MOTIF}, "motifs of no word in fashions.json: 格纹"),
            ("a word twice", ["波点", "波点"], {}, "'波点' is there twice"),
            ("a motif without its group", ["波点"], {"波点.svg": SVG.format('<g id="shape"/>')}, "no group 'motif'"),
            ("an empty motif", ["波点"], {"波点.svg": SVG.format('<g id="motif"/>')}, "draws nothing"),
            ("a slot the frame lacks", ["波点"],
             {"波点.svg": MOTIF.replace("</svg>", '<g id="glow"><circle r="1"/></g></svg>')}, "no slot for glow"),
            ("an id the frame has", ["波点"],
             {"波点.svg": SVG.format('<g id="motif"><circle id="word" r="4"/></g>')}, "uses too: word"),
        ]
        for what, words, files, fault in cases:
            with self.subTest(what):
                self.words(*words)
                for path in self.sources.glob("*.svg"):
                    if path.name != fashions.FRAME:
                        path.unlink()
                self.write("波点.svg", MOTIF)
                for name, text in files.items():
                    self.write(name, text)
                self.assertIn(fault, self.refused())


if __name__ == "__main__":
    unittest.main()
