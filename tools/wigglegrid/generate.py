#!/usr/bin/python3
"""A grid of zones bounded by wiggly shared open segments, for the new
geographic file tests, as standard geographic data text; and each zone's
area by shapely, from the coordinates as the text gives them.

The grid is COLS x ROWS cells of 2 degrees from 140E 40S, named C01, C02 ...
row by row from the south-west. Each cell side is two open segments that
meet at the side's middle, wiggling across the straight side; the outer
sides border "OUTSIDE". An island zone ISLE lies in cell C06, bounded by one
closed segment.

Usage: generate.py GRID.DAT AREAS.TXT
"""
import math
import sys

from shapely.geometry import Polygon

COLS, ROWS, STEP, X0, Y0 = 4, 3, 2.0, 140.0, -40.0
POINTS = 25  # per half side


def f5(v):
    return float("%.5f" % v)


def cell(i, j):
    if 0 <= i < COLS and 0 <= j < ROWS:
        return "C%02d" % (j * COLS + i + 1)
    return "OUTSIDE"


def wiggle(ax, ay, bx, by, seed):
    """Points from a to b, the ends exact, bent across the line a-b."""
    dx, dy = bx - ax, by - ay
    n = math.hypot(dx, dy)
    nx, ny = -dy / n, dx / n
    pts = []
    for k in range(POINTS):
        t = k / (POINTS - 1)
        off = 0.0 if k in (0, POINTS - 1) else 0.03 * math.sin(math.pi * 3 * t + seed) + 0.004 * math.sin(37 * t * (seed + 1))
        pts.append((f5(ax + dx * t + nx * off), f5(ay + dy * t + ny * off)))
    return pts


def main():
    segs = []  # (ident, left, right, points)
    side = {}  # (kind, i, j) -> (first ident, second ident); runs east or north

    def add(left, right, a, b, seed):
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        ids = []
        for p, q, s in ((a, mid, seed), (mid, b, seed + 0.5)):
            ident = len(segs) + 1
            segs.append((ident, left, right, wiggle(p[0], p[1], q[0], q[1], s)))
            ids.append(ident)
        return ids

    seed = 0.0
    for j in range(ROWS + 1):  # horizontal sides, west to east: north on the left
        for i in range(COLS):
            a = (X0 + i * STEP, Y0 + j * STEP)
            b = (X0 + (i + 1) * STEP, Y0 + j * STEP)
            side[("h", i, j)] = add(cell(i, j), cell(i, j - 1), a, b, seed)
            seed += 0.7
    for i in range(COLS + 1):  # vertical sides, south to north: west on the left
        for j in range(ROWS):
            a = (X0 + i * STEP, Y0 + j * STEP)
            b = (X0 + i * STEP, Y0 + (j + 1) * STEP)
            side[("v", i, j)] = add(cell(i - 1, j), cell(i, j), a, b, seed)
            seed += 0.7
    # The island: one closed segment, ISLE on its left (anticlockwise).
    cx, cy = X0 + 1 * STEP + 1.0, Y0 + 1 * STEP + 1.0
    isle = [(f5(cx + 0.4 * math.cos(2 * math.pi * k / 30) * (1 + 0.1 * math.sin(5 * k))),
             f5(cy + 0.4 * math.sin(2 * math.pi * k / 30) * (1 + 0.1 * math.sin(5 * k)))) for k in range(30)]
    isle.append(isle[0])
    segs.append((len(segs) + 1, "ISLE", cell(1, 1), isle))

    polys = []  # (ident, zone, level, refs, ring)
    pts = {s[0]: s[3] for s in segs}
    for j in range(ROWS):
        for i in range(COLS):
            b, r, t, l = side[("h", i, j)], side[("v", i + 1, j)], side[("h", i, j + 1)], side[("v", i, j)]
            refs = b + r + [-t[1], -t[0]] + [-l[1], -l[0]]
            polys.append((len(polys) + 1, cell(i, j), 0, refs))
    polys.append((len(polys) + 1, "ISLE", 1, [len(segs)]))

    def ring(refs):
        out = []
        for r in refs:
            p = pts[abs(r)] if r > 0 else pts[abs(r)][::-1]
            out.extend(p if not out else p[1:])
        return out

    with open(sys.argv[1], "w") as f:
        f.write("GRID OF WIGGLY SHARED SEGMENTS (tools/wigglegrid)\nMAP\n")
        f.write("%10.5f%10.5f%10.5f%10.5f\n" % (0, 0, 0, 0))
        f.write("%10d%10d%10d\n" % (0, 0, 0))
        f.write("SEGMENTS\n%10d\n" % len(segs))
        for ident, left, right, p in segs:
            f.write("%10d%-10s%-10s%10d%10d\n" % (ident, left, right, len(p), 0))
            flat = [v for xy in p for v in xy]
            for k in range(0, len(flat), 8):
                f.write("".join("%10.5f" % v for v in flat[k:k + 8]) + "\n")
        zones = sorted(set(p[1] for p in polys))
        f.write("ZONES\n%10d\n" % len(zones))
        for z in zones:
            ids = [p[0] for p in polys if p[1] == z]
            if z == cell(1, 1):
                ids.append(polys[-1][0])  # the island lies in this cell
            f.write("%-10s%10d%10d\n" % (z, len(ids), 0))
            f.write("".join("%10d" % v for v in ids) + "\n")
        f.write("POLYGONS\n%10d\n" % len(polys))
        with open(sys.argv[2], "w") as areas:
            areas.write("# zone area (shapely), label x y\n")
            for ident, zone, level, refs in polys:
                rg = ring(refs)
                shape = Polygon(rg)
                xs, ys = [p[0] for p in rg], [p[1] for p in rg]
                c = shape.representative_point() if zone == "ISLE" else shape.centroid
                f.write("%10d%-10s%10d%10d\n" % (ident, zone, len(refs), level))
                f.write("".join("%10.5f" % v for v in (min(xs), max(xs), min(ys), max(ys), shape.area, c.x, c.y)) + "\n")
                for k in range(0, len(refs), 8):
                    f.write("".join("%10d" % v for v in refs[k:k + 8]) + "\n")
                areas.write("%s %r %.5f %.5f\n" % (zone, shape.area, c.x, c.y))


if __name__ == "__main__":
    main()
