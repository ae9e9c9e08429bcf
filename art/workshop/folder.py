"""One group's folder of assets: its files, catalogue, hot spots and fingerprints."""

import hashlib
import json
import re

CATALOGUE = "catalogue.json"
SPOTS = "spots.json"
FINGERPRINTS = "fingerprints.json"
SECTIONS = ("pictures", "fonts", "sounds", "movies")
WEBP_QUALITY = 86


def digest(*parts):
    """A short, stable hash of bytes and of anything with a stable repr."""
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else repr(part).encode())
    return hasher.hexdigest()[:16]


def read_json(path):
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}


def write_json(path, content):
    """Writes sorted JSON with each list of numbers on one line, and never leaves half a file."""
    text = json.dumps(content, indent=1, sort_keys=True, ensure_ascii=False)
    text = re.sub(r"\[\s+([-\d.,\s]+?)\s+\]", lambda found: f"[{' '.join(found[1].split())}]", text)
    partial = path.with_suffix(".partial")
    partial.write_text(text + "\n", encoding="utf-8")
    partial.replace(path)


class Folder:
    def __init__(self, path):
        self.path = path
        self.catalogue = read_json(path / CATALOGUE)
        self.spots = read_json(path / SPOTS)
        self.fingerprints = read_json(path / FINGERPRINTS)

    def entries(self):
        return {key: entry for section in SECTIONS for key, entry in self.catalogue.get(section, {}).items()}

    def is_current(self, key, fingerprint):
        entry = self.entries().get(key)
        return (
            bool(entry) and self.fingerprints.get(key) == fingerprint and (self.path / entry["file"]).exists()
        )

    def is_complete(self):
        return all((self.path / entry["file"]).exists() for entry in self.entries().values())

    def add(self, section, key, entry):
        self.catalogue.setdefault(section, {})[key] = entry

    def add_image(self, section, key, image, entry, fingerprint):
        self.path.mkdir(parents=True, exist_ok=True)
        image.save(self.path / f"{key}.webp", quality=WEBP_QUALITY)
        self.add(section, key, {"file": f"{key}.webp", **entry})
        self.fingerprints[key] = fingerprint

    def keep_only(self, keys):
        """Forgets every other key."""
        for table in (
            self.spots,
            self.fingerprints,
            *(self.catalogue.get(section, {}) for section in SECTIONS),
        ):
            for key in set(table) - set(keys):
                del table[key]

    def remove_stale_files(self):
        wanted = {entry["file"] for entry in self.entries().values()} | {CATALOGUE, SPOTS, FINGERPRINTS}
        for path in self.path.iterdir():
            if path.is_file() and path.name not in wanted:
                path.unlink()

    def save(self):
        self.path.mkdir(parents=True, exist_ok=True)
        write_json(self.path / CATALOGUE, self.catalogue)
        write_json(self.path / FINGERPRINTS, self.fingerprints)
        if self.spots or (self.path / SPOTS).exists():
            write_json(self.path / SPOTS, self.spots)
