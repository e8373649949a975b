#!/usr/bin/python3
"""Writes the world sample's attributes as the delimited, ATLAS and LAMM
texts, and its names, notes and areas as the names, text attributes and
areas texts; then checks what the program made of them, through
datacheck.py's JSON dump, against the source CSV read with the csv module.

usage:
  worldcsv.py write SOURCE_DIR OUT_DIR     the texts (see TEXTS)
  worldcsv.py system SOURCE_DIR FILE       the comma-delimited text shipped
                                           in the system directory
  worldcsv.py system --check SOURCE_DIR FILE
  worldcsv.py check SOURCE_DIR KIND FILE   KIND: com1 com2 atl lam (an ATT
                                           file), nam, txt, cmb
"""
import csv
import json
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATACHECK = os.path.join(HERE, "..", "datacheck", "datacheck.py")

# (CSV column, description)
ATTRIBUTES = [
    ("area_km2", "AREA"),
    ("pop", "POPULATION"),
    ("lifeExp", "LIFE EXPECTANCY AT BIRTH"),
    ("gdpPercap", "GDP PER HEAD (PPP)"),
]
MISSING_TEXT = "1.0E36"    # above 1.0E35: missing in the delimited imports
MISSING_LAMM = "1.7E38"    # stored as read by the LAMM import
RMISS = struct.unpack("<f", struct.pack("<f", 1.7e38))[0]
NOTES_TITLE = "WORLD COUNTRIES - NAME AND CONTINENT"
NAMES_TITLE = "WORLD COUNTRIES"
AREAS_TITLE = "WORLD CONTINENTS"


def rows(source):
    with open(os.path.join(source, "world_attrs.csv"), newline="") as f:
        return list(csv.DictReader(f))


def value(row, col, missing):
    return row[col] if row[col] != "" else missing


def comma_text(rs, skip):
    """Option 1 (or 2 with a row number after each name), CR LF ends."""
    head = ['"ZONE"'] + (['"ROW"'] if skip else []) + ['"%s"' % d for _, d in ATTRIBUTES]
    out = [",".join(head)]
    for k, r in enumerate(rs):
        fields = ['"%s"' % r["zone"]] + ([str(k + 1)] if skip else [])
        fields += [value(r, c, MISSING_TEXT) for c, _ in ATTRIBUTES]
        out.append(",".join(fields))
    # Option 2's text ends without a final line end.
    return "\r\n".join(out) + ("" if skip else "\r\n")


def atlas_texts(rs):
    prm = "'WORLD ATTRIBUTES'\n" + "".join("'%s'\n" % d for _, d in ATTRIBUTES)
    dat = "".join("'%s',%s\n" % (r["zone"], ",".join(value(r, c, MISSING_TEXT) for c, _ in ATTRIBUTES))
                  for r in rs)
    return prm, dat


def lamm_text(rs):
    """Counts on two lines; each record split over two lines."""
    out = ["%d" % len(rs), " %d" % len(ATTRIBUTES)] + [d for _, d in ATTRIBUTES]
    for r in sorted(rs, key=lambda r: r["zone"]):
        v = [value(r, c, MISSING_LAMM) for c, _ in ATTRIBUTES]
        out.append("%s %s %s" % (r["zone"], v[0], v[1]))
        out.append("   %s, %s" % (v[2], v[3]))
    return "\n".join(out) + "\n"


def continent(r):
    return r["continent"].upper()[:10]


def names_text(rs):
    return NAMES_TITLE + "\n" + "".join(r["zone"] + "\n" for r in reversed(rs))


def notes_text(rs):
    out = [NOTES_TITLE]
    for r in rs:
        out += ["$" + r["zone"], r["name"], "CONTINENT: " + r["continent"]]
    return "\n".join(out) + "\n"


def areas(rs):
    groups = {}
    for r in rs:
        groups.setdefault(continent(r), []).append(r["zone"])
    return [(a, sorted(groups[a])) for a in sorted(groups)]


def areas_text(rs):
    out = [AREAS_TITLE, "%10d" % len(areas(rs))]
    for a, zones in areas(rs):
        out.append("%-10s%10d" % (a, len(zones)))
        for k, z in enumerate(zones):
            # Every other zone with a blank weight (1.0), the rest a half
            # written without a point (five implied decimals).
            out.append("%-10s%s" % (z, "" if k % 2 else "     50000"))
    return "\n".join(out) + "\n"


TEXTS = {
    "WCOM1.DAT": lambda rs: comma_text(rs, False),
    "WCOM2.DAT": lambda rs: comma_text(rs, True),
    "WATL.PRM": lambda rs: atlas_texts(rs)[0],
    "WATL.DAT": lambda rs: atlas_texts(rs)[1],
    "WLAM.DAT": lamm_text,
    "WNAM.DAT": names_text,
    "WTXT.DAT": notes_text,
    "WCMB.DAT": areas_text,
}


def dumped(path):
    out = subprocess.run([sys.executable, DATACHECK, "json", path], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def close(a, b):
    return abs(a - b) <= 1e-6 * max(abs(a), abs(b))


def pad(s, n):
    return s.ljust(n)[:n]


def check_att(rs, f):
    errors = []
    names = [pad(r["zone"], 16) for r in rs]
    if f["names"] != sorted(names):
        errors.append("names differ")
    if len(f["records"]) != len(ATTRIBUTES):
        return errors + ["%d attributes" % len(f["records"])]
    by_name = {pad(r["zone"], 16): r for r in rs}
    for (col, desc), rec in zip(ATTRIBUTES, f["records"]):
        if rec["description"] != pad(desc, 30) or rec["units"] != " " * 10:
            errors.append("description %r units %r" % (rec["description"], rec["units"]))
        for name, v in zip(f["names"], rec["values"]):
            src = by_name[name][col]
            want = RMISS if src == "" else float(src)
            if not close(v, want):
                errors.append("%s %s: %r, source %r" % (name.strip(), col, v, src))
    return errors


def check_nam(rs, f):
    want = sorted(set(pad(r["zone"][:10], 16) for r in rs))
    errors = [] if f["names"] == want else ["names differ"]
    if f["title"] != NAMES_TITLE:
        errors.append("title %r" % f["title"])
    return errors


def check_txt(rs, f):
    # The texts are written in UTF-8; the file holds their bytes.
    want = {pad(r["zone"], 16): [r["name"].encode("utf-8").decode("latin-1"), "CONTINENT: " + r["continent"]]
            for r in rs}
    errors = [] if f["names"] == sorted(want) else ["names differ"]
    for name, lines in zip(f["names"], f["items"]):
        if lines != want.get(name):
            errors.append("%s: %r" % (name.strip(), lines))
    # Blocks stand in input order.
    order = [pad(r["zone"], 16) for r in rs]
    addr = dict(zip(f["names"], f["index"]))
    if [addr[n] for n in order] != sorted(addr.values()):
        errors.append("blocks not in input order")
    return errors


def check_cmb(rs, f):
    errors = []
    want = areas(rs)
    if len(f["areas"]) != len(want):
        return ["%d areas" % len(f["areas"])]
    for (a, zones), got in zip(want, f["areas"]):
        weights = [0.5 if k % 2 == 0 else 1.0 for k in range(len(zones))]
        if got["name"] != pad(a, 10) or got["type"] != 0 or got["zones"] != [pad(z, 16) for z in zones]:
            errors.append("area %r" % got["name"])
        if any(abs(x - y) > 5e-6 for x, y in zip(got["weights"], weights)):
            errors.append("weights of %r" % got["name"])
    return errors


def main(argv):
    if len(argv) == 4 and argv[1] == "write":
        rs = rows(argv[2])
        os.makedirs(argv[3], exist_ok=True)
        for name, make in TEXTS.items():
            with open(os.path.join(argv[3], name), "w", newline="", encoding="utf-8") as f:
                f.write(make(rs))
        return 0
    if argv[1:2] == ["system"] and len(argv) in (4, 5):
        check = argv[2] == "--check"
        source, path = argv[-2], argv[-1]
        text = comma_text(rows(source), False)
        if check:
            with open(path, newline="") as f:
                if f.read() != text:
                    print("%s is not what worldcsv.py makes" % path)
                    return 1
            return 0
        with open(path, "w", newline="") as f:
            f.write(text)
        return 0
    if len(argv) == 5 and argv[1] == "check":
        rs = rows(argv[2])
        kind, path = argv[3], argv[4]
        f = dumped(path)
        checks = {"com1": check_att, "com2": check_att, "atl": check_att, "lam": check_att, "nam": check_nam,
                  "txt": check_txt, "cmb": check_cmb}
        errors = checks[kind](rs, f)
        for e in errors[:20]:
            print("%s: %s" % (path, e))
        return 1 if errors else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
