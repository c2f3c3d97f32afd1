#!/usr/bin/env python3
"""Plays Mirel's first task through drive as a new player and keeps the stage at a few moments: the
title, the first client's story, the dressing room in her brief's dress, the grade, and the street.

    scripts/mirel-shots.py BUILD_FOLDER OUT_FOLDER

scripts/screenshots calls it. drive answers each command with one line of JSON; a command it refuses
stops the script, since every later picture would be the wrong one. The same build gives the same
pictures: the clock, the seed and the data folder are fixed for the run.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

SCREEN_MS = 20000
READ_ON = "clickat 400 480"
NAME = "林小满"
DRESS = "樱花碎花连衣裙"


class Drive:
    def __init__(self, build, data):
        self.process = subprocess.Popen(
            [str(build / "bin" / "drive"), "mirel", "--data-dir", str(data), "--seed", "1",
             "--now", "2026-04-18 10:00:00", "--set", "api_mode=local"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8")

    def run(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            sys.exit(f"mirel-shots: drive ended at {command!r}")
        answer = json.loads(line)
        if not answer.get("ok"):
            sys.exit(f"mirel-shots: the game refused {command!r}: {answer.get('error')}")
        return answer

    def press(self, path):
        self.run(f"until {path} {SCREEN_MS}")
        self.run(f"click {path}")

    def tree(self):
        return self.run("tree")["tree"]

    def find(self, node, test):
        if test(node):
            return node
        for child in node.get("children", []):
            found = self.find(child, test)
            if found:
                return found
        return None

    def shown(self, name):
        return self.find(self.tree(), lambda n: name in (n.get("name"), n.get("class"))) is not None

    def click_text(self, text):
        node = self.find(self.tree(), lambda n: n.get("text") == text)
        if node is None:
            sys.exit(f"mirel-shots: no {text!r} is shown")
        x, y, width, height = node["bounds"]
        self.run(f"clickat {x + width / 2:.0f} {y + height / 2:.0f}")

    def read_until(self, name, clicks=None):
        for click in range(200):
            if self.shown(name) or (clicks is not None and click == clicks):
                return
            self.run(READ_ON)
            self.run("wait 700")
        sys.exit(f"mirel-shots: {name} never came")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def main():
    build, out = Path(sys.argv[1]), Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as data:
        game = Drive(build, data)
        # The opening movie of a first run, closed, and the update notice; the title with its ribbons.
        game.press("OPPanel/btn_close")
        game.press("StartPanelUI/btn_update")
        game.run(f"until StartPanel/btn_start {SCREEN_MS}")
        game.run("wait 3000")
        game.run(f"shot {out / 'mirel-title.png'}")
        # The heroine named, the first client's story read to the moment she shows her apron.
        game.press("StartPanel/btn_start")
        game.press("CharaNamePanel/text_name")
        game.run("key END")
        for _ in range(12):
            game.run("key BACKSPACE")
        game.run(f"type {NAME}")
        game.press("CharaNamePanel/btn_yes")
        game.run(f"until KodStage {SCREEN_MS}")
        game.read_until("DressPanel", clicks=20)
        game.run("wait 2500")
        game.run(f"shot {out / 'mirel-story.png'}")
        # The dressing room's tutorial, then the brief's dress, shoes and socks.
        game.read_until("DressPanel")
        game.run("wait 800")
        for step in ("GuideUI_0", "GuideUI_0", "switch_left/btn_3", "GuideUI_0", "DressTopListItem/btn_select",
                     "DressListItem/btn_sele", "GuideUI_0", "GuideUI_0"):
            game.press(step)
        game.press("switch_left/btn_4")
        game.run("wait 400")
        game.click_text(DRESS)
        game.run("wait 1500")
        game.run(f"shot {out / 'mirel-dressing.png'}")
        # The grade, once the score has counted up and the badge has landed.
        game.press("DressPanelUI/btn_yes")
        game.press("YesNoPanel/btn_yes")
        game.run(f"until GradePanelUI/btn_continue {SCREEN_MS}")
        game.run("wait 5000")
        game.run(f"shot {out / 'mirel-grade.png'}")
        # The after-story read, the street with its buildings dropped in.
        game.press("GradePanelUI/btn_continue")
        game.read_until("MainPanel")
        game.run("wait 1000")
        while game.shown("YesPanel"):
            game.press("YesPanel/btn_yes")
            game.run("wait 500")
        game.run("wait 6000")
        game.run(f"shot {out / 'mirel-street.png'}")
        game.close()


if __name__ == "__main__":
    main()
