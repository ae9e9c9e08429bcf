"""Finds the packages of art/ that yield a folder of assets, without importing them."""

import ast
from dataclasses import dataclass
from pathlib import Path

from .folder import digest
from .paths import ANSWERS, ART, ROOT


@dataclass(frozen=True)
class Source:
    package: Path
    modelled: bool  # It has `build(group)` and runs in Blender; otherwise it has `make(folder)`.
    reads: tuple  # Globs, from the project's root, of what it reads outside art/.

    @property
    def name(self):
        return self.package.name

    @property
    def module(self):
        return ".".join(self.package.relative_to(ART).parts)

    def fingerprint(self):
        """Covers the package, the packages of art/ it imports, and the data it reads."""
        files = {path for package in _imported(self.package, set()) for path in package.rglob("*")}
        files = {path for path in files if path.is_file() and "__pycache__" not in path.parts}
        if any(b"answer" in path.read_bytes() for path in files):
            files.add(ANSWERS)
        files |= {path for pattern in self.reads for path in ROOT.glob(pattern)}
        return digest(*(path.read_bytes() for path in sorted(files) if path.is_file()))


def _parse(path):
    return ast.parse(path.read_text(encoding="utf-8"), str(path))


def _imported(package, seen):
    seen.add(package)
    for node in (node for path in package.rglob("*.py") for node in ast.walk(_parse(path))):
        modules = []
        if isinstance(node, ast.Import):
            modules = [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom) and not node.level:
            modules = [node.module]
        for other in (ART / module.split(".")[0] for module in modules):
            if other.is_dir() and other.name != "workshop" and other not in seen:
                _imported(other, seen)
    return seen


def _source(package):
    names, reads = set(), ()
    for node in _parse(package / "__init__.py").body:
        if isinstance(node, ast.FunctionDef):
            names.add(node.name)
        elif isinstance(node, ast.ImportFrom):
            names.update(alias.asname or alias.name for alias in node.names)
        elif isinstance(node, ast.Assign) and getattr(node.targets[0], "id", None) == "READS":
            reads = tuple(ast.literal_eval(node.value))
    return Source(package, "make" not in names, reads) if names & {"make", "build"} else None


def discover():
    """Every group, with those that read other groups' output last."""
    packages = [
        path.parent for pattern in ("*/__init__.py", "rooms/*/__init__.py") for path in ART.glob(pattern)
    ]
    sources = filter(None, map(_source, packages))
    return sorted(sources, key=lambda source: (bool(source.reads), len(source.name), source.name))
