#!/usr/bin/env python3
"""Writes system/default_cnm.dat, the colour-names text for ENTCNM, from the
X11 colour names (/usr/share/X11/rgb.txt of x11-common): names in capitals,
one spelling each, sorted as the file wants them (40 characters, blanks low).

Run from the repository root: python3 tools/devgen/gen_colours.py
"""
import os
import sys

SOURCE = "/usr/share/X11/rgb.txt"

def main():
    names = {}
    with open(SOURCE) as f:
        for line in f:
            if line.startswith("!") or not line.strip():
                continue
            parts = line.split()
            r, g, b = (int(v) for v in parts[:3])
            name = " ".join(parts[3:]).upper()
            if len(name) > 40:
                continue
            names.setdefault(name.ljust(40), (b / 255.0, g / 255.0, r / 255.0))
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    with open(os.path.join(root, "system", "default_cnm.dat"), "w") as out:
        out.write("TARVO COLOUR NAMES (X11 NAMES)\n")
        for name in sorted(names):
            b, g, r = names[name]
            out.write(name + "%10.5f%10.5f%10.5f\n" % (b, g, r))

if __name__ == "__main__":
    sys.exit(main())
