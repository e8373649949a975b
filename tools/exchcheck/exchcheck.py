#!/usr/bin/python3
"""The world sample through the exchange-format imports, checked against
what GDAL's ogr2ogr reads from the same DXF and MIF files and against the
source rings for the ATLAS, IDRISI and SAS texts.

  exchcheck.py make SOURCE SYSTEM FIXTURES
      needs ogr2ogr and python3-ezdxf. From SOURCE/world_rings.csv and
      world_attrs.csv: a GeoJSON of the zones; ogr2ogr makes its MIF/MID
      (SYSTEM/world_mif.dat, world_mid.dat); tools/dxfmake makes an R12 DXF
      (SYSTEM/world_dxf.dat). FIXTURES/goldens.json holds what each import
      must give: for the DXF and MIF what `ogr2ogr -f CSV -lco
      GEOMETRY=AS_WKT` reads from them, for the ATLAS, IDRISI and SAS texts
      of tools/exchtexts the source rings.
  exchcheck.py check BATCH SYSDIR SOURCE FIXTURES WORK
      python3 only: writes the ATLAS, IDRISI and SAS texts with
      tools/exchtexts and a TAB-delimited copy of the MIF/MID (the Delimiter
      clause rewritten, the MID through the csv module) into WORK, imports
      every case through the shipped menus with tarvo-batch, reads each new
      GEO file with tools/datacheck and compares it with the goldens in
      single precision. Exit status 1 on any difference.
"""
import csv
import hashlib
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from collections import OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "datacheck"))
sys.path.insert(0, os.path.join(HERE, "..", "exchtexts"))
sys.path.insert(0, os.path.join(HERE, "..", "dxfmake"))


def f32(v):
    return struct.unpack("<f", struct.pack("<f", float(v)))[0]


def name_bytes(text, n, encoding="utf-8"):
    """The first N bytes of TEXT in the file's ENCODING, as the system holds
    them (shown as latin-1)."""
    return text.encode(encoding)[:n].decode("latin-1")


def rings_of(wkt):
    out = []
    for group in re.findall(r"\(([^()]+)\)", wkt):
        xs, ys = [], []
        for pair in group.split(","):
            v = pair.split()
            xs.append(f32(v[0]))
            ys.append(f32(v[1]))
        out.append((xs, ys))
    return out


def ogr_csv(path):
    res = subprocess.run(["ogr2ogr", "-f", "CSV", "-lco", "GEOMETRY=AS_WKT", "/vsistdout/", path],
                         check=True, capture_output=True)
    return list(csv.DictReader(io.StringIO(res.stdout.decode("utf-8"))))


def digest(xs, ys):
    """The points of a fast polygon as single-precision bytes, digested."""
    return hashlib.sha1(struct.pack("<%df" % len(xs), *xs) + struct.pack("<%df" % len(ys), *ys)).hexdigest()[:16]


def compact(case):
    """A case's goldens as kept: per fast polygon its name, count and digest,
    and the window of all of them."""
    fasts = case["fasts"]
    xs = [v for f in fasts for v in f[1]]
    ys = [v for f in fasts for v in f[2]]
    out = dict(case)
    out["fasts"] = [[n, len(fx), digest([f32(v) for v in fx], [f32(v) for v in fy]),
                     [f32(sum(fx) / len(fx)), f32(sum(fy) / len(fy))]] for n, fx, fy in fasts]
    out["window"] = [min(xs), max(xs), min(ys), max(ys)]
    return out


def split_rings(pts):
    """The rings of one ATLAS or IDRISI polygon record: a ring ends where it
    comes back to its own start (after at least three points), a return to
    the record's start just after a ring is passed over, a rest of three or
    more points is a ring closed by its start, a shorter rest is dropped."""
    pts = [(f32(x), f32(y)) for x, y in pts]
    out, cur, i = [], [], 0
    while i < len(pts):
        cur.append(pts[i])
        if len(cur) > 2 and pts[i] == cur[0]:
            out.append(cur)
            cur = []
            if i + 1 < len(pts) and pts[i + 1] == pts[0]:
                i += 1
        i += 1
    if len(cur) > 2:
        out.append(cur + ([cur[0]] if cur[-1] != cur[0] else []))
    return [([p[0] for p in r], [p[1] for p in r]) for r in out]


def closed(xs, ys):
    if xs[-1] != xs[0] or ys[-1] != ys[0]:
        xs, ys = xs + [xs[0]], ys + [ys[0]]
    return xs, ys


def tab_copy(mif, mid, out_mif, out_mid):
    """A TAB-delimited copy of a MIF/MID pair: the clause rewritten, the rows
    through the csv module."""
    with open(mif, encoding="latin-1") as fh:
        text = fh.read().replace('Delimiter ","', 'Delimiter "\t"')
    with open(out_mif, "w", encoding="latin-1", newline="") as fh:
        fh.write(text)
    with open(mid, newline="", encoding="latin-1") as fh:
        rows = list(csv.reader(fh))
    with open(out_mid, "w", newline="", encoding="latin-1") as fh:
        csv.writer(fh, delimiter="\t", lineterminator="\n").writerows(rows)


def make(source, system, fixtures):
    import dxfmake
    import exchtexts
    os.makedirs(fixtures, exist_ok=True)
    rings = exchtexts.rings_of(os.path.join(source, "world_rings.csv"))
    names = exchtexts.names_of(os.path.join(source, "world_attrs.csv"))
    tmp = tempfile.mkdtemp()
    try:
        zones = OrderedDict()
        for (zone, poly, ring), pts in rings.items():
            zones.setdefault(zone, OrderedDict()).setdefault(poly, []).append([[float(x), float(y)] for x, y in pts])
        feats = [{"type": "Feature", "properties": {"zone": z, "name": names.get(z, z)},
                  "geometry": {"type": "MultiPolygon", "coordinates": list(p.values())}} for z, p in zones.items()]
        gj = os.path.join(tmp, "world.geojson")
        with open(gj, "w") as fh:
            json.dump({"type": "FeatureCollection", "features": feats}, fh)
        mif = os.path.join(tmp, "world.mif")
        subprocess.run(["ogr2ogr", "-f", "MapInfo File", "-dsco", "FORMAT=MIF", mif, gj], check=True)
        shutil.copy(mif, os.path.join(system, "world_mif.dat"))
        shutil.copy(mif[:-4] + ".mid", os.path.join(system, "world_mid.dat"))
        # The DXF: a closed polyline per ring (the closing vertex left to the
        # flag) and a text of the zone's name at its first ring's start.
        spec = []
        for zone, polys in zones.items():
            first = polys[next(iter(polys))][0][0]
            spec.append({"kind": "text", "xy": first, "text": names.get(zone, zone)})
            for poly in polys.values():
                for ring in poly:
                    spec.append({"kind": "polyline", "closed": True, "xy": [v for p in ring[:-1] for v in p]})
        dxf = os.path.join(tmp, "world.dxf")
        dxfmake.make(spec, dxf)
        shutil.copy(dxf, os.path.join(system, "world_dxf.dat"))

        goldens = OrderedDict()
        fasts, points = [], []
        for row in ogr_csv(dxf):
            if row["WKT"].startswith("POINT"):
                (xs, ys), = rings_of(row["WKT"])
                label = row["Text"] or row["EntityHandle"]
                # An R12 drawing holds its texts in its code page, ANSI_1252.
                points.append([name_bytes(label, 40, "cp1252").rstrip(), xs[0], ys[0]])
            else:
                (xs, ys), = rings_of(row["WKT"])
                # ogr2ogr closes a closed polyline always; the reader only
                # when its last vertex is not its first already.
                if len(xs) > 2 and xs[-2] == xs[0] and ys[-2] == ys[0]:
                    xs, ys = xs[:-1], ys[:-1]
                xs, ys = closed(xs, ys)
                fasts.append([name_bytes(row["EntityHandle"], 10, "cp1252"), xs, ys])
        goldens["dxf"] = {"fasts": fasts, "points": points, "site_names": False}
        fasts = []
        for row in ogr_csv(mif):
            label = name_bytes(row["name"], 20)
            label = label[:16].replace(",", " ") + label[16:]
            for xs, ys in rings_of(row["WKT"]):
                xs, ys = closed(xs, ys)
                fasts.append([label[:10], xs, ys])
        goldens["mif"] = {"fasts": fasts, "points": None, "ordered": False}
        goldens["miftab"] = goldens["mif"]
        goldens["mifalone"] = {"fasts": [["NOT-DEFINE", f[1], f[2]] for f in fasts], "points": None, "ordered": False}
        # The texts from the source rings, named as their readers name them.
        by_zone = OrderedDict()
        for (zone, _, _), pts in rings.items():
            by_zone.setdefault(zone, []).append(pts)
        atlas, idrisi, sas5, sas6 = [], [], [], []
        for zone, rs in by_zone.items():
            long = names.get(zone, zone)
            # A quoted name ends at either quote: the apostrophe too.
            record = name_bytes(re.split("['\"]", long)[0], 80)
            ring_names = [record[:16][:10]] + [zone[:10]] * (len(rs) - 1)
            k = 0
            for ring in split_rings([p for r in rs for p in r]):
                atlas.append([ring_names[k] if k < len(ring_names) else record[:10]] + list(ring))
                k += 1
            for r in rs:
                idrisi += [[zone[:10]] + list(ring) for ring in split_rings(r)]
                sas5.append([zone[:10], [f32("%.5f" % float(x)) for x, _ in r], [f32("%.5f" % float(y)) for _, y in r]])
                sas6.append([zone[:10], [f32(x) for x, _ in r], [f32(y) for _, y in r]])
        goldens["atlas"] = {"fasts": atlas, "points": None}
        goldens["idrisi"] = {"fasts": idrisi, "points": None}
        goldens["sas5"] = {"fasts": sas5, "points": None}
        goldens["sas6"] = {"fasts": sas6, "points": None}
        with open(os.path.join(fixtures, "goldens.json"), "w") as fh:
            json.dump(OrderedDict((k, compact(v)) for k, v in goldens.items()), fh, indent=0)
    finally:
        shutil.rmtree(tmp)


# How each case reaches its import through the shipped menus.
CASES = OrderedDict([
    ("dxf", ("DXF drawing", ["*WORLDDXF"], [])),
    ("mif", ("MapInfo MIF with MID", ["*WORLDMIF", "*WORLDMIF"], ["2"])),
    ("miftab", ("MapInfo MIF with MID", ["WTAB", "WTAB"], ["2"])),
    ("mifalone", ("MapInfo MIF alone", ["*WORLDMIF"], [])),
    ("atlas", ("ATLAS export", ["ATLAS"], [])),
    ("idrisi", ("IDRISI polygons", ["IDRISI"], [])),
    ("sas5", ("SAS map data, fixed columns", ["SAS5"], [])),
    ("sas6", ("SAS map data, free format", ["SAS6"], [])),
])
TEXTS = {"atlas.dat": "ATLAS.DAT", "idrisi.dat": "IDRISI.DAT", "sas5.dat": "SAS5.DAT", "sas6.dat": "SAS6.DAT"}


def window(xs, ys):
    return [min(xs), max(xs), min(ys), max(ys)]


def sorted_names(names):
    keep = sorted(set(n.ljust(16)[:10].ljust(16) for n in names) - {"INTERNAL".ljust(16), "OUTSIDE".ljust(16)})
    return keep


def compare(case, g, want):
    errs = []
    got = [[f["name"], len(f["x"]), digest(f["x"], f["y"])] for f in g["fasts"]]
    exp = [[n.ljust(10)[:10], k, d] for n, k, d, _ in want["fasts"]]
    if want.get("ordered", True):
        if got != exp:
            errs.append("fast polygons differ (%d made, %d expected)" % (len(got), len(exp)))
            for i, (a, b) in enumerate(zip(got, exp)):
                if a != b:
                    errs.append("  first difference at fast polygon %d: %r vs %r" % (i + 1, a, b))
                    break
    elif sorted(map(repr, got)) != sorted(map(repr, exp)):
        errs.append("fast polygons differ as sets (%d made, %d expected)" % (len(got), len(exp)))
    for f, w in zip(g["fasts"], g["windows"]):
        if w["window"] != window(f["x"], f["y"]) or w["fast"] != f["wa"]:
            errs.append("polygon window of %r wrong" % f["name"])
            break
    if g["zone_names"] != sorted_names([f[0] for f in exp]):
        errs.append("zone names list differs")
    if want["points"] is None:
        # The front end's points: the mean of each fast polygon's points.
        pexp = [[f[0].rstrip(), f[3][0], f[3][1]] for f in want["fasts"]]
        sites = sorted_names([f[0] for f in exp])
    else:
        pexp = [[n, f32(x), f32(y)] for n, x, y in want["points"]]
        sites = []
    pgot = [[p["name"].rstrip(), p["x"], p["y"]] for p in g["points"]]
    same = pgot == pexp if want.get("ordered", True) else sorted(map(repr, pgot)) == sorted(map(repr, pexp))
    if not same:
        errs.append("points differ (%d made, %d expected)" % (len(pgot), len(pexp)))
    if g["site_names"] != sites:
        errs.append("site names list differs: %d entries, %d expected" % (len(g["site_names"]), len(sites)))
    h = g["header"]
    w = list(want["window"])
    for p in pexp:
        w = [min(w[0], p[1]), max(w[1], p[1]), min(w[2], p[2]), max(w[3], p[2])]
    if g["window"] != w:
        errs.append("map window %r, expected %r" % (g["window"], w))
    if h[14] != 0 or h[17] != len(exp) or h[15] != len(pexp) or h[31] != max(f[1] for f in exp):
        errs.append("header counts %r" % (h[12:21],))
    if h[40] != 0:
        errs.append("projection code %d, expected 0 for degrees" % h[40])
    return ["%s: %s" % (case, e) for e in errs]


def check(batch, sysdir, source, fixtures, work):
    import datacheck
    import exchtexts
    with open(os.path.join(fixtures, "goldens.json")) as fh:
        goldens = json.load(fh)
    if os.path.isdir(work):
        shutil.rmtree(work)
    os.makedirs(work)
    # The texts and the TAB-delimited copy are made afresh by the writers.
    exchtexts.write(exchtexts.rings_of(os.path.join(source, "world_rings.csv")),
                    exchtexts.names_of(os.path.join(source, "world_attrs.csv")), work)
    for src, dst in TEXTS.items():
        os.rename(os.path.join(work, src), os.path.join(work, dst))
    tab_copy(os.path.join(sysdir, "WORLDMIF.DAT"), os.path.join(sysdir, "WORLDMIF.PRM"), os.path.join(work, "WTAB.DAT"),
             os.path.join(work, "WTAB.PRM"))
    shutil.copy(os.path.join(sysdir, "TARVO.MEN"), os.path.join(work, "TARVO.MEN"))
    os.chmod(os.path.join(work, "TARVO.MEN"), 0o644)
    lines = []
    for case, (leaf, inputs, extra) in CASES.items():
        out = "W" + case.upper()[:8]
        lines += ['menu "Import" "Geographic data (exchange formats)"', 'pick "%s"' % leaf]
        lines += ['reply "%s"' % i for i in inputs]
        lines += ['reply "%s"' % out, 'reply "WORLD %s"' % case.upper()]
        lines += ['reply "%s"' % e for e in extra]
        lines += ['menu "File" "Interrogate a geographic file"', 'reply "%s"' % out]
    with open(os.path.join(work, "walk.tbs"), "w") as fh:
        fh.write("\n".join(lines) + "\n")
    env = dict(os.environ, TARVO_SYSDIR=sysdir, QT_QPA_PLATFORM="offscreen")
    rc = subprocess.run([batch, "--transcript", "t.txt", "walk.tbs"], cwd=work, env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600).returncode
    with open(os.path.join(work, "t.txt"), encoding="latin-1") as fh:
        transcript = fh.read()
    errs = []
    if rc != 0:
        errs.append("tarvo-batch exit status %d" % rc)
    for m in re.findall(r"^MESSAGE .*$", transcript, re.M):
        errs.append("message shown: " + m)
    for case in CASES:
        path = os.path.join(work, "W" + case.upper()[:8] + ".GEO")
        if not os.path.exists(path):
            errs.append("%s: no file made" % case)
            continue
        g = datacheck.load(path)
        if g["title"] != "WORLD " + case.upper():
            errs.append("%s: title %r" % (case, g["title"]))
        if "WORLD " + case.upper() not in transcript:
            errs.append("%s: not interrogated" % case)
        errs += compare(case, g, goldens[case])
    for e in errs:
        print(e)
    print("%d cases, %d differences" % (len(CASES), len(errs)))
    return 1 if errs else 0


def main(argv):
    if len(argv) == 5 and argv[1] == "make":
        make(argv[2], argv[3], argv[4])
        return 0
    if len(argv) == 7 and argv[1] == "check":
        return check(argv[2], argv[3], argv[4], argv[5], argv[6])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
