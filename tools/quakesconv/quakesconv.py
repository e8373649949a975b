#!/usr/bin/python3
"""Turns R's quakes data set (CSV: lat, long, depth, mag, stations) into the
system's standard geographic text (one point per earthquake, named Q0001 to
Q1000 in the data set's order, at longitude, latitude) and the standard
attribute text of its depth, magnitude and number of reporting stations.

usage: quakesconv.py [--check] QUAKES_CSV GEO_TEXT ATT_TEXT
With --check the texts are made in memory and compared with the named files.
"""
import csv
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "worldconv"))
from worldconv import write_or_check  # noqa: E402

GEO_TITLE = "EARTHQUAKES NEAR FIJI SINCE 1964 (R QUAKES) - LONGITUDE/LATITUDE DEGREES"
ATT_TITLE = "EARTHQUAKES NEAR FIJI - DEPTH, MAGNITUDE, STATIONS"
MISSING = -999.0
# (CSV column, description A30, units A10, format)
ATTRIBUTES = [
    ("depth", "DEPTH", "KM", "%10.0f."),
    ("mag", "MAGNITUDE", "RICHTER", "%10.1f"),
    ("stations", "STATIONS REPORTING", "STATIONS", "%10.0f."),
]


def ints(values):
    return ["".join("%10d" % v for v in values[i:i + 8]) for i in range(0, len(values), 8)]


def reals(values):
    return ["".join("%10.5f" % v for v in values[i:i + 8]) for i in range(0, len(values), 8)]


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    return [("Q%04d" % (i + 1), r) for i, r in enumerate(rows)]


def geo_text(rows):
    lines = [GEO_TITLE, "MAP"] + reals([0.0, 0.0, 0.0, 0.0]) + ints([0, 0, 0])
    lines += ["POINTS"] + ints([len(rows)])
    for name, r in rows:
        lines.append("%10.5f%10.5f%-40s%10d" % (float(r["long"]), float(r["lat"]), name, 1))
        lines += ints([1])
    return "".join(l.rstrip() + "\n" for l in lines)


def att_text(rows):
    lines = [ATT_TITLE, "%10d%10d%10.1f" % (len(ATTRIBUTES), len(rows), MISSING)]
    names = [name.ljust(10) for name, _ in rows]
    for i in range(0, len(names), 8):
        lines.append("".join(names[i:i + 8]))
    for column, description, units, fmt in ATTRIBUTES:
        lines.append(description.ljust(30) + units.ljust(10))
        vals = [(fmt % float(r[column]))[-10:] for _, r in rows]
        for i in range(0, len(vals), 8):
            lines.append("".join(vals[i:i + 8]))
    return "".join(l.rstrip() + "\n" for l in lines)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, geo_path, att_path = args
    rows = read(source)
    return write_or_check({geo_path: geo_text(rows), att_path: att_text(rows)}, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
