#!/usr/bin/python3
"""Writes the world sample's continents as an areas text (one area per
continent, its countries with weight 1), shipped in the system directory as
"*WORLDCNT" for the areas import and the territories.

usage: worldcnt.py [--check] SOURCE_DIR FILE
With --check the text is made in memory and compared with FILE.
"""
import csv
import os
import sys

TITLE = "WORLD CONTINENTS - COUNTRIES OF THE WORLD SAMPLE BY CONTINENT"


def area_name(continent):
    return continent.upper()[:10]


def text(source):
    groups = {}
    with open(os.path.join(source, "world_attrs.csv"), newline="") as f:
        for row in csv.DictReader(f):
            groups.setdefault(area_name(row["continent"]), []).append(row["zone"])
    out = [TITLE.ljust(80), "%10d" % len(groups)]
    for name in sorted(groups):
        zones = sorted(groups[name])
        out.append(name.ljust(10) + "%10d" % len(zones))
        out += [z.ljust(10) + "%10.5f" % 1.0 for z in zones]
    return "\n".join(out) + "\n"


def main():
    args = sys.argv[1:]
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    if len(args) != 2:
        print(__doc__)
        return 1
    t = text(args[0])
    if check:
        with open(args[1]) as f:
            return 0 if f.read() == t else 1
    with open(args[1], "w") as f:
        f.write(t)
    return 0


if __name__ == "__main__":
    sys.exit(main())
