#!/usr/bin/python3
"""Turns the world sample's shared-boundary segments into a lines sample:
each segment gets a line name for the boundary it is part of, so that the
line building makes one network of every land border between two countries
("AR-CL", the two names in order) and of every country's boundary with the
outside ("AR-OUT": its coast, or a gap between the source rings). Names
longer than two characters are cut to four ("SOMA-SO"). The attribute text
gives each network its length along the great circle, in kilometres, and
the population of the countries on its sides.

usage: worldlines.py [--check] SEGMENTS_TEXT ATTRS_CSV LINES_TEXT ATT_TEXT
With --check the texts are made in memory and compared with the named files.
"""
import csv
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "worldconv"))
from worldconv import name10, value10, write_or_check  # noqa: E402

TITLE = "WORLD COUNTRIES - LAND BORDERS AND COASTS AS LINES, LONGITUDE/LATITUDE DEGREES"
ATT_TITLE = "WORLD BORDERS AND COASTS - LENGTH, POPULATION ON THEIR SIDES"
MISSING = -999.0
EARTH_KM = 6371.0088


def read_segments(path):
    """(header fields, point lines) of each segment of a standard text."""
    with open(path) as f:
        lines = f.read().splitlines()
    head = lines[:6]
    if head[4] != "SEGMENTS":
        raise ValueError("%s: no SEGMENTS section" % path)
    count = int(head[5])
    segs, at = [], 6
    for _ in range(count):
        h = lines[at].ljust(80)
        left, right, npts = h[10:20].strip(), h[20:30].strip(), int(h[30:40])
        rows = (2 * npts + 7) // 8
        pts = lines[at + 1:at + 1 + rows]
        flat = [float(r[i:i + 10]) for r in pts for i in range(0, len(r.rstrip()), 10)]
        segs.append((int(h[0:10]), left, right, npts, pts, list(zip(flat[0::2], flat[1::2]))))
        at += 1 + rows
    return head, segs


def short(zone):
    return zone if len(zone) <= 2 else zone[:4]


def line_name(left, right):
    if "OUTSIDE" in (left, right):
        country = right if left == "OUTSIDE" else left
        return short(country) + "-OUT", [country]
    a, b = sorted((left, right))
    return short(a) + "-" + short(b), [a, b]


def km(points):
    total = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        p0, p1 = math.radians(y0), math.radians(y1)
        dp, dl = p1 - p0, math.radians(x1 - x0)
        h = math.sin(dp / 2) ** 2 + math.cos(p0) * math.cos(p1) * math.sin(dl / 2) ** 2
        total += 2 * EARTH_KM * math.asin(min(1.0, math.sqrt(h)))
    return total


def texts(seg_path, csv_path):
    head, segs = read_segments(seg_path)
    with open(csv_path, newline="") as f:
        pop = {r["zone"]: r["pop"] for r in csv.DictReader(f)}
    out = [TITLE] + head[1:]
    lines = {}
    for ident, left, right, npts, pts, xy in segs:
        name, sides = line_name(left, right)
        out.append("%10d%-10s%-10s%10d%10d%10s%s" % (ident, left, right, npts, 0, "", name10(name)))
        out += pts
        entry = lines.setdefault(name, [0.0, sides])
        entry[0] += km(xy)
    names = sorted(lines, key=name10)
    att = [ATT_TITLE, "%10d%10d%10.1f" % (2, len(names), MISSING)]
    for i in range(0, len(names), 8):
        att.append("".join(name10(n) for n in names[i:i + 8]))
    att.append("LENGTH".ljust(30) + "KM".ljust(10))
    vals = [value10("%.1f" % lines[n][0]) for n in names]
    att += ["".join(vals[i:i + 8]) for i in range(0, len(vals), 8)]
    att.append("POPULATION ON ITS SIDES".ljust(30) + "PERSONS".ljust(10))
    vals = []
    for n in names:
        sides = [pop.get(z, "") for z in lines[n][1]]
        vals.append("%10.1f" % MISSING if "" in sides else value10("%.0f" % sum(float(s) for s in sides)))
    att += ["".join(vals[i:i + 8]) for i in range(0, len(vals), 8)]
    return ["".join(l.rstrip() + "\n" for l in t) for t in (out, att)]


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    seg_path, csv_path, lines_path, att_path = args
    return write_or_check(dict(zip((lines_path, att_path), texts(seg_path, csv_path))), check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
