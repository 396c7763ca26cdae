"""Makes the pictures in assets/images/. Runs inside Blender; names after "--" choose some of them."""

import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ART))

from pictures import characters, items, logo, sprites

PICTURES = {**sprites.PICTURES, **items.PICTURES, **characters.PICTURES, **logo.PICTURES}


def main():
    folder = ART.parent / "assets/images"
    folder.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else PICTURES:
        PICTURES[name](folder / name)


if __name__ == "__main__":
    main()
