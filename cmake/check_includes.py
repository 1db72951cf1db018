#!/usr/bin/env python3
"""Refuses every include that reaches outside the folders a piece of code may use.

Usage: check_includes.py --root REPO --name WHAT --rules FILE [--stamp FILE] FILES...
FILE lists the folders WHAT may include from, one per line (repository-relative). Only
includes that name a file of the repository count; system and library headers are left
alone. Every refused include is printed as "file:line: error: ..."; the exit code is then 1
and the stamp is not written, so the build stops before anything of WHAT is compiled.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def repo_path(root, tops, source, name):
    """The repository-relative path an include names, or None for a header from elsewhere."""
    if name.split("/", 1)[0] in tops:
        return os.path.normpath(name)
    beside = os.path.normpath(os.path.join(os.path.dirname(source), name))
    if os.path.exists(beside) and os.path.commonpath([root, beside]) == root:
        return os.path.relpath(beside, root)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--rules", required=True)
    parser.add_argument("--stamp")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()

    root = os.path.abspath(args.root)
    with open(args.rules, encoding="utf-8") as rules:
        allowed = [line.strip().rstrip("/") for line in rules if line.strip()]
    tops = {entry for entry in os.listdir(root)
            if not entry.startswith(".") and os.path.isdir(os.path.join(root, entry))}

    refused = []
    for source in args.files:
        source = os.path.abspath(source)
        with open(source, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = repo_path(root, tops, source, match.group(1))
                if target is None or any(target == folder or target.startswith(folder + "/")
                                         for folder in allowed):
                    continue
                refused.append(f"{os.path.relpath(source, root)}:{number}: error: includes "
                               f"\"{match.group(1)}\", which {args.name} may not use (it may "
                               f"include from {', '.join(allowed)})")
    if refused:
        print("\n".join(refused), file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8"):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
