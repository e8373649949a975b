#!/usr/bin/python3
"""Writes two parallel pairs of STF1A-like dBase III table files for the
census import tests, one pair by python3-dbf (which fills each descriptor's
displacement, counting from the deletion flag) and one by shapelib's
dbfcreate and dbfadd (which leave it 0), and the values the import must
take from them, read back with dbfread.

usage: stf1agen.py OUT_DIR
Files: PY1A0.DAT PY1A1.DAT SH1A0.DAT SH1A1.DAT STF.PRM expected.txt
"""
import os
import subprocess
import sys
import tempfile

import dbf
import dbfread

GEO = [("FILEID", 5), ("STUSAB", 2), ("SUMLEV", 3), ("GEOCOMP", 2), ("STATEFP", 2), ("CNTY", 3),
       ("COUSUBFP", 5), ("PLACEFP", 5), ("TRACTBNA", 6), ("BLCKGR", 1), ("BLCK", 4)]
# Table fields per file: (name, width). File 1 pushes its H0 field past
# byte 500 behind fields whose names begin with P; the H0 field ends the record.
TABLES = [
    [("P0010001", 9), ("P0020001", 9), ("H0010001", 9)],
    [("P0030001", 9), ("PFILLA", 250), ("PFILLB", 250), ("H0020001", 9)],
]
# (SUMLEV, GEOCOMP, CNTY, TRACTBNA, BLCKGR)
UNITS = [
    ("040", "00", "   ", "      ", " "),  # the state
    ("050", "00", "037", "      ", " "),  # a county
    ("140", "00", "037", "950100", " "),
    ("140", "01", "037", "950100", " "),  # a geographic component
    ("150", "00", "037", "950100", "1"),
    ("150", "00", "037", "950100", "2"),
    ("140", "00", "037", "950200", " "),
    ("150", "00", "037", "950200", "1"),
    ("140", "00", "001", "000100", " "),
    ("150", "00", "001", "000100", "1"),
    ("140", "00", "005", "000200", " "),  # a county not asked for
]
PARAMS = [("P0010001", "PERSONS", "COUNT", 0), ("P0020001", "MEDIAN INCOME", "DOLLARS", 2),
          ("H0010001", "HOUSING UNITS", "COUNT", 0), ("P0030001", "FAMILIES", "COUNT", 0),
          ("H0020001", "VACANT UNITS", "COUNT", 0), ("P0990001", "NOT IN ANY FILE", "COUNT", 0)]


def values(k, n):
    """Table values of unit N (from 0) in file K."""
    out = []
    for f, (name, width) in enumerate(TABLES[k]):
        if name.startswith("PFILL"):
            out.append("x" * width)
        else:
            out.append(str(100000 * (k + 1) + 1000 * f + 7 * n + 123456789 % (n + 2)))
    return out


def geo(n, k):
    s, g, c, t, b = UNITS[n]
    return ["STF1A", "XX", s, g, "99", c, "00000", "00000", t, b, "    "]


def pydbf(path, k):
    spec = "; ".join("%s C(%d)" % (name, w) for name, w in GEO)
    spec += "; " + "; ".join(("%s C(%d)" % (name, w)) if name.startswith("PFILL") else ("%s N(%d,0)" % (name, w))
                             for name, w in TABLES[k])
    t = dbf.Table(path, spec, dbf_type="db3")
    t.open(dbf.READ_WRITE)
    for n in range(len(UNITS)):
        row = geo(n, k) + [v if v.startswith("x") else int(v) for v in values(k, n)]
        t.append(tuple(row))
    t.close()


def shapelib(path, k):
    args = ["dbfcreate", path]
    for name, w in GEO:
        args += ["-s", name, str(w)]
    for name, w in TABLES[k]:
        args += ["-s", name, str(w)] if name.startswith("PFILL") else ["-n", name, str(w), "0"]
    subprocess.run(args, check=True)
    for n in range(len(UNITS)):
        subprocess.run(["dbfadd", path] + geo(n, k) + values(k, n), check=True)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for prefix, make in (("PY", pydbf), ("SH", shapelib)):
            for k in range(2):
                p = os.path.join(tmp, "%s%d.dbf" % (prefix, k))
                make(p, k)
                with open(p, "rb") as f:
                    data = f.read()
                with open(os.path.join(out, "%s1A%d.DAT" % (prefix, k)), "wb") as f:
                    f.write(data)
    with open(os.path.join(out, "STF.PRM"), "w") as f:
        f.write("STF1A TEST PARAMETERS\n")
        for name, desc, units, flag in PARAMS:
            f.write("%-8s  %-30s  %-10s%3d\n" % (name, desc, units, flag))
    # What the import must give: per option and file set, the zones and the
    # values of each attribute as dbfread reads them.
    flags = {p[0]: p[3] for p in PARAMS}
    with open(os.path.join(out, "expected.txt"), "w") as f:
        for prefix in ("PY", "SH"):
            tables = [list(dbfread.DBF(os.path.join(out, "%s1A%d.DAT" % (prefix, k)), char_decode_errors="strict"))
                      for k in range(2)]
            for level, option in (("140", 10), ("150", 11)):
                wanted = [n for n, r in enumerate(tables[0]) if r["SUMLEV"] == level and r["GEOCOMP"] == "00" and
                          r["CNTY"] in ("037", "001")]
                names = sorted((tables[0][n]["CNTY"] + tables[0][n]["TRACTBNA"] +
                                (tables[0][n]["BLCKGR"] if option == 11 else ""), n) for n in wanted)
                f.write("%s %d ZONES %s\n" % (prefix, option, " ".join(z for z, _ in names)))
                for k, fields in enumerate(TABLES):
                    for name, _ in fields:
                        if name not in flags:
                            continue
                        scale = 100.0 if flags[name] == 2 else 1.0
                        vals = ["%.2f" % (float(tables[k][n][name]) / scale) for _, n in names]
                        f.write("%s %d %s %s\n" % (prefix, option, name, " ".join(vals)))


if __name__ == "__main__":
    main()
