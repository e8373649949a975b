#!/usr/bin/python3
"""Value-histogram goldens: numpy's histogram counts of fixtures with the bin
edges LO + (k - 1.5) / F, F = (NO - 1) / (HI - LO), NO the bin count of N
values. Values lie off the edges; those outside [LO, HI] or with a
position of 0 or below are not counted.

Usage: histogram.py > tests/attributes/goldens/histogram.txt
"""
import math
import sys

import numpy as np


def bins(n):
    l = np.float32(math.log2(n)) + np.float32(0.5)
    return max(min(int(np.float32(l * l) + np.float32(0.5)), n), 2)


def case(name, values, lo, hi, pointers, out):
    n = len(values)
    no = bins(n)
    f = (no - 1) / (hi - lo)
    edges = lo + (np.arange(1, no + 2) - 1.5) / f
    v = np.array(values, dtype=np.float32)
    p = np.array(pointers)
    # Off the edges by a thousandth of a bin at least.
    d = np.abs((v.astype(np.float64) - lo) * f - np.round((v.astype(np.float64) - lo) * f - 0.5) - 0.5)
    assert (d > 1e-3).all(), name
    counted = v[(p > 0) & (v >= lo) & (v <= hi)]
    counts, _ = np.histogram(counted.astype(np.float64), bins=edges)
    order = np.argsort(v, kind="stable")
    out.write(f"case {name} {lo!r} {hi!r} {no}\n")
    out.write("values " + " ".join(f"{x:.9g}" for x in v[order]) + "\n")
    out.write("pointers " + " ".join(str(x) for x in p[order]) + "\n")
    out.write("counts " + " ".join(str(int(c)) for c in counts) + "\n")


def off_edges(rng, draw, lo, hi, n, no):
    f = (no - 1) / (hi - lo)
    out = []
    while len(out) < n:
        x = float(np.float32(draw()))
        t = (x - lo) * f
        if abs(t - math.floor(t - 0.5) - 0.5) > 1e-3 or not lo <= x <= hi:
            out.append(x)
    return out


def main():
    rng = np.random.default_rng(20)
    out = sys.stdout
    out.write("# made by tools/diagram-goldens/histogram.py (numpy " + np.__version__ + ")\n")
    vals = off_edges(rng, lambda: rng.uniform(0.0, 10.0), 0.0, 10.0, 100, bins(100))
    case("uniform100", vals, 0.0, 10.0, list(range(1, 101)), out)
    case("three", [1.25, 4.5, 7.75], 1.0, 8.0, [1, 2, 3], out)
    vals = off_edges(rng, lambda: rng.normal(50.0, 12.0), 0.0, 100.0, 1000, bins(1000))
    vals = [min(max(x, 0.3), 99.7) for x in vals]
    case("normal1000", vals, 0.0, 100.0, list(range(1, 1001)), out)
    # User limits inside the data: the values outside are not counted.
    vals = off_edges(rng, lambda: rng.uniform(-5.0, 15.0), 0.0, 10.0, 300, bins(300))
    case("outside", vals, 0.0, 10.0, list(range(1, 301)), out)
    # Items without a display position and the outside item are not counted.
    vals = off_edges(rng, lambda: rng.exponential(3.0) - 2.0, -2.0, 30.0, 500, bins(500))
    vals = [min(x, 29.9) for x in vals]
    ptr = [(-k if k % 7 == 0 else (0 if k % 11 == 0 else k)) for k in range(1, 501)]
    case("pointers", vals, -2.0, 30.0, ptr, out)


if __name__ == "__main__":
    main()
