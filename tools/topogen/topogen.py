#!/usr/bin/python3
"""Writes the world's shared-boundary arcs (the standard text behind
"*WORLDSEG", made by tools/worldseg) in the six topology exchange formats
that ENTGEO reads, from their published layouts alone:

  WLDTGR1W.DAT WLDTGR2W.DAT WLDTGR3W.DAT WLDTGR7W.DAT  TIGER/Line record types 1, 2, 3, 7
  WLDGINA.DAT   GINA            WLDAUS.DAT   AUSLIG segments
  WLDDLG3.DAT   DLG-3 optional  WLDDIME.DAT  DIME (one record per pair of points)
  WLDDCW.DAT    DCW edge table  WLDDCW.PRM   its feature table

Zones are the countries' codes where a format keeps names of their length
(TIGER county and tract, type 3 codes, AUSLIG); where a format numbers its
areas (GINA polygons, DLG-3 areas, DCW faces, DIME level 1 codes) country k
of the sorted codes is number k + 2 (GINA 100000 + k + 2, DIME four digits),
the outside having none (DLG-3 area 1, DCW face 1, a blank DIME code).

usage: topogen.py SEGMENTS_TEXT OUT_DIR            write the six formats
       topogen.py --check SEGMENTS_TEXT OUT_DIR    compare with the files there
       topogen.py --arcs RINGS_CSV SEGMENTS_TEXT   a point just left of each arc
                                                   lies in its left country (shapely)
       topogen.py --county CHAINS OUT_DIR          a synthetic county for timing:
                                                   CHAINS chains of 10 shape points
       topogen.py --corpus SEGMENTS_TEXT OUT_DIR   seeds of the topology fuzz target
                                                   from the first arcs
       topogen.py --gdal SEGMENTS_TEXT TIGER_DIR   GDAL's TIGER driver reads the record
                                                   files there, copied as .RT1 to .RT7, to
                                                   the same chains, names and landmarks
"""
import os
import sys

TITLE = "WORLD COUNTRIES - SHARED BOUNDARY SEGMENTS, LONGITUDE/LATITUDE DEGREES"


def read_segments(path):
    """The SEGMENTS partition of a standard geographic data text:
    [(ident, left, right, [(x, y), ...])]."""
    with open(path) as f:
        lines = [l.rstrip("\n") for l in f]
    at = lines.index("SEGMENTS") + 1
    count = int(lines[at])
    at += 1
    segs = []
    for _ in range(count):
        h = lines[at].ljust(60)
        at += 1
        ident, left, right, n = int(h[0:10]), h[10:20].strip() or "OUTSIDE", h[20:30].strip() or "OUTSIDE", int(h[30:40])
        vals = []
        while len(vals) < 2 * n:
            l = lines[at]
            at += 1
            vals += [float(l[i:i + 10]) for i in range(0, len(l), 10) if l[i:i + 10].strip()]
        segs.append((ident, left, right, list(zip(vals[0::2], vals[1::2]))))
    return segs


def zone_numbers(segs):
    names = sorted({n for s in segs for n in (s[1], s[2]) if n != "OUTSIDE"})
    return {n: k + 2 for k, n in enumerate(names)}


def put(row, col, text):
    """Places TEXT at 1-based column COL of the list of characters ROW."""
    if len(row) < col - 1 + len(text):
        row.extend(" " * (col - 1 + len(text) - len(row)))
    row[col - 1:col - 1 + len(text)] = list(text)


def implied(v, width, d):
    s = "%+d" % round(v * 10 ** d)
    if len(s) > width:
        raise ValueError("%r does not fit %d columns" % (v, width))
    return s.rjust(width)


def record(width, fields):
    row = [" "] * width
    for col, text in fields:
        put(row, col, text)
    return "".join(row)


def tiger(segs):
    """Record types 1, 2, 3 and 7 of a 1990 TIGER/Line county."""
    rt1, rt2, rt3, rt7, seen = [], [], [], [], set()
    for ident, left, right, pts in segs:
        zl = "" if left == "OUTSIDE" else left
        zr = "" if right == "OUTSIDE" else right
        (fx, fy), (tx, ty) = pts[0], pts[-1]
        rt1.append(record(228, [(1, "1"), (2, "0000"), (6, "%10d" % ident), (20, "ARC %d" % ident), (56, "F10"),
                                (135, zl.ljust(9)[:3]), (138, zr.ljust(9)[:3]),
                                (171, zl.ljust(9)[3:9]), (177, zr.ljust(9)[3:9]),
                                (191, implied(fx, 10, 6)), (201, implied(fy, 9, 6)),
                                (210, implied(tx, 10, 6)), (220, implied(ty, 9, 6))]))
        shape = pts[1:-1]
        for q in range(0, len(shape), 10):
            part = shape[q:q + 10]
            if any(x == 0.0 for x, _ in part):
                raise ValueError("arc %d has a shape point of longitude 0" % ident)
            fields = [(1, "2"), (2, "0000"), (6, "%10d" % ident), (16, "%3d" % (q // 10 + 1))]
            for k in range(10):
                x, y = part[k] if k < len(part) else (0.0, 0.0)
                fields.append((19 + 19 * k, implied(x, 10, 6) + implied(y, 9, 6)))
            rt2.append(record(208, fields))
        l9, r9 = zl.ljust(9), zr.ljust(9)
        rt3.append(record(111, [(1, "3"), (2, "0000"), (6, "%10d" % ident), (16, l9[:2]), (18, r9[:2]),
                                (20, l9[2:5]), (23, r9[2:5]), (104, l9[5:9]), (108, r9[5:9])]))
        # A landmark per country, at the first end of its first arc.
        for z in (zl, zr):
            if z and z not in seen:
                seen.add(z)
                rt7.append(record(74, [(1, "7"), (2, "0000"), (6, "%10d" % len(seen)), (22, "D10"), (25, z),
                                       (55, implied(fx, 10, 6)), (65, implied(fy, 9, 6))]))
    return rt1, rt2, rt3, rt7


def gina(segs, numbers):
    out = ['udb-header 1 GINA "%s"' % TITLE, "udb-feature"]
    for ident, left, right, pts in segs:
        out.append("feat %d 100 a b l xy" % ident)
        for x, y in pts:
            out.append("coor %.5f %.5f" % (x, y))
    for name, k in sorted(numbers.items(), key=lambda i: i[1]):
        out.append("feat %d 200 a b p xy" % (100000 + k))
    out.append("udb-polygon")
    for ident, left, right, pts in segs:
        if left != "OUTSIDE":
            out.append("poly %d %d l" % (ident, 100000 + numbers[left]))
        if right != "OUTSIDE":
            out.append("poly %d %d r" % (ident, 100000 + numbers[right]))
    return out


def auslig(segs):
    out = [TITLE]
    for ident, left, right, pts in segs:
        code = lambda n: "9999" if n == "OUTSIDE" else n
        (fx, fy), (tx, ty) = pts[0], pts[-1]
        out.append("  %-10s      %-10s    %6d  %10.5f%10.5f%10.5f%10.5f" % (code(left), code(right), len(pts),
                                                                          fy, fx, ty, tx))
        if len(pts) > 2:
            vals = ["%10.5f%10.5f" % (y, x) for x, y in pts]
            for q in range(0, len(vals), 4):
                out.append("".join(vals[q:q + 4]))
    return out


def dlg3(segs, numbers):
    scale = 1e-5
    nodes = {}
    for _, _, _, pts in segs:
        for p in (pts[0], pts[-1]):
            nodes.setdefault(p, len(nodes) + 1)
    d = lambda v: ("%18.11E" % v).replace("E", "D")
    out = ["WORLD COUNTRIES DLG-3", "TOPOGEN", "", "%6d" % 3, "", "", "", "", "",
           d(scale) + d(0.0) + d(0.0) + d(0.0)]
    for (x, y), k in nodes.items():
        out.append("N%5d%12.2f%12.2f%6d%6d%6d%6d" % (k, round(x / scale), round(y / scale), 0, 0, 0, 0))
    out.append("A%5d%12.2f%12.2f%6d%6d%6d%6d" % (1, 0, 0, 0, 0, 0, 0))
    for name, k in sorted(numbers.items(), key=lambda i: i[1]):
        out.append("A%5d%12.2f%12.2f%6d%6d%6d%6d" % (k, 0, 0, 0, 0, 0, 1))
        out.append("%6d%6d" % (100, k))
    area = lambda n: 1 if n == "OUTSIDE" else numbers[n]
    for ident, left, right, pts in segs:
        out.append("L%5d%6d%6d%6d%6d%12s%6d%6d" % (ident, nodes[pts[0]], nodes[pts[-1]], area(left), area(right), "",
                                                 len(pts), 0))
        vals = ["%12.2f%12.2f" % (round(x / scale), round(y / scale)) for x, y in pts]
        for q in range(0, len(vals), 3):
            out.append("".join(vals[q:q + 3]))
    return [l.ljust(80) for l in out]


def fit(v, width):
    """V with an explicit point and as many decimals as WIDTH columns hold."""
    for dec in range(5, -1, -1):
        s = "%.*f" % (dec, v)
        if len(s) <= width:
            return s.rjust(width)
    raise ValueError("%r does not fit %d columns" % (v, width))


def dime(segs, numbers):
    out = []
    for ident, left, right, pts in segs:
        code = lambda n: "    " if n == "OUTSIDE" else "%04d" % numbers[n]
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            out.append(record(300, [(92, code(left)), (98, code(right)), (205, fit(y1, 6)), (211, fit(x1, 7)),
                                    (218, fit(y2, 6)), (224, fit(x2, 7))]).rstrip())
    return out


def dcw(segs, numbers):
    face = lambda n: "1,-,-" if n == "OUTSIDE" else "%d,-,-" % numbers[n]
    prim = ["edg export of the world arcs", "**DCWcolumns", "ID", "START_NODE", "END_NODE", "RIGHT_FACE",
            "LEFT_FACE", "COORDINATES", "**DCWdata"]
    feat = ["feature table", "**DCWcolumns", "ID", "F_CODE", "**DCWdata"]
    for ident, left, right, pts in segs:
        prim += ["**DCWrow", str(ident), "0", "0", face(right), face(left), str(len(pts))]
        prim += ["%.5f %.5f" % p for p in pts]
        feat += ["**DCWrow", str(ident), "100"]
    return prim, feat


def formats(segs):
    numbers = zone_numbers(segs)
    rt1, rt2, rt3, rt7 = tiger(segs)
    prim, feat = dcw(segs, numbers)
    return {"WLDTGR1W.DAT": rt1, "WLDTGR2W.DAT": rt2, "WLDTGR3W.DAT": rt3, "WLDTGR7W.DAT": rt7,
            "WLDGINA.DAT": gina(segs, numbers), "WLDAUS.DAT": auslig(segs), "WLDDLG3.DAT": dlg3(segs, numbers),
            "WLDDIME.DAT": dime(segs, numbers), "WLDDCW.DAT": prim, "WLDDCW.PRM": feat}


def county(chains, outdir):
    """A county of CHAINS chains in a grid of tracts, every chain with 10
    shape points and a different tract on each side."""
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(outdir, "CNTYTGR1.DAT"), "w", newline="") as f1, \
            open(os.path.join(outdir, "CNTYTGR2.DAT"), "w", newline="") as f2:
        for i in range(1, chains + 1):
            row, col = divmod(i, 400)
            x0, y0 = -90.0 + col * 0.001, 30.0 + row * 0.001
            f1.write(record(228, [(1, "1"), (2, "0000"), (6, "%10d" % i), (20, "CHAIN %d" % i), (56, "A41"),
                                  (135, "001"), (138, "001"), (171, "%06d" % (row * 10 + col // 40)),
                                  (177, "%06d" % (row * 10 + col // 40 + 1)),
                                  (191, implied(x0, 10, 6)), (201, implied(y0, 9, 6)),
                                  (210, implied(x0 + 0.001, 10, 6)), (220, implied(y0, 9, 6))]) + "\n")
            fields = [(1, "2"), (2, "0000"), (6, "%10d" % i), (16, "  1")]
            for k in range(10):
                fields.append((19 + 19 * k, implied(x0 + (k + 1) * 0.0000909, 10, 6) +
                               implied(y0 + 0.00001 * (k % 2), 9, 6)))
            f2.write(record(208, fields) + "\n")


def arcs_check(rings, segtext):
    """Points just left of an arc's edges lie in its left country, those just
    right in its right one (none for the outside): so for most of its edges,
    since the countries' rings overlap and gap in slivers here and there (a
    point of a sliver that lies in the country named on the other side is
    not counted)."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "worldseg"))
    from shapely.geometry import Point
    from shapely.prepared import prep
    import worldseg
    zones = [(z, prep(g)) for z, g in worldseg.read_polygons(rings).items()]
    segs = read_segments(segtext)
    # A sliver gap that the rounding to five decimals closed leaves an arc
    # and its reverse: no point lies between them.
    shapes = {tuple(s[3]) for s in segs}
    bad = 0
    for ident, left, right, pts in segs:
        if tuple(reversed(pts)) in shapes:
            continue
        for side, name, other in ((1, left, right), (-1, right, left)):
            votes = total = 0
            for (ax, ay), (bx, by) in list(zip(pts, pts[1:]))[:50]:
                dx, dy = bx - ax, by - ay
                norm = (dx * dx + dy * dy) ** 0.5
                if norm == 0:
                    continue
                e = min(1e-7, norm / 10)
                p = Point((ax + bx) / 2 - side * dy / norm * e, (ay + by) / 2 + side * dx / norm * e)
                hit = [z for z, g in zones if g.contains(p)] or ["OUTSIDE"]
                if name not in hit and other in hit:
                    continue  # overlapping rings: a sliver on both sides
                total += 1
                votes += name in hit
            if total and 2 * votes <= total:
                bad += 1
                print("arc %d: %d of %d points %s of it lie in %s" % (ident, votes, total,
                                                                 "left" if side > 0 else "right", name))
    return 1 if bad else 0


def corpus(segtext, outdir):
    """Seeds for fuzz/topology.cpp: a byte for the reader, one for its
    option, then the reader's files apart at lines "@@@@"."""
    segs = [s for s in read_segments(segtext) if len(s[3]) <= 30][:4]
    made = formats(segs)
    join = lambda *names: "@@@@\n".join("".join(l + "\n" for l in made[n]) for n in names)
    seeds = {"tiger-2010": (0, 0, join("WLDTGR1W.DAT", "WLDTGR2W.DAT", "WLDTGR3W.DAT", "WLDTGR7W.DAT")),
             "tiger-2051": (0, 4, join("WLDTGR1W.DAT", "WLDTGR2W.DAT", "WLDTGR3W.DAT", "WLDTGR7W.DAT")),
             "tiger-2092": (0, 7, join("WLDTGR1W.DAT", "WLDTGR2W.DAT", "WLDTGR3W.DAT", "WLDTGR7W.DAT")),
             "tiger-2095": (0, 8, join("WLDTGR1W.DAT", "WLDTGR2W.DAT", "WLDTGR3W.DAT", "WLDTGR7W.DAT")),
             "gina": (1, 0, join("WLDGINA.DAT")), "auslig": (2, 0, join("WLDAUS.DAT")),
             "dlg3": (3, 0, join("WLDDLG3.DAT")), "dcw-edges": (4, 1, join("WLDDCW.DAT", "WLDDCW.PRM")),
             "dcw-nodes": (4, 0, join("WLDDCW.DAT", "WLDDCW.PRM")), "dime-1": (5, 0, join("WLDDIME.DAT")),
             "dime-bad-option": (5, 9, join("WLDDIME.DAT"))}
    os.makedirs(outdir, exist_ok=True)
    for name, (reader, option, text) in seeds.items():
        with open(os.path.join(outdir, name), "wb") as f:
            f.write(bytes([reader, option]) + text.encode())


def gdal_check(segtext, tigerdir):
    import json
    import shutil
    import subprocess
    import tempfile
    segs = read_segments(segtext)
    rt7 = tiger(segs)[3]
    work = tempfile.mkdtemp()
    try:
        for k in "1237":
            shutil.copy(os.path.join(tigerdir, "WLDTGR%sW.DAT" % k), os.path.join(work, "TGR00001.RT" + k))
        layer = lambda name: json.loads(subprocess.run(["ogr2ogr", "-f", "GeoJSON", "/vsistdout/", work, name],
                                                       check=True, capture_output=True).stdout)["features"]
        chains, marks = layer("CompleteChain"), layer("Landmarks")
    finally:
        shutil.rmtree(work)
    bad = []
    if len(chains) != len(segs):
        bad.append("%d chains for %d arcs" % (len(chains), len(segs)))
    for f, (ident, _, _, pts) in zip(chains, segs):
        got = [tuple(c) for c in f["geometry"]["coordinates"]]
        if f["properties"]["TLID"] != ident or f["properties"]["FENAME"] != "ARC %d" % ident or len(got) != len(pts) \
                or any(abs(a - b) > 1e-6 for p, q in zip(got, pts) for a, b in zip(p, q)):
            bad.append("chain %d differs" % ident)
    want = [(r[24:54].strip(), int(r[54:64]) / 1e6, int(r[64:73]) / 1e6) for r in rt7]
    have = [(f["properties"]["LANAME"], *f["geometry"]["coordinates"]) for f in marks]
    if len(have) != len(want) or any(a[0] != b[0] or abs(a[1] - b[1]) > 1e-6 or abs(a[2] - b[2]) > 1e-6
                                     for a, b in zip(have, want)):
        bad.append("landmarks differ")
    for b in bad[:20]:
        print(b, file=sys.stderr)
    return 1 if bad else 0


def main(argv):
    if len(argv) == 3 and argv[0] == "--gdal":
        return gdal_check(argv[1], argv[2])
    if len(argv) == 3 and argv[0] == "--corpus":
        corpus(argv[1], argv[2])
        return 0
    if len(argv) == 3 and argv[0] == "--arcs":
        return arcs_check(argv[1], argv[2])
    if len(argv) == 3 and argv[0] == "--county":
        county(int(argv[1]), argv[2])
        return 0
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    made = formats(read_segments(args[0]))
    status = 0
    for name, lines in made.items():
        text = "".join(l + "\n" for l in lines)
        path = os.path.join(args[1], name)
        if check:
            with open(path, newline="") as f:
                if f.read() != text:
                    print("%s is not what the generator makes" % path, file=sys.stderr)
                    status = 1
        else:
            os.makedirs(args[1], exist_ok=True)
            with open(path, "w", newline="") as f:
                f.write(text)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
