#!/usr/bin/python3
"""An independent model of the line generalisation, for its goldens.

The walk from key point to key point in 32-bit reals (numpy float32): the
corridor ends where either side's doubled area over the chord reaches the
tolerance; the next key point is the one farthest from the chord, the
distance measured perpendicular to it (to the chord's end when the chord
has length 0). At tolerance 0 on integer lines without reversals the kept
points are shapely's simplify(0)'s, which the goldens carry too.

Writes, per line of the table:
  LINE tolerance count / count lines "x y" / KEEP indices (from 1)
  [/ SHAPELY indices, for the integer lines at tolerance 0]

Usage: generate.py OUTPUT
"""
import sys

import numpy as np
from shapely.geometry import LineString

f32 = np.float32


def genare(x, y, key, last, tol):
    t2 = f32(tol) * f32(tol)
    al = f32(0)
    ar = f32(0)
    k = min(key + 1, last)
    while True:
        if k == last:
            return last
        kp = k
        k += 1
        a = (y[key] - y[k]) * (x[kp] - x[k]) - (x[key] - x[k]) * (y[kp] - y[k])
        if a == 0:
            continue
        if a < 0:
            al = al - a
            v = al
        else:
            ar = ar + a
            v = ar
        dx = x[key] - x[k]
        dy = y[key] - y[k]
        l2 = dx * dx + dy * dy
        if l2 == 0 or v * v / l2 >= t2:
            return k


def genfar(x, y, key, kend):
    dx = x[key] - x[kend]
    dy = y[key] - y[kend]
    chord = np.sqrt(dx * dx + dy * dy)
    dmax = f32(0)
    best = kend
    for i in range(key + 1, kend):
        ex = x[i] - x[kend]
        ey = y[i] - y[kend]
        if chord > 0:
            d = abs(ex * dy - ey * dx) / chord
        else:
            d = np.sqrt(ex * ex + ey * ey)
        if dmax < d:
            dmax = d
            best = i
    return best, dmax


def genlin(xs, ys, tol):
    """Kept indices, from 1."""
    n = len(xs)
    x = [None] + [f32(v) for v in xs]
    y = [None] + [f32(v) for v in ys]
    tol = f32(tol)
    keep = [1]
    key = 1
    while True:
        kend = genare(x, y, key, n, tol)
        k, dmax = genfar(x, y, key, kend)
        if k == n:
            break
        if kend == n and dmax < tol:
            break
        keep.append(k)
        key = k
    keep.append(n)
    return keep


def shapely_keep(xs, ys):
    simple = LineString(list(zip(xs, ys))).simplify(0, preserve_topology=False)
    pts = list(simple.coords)
    keep, j = [], 0
    for i, p in enumerate(zip(xs, ys)):
        if j < len(pts) and (float(p[0]), float(p[1])) == pts[j]:
            keep.append(i + 1)
            j += 1
    assert j == len(pts)
    return keep


def table():
    rng = np.random.default_rng(1993)
    lines = []
    # Random walks in degrees and in metres.
    for scale, tol in ((0.01, 0.02), (0.01, 0.005), (50.0, 120.0), (50.0, 30.0), (1.0, 0.0)):
        for n in (3, 17, 120):
            steps = rng.normal(size=(n, 2)) * scale
            pts = np.cumsum(steps, axis=0) + np.array([150.0, -35.0]) * (scale < 1)
            lines.append((pts[:, 0].astype(f32), pts[:, 1].astype(f32), tol, False))
    # A spike on a straight run, seen at small and large tolerances.
    xs = np.arange(40, dtype=f32) * f32(0.001)
    ys = np.zeros(40, dtype=f32)
    ys[20] = f32(0.05)
    for tol in (0.01, 0.1):
        lines.append((xs, ys.copy(), tol, False))
    # Repeated points (chords of length 0).
    lines.append((np.array([0, 0, 1, 1, 1, 2, 2, 3], dtype=f32), np.array([0, 0, 1, 1, 1, 0, 0, 5], dtype=f32), 0.5, False))
    # Collinear runs and an almost closed line.
    t = np.linspace(0, 6.0, 50)
    lines.append((np.cos(t).astype(f32) * 100, np.sin(t).astype(f32) * 100, 2.0, False))
    # Integer lines, x strictly rising, at tolerance 0 (and 1).
    for n in (5, 30, 200):
        xs = np.cumsum(rng.integers(1, 4, size=n)).astype(f32)
        ys = rng.integers(-3, 4, size=n).astype(f32)
        ys[n // 3: n // 3 + 6] = 2  # a straight stretch
        lines.append((xs, ys, 0.0, True))
        lines.append((xs, ys, 1.0, False))
    return lines


def main():
    with open(sys.argv[1], "w") as f:
        f.write("# line generalisation goldens (tools/genlin-model)\n")
        for xs, ys, tol, integer in table():
            f.write("LINE %r %d\n" % (float(f32(tol)), len(xs)))
            for a, b in zip(xs, ys):
                f.write("%r %r\n" % (float(a), float(b)))
            f.write("KEEP " + " ".join(str(i) for i in genlin(xs, ys, tol)) + "\n")
            if integer:
                f.write("SHAPELY " + " ".join(str(i) for i in shapely_keep(xs, ys)) + "\n")


if __name__ == "__main__":
    main()
