#!/usr/bin/python3
"""The catchment overlay's work in shapely: for each contour, the zones
whose windows meet its own (STRtree), the areas of the intersections, the
band-weighted sum over each zone's area. Reads the rings the benchmark
wrote; prints the seconds of the STRtree build and the queries and
intersections, then the number of contour-zone pairs.

usage: catpol_shapely.py RINGS_FILE
"""
import sys
import time
import warnings

import numpy as np
from shapely.geometry import Polygon
from shapely.strtree import STRtree


def main():
    warnings.simplefilter("ignore")
    zones, sites = [], []
    with open(sys.argv[1]) as f:
        for line in f:
            p = line.split()
            if p[0] == "Z":
                v = np.array(p[2:], dtype=np.float32).astype(float).reshape(-1, 2)
                zones.append(Polygon(v))
            elif p[0] == "S":
                sites.append([])
            else:
                v = np.array(p[2:], dtype=np.float32).astype(float).reshape(-1, 2)
                sites[-1].append((float(p[1]), Polygon(v)))
    area = np.array([z.area for z in zones])
    start = time.perf_counter()
    tree = STRtree(zones)
    index = {id(z): k for k, z in enumerate(zones)}
    pairs = 0
    for contours in sites:
        n = len(contours)
        weight = {}
        for c, (w, ring) in enumerate(contours):
            d = w - contours[c + 1][0] if c + 1 < n else w
            hits = tree.query(ring)
            pairs += len(hits)
            for z in hits:
                v = ring.intersection(z).area
                if v > 0:
                    k = index[id(z)]
                    weight[k] = weight.get(k, 0.0) + v * d
        for k in weight:
            weight[k] = min(1.0, weight[k] / area[k])
    print(time.perf_counter() - start)
    print(pairs)


if __name__ == "__main__":
    main()
