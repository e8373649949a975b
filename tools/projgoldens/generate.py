#!/usr/bin/python3
"""Projects points with PROJ's cs2cs for the projection goldens.

For each projection code of the projection command (1, 3-19, and option
150's UTM south on aust_ntl) and each of an ellipsoid and the sphere, a few
longitude, latitude points go through cs2cs, from the spheroid table's
32-bit axis and eccentricity (+a +e, or +R for the sphere and for the
projections the engine takes on a sphere of radius a), with no datum.

Writes one line per point:
  code spheroid zone p3 p4 p5 p6 p7 p8 p9 lon lat x y
where p3..p9 are the command's parameters in decimal degrees (p3 is the
scale for code 9 and the height in metres for code 15).

Usage: generate.py OUTPUT
"""
import subprocess
import sys

import numpy as np

SPHEROIDS = {
    5: (6378160.0, 0.0818201825),
    8: (6378206.5, 0.0822718516),
    23: (6370997.0, 0.0),
}
SPHERE_ONLY = set(range(10, 20))


def f32(v):
    return float(np.float32(v))


def earth(sph, code):
    a, e = (f32(v) for v in SPHEROIDS[sph])
    if e == 0.0 or code in SPHERE_ONLY:
        return "+R=%r" % a
    return "+a=%r +e=%r" % (a, e)


# code: (p3..p9, proj text without the earth, points)
def cases():
    z = [0.0] * 7  # p3..p9
    def p(**kw):
        v = list(z)
        for k, x in kw.items():
            v[int(k[1:]) - 3] = x
        return v
    yield 1, 32, p(p4=45.0), "+proj=utm +zone=32", [(9.0, 48.0), (5.5, 52.25), (12.0, 40.0)]
    yield 3, 0, p(p3=29.5, p4=45.5, p5=-96.0, p6=23.0, p7=1000.0, p8=2000.0), \
        "+proj=aea +lat_1=29.5 +lat_2=45.5 +lon_0=-96 +lat_0=23 +x_0=1000 +y_0=2000", \
        [(-100.0, 40.0), (-75.0, 35.0), (-120.0, 48.0)]
    yield 4, 0, p(p3=33.0, p4=45.0, p5=-100.0, p6=40.0), \
        "+proj=lcc +lat_1=33 +lat_2=45 +lon_0=-100 +lat_0=40", [(-96.0, 40.0), (-80.0, 30.0), (-120.0, 50.0)]
    yield 5, 0, p(p5=45.0, p6=0.0), "+proj=merc +lon_0=45 +lat_ts=0", [(45.5, 0.0), (100.0, 60.0), (-30.0, -45.0)]
    yield 6, 0, p(p5=-45.0, p6=70.0), "+proj=stere +lat_0=90 +lat_ts=70 +lon_0=-45", \
        [(-45.0, 80.0), (10.0, 65.0), (150.0, 75.5)]
    yield 7, 0, p(p5=-96.0, p6=30.0), "+proj=poly +lon_0=-96 +lat_0=30", [(-90.0, 35.0), (-100.0, 20.0), (-96.0, 50.0)]
    yield 8, 0, p(p3=20.0, p4=60.0, p5=10.0, p6=40.0, p9=999.0), \
        "+proj=eqdc +lat_1=20 +lat_2=60 +lon_0=10 +lat_0=40", [(20.0, 45.0), (0.0, 30.0), (-10.0, 65.0)]
    yield 9, 0, p(p3=0.9996, p5=147.0, p6=-30.0, p7=500000.0, p8=10000000.0), \
        "+proj=tmerc +k_0=0.9996 +lon_0=147 +lat_0=-30 +x_0=500000 +y_0=10000000", \
        [(148.5, -35.0), (142.0, -20.0), (152.0, -42.0)]
    yield 10, 0, p(p5=20.0, p6=50.0), "+proj=stere +lon_0=20 +lat_0=50", [(25.0, 55.0), (0.0, 40.0), (40.0, 70.0)]
    yield 11, 0, p(p5=20.0, p6=50.0), "+proj=laea +lon_0=20 +lat_0=50", [(25.0, 55.0), (-10.0, 30.0), (80.0, 60.0)]
    yield 12, 0, p(p5=20.0, p6=50.0), "+proj=aeqd +lon_0=20 +lat_0=50", [(25.0, 55.0), (-60.0, 10.0), (120.0, -20.0)]
    yield 13, 0, p(p5=20.0, p6=50.0), "+proj=gnom +lon_0=20 +lat_0=50", [(25.0, 55.0), (0.0, 30.0), (50.0, 70.0)]
    yield 14, 0, p(p5=20.0, p6=50.0), "+proj=ortho +lon_0=20 +lat_0=50", [(25.0, 55.0), (-20.0, 20.0), (70.0, 40.0)]
    yield 15, 0, p(p3=35786000.0, p5=20.0, p6=50.0), "+proj=nsper +h=35786000 +lon_0=20 +lat_0=50", \
        [(25.0, 55.0), (-10.0, 30.0), (60.0, 40.0)]
    yield 16, 0, p(p5=10.0, p7=100.0, p8=-200.0), "+proj=sinu +lon_0=10 +x_0=100 +y_0=-200", \
        [(20.0, 45.0), (-150.0, -60.0), (179.0, 10.0)]
    yield 17, 0, p(p5=10.0, p6=30.0), "+proj=eqc +lon_0=10 +lat_ts=30", [(20.0, 45.0), (-150.0, -60.0), (179.0, 10.0)]
    yield 18, 0, p(p5=10.0), "+proj=mill +lon_0=10", [(20.0, 45.0), (-150.0, -60.0), (179.0, 10.0)]
    yield 19, 0, p(p5=0.0), "+proj=vandg +lon_0=0", [(20.0, 45.0), (-150.0, -60.0), (170.0, 10.0)]


def cs2cs(src, dst, pts):
    text = "".join("%r %r\n" % pt for pt in pts)
    out = subprocess.run(["cs2cs", "-f", "%.6f"] + src.split() + ["+to"] + dst.split(),
                         input=text, capture_output=True, text=True, check=True).stdout
    res = []
    for line in out.splitlines():
        f = line.split()
        if f[0] == "*":
            raise SystemExit("cs2cs cannot project a point of: " + dst)
        res.append((float(f[0]), float(f[1])))
    return res


def main():
    rows = []
    for code, zone, par, proj, pts in cases():
        for sph in (8, 23):
            if code == 1 and sph == 23:
                # UTM on the sphere is transverse Mercator at the zone's
                # meridian; cs2cs takes that as UTM, and refuses it on a
                # sphere, when it is given the false easting.
                text, fe = "+proj=tmerc +k_0=0.9996 +lon_0=9", 500000.0
            else:
                text, fe = proj, 0.0
            geo = "+proj=longlat " + earth(sph, code)
            xy = [(x + fe, y) for x, y in cs2cs(geo, text + " " + earth(sph, code), pts)]
            for (lon, lat), (x, y) in zip(pts, xy):
                rows.append((code, sph, zone, par, lon, lat, x, y))
    # Option 150: UTM south on the Australian National spheroid.
    pts = [(147.0, -35.0), (150.0, -30.0), (144.5, -38.0)]
    xy = cs2cs("+proj=longlat " + earth(5, 1), "+proj=utm +zone=55 +south " + earth(5, 1), pts)
    for (lon, lat), (x, y) in zip(pts, xy):
        rows.append((1, 5, 55, [0.0, -45.0, 0.0, 0.0, 0.0, 0.0, 0.0], lon, lat, x, y))
    with open(sys.argv[1], "w") as f:
        f.write("# code spheroid zone p3 p4 p5 p6 p7 p8 p9 lon lat x y (cs2cs, tools/projgoldens)\n")
        for code, sph, zone, par, lon, lat, x, y in rows:
            f.write("%d %d %d %s %r %r %.6f %.6f\n" % (code, sph, zone, " ".join("%r" % v for v in par), lon, lat, x, y))


if __name__ == "__main__":
    main()
