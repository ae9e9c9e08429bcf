"""Plays the real game through latchkey-drive."""

import json
import os
import subprocess
from contextlib import contextmanager
from functools import cache
from pathlib import Path

from PIL import Image

from workshop.paths import ROOT

from . import dressing

SCREEN = "750x1334"
ACCESS_CODE = "111111"
# A banner without an id never loads.
CONFIG = {
    "z_KQ_debug": {"answer": ACCESS_CODE},
    "KQGD": {"KQID": ""},
    "KQ_AdID": {"BannerHeaderId_IOs": "", "BannerHeaderId_And": ""},
}
DEBUG_LIST_TO_ITEMS, DEBUG_LIST_TO_ROOMS = "drag 375 1000 375 500", "drag 375 500 375 1000"
FRAMES, FRAME_PITCH = 5, 112  # The inventory's frames in view, and their distance on the screen.


@cache
def _driver():
    """Brings the driver up to date. LATCHKEY_PRESET names another build than the default one."""
    script = 'source "$0"; build "$1" latchkey-drive; folder_of "$1"'
    command = ["bash", "-ec", script, ROOT / "scripts" / "common.sh", os.getenv("LATCHKEY_PRESET", "default")]
    return Path(subprocess.check_output(command, text=True).strip()) / "latchkey-drive"


class Game:
    def __init__(self, process, folder, props):
        self._process, self._folder = process, folder
        self._props = {f"p_{item}": picture for item, picture in props.items()}
        self._zoomed = None
        self._lying = []

    def lay(self, *placing):
        """Stands a prop in the view from now on, as `dressing.lying(screen, *placing)`, and tells where its
        middle lies."""
        middle = dressing.lying(self.screen(), *placing)
        self._lying.append(placing)
        return middle

    def send(self, command):
        print(command, file=self._process.stdin, flush=True)
        reply = json.loads(self._process.stdout.readline())
        if not reply["ok"]:
            raise RuntimeError(f"{command}: {reply['error']}; there are {list(self.targets())}")
        return reply

    def tap(self, *names):
        for name in names:
            # An item that is tapped while selected is seen up close.
            if name.startswith("p_") and self.send("state")["selected"] == name:
                self._zoomed = name
            self.send(f"tap {name}")
            self.send("settle")

    def targets(self):
        return {target["name"]: target["rect"] for target in self.send("state")["targets"]}

    def centre_of(self, name):
        x, y, width, height = self.targets()[name]
        return x + width / 2, y + height / 2

    def screen(self):
        """The screen, with each item of the game that stands in for a prop drawn as that prop, and every other
        item's frame drawn as empty: no item of the game's is to be seen."""
        file = self._folder / "screen.png"
        self.send(f"shot {file}")
        screen = Image.open(file).convert("RGB")
        targets = self.targets()
        # Up close, the view lies blurred behind the card; the props in it are left out there.
        for placing in [] if "Button" in targets else self._lying:
            dressing.lying(screen, *placing)
        items = {name: rect for name, rect in targets.items() if name.startswith("p_")}
        if items:
            x, y, width, height = min(items.values())
            empty = x + (FRAMES - 1) * FRAME_PITCH
            if len(items) >= FRAMES or max(items.values())[0] >= empty:
                raise RuntimeError("the inventory has no empty frame to copy")
            slot = screen.crop((empty, y, empty + width, y + height))
            for name, rect in items.items():
                screen.paste(dressing.frame(screen, rect, slot, self._props.get(name)), rect[:2])
        if "Button" in targets:
            if self._zoomed not in self._props:
                raise RuntimeError(f"{self._zoomed} is up close, and stands in for no prop")
            dressing.zoomed(screen, targets["Button"], self._props[self._zoomed])
        return screen

    def _enter(self, items, room):
        """The debug screen hands out the items, and its switch for the ads leads straight into the game, or
        its button for a room into that room."""
        self.send("settle")
        self.tap(*(f"btn_{digit}" for digit in ACCESS_CODE))
        self.send(DEBUG_LIST_TO_ITEMS)
        self.send("wait 2")
        self.tap(*reversed(items))
        if room and room not in self.targets():
            self.send(DEBUG_LIST_TO_ROOMS)
            self.send("wait 2")
        self.tap(room or "BtnAdOff")


@contextmanager
def playing(folder, items=(), room=None, props=None):
    """The game at its first view or at the main view `room`, with `items` added at the left. It keeps its
    save in `folder`. Its screens draw each item that `props` names as that prop's picture."""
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
        game = Game(process, folder, props or {})
        game._enter(items, room)
        yield game
