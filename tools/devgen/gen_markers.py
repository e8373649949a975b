#!/usr/bin/env python3
"""Writes the marker outline texts of the shipped system directory
(system/markers/NAME.dat), one closed outline each, for ENTMRK.

Run from the repository root: python3 tools/devgen/gen_markers.py
"""
import math
import os

def ring(points):
    return points + [points[0]]

def polygon(n, radius=0.5, start=90.0):
    return ring([(radius * math.cos(math.radians(start + 360.0 * k / n)),
                  radius * math.sin(math.radians(start + 360.0 * k / n))) for k in range(n)])

def star(n=5, outer=0.5, inner=0.2):
    pts = []
    for k in range(2 * n):
        r = outer if k % 2 == 0 else inner
        a = math.radians(90.0 + 180.0 * k / n)
        pts.append((r * math.cos(a), r * math.sin(a)))
    return ring(pts)

def cross(w=0.15):
    h = 0.5
    return ring([(-w, h), (w, h), (w, w), (h, w), (h, -w), (w, -w), (w, -h), (-w, -h), (-w, -w), (-h, -w),
                 (-h, w), (-w, w)])

def xcross(w=0.15):
    c = math.cos(math.radians(45.0))
    return ring([(x * c - y * c, x * c + y * c) for x, y in cross(w)[:-1]])

MARKERS = {
    "CIRCLE": ("CIRCLE", polygon(32)),
    "SQUARE": ("SQUARE", ring([(-0.5, -0.5), (-0.5, 0.5), (0.5, 0.5), (0.5, -0.5)])),
    "TRIANGLE": ("TRIANGLE, POINT UP", polygon(3)),
    "DIAMOND": ("DIAMOND", ring([(0.0, -0.5), (-0.5, 0.0), (0.0, 0.5), (0.5, 0.0)])),
    "CROSS": ("CROSS", cross()),
    "STAR": ("FIVE-POINTED STAR", star()),
    "TRIDOWN": ("TRIANGLE, POINT DOWN", polygon(3, start=270.0)),
    "HEXAGON": ("HEXAGON", polygon(6, start=0.0)),
    "XCROSS": ("DIAGONAL CROSS", xcross()),
    "DEFAULT": ("DEFAULT MARKER - SMALL CIRCLE", polygon(16, radius=0.35)),
}

def clamp(v):
    return max(-0.5, min(0.5, round(v, 5)))

def write(path, title, pts):
    pts = [(clamp(x), clamp(y)) for x, y in pts]
    pts[-1] = pts[0]
    values = [v for p in pts for v in p]
    with open(path, "w") as f:
        f.write(title + "\n")
        f.write("%10d\n" % len(pts))
        for k in range(0, len(values), 8):
            f.write("".join("%10.5f" % v for v in values[k:k + 8]) + "\n")

if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.join(root, "system", "markers")
    os.makedirs(out, exist_ok=True)
    for name, (title, pts) in MARKERS.items():
        write(os.path.join(out, name.lower() + ".dat"), title, pts)
