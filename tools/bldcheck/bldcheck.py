#!/usr/bin/python3
"""Checks what zone building wrote against shapely's polygonize of the
segments it was given, from the standard geographic text layouts alone.

For each pair SEGMENTS_TEXT (the segments imported and built) and BUILT_TEXT
(the standard text the builder wrote):
  - the segments are joined (ends within the building tolerance are snapped
    together) and polygonized; each face takes the zone on its side of its
    boundary segments, and each zone is the union of its faces;
  - the built polygons are painted in the order the import draws them (level,
    then number), each in the colour of its zone name; every zone as painted
    must be the zone from polygonize;
  - every built ring runs counter-clockwise, and a ring inside another ring
    has a greater level;
  - areas follow the rule of the builder modelled here independently: the
    plane area of the ring, or for geographic files (projection 0) twice the
    area in square degrees times the spheroid's factor at the ring's mid
    latitude (hectares, halved once);
  - rings of 1 x 1 degree are also measured geodesically on the Australian
    National Spheroid (pyproj Geod, ellps aust_SA) and must agree within 0.1%.

usage: bldcheck.py SEGMENTS_TEXT BUILT_TEXT
       bldcheck.py --dir DIR           every NAME.seg.dat with its NAME.out.dat
       bldcheck.py --run TESTS DIR     runs the test binary TESTS with
                                       TARVO_BLDCHECK_DIR=DIR, then --dir DIR
       bldcheck.py --goldens TESTS DIR GOLDENS   as --run, then copies the
                                       golden fixtures' texts into GOLDENS
"""
import glob
import math

import numpy
import os
import shutil
import subprocess
import sys

from pyproj import Geod
from shapely.geometry import LineString, Polygon
from shapely.ops import polygonize, unary_union

GOLDEN = ("HoleFilledByOneZone", "IslandInAHole", "OneDegreeRing")


def real(s, k):
    f = s[k:k + 10].strip()
    return float(f) if f else 0.0


def read_lines(path):
    with open(path) as f:
        return [l.rstrip("\n") for l in f]


def as_written(v, decimals):
    """V as the program holds it (a 32-bit real) and writes it again."""
    return float("%.*f" % (decimals, float(numpy.float32(v))))


def segments_text(path, decimals=None):
    """[(left, right, [(x, y)...])] of a segments text; with DECIMALS the
    coordinates as the builder writes them back."""
    lines = read_lines(path)
    at = lines.index("SEGMENTS") + 1
    n = int(lines[at])
    at += 1
    segs = []
    for _ in range(n):
        h = lines[at]
        at += 1
        left = h[10:20].strip() or "OUTSIDE"
        right = h[20:30].strip() or "OUTSIDE"
        npts, nfc = int(h[30:40]), int(h[40:50] or 0)
        at += (nfc + 7) // 8
        vals = []
        while len(vals) < 2 * npts:
            s = lines[at]
            at += 1
            vals += [real(s, k) for k in range(0, min(len(s), 80), 10)]
        vals = vals[:2 * npts]
        if decimals is not None:
            vals = [as_written(v, decimals) for v in vals]
        segs.append((left, right, list(zip(vals[0::2], vals[1::2]))))
    return segs


def built_text(path):
    lines = read_lines(path)
    at = 1
    assert lines[at] == "MAP"
    codes = lines[at + 2]
    proj, tol = int(codes[0:10]), int(codes[20:30] or 0)
    decimals = len(lines[at + 1][:10].split(".")[1])
    at += 3
    assert lines[at] == "ZONES"
    nz = int(lines[at + 1])
    at += 2
    zones = {}
    for _ in range(nz):
        h = lines[at]
        at += 1
        name, n, nfc = h[0:10].strip(), int(h[10:20]), int(h[20:30])
        at += (nfc + 7) // 8
        ids = []
        while len(ids) < n:
            s = lines[at]
            at += 1
            ids += [int(s[k:k + 10]) for k in range(0, len(s), 10)]
        zones[name] = ids
    assert lines[at] == "POLYGONS"
    npol = int(lines[at + 1])
    at += 2
    polys = {}
    for _ in range(npol):
        h = lines[at]
        g = lines[at + 1]
        at += 2
        ident, zone, nseg, level = int(h[0:10]), h[10:20].strip(), int(h[20:30]), int(h[30:40])
        ids = []
        while len(ids) < nseg:
            s = lines[at]
            at += 1
            ids += [int(s[k:k + 10]) for k in range(0, len(s), 10)]
        polys[ident] = dict(zone=zone, level=level, area=float(g[60:70]), segs=ids,
                            window=[real(g, 10 * k) for k in range(4)])
    assert lines[at] == "SEGMENTS"
    ns = int(lines[at + 1])
    at += 2
    segs = {}
    for _ in range(ns):
        h = lines[at]
        at += 1
        ident, npts, nfc = int(h[0:10]), int(h[30:40]), int(h[40:50])
        at += (nfc + 7) // 8
        vals = []
        while len(vals) < 2 * npts:
            s = lines[at]
            at += 1
            vals += [real(s, k) for k in range(0, len(s), 10)]
        segs[ident] = list(zip(vals[0::2], vals[1::2]))
    return proj, tol, zones, polys, segs, decimals


def ring_of(poly, segs):
    pts = []
    for s in poly["segs"]:
        p = segs[abs(s)] if s > 0 else segs[abs(s)][::-1]
        pts += p if not pts else p[1:]
    return pts


def shoelace(pts):
    return sum((pts[i - 1][0] + pts[i][0]) * 0.5 * (pts[i][1] - pts[i - 1][1]) for i in range(1, len(pts)))


def builder_area(pts, proj):
    """The builder's area rule, modelled independently."""
    a = abs(shoelace(pts))
    if proj != 0:
        return a
    ys = [y for _, y in pts]
    phi = (min(ys) + max(ys)) / (57.29578 * 2.0)
    c = math.cos(phi)
    m = (6399617.0 / (0.00673966 * c * c + 1.0)) ** 2
    return 2.0 * a * m * c * 5.0e-5 / (57.29578 * 57.29578)


def snap(segs, tol):
    """End points within the tolerance of an earlier one take its place."""
    ends = []

    def to(p):
        for q in ends:
            if abs(p[0] - q[0]) <= tol[0] and abs(p[1] - q[1]) <= tol[1]:
                return q
        ends.append(p)
        return p

    out = []
    for l, r, pts in segs:
        pts = list(pts)
        pts[0], pts[-1] = to(pts[0]), to(pts[-1])
        out.append((l, r, pts))
    return out


def expected_zones(segs):
    lines = [LineString(p) for _, _, p in segs if len(p) >= 2 and LineString(p).length > 0]
    side = {}
    for l, r, pts in segs:
        for a, b in zip(pts, pts[1:]):
            side[(a, b)] = l
            side[(b, a)] = r
    zones = {}
    for face in polygonize(unary_union(lines)):
        ext = list(face.exterior.coords)
        if shoelace(ext) < 0:
            ext = ext[::-1]
        z = None
        for a, b in zip(ext, ext[1:]):
            if (a, b) in side:
                z = side[(a, b)]
                break
        if z is None:
            raise AssertionError("face at %r borders no segment" % (ext[0],))
        if z != "OUTSIDE":
            zones.setdefault(z, []).append(face)
    return {z: unary_union(f) for z, f in zones.items()}


def check(seg_path, out_path):
    problems = []
    proj, tol, zones, polys, bsegs, decimals = built_text(out_path)
    segs = segments_text(seg_path, decimals)
    xs = [x for _, _, p in segs for x, _ in p]
    ys = [y for _, _, p in segs for _, y in p]
    t = (1e-6 * (abs(min(xs)) + abs(max(xs))) * tol, 1e-6 * (abs(min(ys)) + abs(max(ys))) * tol)
    want = expected_zones(snap(segs, t) if tol else segs)
    rings = {}
    for ident, p in polys.items():
        pts = ring_of(p, bsegs)
        rings[ident] = Polygon(pts)
        if shoelace(pts) <= 0:
            problems.append("polygon %d does not run counter-clockwise" % ident)
        a = builder_area(pts, proj)
        # The builder sums in 32-bit reals: allow their rounding of the terms.
        terms = sum(abs((pts[i - 1][0] + pts[i][0]) * (pts[i][1] - pts[i - 1][1])) for i in range(1, len(pts)))
        slack = 4 * len(pts) * 6e-8 * terms * (a / abs(shoelace(pts)) if shoelace(pts) else 1.0)
        if abs(p["area"] - a) > 1e-4 * a + slack + 1e-6:
            problems.append("polygon %d area %g, the rule gives %g" % (ident, p["area"], a))
        w = p["window"]
        if proj == 0 and abs(w[1] - w[0] - 1) < 1e-6 and abs(w[3] - w[2] - 1) < 1e-6:
            g, _ = Geod(ellps="aust_SA").geometry_area_perimeter(rings[ident])
            if abs(abs(g) / 1e4 - p["area"]) > 1e-3 * abs(g) / 1e4:
                problems.append("polygon %d area %g, geodesic %g ha" % (ident, p["area"], abs(g) / 1e4))
    for i, pi in polys.items():
        for j, pj in polys.items():
            if i != j and rings[i].within(rings[j]) and not rings[i].equals(rings[j]) and pi["level"] <= pj["level"]:
                problems.append("polygon %d lies in %d but has no greater level" % (i, j))
    painted = {}
    for ident in sorted(polys, key=lambda k: (polys[k]["level"], k)):
        r = rings[ident]
        for z in painted:
            painted[z] = painted[z].difference(r)
        z = polys[ident]["zone"]
        if z != "OUTSIDE":
            painted[z] = painted[z].union(r) if z in painted else r
    for z in sorted(set(want) | set(painted)):
        a, b = want.get(z, Polygon()), painted.get(z, Polygon())
        diff = a.symmetric_difference(b).area
        if diff > 1e-6 * max(a.area, b.area) + 1e-9:
            problems.append("zone %s as painted differs from polygonize by %g (of %g)" % (z, diff, a.area))
    for z, ids in zones.items():
        for i in ids:
            if i not in polys:
                problems.append("zone %s lists polygon %d, which is not written" % (z, i))
    return problems


def check_dir(d):
    pairs = sorted(glob.glob(os.path.join(d, "*.seg.dat")))
    if not pairs:
        print("bldcheck: no fixtures in %s" % d, file=sys.stderr)
        return 1
    bad = 0
    for s in pairs:
        o = s[:-len(".seg.dat")] + ".out.dat"
        problems = check(s, o)
        name = os.path.basename(s)[:-len(".seg.dat")]
        print("%-45s %s" % (name, "ok" if not problems else "FAILED"))
        for p in problems:
            print("    " + p)
        bad += bool(problems)
    return 1 if bad else 0


def run_tests(tests, d):
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    env = dict(os.environ, TARVO_BLDCHECK_DIR=d, QT_QPA_PLATFORM="offscreen")
    # The checker judges what was written whether or not the tests passed.
    done = subprocess.run([tests, "--gtest_filter=*Fixture*:*ForChecker*"], env=env, stdout=subprocess.DEVNULL)
    if done.returncode != 0:
        print("bldcheck: %s failed (status %d)" % (tests, done.returncode))


def main(argv):
    if len(argv) == 2 and not argv[0].startswith("--"):
        problems = check(argv[0], argv[1])
        for p in problems:
            print(p)
        return 1 if problems else 0
    if len(argv) == 2 and argv[0] == "--dir":
        return check_dir(argv[1])
    if len(argv) == 3 and argv[0] == "--run":
        run_tests(argv[1], argv[2])
        return check_dir(argv[2])
    if len(argv) == 4 and argv[0] == "--goldens":
        run_tests(argv[1], argv[2])
        rc = check_dir(argv[2])
        if rc == 0:
            for g in GOLDEN:
                found = glob.glob(os.path.join(argv[2], g + "*.out.dat"))
                shutil.copy(found[0], os.path.join(argv[3], g + ".dat"))
        return rc
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
