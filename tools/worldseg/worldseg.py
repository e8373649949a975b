#!/usr/bin/python3
"""Turns the world countries sample (rings as CSV) into shared-boundary
segments as standard geographic data text: every stretch of boundary between
two countries, or between a country and the sea, is one segment named on its
left and right by the zone just off each side ("OUTSIDE" for none).

The rings are made into polygons (the self-intersecting SD and US rings are
repaired with buffer(0)), their boundaries noded with unary_union and merged
with linemerge; each merged line is cut where it would pass 5000 points.

usage: worldseg.py [--check] RINGS_CSV SEGMENTS_TEXT
With --check the text is made in memory and compared with the named file.
"""
import csv
import os
import sys
from collections import OrderedDict

from shapely.geometry import LineString, MultiLineString, Polygon
from shapely.geometry.polygon import orient
from shapely.ops import linemerge, polygonize, unary_union
from shapely.prepared import prep

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "worldconv"))
from worldconv import write_or_check  # noqa: E402

TITLE = "WORLD COUNTRIES - SHARED BOUNDARY SEGMENTS, LONGITUDE/LATITUDE DEGREES"
REPAIR = ("SD", "US")
MAX_POINTS = 5000


def read_polygons(path):
    rings = OrderedDict()
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            key = (row["zone"], int(row["polygon"]), int(row["ring"]))
            rings.setdefault(key, []).append((int(row["vertex"]), round(float(row["x"]), 5), round(float(row["y"]), 5)))
    parts = OrderedDict()
    for (zone, poly, ring), pts in rings.items():
        pts = [(x, y) for _, x, y in sorted(pts)]
        parts.setdefault((zone, poly), {})[ring] = pts
    zones = OrderedDict()
    for (zone, poly), rs in parts.items():
        outer = rs[1]
        holes = [rs[k] for k in sorted(rs) if k != 1]
        zones.setdefault(zone, []).append(Polygon(outer, holes))
    out = OrderedDict()
    for zone, polys in zones.items():
        g = unary_union([p.buffer(0) if zone in REPAIR or not p.is_valid else p for p in polys])
        out[zone] = g
    return out


def lines_of(g):
    if isinstance(g, LineString):
        return [g]
    if isinstance(g, MultiLineString):
        return list(g.geoms)
    return [x for part in getattr(g, "geoms", []) for x in lines_of(part)]


def segments(zones):
    noded = unary_union([g.boundary for g in zones.values()])
    # The faces of the noded boundaries partition the plane; each takes the
    # zone its inner point lies in (slivers of overlapping or gapping rings
    # go to one zone or the outside), and a line is named by its two faces.
    faces = list(polygonize(noded))
    prepared = [(z, prep(g)) for z, g in zones.items()]
    face_zone = []
    for f in faces:
        p = f.representative_point()
        hit = [z for z, pg in prepared if pg.contains(p)]
        face_zone.append(hit[0] if hit else "OUTSIDE")
    # Each face lies on the left of its rings' edges turned counter-clockwise
    # (holes clockwise): a line's sides are the faces of its first edge.
    left_of = {}
    for f, z in zip(faces, face_zone):
        f = orient(f, 1.0)
        for ring in [f.exterior] + list(f.interiors):
            c = list(ring.coords)
            for a, b in zip(c, c[1:]):
                left_of[(a, b)] = z

    merged = linemerge(lines_of(noded))
    found = []
    for line in lines_of(merged):
        coords = [(round(x, 5), round(y, 5)) for x, y in line.coords]
        pts = [coords[0]]
        for p in coords[1:]:
            if p != pts[-1]:
                pts.append(p)
        if len(pts) < 2:
            continue
        c = list(line.coords)
        names = [left_of.get((c[0], c[1]), "OUTSIDE"), left_of.get((c[1], c[0]), "OUTSIDE")]
        if names[0] == names[1]:
            continue
        for i in range(0, len(pts) - 1, MAX_POINTS - 1):
            found.append((names[0], names[1], pts[i:i + MAX_POINTS]))
    # A stable order: by the first point.
    found.sort(key=lambda s: (s[2][0], s[2][-1], s[0], s[1]))
    return found


def coord(v):
    s = "%10.5f" % v
    if len(s) != 10:
        raise ValueError("coordinate %r does not fit 10 columns" % v)
    return s


def text(zones):
    segs = segments(zones)
    lines = [TITLE, "MAP", "%10.5f%10.5f%10.5f%10.5f" % (0, 0, 0, 0), "%10d%10d%10d" % (0, 0, 0),
             "SEGMENTS", "%10d" % len(segs)]
    for n, (left, right, pts) in enumerate(segs, 1):
        lines.append("%10d%-10s%-10s%10d%10d" % (n, left, right, len(pts), 0))
        flat = [coord(c) for xy in pts for c in xy]
        for i in range(0, len(flat), 8):
            lines.append("".join(flat[i:i + 8]))
    return "".join(l.rstrip() + "\n" for l in lines)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return write_or_check({args[1]: text(read_polygons(args[0]))}, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
