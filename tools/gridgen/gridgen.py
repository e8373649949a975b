#!/usr/bin/python3
"""Writes the overlay layers as standard geographic data text.

  grid10   the shipped 10-degree grid "*GRID10": 36 x 18 cells, each a zone
           with one square polygon and one closed segment, code = cell number
  lines    parallels and meridians every 10 degrees, as segments
  points   2,000 points spread over the world at random (fixed seed)

The grid and the lines lie 0.005 and 0.0037 degrees off the whole degrees,
so that none of them runs along an edge of the world sample (whose Fiji,
Russia and Antarctica have edges on x = -180).

usage: gridgen.py [--check] grid10|lines|points FILE
With --check the text is made in memory and compared with FILE.
"""
import random
import sys

GRID_OFFSET = 0.005
LINE_OFFSET = 0.0037


def ints(values):
    return ["".join("%10d" % v for v in values[i:i + 8]) for i in range(0, len(values), 8)] or [""]


def coord(v):
    s = "%10.5f" % v
    if len(s) != 10:
        raise ValueError("coordinate %r does not fit 10 columns" % v)
    return s


def reals(values):
    return ["".join(coord(v) for v in values[i:i + 8]) for i in range(0, len(values), 8)]


def header(title):
    return [title, "MAP"] + reals([0.0, 0.0, 0.0, 0.0]) + ints([0, 0, 0])


def grid10():
    cells = []
    for row in range(18):
        for col in range(36):
            x0 = -180.0 + 10 * col + GRID_OFFSET
            y0 = -90.0 + 10 * row + GRID_OFFSET
            cells.append(("C%02d%02d" % (col, row), x0, y0, x0 + 10, y0 + 10))
    lines = header("10-DEGREE GRID, 36 X 18 CELLS, 0.005 DEGREES EAST AND NORTH OF THE WHOLE DEGREES")
    lines += ["SEGMENTS"] + ints([len(cells)])
    for n, (name, x0, y0, x1, y1) in enumerate(cells, 1):
        lines.append("%10d%-10s%-10s%10d%10d" % (n, name, "OUTSIDE", 5, 0))
        lines += reals([x0, y0, x1, y0, x1, y1, x0, y1, x0, y0])
    lines += ["ZONES"] + ints([len(cells)])
    for n, (name, *_) in enumerate(cells, 1):
        lines.append("%-10s%10d%10d" % (name, 1, 1))
        lines += ints([n]) + ints([n])
    lines += ["POLYGONS"] + ints([len(cells)])
    for n, (name, x0, y0, x1, y1) in enumerate(cells, 1):
        lines.append("%10d%-10s%10d%10d" % (n, name, 1, 0))
        lines += reals([x0, x1, y0, y1, 0.0, 0.0, 0.0])
        lines += ints([n])
    return lines


def world_lines():
    segs = []
    for k in range(18):
        y = -85.0 + 10 * k + LINE_OFFSET
        pts = [(-180.0 + i + LINE_OFFSET, y) for i in range(0, 360)]
        segs.append((100 + k, pts))
    for k in range(36):
        x = -175.0 + 10 * k + LINE_OFFSET
        pts = [(x, -89.5 + i + LINE_OFFSET) for i in range(0, 179)]
        segs.append((200 + k, pts))
    lines = header("PARALLELS AND MERIDIANS EVERY 10 DEGREES")
    lines += ["SEGMENTS"] + ints([len(segs)])
    for code, pts in segs:
        lines.append("%10d%-10s%-10s%10d%10d" % (code, "OUTSIDE", "OUTSIDE", len(pts), 1))
        lines += ints([code])
        lines += reals([c for p in pts for c in p])
    return lines


def world_points():
    rng = random.Random(14)
    lines = header("2000 POINTS AT RANDOM OVER THE WORLD")
    lines += ["POINTS"] + ints([2000])
    for i in range(2000):
        x = rng.uniform(-179.9, 179.9)
        y = rng.uniform(-89.9, 89.9)
        lines.append("%10.5f%10.5f%-40s%10d" % (x, y, "R%04d" % (i + 1), 1))
        lines += ints([i % 7 + 1])
    return lines


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 2 or args[0] not in ("grid10", "lines", "points"):
        print(__doc__, file=sys.stderr)
        return 2
    make = {"grid10": grid10, "lines": world_lines, "points": world_points}[args[0]]
    text = "".join(l.rstrip() + "\n" for l in make())
    if check:
        with open(args[1], newline="") as f:
            if f.read() != text:
                print("%s is not what gridgen makes" % args[1], file=sys.stderr)
                return 1
        return 0
    with open(args[1], "w", newline="") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
