#!/usr/bin/env python3
"""Writes the game's SVG art into assets/art/<atlas>/<sprite>.svg from the recipes beside this
file. The SVG files are the sources the build renders; edit the recipes, not the files, and
run this again.

    python3 tools/art/make_art.py            # rewrite assets/art
    python3 tools/art/make_art.py --check    # fail when assets/art differs from the recipes
"""

import argparse
import pathlib
import sys

import covers
import outfits
import ui

ATLASES = {
    "IconSongAtlas": covers.sprites,
    "IconActorAtlas": outfits.sprites,
    "UI": ui.sprites,
}


def expected():
    files = {}
    for atlas, make in ATLASES.items():
        for name, text in make().items():
            files[pathlib.Path(atlas) / f"{name}.svg"] = text
    return files


def existing(root):
    return {p.relative_to(root) for p in root.glob("*/*.svg")}


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=here.parent.parent / "assets" / "art")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    want = expected()
    have = existing(args.out)
    stale = sorted(have - set(want))
    if args.check:
        problems = [f"stale: {p}" for p in stale]
        for rel, text in sorted(want.items()):
            target = args.out / rel
            if not target.exists():
                problems.append(f"missing: {rel}")
            elif target.read_text(encoding="utf-8") != text:
                problems.append(f"differs: {rel}")
        for p in problems:
            print(p, file=sys.stderr)
        if problems:
            print("assets/art is out of date: run tools/art/make_art.py", file=sys.stderr)
            return 1
        print(f"assets/art matches the recipes ({len(want)} files)")
        return 0

    for rel in stale:
        (args.out / rel).unlink()
    written = 0
    for rel, text in sorted(want.items()):
        target = args.out / rel
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")
            written += 1
    print(f"{len(want)} files: {written} written, {len(stale)} stale removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
