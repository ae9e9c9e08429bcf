"""Plays the real game through latchkey-drive."""

import json
import os
import subprocess
from contextlib import contextmanager
from functools import cache
from pathlib import Path

from PIL import Image

from workshop.paths import ROOT

SCREEN = "750x1334"
ACCESS_CODE = "111111"
# A banner without an id never loads.
CONFIG = {
    "z_KQ_debug": {"answer": ACCESS_CODE},
    "KQGD": {"KQID": ""},
    "KQ_AdID": {"BannerHeaderId_IOs": "", "BannerHeaderId_And": ""},
}
DEBUG_LIST_TO_ITEMS = "drag 375 1000 375 500"
FRAMES, FRAME_PITCH = 5, 112  # The inventory's frames in view, and their distance on the screen.


@cache
def _driver():
    """Brings the driver up to date. LATCHKEY_PRESET names another build than the default one."""
    script = 'source "$0"; build "$1" latchkey-drive; folder_of "$1"'
    command = ["bash", "-ec", script, ROOT / "scripts" / "common.sh", os.getenv("LATCHKEY_PRESET", "default")]
    return Path(subprocess.check_output(command, text=True).strip()) / "latchkey-drive"


class Game:
    def __init__(self, process, folder):
        self._process, self._folder = process, folder

    def send(self, command):
        print(command, file=self._process.stdin, flush=True)
        reply = json.loads(self._process.stdout.readline())
        if not reply["ok"]:
            raise RuntimeError(f"{command}: {reply['error']}; there are {list(self.targets())}")
        return reply

    def tap(self, *names):
        for name in names:
            self.send(f"tap {name}")
            self.send("settle")

    def targets(self):
        return {target["name"]: target["rect"] for target in self.send("state")["targets"]}

    def centre_of(self, name):
        x, y, width, height = self.targets()[name]
        return x + width / 2, y + height / 2

    def screen(self):
        """The screen, with the inventory's first frame drawn as empty as its last: the spare item that holds
        the place of the pages' items is no item of the game's to be seen."""
        file = self._folder / "screen.png"
        self.send(f"shot {file}")
        screen = Image.open(file).convert("RGB")
        items = (rect for name, rect in self.targets().items() if name.startswith("p_"))
        frames = sorted(items, key=lambda rect: rect[0])
        if frames:
            x, y, width, height = frames[0]
            empty = x + (FRAMES - 1) * FRAME_PITCH
            if len(frames) >= FRAMES or frames[-1][0] >= empty:
                raise RuntimeError("the inventory has no empty frame to copy")
            screen.paste(screen.crop((empty, y, empty + width, y + height)), (x, y))
        return screen

    def _enter(self, items, room):
        """The debug screen hands out the items, and its switch for the ads leads straight into the game, or
        its button for a room into that room."""
        self.send("settle")
        self.tap(*(f"btn_{digit}" for digit in ACCESS_CODE))
        self.send(DEBUG_LIST_TO_ITEMS)
        self.send("wait 2")
        self.tap(*reversed(items), room or "BtnAdOff")


@contextmanager
def playing(folder, items=(), room=None):
    """The game at its first view or at the main view `room`, with `items` added at the left. It keeps its
    save in `folder`."""
    config = folder / "config.json"
    config.write_text(json.dumps(CONFIG))
    command = [
        _driver(),
        "--size",
        SCREEN,
        "--config",
        config,
        "--scene",
        "z_Debug",
    ]
    environment = {**os.environ, "XDG_DATA_HOME": str(folder), "LC_ALL": "C"}
    pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "stderr": subprocess.DEVNULL}
    with subprocess.Popen(command, env=environment, text=True, **pipes) as process:
        game = Game(process, folder)
        game._enter(items, room)
        yield game
