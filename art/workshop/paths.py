"""Where the workshop reads and writes."""

from pathlib import Path

ART = Path(__file__).resolve().parents[1]
ROOT = ART.parent
ASSETS = ROOT / "assets"
ANSWERS = ROOT / "content" / "answers.json"

SCRATCH = ROOT / "build" / "art"
DRAFTS = SCRATCH / "drafts"
SHEETS = SCRATCH / "sheets"
TEXTURES = SCRATCH / "textures"
NEGATIVES = SCRATCH / "negatives"
