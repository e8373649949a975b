#!/usr/bin/python3
"""Independent reader and writer of the catchment file (.CAT) with the struct
module, from its layout: 1024-byte records of 256 little-endian words, record 1
holding the high-water mark; a 32-word header (title, stamp, version 4, 0,
NOSITES, PROJ, RECSIZE, START, reserved) and site records of RECSIZE words at
(n - 1) x RECSIZE + START: the name (3 words), 100 zone names of 10 characters
(250 words), then LOCN, LABEL, SYMB, WINDOW, NCONT, NCPTS(5), CWT(5),
CX(200 x 5), CY(200 x 5), NSZONE, CZTYPE, 0, SZWT(100).

  catcheck.py write DIR   writes the fixtures into DIR
  catcheck.py json FILE   prints the file as one JSON object; exit 2 when the
                          counts are not those of a sound file
"""
import json
import math
import struct
import sys

STAMP = " 1 FEB 99  9: 5: 3  "
RECSIZE = 2377


def chars(text, n):
    text = text.ljust(n)[:n] + " " * (-n % 4)
    out = []
    for k in range(0, len(text), 4):
        b = text[k:k + 4].encode("latin-1")
        out.append((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3])
    return out


def unchars(words):
    return b"".join(struct.pack(">I", w) for w in words).decode("latin-1")


def ints(*v):
    return [struct.unpack("<I", struct.pack("<i", x))[0] for x in v]


def reals(*v):
    return [struct.unpack("<I", struct.pack("<f", x))[0] for x in v]


def site_words(s, recsize):
    w = chars(s["name"], 12)
    names = "".join(z.ljust(10)[:10] for z, _ in s["zones"]).ljust(1000)
    w += chars(names, 1000)
    w += reals(*s["locn"], *s["label"], *s["symb"])
    cs = s["contours"]
    xs = [x for _, pts in cs for x, _ in pts]
    ys = [y for _, pts in cs for _, y in pts]
    w += reals(min(xs), max(xs), min(ys), max(ys))
    w += ints(len(cs), *([len(p) for _, p in cs] + [0] * (5 - len(cs))))
    w += reals(*([wt for wt, _ in cs] + [0.0] * (5 - len(cs))))
    for k in (0, 1):
        for c in range(5):
            pts = cs[c][1] if c < len(cs) else []
            w += reals(*([p[k] for p in pts] + [0.0] * (200 - len(pts))))
    w += ints(len(s["zones"]), s.get("ztype", 1), 0)
    w += reals(*([wt for _, wt in s["zones"]] + [0.0] * (100 - len(s["zones"]))))
    assert len(w) == RECSIZE
    return w + [0] * (recsize - RECSIZE)


def cat_words(title, sites, proj=0, start=33, recsize=RECSIZE, version=4, nosites=None):
    w = chars(title, 80) + chars(STAMP, 20)
    w += ints(version, 0, len(sites) if nosites is None else nosites, proj, recsize, start, 0)
    w += [0] * (start - 1 - len(w))
    for s in sites:
        w += site_words(s, recsize)
    return w


def save(path, w):
    recs = (len(w) + 255) // 256
    data = w + [0] * (recs * 256 - len(w))
    with open(path, "wb") as f:
        f.write(struct.pack("<256I", recs + 1 if recs else 0, *([0] * 255)))
        f.write(struct.pack("<%dI" % len(data), *data))


def load(path):
    with open(path, "rb") as f:
        data = f.read()
    n = len(data) // 4
    allw = struct.unpack("<%dI" % n, data[:4 * n])
    high = allw[0]
    return list(allw[256:256 * max(high, 1)])


def ring(cx, cy, r, n):
    pts = [(cx + r * math.cos(2 * math.pi * i / (n - 1)), cy + r * math.sin(2 * math.pi * i / (n - 1)))
           for i in range(n - 1)]
    return [(round(x, 4), round(y, 4)) for x, y in pts] + [(round(pts[0][0], 4), round(pts[0][1], 4))]


def big_site():
    zones = [("Z%03d" % j, round(0.01 * j, 2)) for j in range(1, 101)]
    cs = [(1.0 - 0.15 * c, ring(10.0, 20.0, 1.0 + c, 200)) for c in range(5)]
    return {"name": "BIGSITE", "locn": (10.0, 20.0), "label": (10.0, 19.5), "symb": (10.5, 20.5),
            "contours": cs, "zones": zones, "ztype": 1}


def small_site(name, x):
    return {"name": name, "locn": (x, 0.0), "label": (x, -0.5), "symb": (x, 0.0),
            "contours": [(1.0, ring(x, 0.0, 0.5, 9))], "zones": [], "ztype": 1}


def fixtures(d):
    big = [small_site("FIRST", 1.0), big_site()]
    save(d + "/BIG.CAT", cat_words("TWO SITES, LONG RECORDS", big, proj=0, start=40, recsize=2400))
    save(d + "/STD.CAT", cat_words("STANDARD LAYOUT", [small_site("ALPHA", 1.0), small_site("BETA", 2.0)]))
    save(d + "/V3.CAT", cat_words("OLD", [small_site("A", 1.0)], version=3))
    save(d + "/NOSITES.CAT", cat_words("BAD", [small_site("A", 1.0)], nosites=-1))
    save(d + "/START.CAT", cat_words("BAD", [], start=20))
    save(d + "/RECSIZE.CAT", cat_words("BAD", [small_site("A", 1.0)], recsize=2000))
    save(d + "/PASTEND.CAT", cat_words("BAD", [small_site("A", 1.0)], nosites=2))
    for tag, word, value in (("NCONT", 3 + 250 + 10, 6), ("NCONT0", 3 + 250 + 10, 0),
                             ("NCPTS", 3 + 250 + 11, 201), ("NSZONE", 3 + 250 + 2021, 101),
                             ("NSZONEN", 3 + 250 + 2021, -1)):
        w = cat_words("BAD", [small_site("A", 1.0)])
        w[32 + word] = ints(value)[0]
        save(d + "/" + tag + ".CAT", w)


def to_json(path):
    w = load(path)
    if len(w) < 32:
        return None
    s = lambda k: struct.unpack("<i", struct.pack("<I", w[k]))[0]
    f = lambda k: struct.unpack("<f", struct.pack("<I", w[k]))[0]
    out = {"title": unchars(w[0:20]).rstrip(), "version": s(25), "nosites": s(27), "proj": s(28),
           "recsize": s(29), "start": s(30), "sites": []}
    if out["version"] != 4 or out["nosites"] < 0 or out["start"] < 33 or out["recsize"] < RECSIZE:
        return out, False
    for n in range(out["nosites"]):
        b = out["start"] - 1 + n * out["recsize"]
        if b + RECSIZE > len(w):
            return out, False
        v = b + 253
        nc = s(v + 10)
        if not 1 <= nc <= 5:
            return out, False
        npts = [s(v + 11 + c) for c in range(5)]
        if any(not 0 <= npts[c] <= 200 for c in range(nc)):
            return out, False
        nz = s(v + 2021)
        if not 0 <= nz <= 100:
            return out, False
        names = unchars(w[b + 3:b + 253])
        site = {"name": unchars(w[b:b + 3])[:10].rstrip(),
                "locn": [f(v), f(v + 1)], "label": [f(v + 2), f(v + 3)], "symb": [f(v + 4), f(v + 5)],
                "window": [f(v + 6 + k) for k in range(4)],
                "contours": [{"weight": f(v + 16 + c),
                              "x": [f(v + 21 + 200 * c + i) for i in range(npts[c])],
                              "y": [f(v + 1021 + 200 * c + i) for i in range(npts[c])]} for c in range(nc)],
                "ztype": s(v + 2022),
                "zones": [[names[10 * j:10 * j + 10].rstrip(), f(v + 2024 + j)] for j in range(nz)]}
        out["sites"].append(site)
    return out, True


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "write":
        fixtures(sys.argv[2])
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "json":
        r = to_json(sys.argv[2])
        if r is None:
            return 2
        print(json.dumps(r[0]))
        return 0 if r[1] else 2
    print(__doc__)
    return 1


if __name__ == "__main__":
    sys.exit(main())
