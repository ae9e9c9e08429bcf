"""The command behind scripts/art."""

import argparse
import importlib
import json
import os
import subprocess
import sys
from fnmatch import fnmatchcase

from . import groups
from .folder import SECTIONS, SPOTS, Folder, read_json
from .paths import ART, ASSETS, DRAFTS
from .sheets import lay_out

SOURCES_KEY = "sources"


def parse_options():
    parser = argparse.ArgumentParser(
        prog="scripts/art", description="Makes the assets whose sources changed."
    )
    parser.add_argument("patterns", nargs="*", metavar="GROUP[/KEY,...]", help="globs; everything by default")
    parser.add_argument("--draft", action="store_true", help="half size and few samples, into build/ only")
    parser.add_argument("--force", action="store_true", help="make them even if nothing changed")
    parser.add_argument("--test", action="store_true", help="run the workshop's own tests instead")
    return parser.parse_args()


def key_patterns(name, patterns):
    """The globs of the keys that `patterns` ask of one group."""
    parts = [pattern.partition("/") for pattern in patterns or ["*"]]
    return [key for group, _, keys in parts if fnmatchcase(name, group) for key in (keys or "*").split(",")]


def run_in_blender(module, *arguments):
    """Calls the `main` of one of the workshop's modules, and tells whether it succeeded."""
    start = f"import sys; sys.path.insert(0, {str(ART)!r}); from workshop.{module} import main; main()"
    command = ["nice", "-n", "5", "blender", "--background", "--factory-startup", "-noaudio"]
    command += [
        "--python-use-system-env",
        "--python-exit-code",
        "1",
        "--python-expr",
        start,
        "--",
        *arguments,
    ]
    # Blender reports every sample on its standard output; the workshop speaks on the other stream.
    environment = {**os.environ, "PYTHONHASHSEED": "0", "OPENBLAS_NUM_THREADS": "1"}
    return subprocess.run(command, stdout=subprocess.DEVNULL, env=environment, check=False).returncode == 0


def run_modelled(source, keys, options):
    order = {"module": source.module, "patterns": keys, "draft": options.draft, "force": options.force}
    return run_in_blender("production", json.dumps(order))


def run_plain(source, keys, options):
    folder = Folder((DRAFTS if options.draft else ASSETS) / source.name)
    fingerprint = source.fingerprint()
    if options.force or folder.fingerprints.get(SOURCES_KEY) != fingerprint or not folder.is_complete():
        folder.path.mkdir(parents=True, exist_ok=True)
        folder.catalogue = importlib.import_module(source.module).make(folder.path)
        folder.spots = read_json(folder.path / SPOTS)
        folder.fingerprints = {SOURCES_KEY: fingerprint}
        folder.save()
        folder.remove_stale_files()
        print(f"{source.name}: made {len(folder.entries())} assets")
    else:
        print(f"{source.name}: up to date")
    lay_out(folder, [key for key in folder.entries() if any(fnmatchcase(key, glob) for glob in keys)], {})
    return True


def warn_of_shared_keys():
    owners = {}
    for path in sorted(ASSETS.glob("*/")):
        catalogue = Folder(path).catalogue
        for section, key in ((section, key) for section in SECTIONS for key in catalogue.get(section, {})):
            if owners.setdefault((section, key), path.name) != path.name:
                print(f"warning: {key} is in both {owners[section, key]} and {path.name}")


def main():
    options = parse_options()
    if options.test:
        sys.exit(0 if run_in_blender("tests") else 1)
    sources = groups.discover()
    orders = [(source, keys) for source in sources if (keys := key_patterns(source.name, options.patterns))]
    if not orders:
        sys.exit(f"No such group. There are: {', '.join(source.name for source in sources)}")
    failed = [
        source.name
        for source, keys in orders
        if not (run_modelled if source.modelled else run_plain)(source, keys, options)
    ]
    warn_of_shared_keys()
    if failed:
        sys.exit(f"Failed: {', '.join(failed)}")


if __name__ == "__main__":
    main()
