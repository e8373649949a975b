#!/usr/bin/python3
"""Checks what the program made of the world worksheets, and the worksheets
it wrote as read back by ssconvert or the xlsx package (as CSV), against the
world sample's source CSV.

usage:
  check.py att SOURCE_DIR FILE.ATT units|nounits
  check.py nam SOURCE_DIR FILE.NAM
  check.py csv SOURCE_DIR MADE_DIR KIND FILE.CSV   KIND: att1 att2 list sites areas
MADE_DIR holds what worldsheets.js make wrote (POINTS.CSV, WAREAS.DAT).
"""
import csv
import json
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATACHECK = os.path.join(HERE, "..", "datacheck", "datacheck.py")
RMISS = struct.unpack("<f", struct.pack("<f", 1.7e38))[0]
ATTRIBUTES = [("area_km2", "AREA", "KM2"), ("pop", "POPULATION", "PERSONS"),
              ("lifeExp", "LIFE EXPECTANCY AT BIRTH", "YEARS"), ("gdpPercap", "GDP PER HEAD (PPP)", "INTL $")]


def pad(s, n):
    return (s + " " * n)[:n]


def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


def close(a, b, rel=1e-6):
    return abs(a - b) <= rel * max(abs(a), abs(b), 1e-30)


def source(src):
    with open(os.path.join(src, "world_attrs.csv"), newline="", encoding="latin-1") as f:
        rows = list(csv.DictReader(f))
    return sorted(rows, key=lambda r: pad(r["zone"], 16))


def load(path):
    return json.loads(subprocess.run([sys.executable, DATACHECK, "json", path], check=True, capture_output=True,
                                     text=True).stdout)


def check_att(rs, path, units):
    f = load(path)
    errors = []
    if f["names"] != [pad(r["zone"], 16) for r in rs]:
        errors.append("names differ")
    if len(f["records"]) != len(ATTRIBUTES):
        return errors + ["%d attributes" % len(f["records"])]
    for (col, desc, unit), rec in zip(ATTRIBUTES, f["records"]):
        if rec["description"] != pad(desc, 30) or rec["units"] != pad(unit if units else "", 10):
            errors.append("description %r units %r" % (rec["description"], rec["units"]))
        for r, v in zip(rs, rec["values"]):
            want = RMISS if r[col] == "" else f32(float(r[col]))
            if v != want:
                errors.append("%s %s: %r, source %r" % (r["zone"], col, v, r[col]))
    return errors


def check_nam(rs, path):
    f = load(path)
    return [] if f["names"] == sorted(set(pad(r["zone"][:10], 16) for r in rs)) else ["names differ"]


def rows_of(path):
    with open(path, newline="", encoding="latin-1") as f:
        return [r for r in csv.reader(f) if r]


def check_csv(rs, made, kind, path):
    got = rows_of(path)
    errors = []

    def num(text, want, what, rel=1e-6):
        try:
            v = float(text)
        except ValueError:
            errors.append("%s: %r is not a number" % (what, text))
            return
        if not close(v, want, rel):
            errors.append("%s: %r, want %r" % (what, v, want))

    if kind in ("att1", "att2"):
        head = ["Map ID"] + [d for _, d, _ in ATTRIBUTES]
        want = [head] + ([[""] + [u for _, _, u in ATTRIBUTES]] if kind == "att1" else [])
        if got[:len(want)] != want:
            errors.append("heading rows %r" % got[:len(want)])
        items = got[len(want):]
        if [r[0] for r in items] != [r["zone"][:10] for r in rs]:
            errors.append("names differ")
        for r, g in zip(rs, items):
            g = g + [""] * (len(ATTRIBUTES) + 1 - len(g))
            for k, (col, _, _) in enumerate(ATTRIBUTES):
                if r[col] == "":
                    if g[k + 1] != "":
                        errors.append("%s %s: %r for a missing value" % (r["zone"], col, g[k + 1]))
                else:
                    num(g[k + 1], float(r[col]), "%s %s" % (r["zone"], col))
    elif kind == "list":
        if got != [["Map ID"]] + [[r["zone"][:10]] for r in rs]:
            errors.append("item list differs")
    elif kind == "sites":
        want = rows_of(os.path.join(made, "POINTS.CSV"))
        if got[0] != ["Map ID", "X", "Y"] or len(got) != len(want) + 1:
            errors.append("heading %r, %d rows" % (got[0], len(got)))
        for w, g in zip(want, got[1:]):
            if g[0] != w[0][:10]:
                errors.append("name %r, want %r" % (g[0], w[0]))
            # The points text holds five decimals.
            for k in (1, 2):
                if abs(float(g[k]) - float(w[k])) > 1.5e-5:
                    errors.append("%s: %r, want %r" % (w[0], g[k], w[k]))
    elif kind == "areas":
        with open(os.path.join(made, "WAREAS.DAT"), encoding="latin-1") as f:
            lines = f.read().splitlines()
        want, at = [], 2
        for _ in range(int(lines[1])):
            area, n = lines[at][:10].rstrip(), int(lines[at][10:20])
            want += [[z[:10].rstrip(), area] for z in lines[at + 1:at + 1 + n]]
            at += 1 + n
        if got[0] != ["Map ID", "Territory", "Weight"] or [g[:2] for g in got[1:]] != want:
            errors.append("areas differ")
        for g in got[1:]:
            num(g[2], 1.0, "weight of " + g[0])
    return errors


def main(argv):
    if len(argv) == 5 and argv[1] == "att":
        errors = check_att(source(argv[2]), argv[3], argv[4] == "units")
    elif len(argv) == 4 and argv[1] == "nam":
        errors = check_nam(source(argv[2]), argv[3])
    elif len(argv) == 6 and argv[1] == "csv":
        errors = check_csv(source(argv[2]), argv[3], argv[4], argv[5])
    else:
        print(__doc__)
        return 2
    for e in errors[:20]:
        print("%s: %s" % (argv[-1] if argv[1] != "csv" else argv[5], e))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
