#!/usr/bin/python3
"""The shipped world's segment start points in Van der Grinten I by cs2cs,
on the sphere of radius 6370997 m (the projection command's choice for it),
for the menu walk that projects "*WORLD". Points on the 180th meridian,
which either edge may claim, are left out.

Writes one line per segment: its number (from 1), lon, lat, x, y.

Usage: world_vdg.py WORLD_GEO.DAT OUTPUT
"""
import subprocess
import sys


def starts(path):
    lines = open(path).read().splitlines()
    at = lines.index("SEGMENTS")
    count = int(lines[at + 1])
    k = at + 2
    out = []
    for _ in range(count):
        npts = int(lines[k][30:40])
        k += 1
        first = lines[k]
        out.append((float(first[0:10]), float(first[10:20])))
        k += (2 * npts + 7) // 8
    return out


def main():
    pts = starts(sys.argv[1])
    keep = [(i + 1, lon, lat) for i, (lon, lat) in enumerate(pts) if abs(lon) < 179.99]
    text = "".join("%r %r\n" % (lon, lat) for _, lon, lat in keep)
    res = subprocess.run(["cs2cs", "-f", "%.6f", "+proj=longlat", "+R=6370997", "+to", "+proj=vandg", "+R=6370997"],
                         input=text, capture_output=True, text=True, check=True).stdout.splitlines()
    with open(sys.argv[2], "w") as f:
        f.write("# segment lon lat x y: the world's segment starts in Van der Grinten I (cs2cs, tools/projgoldens)\n")
        for (i, lon, lat), line in zip(keep, res):
            x, y = line.split()[:2]
            f.write("%d %r %r %s %s\n" % (i, lon, lat, x, y))


if __name__ == "__main__":
    main()
