#!/usr/bin/python3
"""Goldens of the catchment overlay and of the catchment circles, made with
shapely and pyproj (Debian's python3-shapely, python3-pyproj).

  catgold.py OUT_DIR SYSDIR

writes into OUT_DIR:
  catpol_cases.txt   fixture zones (fast polygons) and contours, with each
                     zone's weight: sum over contours c of area(contour c with
                     each fast polygon of the zone) x D(c) over the zone's
                     area, capped at 1, D(c) = CWT(c) - CWT(c + 1)
  catpol_world.txt   the same for the Paris catchment (250 km weight 1,
                     500 km weight 0.5) over the world sample's fast polygons
  circles.txt        50 km rings at latitudes 0, 35 and 60, each point
                     checked 50 km (within 0.5%) from its site by pyproj Geod
                     on the sphere of radius 6378.2 km
  catpol_counties.txt  an 8 x 8 grid of county-sized zones round 81 W 35 N
                     (nodes and the points between them jittered) and 240
                     random editor circles of 10 to 50 km over it, with the
                     area of each circle's intersection with each zone
  catpol_far.txt     editor circles over the world sample round 150 E and
                     120 W, with their intersection areas likewise
  catpol_large.txt   the five editor circles of 800 to 4000 km of six sites
                     off Iberia over the world sample, likewise (their long
                     chords meet coasts and borders many times over)

Rings are written as float32 values, as the overlay reads them. Each line of
a case file: "CASE name", "ZONE name x1 y1 x2 y2 ..." (one fast polygon, a
zone may have several), "CONTOUR weight x1 y1 ...", "WEIGHT zone value".
The circle files give each circle as the editor makes it from its site, so
that a test makes the same ring: "ZONE name x1 y1 ..." (counties only),
"ZAREA zone area", "CIRCLE x y radius contour points digest area" (the
contour number sets the start angle; digest is the FNV-1a hash of the
ring's float32 words, x then y per point) and "INTER zone area" for each
zone the circle meets.
"""
import ctypes
import json
import math
import os
import random
import struct
import subprocess
import sys

from shapely.geometry import Polygon
from pyproj import Geod

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


def ring(pts):
    return [(f32(x), f32(y)) for x, y in pts]


def square(x0, y0, x1, y1):
    return ring([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)])


_libm = ctypes.CDLL("libm.so.6")
_libm.atanf.restype = ctypes.c_float
_libm.atanf.argtypes = [ctypes.c_float]


def kmtodg(r_km):
    """The editor's kilometres to degrees, in its single precision."""
    pi = f32(4.0 * _libm.atanf(1.0))
    return f32(f32(_libm.atanf(f32(f32(r_km) / f32(6378.2))) * f32(180.0)) / pi)


def circle_pts(cx, cy, r_km, c):
    """The editor's circle, point for point: 181 points at 2 degrees from
    (c - 1) pi / 2, half-axes d / cos(lat) and d, thinned above 0.001,
    closed."""
    pi = 4.0 * math.atan(1.0)
    d = kmtodg(r_km)
    lat = f32(cy)
    k = math.cos(pi / 180.0 * abs(lat))
    dx = d / k if k > 1.0e-6 else d
    t = (c - 1) * pi / 2.0
    out = []
    for i in range(1, 182):
        x, y = f32(f32(cx) + dx * math.cos(t)), f32(lat + d * math.sin(t))
        t += pi / 90.0
        if i > 1 and not (abs(f32(x - out[-1][0])) > f32(0.001) or abs(f32(y - out[-1][1])) > f32(0.001)):
            continue
        out.append((x, y))
    if out[-1] != out[0]:
        out.append(out[0])
    return out


def digest(pts):
    h = 2166136261
    for x, y in pts:
        for v in (x, y):
            for b in struct.pack("<f", v):
                h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def weights(zones, contours):
    """zones: {name: [ring...]}, contours: [(weight, ring)] ordered by weight."""
    n = len(contours)
    d = [contours[c][0] - contours[c + 1][0] if c + 1 < n else contours[c][0] for c in range(n)]
    out = {}
    for name, rings in zones.items():
        polys = [Polygon(r) for r in rings]
        area = sum(abs(p.area) for p in polys)
        s = 0.0
        for c, (_, cr) in enumerate(contours):
            cp = Polygon(cr)
            s += sum(cp.intersection(p).area for p in polys) * d[c]
        if s > 0 and area > 0:
            out[name] = min(1.0, s / area)
    return out


def fmt(v):
    return repr(float(v))


def write_case(f, name, zones, contours):
    f.write("CASE %s\n" % name)
    for z, rings in zones.items():
        for r in rings:
            f.write("ZONE %s %s\n" % (z, " ".join("%s %s" % (fmt(x), fmt(y)) for x, y in r)))
    for w, r in contours:
        f.write("CONTOUR %s %s\n" % (fmt(w), " ".join("%s %s" % (fmt(x), fmt(y)) for x, y in r)))
    for z, w in weights(zones, contours).items():
        f.write("WEIGHT %s %s\n" % (z, fmt(w)))


def cases(out):
    # Contour rings run anticlockwise, zones either way: the joining reads both.
    ccw = lambda pts: ring(pts)
    with open(os.path.join(out, "catpol_cases.txt"), "w") as f:
        write_case(f, "contour-in-zone", {"Z": [square(0, 0, 10, 10)]},
                   [(1.0, ccw([(3, 3), (6, 3), (6, 6), (3, 6), (3, 3)]))])
        write_case(f, "zone-in-contour", {"Z": [square(4, 4, 5, 5)], "OUT": [square(20, 20, 21, 21)]},
                   [(0.8, ccw([(0, 0), (10, 0), (10, 10), (0, 10), (0, 0)]))])
        write_case(f, "nested", {"IN": [square(4.5, 4.5, 5.5, 5.5)], "MID": [square(1, 4, 2, 6)],
                                 "SPAN": [square(2, 0, 8, 3)]},
                   [(1.0, ccw([(3, 3), (7, 3), (7, 7), (3, 7), (3, 3)])),
                    (0.4, ccw([(0, 0), (10, 0), (10, 10), (0, 10), (0, 0)]))])
        write_case(f, "crossing", {"A": [square(0, 0, 5, 5)], "B": [ring([(5, 0), (5, 5), (10, 5), (10, 0), (5, 0)])]},
                   [(1.0, ccw([(2, 1), (8, 1), (8, 4), (2, 4), (2, 1)]))])
        # Two contour points on the edge the zones share.
        write_case(f, "shared-edges", {"A": [square(0, 0, 4, 4)], "B": [square(4, 0, 8, 4)]},
                   [(0.5, ccw([(2, 1), (4, 1), (6, 1), (6, 3), (4, 3), (2, 3), (2, 1)]))])
        write_case(f, "two-polygon-zone", {"Z": [square(0, 0, 2, 2), square(6, 0, 8, 2)]},
                   [(1.0, circle_pts(4.0, 1.0, 300.0, 1))])
        write_case(f, "triangle", {"T": [ring([(0, 0), (9, 0), (0, 9), (0, 0)])]},
                   [(1.0, ccw([(1, 1), (8, 1), (8, 8), (1, 8), (1, 1)])),
                    (0.3, ccw([(-1, -1), (10, -1), (10, 10), (-1, 10), (-1, -1)]))])


def world_zones(sysdir):
    j = json.loads(subprocess.check_output(
        [sys.executable, os.path.join(HERE, "..", "datacheck", "datacheck.py"), "json",
         os.path.join(sysdir, "WORLD.GEO")]))
    zones = {}
    for fp in j["fasts"]:
        name = fp["name"].strip()
        if name in ("OUTSIDE", "INTERNAL"):
            continue
        pts = list(zip(fp["x"], fp["y"]))
        zones.setdefault(name, []).append(pts)
    return zones


def world(out, sysdir):
    zones = world_zones(sysdir)
    contours = [(1.0, circle_pts(2.35, 48.86, 250.0, 1)), (0.5, circle_pts(2.35, 48.86, 500.0, 2))]
    with open(os.path.join(out, "catpol_world.txt"), "w") as f:
        f.write("CASE paris\n")
        for w, r in contours:
            f.write("CONTOUR %s %s\n" % (fmt(w), " ".join("%s %s" % (fmt(x), fmt(y)) for x, y in r)))
        for z, w in sorted(weights(zones, contours).items()):
            f.write("WEIGHT %s %s\n" % (z, fmt(w)))


def county_grid():
    """8 x 8 zones over 82.5 W to 79.5 W and 33.8 N to 36.2 N: the grid's
    inner nodes moved by up to 0.06 degree, three points between each pair
    of neighbouring nodes moved by up to 0.02 across the side; rings of even
    cells run anticlockwise, of odd cells clockwise."""
    rnd = random.Random(8135)
    n, x0, y0, w, h = 8, -82.5, 33.8, 0.375, 0.3
    node = {}
    for j in range(n + 1):
        for i in range(n + 1):
            jx = rnd.uniform(-0.06, 0.06) if 0 < i < n else 0.0
            jy = rnd.uniform(-0.06, 0.06) if 0 < j < n else 0.0
            node[i, j] = (x0 + i * w + jx, y0 + j * h + jy)
    side = {}

    def between(a, b):
        if (b, a) in side:
            return side[b, a][::-1]
        (ax, ay), (bx, by) = node[a], node[b]
        outer = (a[0] == b[0] and a[0] in (0, n)) or (a[1] == b[1] and a[1] in (0, n))
        pts = []
        for k in (1, 2, 3):
            s = rnd.uniform(-0.02, 0.02) if not outer else 0.0
            px, py = ax + (bx - ax) * k / 4.0, ay + (by - ay) * k / 4.0
            ln = math.hypot(bx - ax, by - ay)
            pts.append((px - (by - ay) / ln * s, py + (bx - ax) / ln * s))
        side[a, b] = pts
        return pts

    zones = {}
    for j in range(n):
        for i in range(n):
            corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
            pts = []
            for k in range(4):
                a, b = corners[k], corners[(k + 1) % 4]
                pts.append(node[a])
                pts.extend(between(a, b))
            pts.append(pts[0])
            r = ring(pts)
            if (i + j) % 2:
                r = r[::-1]
            zones["C%d%d" % (j, i)] = [r]
    return zones


def write_circles(f, zones, circles):
    areas = {z: sum(abs(Polygon(r).area) for r in rings) for z, rings in zones.items()}
    met = set()
    lines = []
    for cx, cy, r_km, c in circles:
        pts = circle_pts(cx, cy, r_km, c)
        cp = Polygon(pts)
        lines.append("CIRCLE %s %s %s %d %d %d %s\n" % (fmt(f32(cx)), fmt(f32(cy)), fmt(f32(r_km)), c, len(pts),
                                                     digest(pts), fmt(cp.area)))
        for z in sorted(zones):
            a = sum(cp.intersection(Polygon(p)).area for p in zones[z])
            if a > 0:
                met.add(z)
                lines.append("INTER %s %s\n" % (z, fmt(a)))
    for z in sorted(met):
        f.write("ZAREA %s %s\n" % (z, fmt(areas[z])))
    f.writelines(lines)


def counties(out):
    zones = county_grid()
    rnd = random.Random(3581)
    circles = [(round(rnd.uniform(-82.3, -79.7), 4), round(rnd.uniform(34.0, 36.0), 4),
                round(rnd.uniform(10.0, 50.0), 1), rnd.randint(1, 4)) for _ in range(240)]
    with open(os.path.join(out, "catpol_counties.txt"), "w") as f:
        for z, rings in zones.items():
            for r in rings:
                f.write("ZONE %s %s\n" % (z, " ".join("%s %s" % (fmt(x), fmt(y)) for x, y in r)))
        write_circles(f, zones, circles)


def far(out, sysdir):
    zones = world_zones(sysdir)
    circles = [(151.2, -33.9, 40.0, 1), (150.3, -35.6, 25.0, 2), (153.4, -28.2, 50.0, 3), (147.6, -6.9, 45.0, 1),
               (-120.0, 49.0, 50.0, 1), (-119.2, 48.9, 30.0, 4), (-121.9, 36.6, 40.0, 2), (-117.1, 32.6, 35.0, 1)]
    with open(os.path.join(out, "catpol_far.txt"), "w") as f:
        write_circles(f, zones, circles)
    sites = [(-8.9, 40.0), (-8.7, 44.0), (-6.9, 47.0), (-7.2, 40.5), (-8.9, 43.5), (-8.3, 42.5)]
    circles = [(x, y, 800.0 * c, c) for x, y in sites for c in range(1, 6)]
    with open(os.path.join(out, "catpol_large.txt"), "w") as f:
        write_circles(f, zones, circles)


def circles(out):
    geod = Geod(a=6378200.0, b=6378200.0)
    with open(os.path.join(out, "circles.txt"), "w") as f:
        for lat in (0.0, 35.0, 60.0):
            pts = circle_pts(10.0, lat, 50.0, 1)
            for x, y in pts:
                _, _, dist = geod.inv(10.0, lat, x, y)
                if abs(dist / 50000.0 - 1.0) > 0.005:
                    raise SystemExit("ring point %r %r is %.1f m from its site" % (x, y, dist))
            f.write("CIRCLE %s %s\n" % (fmt(lat), " ".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts)))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 1
    os.makedirs(sys.argv[1], exist_ok=True)
    cases(sys.argv[1])
    world(sys.argv[1], sys.argv[2])
    circles(sys.argv[1])
    counties(sys.argv[1])
    far(sys.argv[1], sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
