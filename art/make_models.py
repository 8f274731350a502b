"""What scripts/art hands to Blender: runs the recipes named after the "--"."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kit import recipes

recipes.main(sys.argv[sys.argv.index("--") + 1:])
