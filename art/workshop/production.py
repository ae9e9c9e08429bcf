"""Runs inside Blender: builds one modelled group and makes the pictures of it that changed."""

import importlib
import json
import sys
import time
from fnmatch import fnmatchcase

from . import renderer
from .folder import Folder
from .group import Group
from .paths import ASSETS, DRAFTS
from .pictures import Backdrop, Overlay, Patch
from .sheets import lay_out


def _selection(group, patterns):
    """The pictures that match, each with the pictures it is made from, in the order declared."""
    keys = set()
    for key in (*group.pictures, *group.aliases):
        picture = group[key] if any(fnmatchcase(key, pattern) for pattern in patterns) else None
        while picture:
            keys |= {picture.key, f"{picture.key}blur"}
            picture = picture.base
    return [picture for key, picture in group.pictures.items() if key in keys]


def _record_spots(group, folder, owners):
    for owner in owners:
        spots = {}
        for picture in group.pictures.values():
            if picture.spots and picture.spot_owner == owner:
                spots.update(picture.measure_spots())
        folder.spots.pop(owner, None)
        if spots:
            folder.spots[owner] = spots


def _record_aliases(group, folder):
    for key, original in group.aliases.items():
        if entry := folder.entries().get(original):
            folder.add(group[original].section, key, entry)
        folder.fingerprints.pop(key, None)
        folder.spots.pop(key, None)
        if original in folder.spots:
            folder.spots[key] = folder.spots[original]


def produce(group, folder, patterns=("*",), draft=False, force=False):
    """Brings the matching pictures of `folder` up to date, saving after each. Returns the keys it made."""
    selection, made = _selection(group, patterns), []
    folder.catalogue["label"] = group.label
    folder.keep_only([*group.pictures, *group.aliases])
    _record_spots(group, folder, [picture.key for picture in selection])
    group.pending = {picture.key for picture in selection if force}
    for picture in selection:
        started = time.monotonic()
        fingerprint, make = picture.plan(draft)
        if force or not folder.is_current(picture.key, fingerprint):
            folder.add_image(picture.section, picture.key, *make(), fingerprint)
            folder.save()
            group.pending.discard(picture.key)
            made.append(picture.key)
            print(f"  {picture.key} {time.monotonic() - started:.1f} s")
    _record_aliases(group, folder)
    folder.save()
    folder.remove_stale_files()
    return made


def main():
    sys.stdout = sys.stderr
    order = json.loads(sys.argv[-1])
    module = order.pop("module")
    name = module.rpartition(".")[2]
    group, folder = Group(name), Folder((DRAFTS if order["draft"] else ASSETS) / name)
    renderer.prepare()
    importlib.import_module(module).build(group)
    made = produce(group, folder, **order)
    shown = [picture for picture in _selection(group, order["patterns"]) if not isinstance(picture, Backdrop)]
    print(f"{name}: made {len(made)} of {len(group.pictures)} pictures")
    overlays = [
        picture for picture in shown if isinstance(picture, Overlay) and not isinstance(picture, Patch)
    ]
    lay_out(
        folder, [picture.key for picture in shown], {picture.key: picture.base.key for picture in overlays}
    )
