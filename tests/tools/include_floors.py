#!/usr/bin/env python3
"""The game's floors, read from the top, and the one rule between them: a file under game/
includes its own floor and the floors below it, never one above.

    include_floors.py ROOT      prints every upward include and exits 1 if there is one
"""
import re
import sys
from pathlib import Path

# Highest first. A floor may include itself and everything after it in this list.
FLOORS = ["features", "home", "match", "enemies", "data", "services", "framework", "engine"]

# Upward includes still waiting for their interface, as "file -> included file". The check fails on
# any upward include not listed here, and on a listed one that has gone (so the list only shrinks).
# None is waiting: the home pages reach the feature pages through FeatureLinks.
WAITING = set()


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def floor_of(path):
    """The floor a repository path stands on, or None for a file outside the floors."""
    parts = Path(path).parts
    if parts[:1] == ("engine",):
        return "engine"
    if len(parts) >= 3 and parts[0] == "game" and parts[1] in FLOORS:
        return parts[1]
    return None


def upward_includes(root):
    root = Path(root)
    rank = {name: i for i, name in enumerate(FLOORS)}
    found = []
    for top in ("game", "engine"):
        for src in sorted((root / top).rglob("*")):
            if src.suffix not in (".h", ".hpp", ".cpp", ".cc", ".inl"):
                continue
            rel = src.relative_to(root).as_posix()
            here = floor_of(rel)
            if here is None:
                continue
            text = src.read_text(encoding="utf-8", errors="replace")
            for m in INCLUDE.finditer(text):
                target = floor_of(m.group(1))
                if target is not None and rank[target] < rank[here]:
                    line = text.count("\n", 0, m.start()) + 1
                    found.append((f"{rel} -> {m.group(1)}", f"{rel}:{line}: {here} includes {target}: {m.group(1)}"))
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = upward_includes(sys.argv[1])
    new = [row for key, row in found if key not in WAITING]
    gone = sorted(WAITING - {key for key, _ in found})
    for row in new:
        print(row)
    for key in gone:
        print(f"{key}: listed as waiting but no longer included; take it off the list")
    if new:
        print(f"{len(new)} include(s) reach up a floor; move the shared piece down, or let the "
              "upper floor register an interface or an event", file=sys.stderr)
    if new or gone:
        return 1
    print(f"every include reaches down or across ({len(WAITING)} waiting)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
