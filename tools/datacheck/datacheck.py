#!/usr/bin/env python3
"""Independent reader and writer of the system's data files (GEO, ATT, NAM,
CMB, TXT) with the struct module: 1024-byte records of 256 little-endian
words, record 1 holding the high-water mark, four characters to a word with
the first in the high byte.

  datacheck.py write DIR    writes the fixtures SAMPLE.GEO, SAMPLE.ATT,
                            SAMPLE.NAM, SAMPLE.CMB and SAMPLE.TXT into DIR
  datacheck.py write-report DIR
                            writes the map report's text attribute files
                            REPORT.TXT and its damaged copies into DIR
  datacheck.py dump FILE    prints the header and records of FILE
  datacheck.py json FILE    the same for a GEO (header, points, fast polygons,
                            polygon windows, names lists), ATT, NAM, CMB or
                            TXT file as one
                            JSON object, for checkers
"""
import json
import struct
import sys

STAMP = " 1 FEB 99  9: 5: 3  "


class Words:
    """A word-addressed file being built: word 1 is data word 1."""

    def __init__(self):
        self.w = []

    @property
    def wa(self):
        return len(self.w) + 1

    def i(self, *vals):
        for v in vals:
            self.w.append(struct.unpack("<I", struct.pack("<i", v))[0])

    def r(self, *vals):
        for v in vals:
            self.w.append(struct.unpack("<I", struct.pack("<f", v))[0])

    def d(self, *vals):
        for v in vals:
            lo, hi = struct.unpack("<II", struct.pack("<d", v))
            self.w += [lo, hi]

    def c(self, text, n):
        text = text.ljust(n)[:n]
        text += " " * (-n % 4)
        for k in range(0, len(text), 4):
            b = text[k:k + 4].encode("latin-1")
            self.w.append((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3])

    def at(self, wa, fn, *args):
        """Writes at word address WA (later words of a header rewrite)."""
        saved = self.w
        self.w = saved[:wa - 1]
        tail = saved[wa - 1:]
        fn(*args)
        n = len(self.w) - (wa - 1)
        self.w = self.w + tail[n:]

    def save(self, path):
        recs = (len(self.w) + 255) // 256
        data = self.w + [0] * (recs * 256 - len(self.w))
        with open(path, "wb") as f:
            f.write(struct.pack("<256I", recs + 1 if recs else 0, *([0] * 255)))
            f.write(struct.pack("<%dI" % len(data), *data))


def geo_header(f, h):
    f.c(h["title"], 80)
    f.c(STAMP, 20)
    f.i(10, 0, *h["wa"], *h["n"])
    f.r(*h["window"])
    f.i(h["ztype"], h["maxlev"], *h["stats"], *h["fcmin"], *h["fcmax"], h["proj"], 0, 0, 0)
    f.r(0.0, 0.0)
    f.d(*h["prjpar"])


def sample_geo(path):
    f = Words()
    h = {"title": "SAMPLE GEOGRAPHIC FILE", "wa": [0] * 10, "n": [0] * 9, "window": [0, 8, 0, 6],
         "ztype": 1, "maxlev": 1, "stats": [0] * 5, "fcmin": [0, 1, 40, 0], "fcmax": [0, 12, 40, 0],
         "proj": -1, "prjpar": [1.0e10] + [0.0] * 13 + [-0.125]}
    geo_header(f, h)
    segs = [("ZONEA", "OUTSIDE", "", [], False, [0, 1, 1, 0], [0, 0, 1, 1]),
            ("ZONEA", "OUTSIDE", "", [], False, [0, 0], [1, 0]),
            ("OUTSIDE", "OUTSIDE", "ROAD1", [1, 12], True, [5, 6, 7, 8], [5, 5, 6, 6])]
    seg_wa = []
    for k, (lz, rz, ln, fc, adr, xs, ys) in enumerate(segs):
        seg_wa.append(f.wa)
        f.c(lz, 10), f.c(rz, 10), f.c(ln, 10)
        f.i(0, 0, 0, 100 + k, len(fc), 1 if adr else 0, len(xs))
        f.r(min(xs), max(xs), min(ys), max(ys))
        f.i(*fc)
        if adr:
            f.c("HIGH STREET", 30)
            f.i(1, 2, 3, 4, 5, 6)
            f.r(2.5)
        f.r(*xs), f.r(*ys)
    polys = f.wa
    f.c("ZONEA", 10), f.c("NOT-INSIDE", 10)
    f.r(0, 1, 0, 1, 1.0, 0.5, 0.5)
    f.i(7, 0, 2, seg_wa[0], -seg_wa[1])
    poly2 = f.wa
    f.c("ZONEB", 10), f.c("NOT-INSIDE", 10)
    f.r(0, 1, 0, 1, 1.0, 0.5, 0.5)
    f.i(7, 1, 1, seg_wa[2])
    zones = f.wa
    f.c("ZONEA", 10), f.i(1, 1, 3, polys)
    f.c("ZONEB", 10), f.i(1, 0, poly2)
    points = f.wa
    f.c("TOWN HALL OF THE SAMPLE MAP", 40), f.r(0.25, 0.75), f.i(1, 40)
    nets = f.wa
    f.c("ROAD1", 10), f.r(5, 6, 7, 8), f.i(1, seg_wa[2])
    fasts = f.wa
    f.c("ZONEA", 10), f.i(5), f.r(1.0), f.i(0), f.r(0, 1, 1, 0, 0), f.r(0, 0, 1, 1, 0)
    pwnds = f.wa
    f.r(0, 1, 0, 1), f.i(fasts)
    znames = f.wa
    f.c("ZONEA", 16), f.c("ZONEB", 16)
    h["wa"] = [zones, polys, seg_wa[0], points, nets, fasts, pwnds, znames, 0, 0]
    h["n"] = [2, 2, 3, 1, 1, 1, 2, 0, 0]
    h["stats"] = [1, 2, 1, 4, 5]
    f.at(1, geo_header, f, h)
    f.save(path)


def sample_att(path):
    f = Words()
    f.c("POPULATION", 80), f.c(STAMP, 20)
    f.i(2, 0, 14, 45, 33, 2, 3)
    for n in ("ALPHA", "BETA", "GAMMA"):
        f.c(n, 16)
    f.c("PERSONS", 30), f.c("COUNT", 10), f.r(1.5, 1.7e38, 3.0)
    f.c("HOUSEHOLDS", 30), f.c("UNITS", 10), f.r(10, 20, 30)
    f.save(path)


def sample_nam(path):
    f = Words()
    f.c("NAMES", 80), f.c(STAMP, 20), f.i(2, 0, 3)
    for n in ("AAA", "BBB", "CCC"):
        f.c(n, 16)
    f.save(path)


def sample_cmb(path):
    f = Words()
    f.c("AREAS", 80), f.c(STAMP, 20), f.i(3, 0, 1)
    f.c("NORTH", 10), f.i(2, 4), f.r(0.25, 0.75), f.c("Z1", 16), f.c("Z2", 16)
    f.save(path)


def sample_txt(path):
    """Items given as MAPLE, ASH, MAPLE again: two blocks for MAPLE, the
    index pointing to the later one."""
    f = Words()
    f.c("NOTES", 80), f.c(STAMP, 20), f.i(1, 2)
    f.c("ASH", 16), f.c("MAPLE", 16)
    index_wa = f.wa
    f.i(0, 0)
    blocks = {}
    for name, lines in (("MAPLE", ["OLD NOTE"]), ("ASH", []), ("MAPLE", ["TALL TREE", "", "LEAVES TURN RED"])):
        blocks[name] = f.wa
        f.i(len(lines))
        for line in lines:
            f.i(len(line))
            if line:
                f.c(line, len(line))
    f.w[index_wa - 1] = blocks["ASH"]
    f.w[index_wa] = blocks["MAPLE"]
    f.save(path)


def report_txt(path, count=None, version=1, address=None, length=None):
    """Items ASH, MAPLE and OAK with their notes; COUNT, VERSION, ADDRESS (of
    MAPLE) or LENGTH (of OAK's first line) damage the file."""
    items = (("ASH", ["GREY BARK"]), ("MAPLE", ["TALL TREE", "", "LEAVES TURN RED"]), ("OAK", ["A" * 80, "ACORNS"]))
    f = Words()
    f.c("REPORT NOTES", 80), f.c(STAMP, 20), f.i(version, len(items) if count is None else count)
    for name, _ in items:
        f.c(name, 16)
    index_wa = f.wa
    f.i(*([0] * len(items)))
    for k, (name, lines) in enumerate(items):
        f.w[index_wa - 1 + k] = f.wa
        f.i(len(lines))
        for n, line in enumerate(lines):
            f.i(length if (length is not None and name == "OAK" and n == 0) else len(line))
            if line:
                f.c(line, len(line))
    if address is not None:
        f.w[index_wa] = address
    f.save(path)


def read_words(path):
    with open(path, "rb") as fh:
        b = fh.read()
    if len(b) < 1024:
        raise SystemExit("%s: no header record" % path)
    high = struct.unpack_from("<i", b, 0)[0]
    data = b[1024:1024 * max(high, 1)]
    return high, list(struct.unpack("<%dI" % (len(data) // 4), data[:len(data) // 4 * 4]))


def text(w, wa, n):
    out = b""
    for k in range((n + 3) // 4):
        v = w[wa - 1 + k]
        out += bytes([(v >> 24) & 255, (v >> 16) & 255, (v >> 8) & 255, v & 255])
    return out[:n].decode("latin-1")


def ints(w, wa, n):
    return [struct.unpack("<i", struct.pack("<I", v))[0] for v in w[wa - 1:wa - 1 + n]]


def reals(w, wa, n):
    return [struct.unpack("<f", struct.pack("<I", v))[0] for v in w[wa - 1:wa - 1 + n]]


def geo_parts(w):
    """Header, points, fast polygons, polygon windows and names lists of a GEO file."""
    h = ints(w, 26, 76)
    out = {"header": h, "window": reals(w, 47, 4)}
    wa, pts = h[5], []
    for _ in range(h[15]):
        x, y = reals(w, wa + 10, 2)
        nfc = ints(w, wa + 12, 1)[0]
        pts.append({"name": text(w, wa, 40), "x": x, "y": y, "codes": ints(w, wa + 13, nfc)})
        wa += 13 + nfc
    out["points"] = pts
    wa, fasts = h[7], []
    for _ in range(h[17]):
        npts, nfc = ints(w, wa + 3, 1)[0], ints(w, wa + 5, 1)[0]
        body = wa + 6 + nfc
        fasts.append({"wa": wa, "name": text(w, wa, 10), "value": reals(w, wa + 4, 1)[0], "codes": ints(w, wa + 6, nfc),
                      "x": reals(w, body, npts), "y": reals(w, body + npts, npts)})
        wa = body + 2 * npts
    out["fasts"] = fasts
    out["windows"] = [{"window": reals(w, h[8] + 5 * k, 4), "fast": ints(w, h[8] + 5 * k + 4, 1)[0]}
                      for k in range(h[17])]
    for key, wa, n in (("zone_names", h[9], h[18]), ("line_names", h[10], h[19]), ("site_names", h[11], h[20])):
        out[key] = [text(w, wa + 4 * k, 16) for k in range(n)]
    return out


def load(path):
    """An ATT, NAM, CMB or TXT file as plain data."""
    high, w = read_words(path)
    out = {"title": text(w, 1, 80).rstrip(), "stamp": text(w, 21, 20), "version": ints(w, 26, 1)[0]}
    ext = path.upper().rsplit(".", 1)[-1]
    if ext == "GEO":
        out.update(geo_parts(w))
    elif ext == "ATT":
        h = ints(w, 26, 7)
        out["header"] = h
        out["names"] = [text(w, h[4] + 4 * k, 16) for k in range(h[6])]
        out["records"] = [{"description": text(w, h[3] + n * h[2], 30), "units": text(w, h[3] + n * h[2] + 8, 10),
                           "values": reals(w, h[3] + n * h[2] + 11, h[6])} for n in range(h[5])]
    elif ext == "NAM":
        h = ints(w, 26, 3)
        out["header"] = h
        out["names"] = [text(w, 29 + 4 * k, 16) for k in range(h[2])]
    elif ext == "CMB":
        h = ints(w, 26, 3)
        out["header"] = h
        out["areas"] = []
        wa = 29
        for _ in range(h[2]):
            nz, zt = ints(w, wa + 3, 2)
            out["areas"].append({"name": text(w, wa, 10), "type": zt, "weights": reals(w, wa + 5, nz),
                                 "zones": [text(w, wa + 5 + nz + 4 * k, 16) for k in range(nz)]})
            wa += 5 + 5 * nz
    elif ext == "TXT":
        n = ints(w, 27, 1)[0]
        out["names"] = [text(w, 28 + 4 * k, 16) for k in range(n)]
        out["index"] = ints(w, 28 + 4 * n, n)
        out["items"] = []
        for wa in out["index"]:
            lines = []
            count = ints(w, wa, 1)[0]
            wa += 1
            for _ in range(count):
                ln = ints(w, wa, 1)[0]
                lines.append(text(w, wa + 1, ln))
                wa += 1 + (ln + 3) // 4
            out["items"].append(lines)
    else:
        raise SystemExit("%s: not a GEO, ATT, NAM, CMB or TXT file" % path)
    return out


def dump(path):
    high, w = read_words(path)
    print("records", high, "title", repr(text(w, 1, 80).rstrip()), "stamp", repr(text(w, 21, 20)))
    ver = ints(w, 26, 1)[0]
    ext = path.upper().rsplit(".", 1)[-1]
    if ext == "GEO":
        h = ints(w, 26, 76)
        print("version", ver, "addresses", h[2:12], "counts", h[12:21], "window", reals(w, 47, 4))
        print("stats", h[27:32], "fcmin", h[32:36], "fcmax", h[36:40])
        wa = h[2]
        for _ in range(h[12]):
            npol, nfc = ints(w, wa + 3, 2)
            print("zone", repr(text(w, wa, 10)), "codes", ints(w, wa + 5, nfc), "polygons",
                  ints(w, wa + 5 + nfc, npol))
            wa += 5 + nfc + npol
        wa = h[4]
        for _ in range(h[14]):
            mark, lp, rp, sid, nfc, flag, npts = ints(w, wa + 9, 7)
            body = wa + 20 + nfc + (15 if flag & 255 else 0)
            print("segment", sid, repr(text(w, wa, 10)), repr(text(w, wa + 3, 10)), "points",
                  list(zip(reals(w, body, npts), reals(w, body + npts, npts))))
            wa = body + 2 * npts
        g = geo_parts(w)
        for p in g["points"]:
            print("point", repr(p["name"].rstrip()), p["x"], p["y"], "codes", p["codes"])
        for f, win in zip(g["fasts"], g["windows"]):
            print("fast", repr(f["name"]), "at", f["wa"], "value", f["value"], "codes", f["codes"], "points",
                  list(zip(f["x"], f["y"])))
            print("window", win["window"], "fast at", win["fast"])
        for key in ("zone_names", "line_names", "site_names"):
            print(key.replace("_", " "), [n.rstrip() for n in g[key]])
    elif ext == "ATT":
        h = ints(w, 26, 7)
        print("header", h)
        for n in range(h[5]):
            wa = h[3] + n * h[2]
            print(n + 1, repr(text(w, wa, 30).rstrip()), repr(text(w, wa + 8, 10).rstrip()),
                  reals(w, wa + 11, h[6]))
    elif ext == "NAM":
        h = ints(w, 26, 3)
        print("header", h, [text(w, 29 + 4 * k, 16).rstrip() for k in range(h[2])])
    elif ext == "CMB":
        h = ints(w, 26, 3)
        print("header", h)
        wa = 29
        for _ in range(h[2]):
            nz, zt = ints(w, wa + 3, 2)
            print("area", repr(text(w, wa, 10)), "type", zt, "weights", reals(w, wa + 5, nz),
                  [text(w, wa + 5 + nz + 4 * k, 16).rstrip() for k in range(nz)])
            wa += 5 + 5 * nz
    elif ext == "TXT":
        t = load(path)
        print("items", len(t["names"]), "index", t["index"])
        for name, lines in zip(t["names"], t["items"]):
            print("item", repr(name.rstrip()), lines)


def main(argv):
    if len(argv) == 3 and argv[1] == "write":
        d = argv[2]
        sample_geo(d + "/SAMPLE.GEO")
        sample_att(d + "/SAMPLE.ATT")
        sample_nam(d + "/SAMPLE.NAM")
        sample_cmb(d + "/SAMPLE.CMB")
        sample_txt(d + "/SAMPLE.TXT")
    elif len(argv) == 3 and argv[1] == "write-report":
        d = argv[2]
        report_txt(d + "/REPORT.TXT")
        report_txt(d + "/TOOMANY.TXT", count=30001)
        report_txt(d + "/OLDVER.TXT", version=2)
        report_txt(d + "/FARADDR.TXT", address=99999)
        report_txt(d + "/LONGLINE.TXT", length=81)
    elif len(argv) == 3 and argv[1] == "dump":
        dump(argv[2])
    elif len(argv) == 3 and argv[1] == "json":
        print(json.dumps(load(argv[2])))
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
