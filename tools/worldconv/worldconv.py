#!/usr/bin/env python3
"""Turns the world countries sample (rings and attributes as CSV) into the
system's standard geographic data text and standard attribute text.

Each ring becomes one closed segment and one polygon of one segment. A hole
ring that retraces another zone's outer ring (Lesotho inside South Africa)
becomes a reference to that zone's polygon, which is raised to level 1 and
gets the enclosing zone on its right. Outer rings are turned anticlockwise so
that their zone lies on the segment's left.

POINTS_TEXT, when named, is a standard geographic text of one label point per
country, named by its code, inside the country's largest polygon (holes
left out), for mapping the attributes as sites.

usage: worldconv.py [--check] SOURCE_DIR GEO_TEXT ATT_TEXT [POINTS_TEXT]
With --check the texts are made in memory and compared with the named files.
"""
import csv
import os
import sys

GEO_TITLE = "WORLD COUNTRIES - NATURAL EARTH BOUNDARIES, LONGITUDE/LATITUDE DEGREES"
ATT_TITLE = "WORLD COUNTRIES - AREA, POPULATION, LIFE EXPECTANCY, GDP PER HEAD"
MISSING = -999.0
# (CSV column, description A30, units A10)
ATTRIBUTES = [
    ("area_km2", "AREA", "KM2"),
    ("pop", "POPULATION", "PERSONS"),
    ("lifeExp", "LIFE EXPECTANCY AT BIRTH", "YEARS"),
    ("gdpPercap", "GDP PER HEAD (PPP)", "INTL $"),
]


def ints(values):
    """8I10 lines."""
    out = []
    for i in range(0, len(values), 8):
        out.append("".join("%10d" % v for v in values[i:i + 8]))
    return out


def coord(v):
    s = "%10.5f" % v
    if len(s) != 10:
        raise ValueError("coordinate %r does not fit 10 columns" % v)
    return s


def reals(values):
    """8G10.0 lines of coordinates written with five decimals."""
    out = []
    for i in range(0, len(values), 8):
        out.append("".join(coord(v) for v in values[i:i + 8]))
    return out


def name10(s):
    if len(s) > 10:
        raise ValueError("name %r longer than 10 characters" % s)
    return s.ljust(10)


def signed_area(pts):
    return sum((pts[i - 1][0] + pts[i][0]) * 0.5 * (pts[i][1] - pts[i - 1][1]) for i in range(1, len(pts)))


def read_rings(path):
    rings = {}   # (zone, polygon, ring) -> [(x, y)] in vertex order
    order = []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            key = (row["zone"], int(row["polygon"]), int(row["ring"]))
            if key not in rings:
                rings[key] = []
                order.append(key)
            # Round as the text will hold them, so that closure and matching
            # work on the numbers the reader will see.
            rings[key].append((int(row["vertex"]), round(float(row["x"]), 5), round(float(row["y"]), 5)))
    out = []
    for key in order:
        pts = [(x, y) for _, x, y in sorted(rings[key])]
        if pts[0] != pts[-1]:
            pts.append(pts[0])
        out.append((key, pts))
    return out


def geo_text(source):
    rings = read_rings(os.path.join(source, "world_rings.csv"))
    outers = [(k, p) for k, p in rings if k[2] == 1]
    holes = [(k, p) for k, p in rings if k[2] != 1]

    ident = {}           # outer ring key -> segment and polygon ident
    for n, (k, _) in enumerate(outers, 1):
        ident[k] = n
    level = {k: 0 for k, _ in outers}
    right = {k: "OUTSIDE" for k, _ in outers}
    zone_polys = {}
    for k, _ in outers:
        zone_polys.setdefault(k[0], []).append(ident[k])
    by_points = {}
    for k, p in outers:
        by_points.setdefault(frozenset(p), []).append(k)
    for k, p in holes:
        match = [o for o in by_points.get(frozenset(p), []) if o[0] != k[0]]
        if not match:
            raise ValueError("hole %r retraces no other zone's ring" % (k,))
        inner = match[0]
        level[inner] = 1
        right[inner] = k[0]
        zone_polys[k[0]].append(ident[inner])

    lines = [GEO_TITLE, "MAP"]
    # No window: the file's window is the extent of the data.
    lines += reals([0.0, 0.0, 0.0, 0.0])
    lines += ints([0, 0, 0])

    lines += ["SEGMENTS"] + ints([len(outers)])
    polys = []
    for k, pts in outers:
        if signed_area(pts) < 0:
            pts = pts[::-1]
        n = ident[k]
        lines.append("%10d%s%s%10d%10d%10s%10s" % (n, name10(k[0]), name10(right[k]), len(pts), 0, "", ""))
        flat = [c for xy in pts for c in xy]
        lines += reals(flat)
        xs = [x for x, _ in pts]
        ys = [y for _, y in pts]
        polys.append((n, k[0], level[k], (min(xs), max(xs), min(ys), max(ys))))

    zones = sorted(zone_polys)
    lines += ["ZONES"] + ints([len(zones)])
    for z in zones:
        lines.append("%s%10d%10d" % (name10(z), len(zone_polys[z]), 0))
        lines += ints(zone_polys[z])

    lines += ["POLYGONS"] + ints([len(polys)])
    for n, z, lev, w in polys:
        lines.append("%10d%s%10d%10d" % (n, name10(z), 1, lev))
        # Label point 0, 0 and area 0: the reader takes the window's centre
        # and the area of the boundary.
        lines += reals(list(w) + [0.0, 0.0, 0.0])
        lines += ints([n])
    return "".join(l.rstrip() + "\n" for l in lines)


PTS_TITLE = "WORLD COUNTRIES - ONE LABEL POINT EACH, LONGITUDE/LATITUDE DEGREES"


def crossings(rings, y):
    """X values where the horizontal line Y crosses the rings' edges."""
    xs = []
    for pts in rings:
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            if (y1 <= y) != (y2 <= y):
                xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
    return sorted(xs)


def label_point(rings):
    """The middle of the widest inside stretch of 64 horizontal lines across
    the outer ring (RINGS[0]); the other rings are holes."""
    ys = [y for _, y in rings[0]]
    lo, hi = min(ys), max(ys)
    best = None
    for k in range(1, 65):
        y = lo + (hi - lo) * (k - 0.5) / 64
        xs = crossings(rings, y)
        for a, b in zip(xs[0::2], xs[1::2]):
            if best is None or b - a > best[0]:
                best = (b - a, (a + b) / 2, y)
    return round(best[1], 5), round(best[2], 5)


def points_text(source):
    rings = read_rings(os.path.join(source, "world_rings.csv"))
    by_poly = {}
    for (zone, poly, ring), pts in rings:
        by_poly.setdefault((zone, poly), []).append((ring, pts))
    largest = {}
    for (zone, poly), rs in by_poly.items():
        rs = [p for _, p in sorted(rs)]
        area = abs(signed_area(rs[0]))
        if zone not in largest or area > largest[zone][0]:
            largest[zone] = (area, rs)
    lines = [PTS_TITLE, "MAP"] + reals([0.0, 0.0, 0.0, 0.0]) + ints([0, 0, 0])
    zones = sorted(largest)
    lines += ["POINTS"] + ints([len(zones)])
    for z in zones:
        x, y = label_point(largest[z][1])
        lines.append(coord(x) + coord(y) + z.ljust(40) + "%10d" % 1)
        lines += ints([1])
    return "".join(l.rstrip() + "\n" for l in lines)


def value10(text):
    """The CSV number in 10 columns, exact where the columns allow it, with
    a blank in front where that costs nothing."""
    v = float(text)
    cands = []
    if v == int(v):
        cands += ["%d." % int(v), "%d" % int(v)]
    cands.append(text)
    cands += ["%.*g" % (p, v) for p in range(9, 0, -1)]
    fit = [c for c in cands if len(c) <= 10]
    exact = [c for c in fit if float(c) == v]
    for c in exact:
        if len(c) <= 9:
            return c.rjust(10)
    if exact:
        return exact[0]
    if not fit:
        raise ValueError("value %r does not fit 10 columns" % text)
    return fit[0].rjust(10)


def att_text(source):
    with open(os.path.join(source, "world_attrs.csv"), newline="") as f:
        rows = sorted(csv.DictReader(f), key=lambda r: name10(r["zone"]))
    lines = [ATT_TITLE, "%10d%10d%10.1f" % (len(ATTRIBUTES), len(rows), MISSING)]
    names = [name10(r["zone"]) for r in rows]
    for i in range(0, len(names), 8):
        lines.append("".join(names[i:i + 8]))
    for column, description, units in ATTRIBUTES:
        lines.append(description.ljust(30) + units.ljust(10))
        vals = [value10(r[column]) if r[column] != "" else "%10.1f" % MISSING for r in rows]
        for i in range(0, len(vals), 8):
            lines.append("".join(vals[i:i + 8]))
    return "".join(l.rstrip() + "\n" for l in lines)


def write_or_check(made, check):
    """Writes each text of MADE (path -> text), or with CHECK compares it
    with the file there; 1 when one differs."""
    for path, text in made.items():
        if check:
            with open(path, newline="") as f:
                if f.read() != text:
                    print("%s is not what the converter makes" % path, file=sys.stderr)
                    return 1
        else:
            with open(path, "w", newline="") as f:
                f.write(text)
    return 0


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    source, geo_path, att_path = args[:3]
    made = {geo_path: geo_text(source), att_path: att_text(source)}
    if len(args) == 4:
        made[args[3]] = points_text(source)
    return write_or_check(made, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
