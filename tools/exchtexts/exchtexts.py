#!/usr/bin/python3
"""ATLAS, IDRISI and SAS map texts from rings, written from the layouts the
readers take, with nothing of the readers' own code.

usage: exchtexts.py RINGS.csv ATTRS.csv OUTDIR

RINGS.csv has rows zone,polygon,ring,vertex,x,y (rings closed); ATTRS.csv
rows zone,name,... (the long names). Writes into OUTDIR:
  atlas.dat    one record per zone: "long name", then a quoted identifier
               (the zone) for every ring after the first, the count of all
               the zone's points, and the pairs, eight values a line
  idrisi.dat   one record per ring: zone,count, one pair a line; 0,0 ends it
  sas5.dat     one vertex a record, (A10,2F10.5,I10): zone, X, Y, ring number
  sas6.dat     one vertex a record, free format: zone, ring number, X, Y
"""
import csv
import os
import sys
from collections import OrderedDict


def rings_of(path):
    rings = OrderedDict()
    with open(path, newline="") as fh:
        for r in csv.DictReader(fh):
            rings.setdefault((r["zone"], int(r["polygon"]), int(r["ring"])), []).append((r["x"], r["y"]))
    return rings


def names_of(path):
    with open(path, newline="", encoding="utf-8") as fh:
        return {r["zone"]: r["name"] for r in csv.DictReader(fh)}


def write(rings, names, out):
    zones = OrderedDict()
    for (zone, _, _), pts in rings.items():
        zones.setdefault(zone, []).append(pts)
    with open(os.path.join(out, "atlas.dat"), "w", encoding="utf-8", newline="\n") as fh:
        for zone, rs in zones.items():
            pts = [p for r in rs for p in r]
            head = ['"%s"' % names.get(zone, zone)] + ['"%s"' % zone] * (len(rs) - 1) + [str(len(pts))]
            fh.write(",".join(head) + "\n")
            values = [v for p in pts for v in p]
            for i in range(0, len(values), 8):
                fh.write(",".join(values[i:i + 8]) + "\n")
    with open(os.path.join(out, "idrisi.dat"), "w", newline="\n") as fh:
        for (zone, _, _), pts in rings.items():
            fh.write("%s,%d\n" % (zone, len(pts)))
            for x, y in pts:
                fh.write("%s,%s\n" % (x, y))
        fh.write("0,0\n")
    with open(os.path.join(out, "sas5.dat"), "w", newline="\n") as f5, \
            open(os.path.join(out, "sas6.dat"), "w", newline="\n") as f6:
        part = {}
        for (zone, _, _), pts in rings.items():
            part[zone] = part.get(zone, 0) + 1
            for x, y in pts:
                f5.write("%-10s%10.5f%10.5f%10d\n" % (zone[:10], float(x), float(y), part[zone]))
                f6.write("%s %d %s %s\n" % (zone, part[zone], x, y))


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    write(rings_of(argv[1]), names_of(argv[2]), argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
