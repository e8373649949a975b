#!/usr/bin/python3
"""Goldens of the contours: sites made at random, jittered and normalised as
CONTUR does (its own seeded generator, 32-bit arithmetic), then scipy's
Delaunay triangulation of them, kept by the display rule (squared
circumradius at most 1 in normalised units, circumcircle free of the three
enclosing vertices), and matplotlib's tricontour segments of 9 levels on
that triangulation, levels placed between vertex values.

usage: conturgold.py [--check] OUT_DIR [N ...]     (default: 500 5000)
With --check the files are made in memory and compared with those in OUT_DIR.
Writes contur-N-sites.txt (window, jitter, then x y value per site),
contur-N-triangles.txt (the kept triangles, 1-based site numbers, sorted)
and contur-N-segments.txt (level number, x1 y1 x2 y2, normalised units);
and contur-reimport-fewer.txt and contur-reimport-new.txt, the segments of
the two attribute files of the contours menus' re-import test.
"""
import os
import sys

import numpy as np
from scipy.spatial import Delaunay
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import matplotlib.tri as mtri

F = np.float32
WINDOW = (0.0, 1000.0, 0.0, 700.0)
SEEDS = {500: 11, 5000: 23}
ENCLOSING = [(-1.0, -1.0), (5.0, -1.0), (-1.0, 5.0)]


class Minstd:
    """The generator of contur.h: Park and Miller's minimal standard with
    multiplier 48271, u = state / 2^31 in 32-bit arithmetic."""

    def __init__(self, seed=1):
        self.s = seed

    def next(self):
        self.s = self.s * 48271 % 2147483647
        return F(self.s) / F(2147483648.0)


def sites(n, seed):
    rng = np.random.default_rng(seed)
    x = rng.uniform(WINDOW[0], WINDOW[1], n).astype(F)
    y = rng.uniform(WINDOW[2], WINDOW[3], n).astype(F)
    v = (100 * np.sin(x.astype(float) / 150) + 0.1 * y + rng.normal(0, 5, n)).astype(F)
    return x, y, v


def normalise(x, y):
    jitter = F(F(0.0001) * F(max(WINDOW[1] - WINDOW[0], WINDOW[3] - WINDOW[2])))
    r = Minstd(1)
    x, y = x.copy(), y.copy()
    for i in range(len(x)):
        x[i] = F(x[i] + F(F(r.next() - F(0.5)) * jitter))
        y[i] = F(y[i] + F(F(r.next() - F(0.5)) * jitter))
    xmin, xmax, ymin, ymax = x.min(), x.max(), y.min(), y.max()
    d = max(F(xmax - xmin), F(ymax - ymin))
    return jitter, (x - xmin) / d, (y - ymin) / d


def circle(p, q, r):
    ax, ay = p
    bx, by = q
    cx, cy = r
    d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by))
    ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d
    uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d
    return ux, uy, (ax - ux) ** 2 + (ay - uy) ** 2


def kept(xn, yn):
    pts = np.column_stack([xn.astype(float), yn.astype(float)])
    out = []
    for t in Delaunay(pts).simplices:
        ux, uy, r2 = circle(*pts[t])
        if r2 > 1.0:
            continue
        if any((ex - ux) ** 2 + (ey - uy) ** 2 < r2 for ex, ey in ENCLOSING):
            continue
        out.append(sorted(int(i) for i in t))
    return sorted(out)


def levels(v):
    s = np.unique(v.astype(float))
    picks = [s[int(len(s) * k / 10)] for k in range(1, 10)]
    nxt = [s[np.searchsorted(s, p) + 1] for p in picks]
    return [(a + b) / 2 for a, b in zip(picks, nxt)]


def segments(xn, yn, v, tris, lev):
    tri = mtri.Triangulation(xn.astype(float), yn.astype(float), np.array(tris))
    cs = plt.tricontour(tri, v.astype(float), levels=lev)
    out = []
    for k, segs in enumerate(cs.allsegs, 1):
        for line in segs:
            for a, b in zip(line[:-1], line[1:]):
                out.append((k, a[0], a[1], b[0], b[1]))
    plt.close("all")
    return out


# The sites and the attribute files of the re-import test of the contours
# menus (tests/display/contur_menus_test.cpp): thirty sites, and the values
# of the two files imported again under the first one's name.
REIMPORT = {
    "fewer": lambda k: 0 if k == 15 else 31 - k,
    "new": lambda k: (k * 7) % 30 + 1,
}


def reimport(name):
    """The level segments of re-import file NAME: the sites as placed
    (without the jitter, which moves them by 1e-4 of the window), normalised,
    triangulated and kept as above, and the five equal-interval levels of
    values 1 to 30 in six classes."""
    ks = [k for k in range(1, 31) if REIMPORT[name](k) != 0]
    x = np.array([(k * 37) % 97 + 1.5 for k in ks], dtype=F)
    y = np.array([(k * 59) % 89 + 5.25 for k in ks], dtype=F)
    v = np.array([REIMPORT[name](k) for k in ks], dtype=F)
    d = max(x.max() - x.min(), y.max() - y.min())
    xn, yn = (x - x.min()) / d, (y - y.min()) / d
    lev = [1 + k * 29 / 6 for k in range(1, 6)]
    return "".join("%d %.7f %.7f %.7f %.7f\n" % s for s in segments(xn, yn, v, kept(xn, yn), lev))


STATUS = [0]


def check_or_write(path, text, check):
    if check:
        with open(path) as f:
            if f.read() != text:
                print("%s is not what the generator makes" % path, file=sys.stderr)
                STATUS[0] = 1
    else:
        with open(path, "w") as f:
            f.write(text)


def main(argv):
    check = "--check" in argv
    argv = [a for a in argv if a != "--check"]
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    out_dir = argv[0]
    for n in [int(a) for a in argv[1:]] or [500, 5000]:
        x, y, v = sites(n, SEEDS.get(n, n))
        jitter, xn, yn = normalise(x, y)
        tris = kept(xn, yn)
        lev = levels(v)
        segs = segments(xn, yn, v, tris, lev)
        base = os.path.join(out_dir, "contur-%d-" % n)
        made = {}
        made["sites.txt"] = "%r %r %r %r %.9g\n" % (WINDOW + (float(jitter),))
        made["sites.txt"] += " ".join("%.9g" % l for l in lev) + "\n"
        made["sites.txt"] += "".join("%.9g %.9g %.9g\n" % (a, b, c) for a, b, c in zip(x, y, v))
        made["triangles.txt"] = "".join("%d %d %d\n" % (t[0] + 1, t[1] + 1, t[2] + 1) for t in tris)
        made["segments.txt"] = "".join("%d %.7f %.7f %.7f %.7f\n" % s for s in segs)
        for name, text in made.items():
            check_or_write(base + name, text, check)
    for name in REIMPORT:
        check_or_write(os.path.join(out_dir, "contur-reimport-%s.txt" % name), reimport(name), check)
    return STATUS[0]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
