#!/usr/bin/python3
"""Decodes a saved-map file (.SAV) block by block with nothing but Python's
struct module, independently of the program.

Usage: savcheck.py FILE [KEY=VALUE ...]
Prints one "KEY VALUE" line per decoded value; with KEY=VALUE arguments
checks those instead and prints only the failures (exit status 1).
Keys: title, stamp, format, natts, nreg, layout (the counts of words 11-19),
ndisp, nqlst1, nqlst2, item.N (display item N: name,flag,type), words (the
file's data words), zq.J (zone quantisation J: base name,full name,region),
region.R (window xmin,xmax,ymin,ymax then viewport, as %g), string.J (typed
string J), heading, kcolor (13 words), variate.V (list count,record count),
variate.V.N (quantisation list V entry N), value.V.I (ATTCOL, ITMREF, ATTVAL,
ATTPTR of entry I), class.V.I (ITMCLS of display item I), diagram.V (the
diagram data of variate V: entries, type drawn, extremes of the values and
of the other axis), window.V (the graph window and viewport drawn there),
axes (the diagrams' axes flag), and the lines and sites legend's
definition: slgdef (SLGFRM, SLSHDR, SLSCNT, SLSMIS, SLSEXC, SLSUNT, SLSTTL,
KNSTTL), slgfmt, slghdr, kndttl, slgann.K (class K's two lines,
comma-separated), slgttl.L, knddsc.I; state.N (executive state word N),
attnum.V (the attribute number of variate V), nclass.V (its classes), and
the zone legend's switches: legdef (LEGFRM, SHOHDR, SHOCNT, SHOMIS, SHOEXC,
SHOUNT, SHOTTL).
Words are 4 bytes little-endian in 1024-byte records, record 1 the header;
characters go four to a word, the first in the high byte; 16-bit entries two
to a word, the first in the low half; REGLST is a byte image whose fields
stand at fixed byte positions.
"""
import struct
import sys

RECORD = 1024
HEAD = 28
# Words (from 0) of MAPCOM holding NATREC, the values in each variate's record.
NATREC = 1445
# Word (from 0) of MAPCOM where the diagram data DIADAT begin.
DIADAT = 1771
# Byte positions in MAPCOM of the attribute numbers, the class counts and
# the zone legend's switches.
ATTNUM, NCLASS, LEGFRM = 5796, 5804, 6832
# Byte positions in MAPCOM of the lines and sites legend's definition.
SLGFMT, SLGANN, SLGTTL, SLGHDR, KNDTTL, KNDDSC, SLGFRM = 6860, 7232, 7328, 7376, 7388, 7404, 7444
# Word counts of the fixed blocks.
EXSTAT, MAPCOM, WSLUT, REGLST, CURDEV, HEADING, KCOLOR = 101, 1888, 3370, 19590, 2663, 8, 13


class Reader:
    def __init__(self, data):
        self.data = data
        self.wa = 1

    def offset(self, wa):
        return RECORD * ((wa - 1) // 256 + 1) + 4 * ((wa - 1) % 256)

    def words(self, n):
        out = []
        for _ in range(n):
            o = self.offset(self.wa)
            if o + 4 > len(self.data):
                raise ValueError(f"the file ends before word {self.wa}")
            out.append(self.data[o:o + 4])
            self.wa += 1
        return out

    def ints(self, n):
        return [struct.unpack("<i", w)[0] for w in self.words(n)]

    def chars(self, n):
        b = b"".join(struct.pack(">I", struct.unpack("<I", w)[0]) for w in self.words((n + 3) // 4))
        return b[:n].decode("latin-1")

    def halves(self, n):
        b = b"".join(self.words((n + 1) // 2))
        return list(struct.unpack(f"<{n}h", b[:2 * n]))

    def image(self, n):
        return b"".join(self.words(n))


def text(b):
    return b.decode("latin-1").rstrip(" \0")


def decode(data):
    out = {}
    if len(data) < RECORD or len(data) % RECORD:
        raise ValueError("the size is not a whole number of records")
    high = struct.unpack("<i", data[:4])[0]
    r = Reader(data)
    out["title"] = r.chars(80).rstrip()
    out["stamp"] = r.chars(20)
    hdr = r.ints(3)
    out["format"] = str(hdr[0])
    states = r.ints(EXSTAT)[:100]
    natts, nreg = states[29], states[10]
    out["natts"] = str(natts)
    out["nreg"] = str(nreg)
    out["layout"] = ",".join(str(v) for v in states[10:19])
    for n in range(100):
        out[f"state.{n + 1}"] = str(states[n])
    mapcom = r.ints(MAPCOM)
    ndisp, nq1, nq2 = mapcom[0], mapcom[1], mapcom[2]
    image = b"".join(struct.pack("<i", v) for v in mapcom)
    for v in (1, 2):
        out[f"attnum.{v}"] = str(struct.unpack_from("<i", image, ATTNUM + 4 * (v - 1))[0])
        out[f"nclass.{v}"] = str(struct.unpack_from("<i", image, NCLASS + 4 * (v - 1))[0])
    out["legdef"] = ",".join(str(v) for v in struct.unpack_from("<7i", image, LEGFRM))
    out["slgdef"] = ",".join(str(v) for v in struct.unpack_from("<8i", image, SLGFRM))
    out["slgfmt"] = text(image[SLGFMT:SLGFMT + 10])
    out["slghdr"] = text(image[SLGHDR:SLGHDR + 9])
    out["kndttl"] = text(image[KNDTTL:KNDTTL + 16])
    for k in range(8):
        at = SLGANN + 12 * k
        out[f"slgann.{k + 1}"] = text(image[at:at + 6]) + "," + text(image[at + 6:at + 12])
    for l in range(3):
        out[f"slgttl.{l + 1}"] = text(image[SLGTTL + 16 * l:SLGTTL + 16 * l + 16])
    for i in range(4):
        out[f"knddsc.{i + 1}"] = text(image[KNDDSC + 10 * i:KNDDSC + 10 * i + 10])
    out["ndisp"], out["nqlst1"], out["nqlst2"] = str(ndisp), str(nq1), str(nq2)
    if not (0 <= ndisp <= 30000 and 0 <= nq1 <= 30000 and 0 <= nq2 <= 30000):
        raise ValueError("list counts out of range")
    d = b"".join(struct.pack("<i", w) for w in mapcom[DIADAT:DIADAT + 37])
    f = struct.unpack("<2i8f8fi16f2i", d)
    for v in (1, 2):
        i = v - 1
        out[f"diagram.{v}"] = f"{f[i]},{f[35 + i]}," + ",".join(
            f"{x:g}" for x in (f[10 + i], f[12 + i], f[14 + i], f[16 + i]))
        out[f"window.{v}"] = ",".join(f"{x:g}" for x in f[19 + 4 * i:23 + 4 * i] + f[27 + 4 * i:31 + 4 * i])
    out["axes"] = str(f[18])
    r.words(WSLUT)
    if ndisp > 0:
        names = r.chars(16 * ndisp)
        flags = r.halves(ndisp)
        types = r.halves(ndisp)
        for i in range(ndisp):
            out[f"item.{i + 1}"] = f"{names[16 * i:16 * i + 16].rstrip()},{flags[i]},{types[i]}"
    for v in range(1, min(max(natts, 0), 2) + 1):
        n = nq1 if v == 1 else nq2
        nrec = mapcom[NATREC + v - 1]
        if not 0 <= nrec <= 30000:
            raise ValueError(f"record count of variate {v} out of range")
        names = r.chars(16 * n)
        attcol = r.words(nrec)
        attval = r.words(nrec)
        itmref = r.halves(nrec)
        attptr = r.halves(nrec)
        itmcls = r.halves(ndisp)
        out[f"variate.{v}"] = f"{n},{nrec}"
        for i in range(n):
            out[f"variate.{v}.{i + 1}"] = names[16 * i:16 * i + 16].rstrip()
        for i in range(nrec):
            col = struct.unpack("<f", attcol[i])[0]
            val = struct.unpack("<f", attval[i])[0]
            out[f"value.{v}.{i + 1}"] = f"{col:g},{itmref[i]},{val:g},{attptr[i]}"
        for i in range(ndisp):
            out[f"class.{v}.{i + 1}"] = str(itmcls[i])
    reg = r.image(REGLST)
    for j in range(1, min(states[11], 100) + 1):
        base = text(reg[40 * (j - 1):40 * j])
        full = text(reg[4000 + 50 * (j - 1):4000 + 50 * j])
        region = struct.unpack_from("<i", reg, 65560 + 4 * (j - 1))[0]
        out[f"zq.{j}"] = f"{base},{full},{region}"
    for k in range(1, min(nreg, 5) + 1):
        win = struct.unpack_from("<4f", reg, 64600 + 16 * (k - 1))
        vp = struct.unpack_from("<4f", reg, 64680 + 16 * (k - 1))
        out[f"region.{k}"] = ",".join(f"{x:g}" for x in win + vp)
    for j in range(1, min(states[17], 20) + 1):
        out[f"string.{j}"] = text(reg[63000 + 80 * (j - 1):63000 + 80 * j])
    r.words(CURDEV)
    out["heading"] = r.chars(30)
    out["kcolor"] = ",".join(str(v) for v in r.ints(KCOLOR))
    end = r.wa - 1
    out["words"] = str(end)
    if high != (end - 1) // 256 + 2:
        raise ValueError(f"the high-water mark {high} does not end at word {end}")
    if len(data) != RECORD * high:
        raise ValueError("the file holds more records than its high-water mark")
    return out


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    with open(argv[1], "rb") as f:
        data = f.read()
    try:
        got = decode(data)
    except ValueError as e:
        print(f"BAD {e}")
        return 1
    checks = argv[2:]
    if not checks:
        for k, v in got.items():
            print(k, v)
        return 0
    failed = 0
    for c in checks:
        key, _, want = c.partition("=")
        if got.get(key) != want:
            print(f"FAIL {key}: got {got.get(key)!r}, want {want!r}")
            failed = 1
    return failed


if __name__ == "__main__":
    sys.exit(main(sys.argv))
