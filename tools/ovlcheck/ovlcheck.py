#!/usr/bin/python3
"""Judges what the overlay commands wrote, from the file layouts and shapely
alone, and writes the goldens the tests compare with.

  ovlcheck.py pntpol POINTS POLYS OUT        copies per point follow
                                             `contains`, in file order
  ovlcheck.py segpol SEGS POLYS OUT          pieces per segment and polygon
                                             match `intersection` in count
                                             and length
  ovlcheck.py polpol PRIM SEC OUT [--union]  per zone, the intersection
                                             pieces enclose the sum of
                                             area(A & B); the union pieces
                                             have the length of the
                                             boundaries of A | B over the
                                             pairs that cross
  ovlcheck.py golden KIND IN5 IN6 FILE       the expected figures of KIND
                                             (pntpol, segpol, polpol,
                                             polpol-union, cells) as a text;
                                             cells: per POLY zone the area
                                             its intersection pieces cover
                                             an odd number of times

IN5 and IN6 are the type-5 and type-6 inputs as the commands take them.
The areas are line integrals over the pieces (the rings of the world and
the grid run anticlockwise), so B polygons that overlap one another are
counted once each, as the sum of area(A & B) counts them; for the A
polygons whose B polygons do not overlap one another, the noded pieces are
also polygonized and the faces inside those B polygons summed.
Exit status 1 when anything is out of tolerance.
"""
import math
import struct
import sys

from shapely.geometry import LineString, MultiLineString, Polygon
from shapely.ops import linemerge, polygonize, unary_union
from shapely.validation import make_valid

REL = 2e-4   # relative tolerance of lengths and areas
ABS = 1e-4   # absolute tolerance, in map units (squared for areas)


class Geo:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        g = self.i
        self.h = {k: g(25 + n) for k, n in (
            ("WAZONE", 3), ("WASEG", 5), ("WAPNT", 6), ("WAFAST", 8), ("WAPWND", 9),
            ("NZONE", 13), ("NSEG", 15), ("NPNT", 16), ("NFAST", 18))}
        self.window = [self.r(25 + n) for n in (22, 23, 24, 25)]

    def i(self, wa):
        return struct.unpack_from("<i", self.data, 1024 + 4 * (wa - 1))[0]

    def r(self, wa):
        return struct.unpack_from("<f", self.data, 1024 + 4 * (wa - 1))[0]

    def reals(self, wa, n):
        return list(struct.unpack_from("<%df" % n, self.data, 1024 + 4 * (wa - 1)))

    def ints(self, wa, n):
        return list(struct.unpack_from("<%di" % n, self.data, 1024 + 4 * (wa - 1)))

    def text(self, wa, n):
        out = bytearray()
        for k in range((n + 3) // 4):
            out += struct.pack(">I", struct.unpack_from("<I", self.data, 1024 + 4 * (wa + k - 1))[0])
        return out[:n].decode("latin-1").rstrip()

    def fasts(self):
        """(window, name, codes, xs, ys) of each polygon-window entry, in order."""
        out = []
        wa = self.h["WAPWND"]
        for _ in range(self.h["NFAST"]):
            win = self.reals(wa, 4)
            fwa = self.i(wa + 4)
            wa += 5
            name, n, nfc = self.text(fwa, 10), self.i(fwa + 3), self.i(fwa + 5)
            codes = self.ints(fwa + 6, nfc)
            xs = self.reals(fwa + 6 + nfc, n)
            ys = self.reals(fwa + 6 + nfc + n, n)
            out.append((win, name, codes, xs, ys))
        return out

    def points(self):
        out = []
        wa = self.h["WAPNT"]
        for _ in range(self.h["NPNT"]):
            name, x, y, nfc = self.text(wa, 40), self.r(wa + 10), self.r(wa + 11), self.i(wa + 12)
            out.append((name, x, y, self.ints(wa + 13, nfc)))
            wa += 13 + nfc
        return out

    def segments(self):
        out = []
        wa = self.h["WASEG"]
        for _ in range(self.h["NSEG"]):
            left = self.text(wa, 10)
            nfc, adr, n = self.i(wa + 13), self.i(wa + 14), self.i(wa + 15)
            codes = self.ints(wa + 20, nfc)
            p = wa + 20 + nfc + (15 if adr & 0xFF else 0)
            out.append((left, codes, self.reals(p, n), self.reals(p + n, n)))
            wa = p + 2 * n
        return out

    def zones(self):
        out = []
        wa = self.h["WAZONE"]
        for _ in range(self.h["NZONE"]):
            name, npol, nfc = self.text(wa, 10), self.i(wa + 3), self.i(wa + 4)
            out.append((name, self.ints(wa + 5, nfc)))
            wa += 5 + nfc + npol
        return out


def overlaps(a, b):
    """Window overlap with a positive extent (windows xmin, xmax, ymin, ymax)."""
    return a[0] < b[1] and a[1] > b[0] and a[2] < b[3] and a[3] > b[2]


def strictly_in(x, y, w):
    return w[0] < x < w[1] and w[2] < y < w[3]


def usable(name):
    return name not in ("OUTSIDE", "INSIDE")


def polygon(xs, ys):
    p = Polygon(list(zip(xs, ys)))
    return p if p.is_valid else make_valid(p)


def window(xs, ys):
    return [min(xs), max(xs), min(ys), max(ys)]


def lines_of(g):
    if g.is_empty:
        return []
    if isinstance(g, LineString):
        return [g]
    parts = [p for p in getattr(g, "geoms", []) if isinstance(p, (LineString, MultiLineString))]
    flat = []
    for p in parts:
        flat += list(p.geoms) if isinstance(p, MultiLineString) else [p]
    if not flat:
        return []
    merged = linemerge(flat)
    return list(merged.geoms) if isinstance(merged, MultiLineString) else [merged]


def close(a, b):
    return abs(a - b) <= ABS + REL * max(abs(a), abs(b))


def expected_pntpol(points_geo, polys_geo):
    polys = [(w, n, polygon(xs, ys)) for w, n, c, xs, ys in polys_geo.fasts()]
    out = []
    from shapely.geometry import Point
    for name, x, y, _ in points_geo.points():
        for w, n, p in polys:
            if strictly_in(x, y, w) and usable(n) and p.contains(Point(x, y)):
                out.append((name, x, y))
    return out


def expected_segpol(segs_geo, polys_geo):
    polys = [(w, n, polygon(xs, ys)) for w, n, c, xs, ys in polys_geo.fasts()]
    out = []
    for _, _, xs, ys in segs_geo.segments():
        line = LineString(list(zip(xs, ys)))
        sw = window(xs, ys)
        for w, n, p in polys:
            if not overlaps(sw, w) or not usable(n):
                continue
            parts = lines_of(line.intersection(p))
            if parts:
                out.append((len(parts), sum(q.length for q in parts)))
    return out


def ring_area(xs, ys):
    return sum((xs[i - 1] + xs[i]) * 0.5 * (ys[i] - ys[i - 1]) for i in range(1, len(xs)))


def ring_length(xs, ys):
    return sum(math.hypot(xs[i] - xs[i - 1], ys[i] - ys[i - 1]) for i in range(1, len(xs)))


def met_sets(prim, sec):
    """Per POLY zone: the B polygons its A polygon meets, or None when two
    of them overlap (then the faces cannot sum to the areas)."""
    fp, fs = prim.fasts(), sec.fasts()
    a, b = (fs, fp) if len(fp) < len(fs) else (fp, fs)
    bp = [(w, n, polygon(xs, ys)) for w, n, c, xs, ys in b]
    out = {}
    for i, (_, _, _, xs, ys) in enumerate(a, 1):
        pa, aw = polygon(xs, ys), window(xs, ys)
        met = [pb for w, n, pb in bp if overlaps(aw, w) and usable(n) and pa.intersection(pb).area > 0]
        disjoint = all(p.intersection(q).area == 0 for k, p in enumerate(met) for q in met[k + 1:])
        out["POLY%06d" % i] = (pa, met) if disjoint else None
    return out


def polygonized(out, met):
    """Area of the faces the noded pieces of each POLY zone enclose that lie
    in a B polygon its A polygon meets."""
    pieces = {}
    for left, _, xs, ys in out.segments():
        pieces.setdefault(left, []).append(LineString(list(zip(xs, ys))))
    areas = {}
    for z, p in pieces.items():
        if not met.get(z):
            continue
        _, bs = met[z]
        faces = polygonize(unary_union(p))
        areas[z] = sum(f.area for f in faces if any(b.contains(f.representative_point()) for b in bs))
    return areas


def expected_polpol(prim, sec, union):
    fp, fs = prim.fasts(), sec.fasts()
    a, b = (fs, fp) if len(fp) < len(fs) else (fp, fs)
    bp = [(w, n, polygon(xs, ys), xs, ys) for w, n, c, xs, ys in b]
    used = [False] * len(b)
    out = []
    for i, (_, name, _, xs, ys) in enumerate(a, 1):
        pa = polygon(xs, ys)
        aw = window(xs, ys)
        value, produced = 0.0, False
        for k, (w, n, pb, bx, by) in enumerate(bp):
            if not overlaps(aw, w) or not usable(n):
                continue
            if union:
                if pa.boundary.intersects(pb.boundary) and not pa.contains(pb) and not pb.contains(pa):
                    value += pa.union(pb).boundary.length
                    produced = used[k] = True
            else:
                area = pa.intersection(pb).area
                if area > 0:
                    value += area
                    produced = True
        if produced:
            out.append(("POLY%06d" % i, value))
        elif union:
            out.append((name, ring_length(xs, ys)))
    if union:
        for k, (w, n, pb, bx, by) in enumerate(bp):
            if not used[k]:
                out.append((n, ring_length(bx, by)))
    return out


def expected_cells(prim, sec):
    """Per POLY zone, the area its pieces cover an odd number of times: the
    land of each A polygon, A & B over its B polygons, as zone building
    nests the rings of one zone (where B polygons overlap, the overlap is a
    hole)."""
    fp, fs = prim.fasts(), sec.fasts()
    a, b = (fs, fp) if len(fp) < len(fs) else (fp, fs)
    bp = [(w, n, polygon(xs, ys)) for w, n, c, xs, ys in b]
    out = []
    for i, (_, _, _, xs, ys) in enumerate(a, 1):
        pa, aw = polygon(xs, ys), window(xs, ys)
        odd = None
        for w, n, pb in bp:
            if not overlaps(aw, w) or not usable(n):
                continue
            piece = pa.intersection(pb)
            if piece.area > 0:
                odd = piece if odd is None else odd.symmetric_difference(piece)
        if odd is not None:
            out.append(("POLY%06d" % i, odd.area))
    return out


def judge_pntpol(args):
    want = expected_pntpol(Geo(args[0]), Geo(args[1]))
    got = [(n, x, y) for n, x, y, _ in Geo(args[2]).points()]
    bad = 0
    if len(want) != len(got):
        print("copies: %d written, %d expected" % (len(got), len(want)))
        bad += 1
    for w, g in zip(want, got):
        if w != g:
            print("copy %s at %g,%g written as %s at %g,%g" % (w + g))
            bad += 1
            break
    print("pntpol: %d copies, %s" % (len(got), "ok" if not bad else "FAULTS"))
    return 1 if bad else 0


def piece_groups(out_segs, want):
    """Consumes the written pieces group by group as WANT counts them."""
    faults, at = [], 0
    for k, length in want:
        got = out_segs[at:at + k]
        at += k
        total = sum(ring_length(xs, ys) for _, _, xs, ys in got)
        if len(got) != k or not close(total, length):
            faults.append("pieces at %d: %d of length %.6f, expected %d of %.6f" % (at - k, len(got), total, k, length))
    if at != len(out_segs):
        faults.append("%d pieces written, %d expected" % (len(out_segs), at))
    return faults


def judge_segpol(args):
    want = expected_segpol(Geo(args[0]), Geo(args[1]))
    faults = piece_groups(Geo(args[2]).segments(), want)
    for f in faults[:20]:
        print(f)
    print("segpol: %d groups, %s" % (len(want), "ok" if not faults else "%d FAULTS" % len(faults)))
    return 1 if faults else 0


def zone_figures(out, union):
    """(zone, area or length, length of its pieces) in zone order."""
    # A zone's segments come just before its zone entry, one zone after the
    # other, so names that repeat (whole polygons) still part.
    # A polygon written whole under its own name ends where its ring closes.
    segs, at, figures = out.segments(), 0, []
    for name, _ in out.zones():
        value = length = 0.0
        whole = not (name.startswith("POLY") and name[4:].isdigit())
        start = None
        while at < len(segs) and segs[at][0] == name:
            _, _, xs, ys = segs[at]
            value += ring_length(xs, ys) if union else ring_area(xs, ys)
            length += ring_length(xs, ys)
            at += 1
            start = start or (xs[0], ys[0])
            if whole and (xs[-1], ys[-1]) == start:
                break
        figures.append((name, value, length))
    return figures


def snap(prim, sec):
    """How far the grid of the combined window moves a point, at most."""
    w = [min(prim.window[0], sec.window[0]), max(prim.window[1], sec.window[1]),
         min(prim.window[2], sec.window[2]), max(prim.window[3], sec.window[3])]
    return 0.5 * math.hypot((abs(w[0]) + abs(w[1])) * 1e-6, (abs(w[2]) + abs(w[3])) * 1e-6)


def judge_polpol(args):
    union = "--union" in args
    args = [a for a in args if a != "--union"]
    prim, sec = Geo(args[0]), Geo(args[1])
    want = expected_polpol(prim, sec, union)
    got = zone_figures(Geo(args[2]), union)
    # Snapping moves every point of a piece: an area moves by up to the
    # pieces' length times that much, a length by twice it per point.
    moved = snap(prim, sec)
    faults = []
    if [n for n, _ in want] != [n for n, _, _ in got]:
        faults.append("zones %s, expected %s" % ([n for n, _, _ in got][:10], [n for n, _ in want][:10]))
    for (n, w), (_, g, length) in zip(want, got):
        if abs(w - g) > ABS + REL * max(abs(w), abs(g)) + (0 if union else length * moved):
            faults.append("zone %s: %.6f, expected %.6f" % (n, g, w))
    checked = 0
    if not union:
        # The same areas once more, from the faces the pieces enclose.
        met = met_sets(prim, sec)
        faces = polygonized(Geo(args[2]), met)
        for (n, w), (_, _, length) in zip(want, got):
            if met.get(n):
                checked += 1
                if abs(w - faces.get(n, 0.0)) > ABS + REL * abs(w) + length * moved:
                    faces_fault = "zone %s: faces of %.6f, expected %.6f" % (n, faces.get(n, 0.0), w)
                    faults.append(faces_fault)
    for f in faults[:20]:
        print(f)
    print("polpol: %d zones%s, %s" % (len(got), ", %d polygonized" % checked if checked else "",
                                       "ok" if not faults else "%d FAULTS" % len(faults)))
    return 1 if faults else 0


def golden(args):
    kind, in5, in6, path = args
    with open(path, "w") as f:
        if kind == "pntpol":
            for n, x, y in expected_pntpol(Geo(in5), Geo(in6)):
                f.write("%s %.9g %.9g\n" % (n, x, y))
        elif kind == "segpol":
            for k, length in expected_segpol(Geo(in5), Geo(in6)):
                f.write("%d %.9f\n" % (k, length))
        elif kind == "cells":
            for n, v in expected_cells(Geo(in5), Geo(in6)):
                f.write("%s %.9f\n" % (n, v))
        else:
            for n, v in expected_polpol(Geo(in5), Geo(in6), kind == "polpol-union"):
                f.write("%s %.9f\n" % (n, v))
    return 0


def main(argv):
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    run = {"pntpol": judge_pntpol, "segpol": judge_segpol, "polpol": judge_polpol, "golden": golden}.get(argv[0])
    if not run:
        print(__doc__, file=sys.stderr)
        return 2
    return run(argv[1:])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
