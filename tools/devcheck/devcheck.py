#!/usr/bin/env python3
"""An independent reader of the device file (.DEV, version 4).

devcheck.py DESCRIPTION.dat DEVICE.DEV
  reads the description text in its fixed columns and the device file as
  1024-byte records of little-endian words, and compares every data word of
  the file with the word the description gives (the stamp excepted).
devcheck.py --dump DEVICE.DEV
  prints the file's fields.
Exit status 0 when every word agrees.
"""
import struct
import sys

WORDS = 2936


def read_words(path):
    data = open(path, "rb").read()
    if len(data) < 1024:
        raise SystemExit("%s: no header record" % path)
    high = struct.unpack_from("<i", data, 0)[0]
    body = data[1024:]
    need = (WORDS + 255) // 256
    if high < need + 1 or len(body) < need * 1024:
        raise SystemExit("%s: only %d records" % (path, high))
    return list(struct.unpack_from("<%di" % WORDS, body, 0))


def as_real(word):
    return struct.unpack("<f", struct.pack("<i", word))[0]


def real_word(value):
    return struct.unpack("<i", struct.pack("<f", value))[0]


def text_words(text, n):
    text = text.ljust(n)[:n].ljust((n + 3) // 4 * 4)
    out = []
    for k in range(0, len(text), 4):
        b = text[k:k + 4].encode("latin-1")
        out.append(struct.unpack(">i", b)[0])
    return out


class Columns:
    def __init__(self, path):
        self.lines = [l.rstrip("\n").rstrip("\r") for l in open(path, encoding="latin-1")]
        self.k = 0

    def record(self):
        self.line = self.lines[self.k]
        self.k += 1
        self.pos = 0

    def field(self, w):
        f = self.line[self.pos:self.pos + w].ljust(w)
        self.pos += w
        return f

    def i(self):
        f = self.field(10).replace(" ", "")
        return int(f) if f else 0

    def f(self, d=5):
        f = self.field(10).replace(" ", "")
        if not f:
            return 0.0
        if "." in f or "E" in f.upper():
            return float(f)
        return int(f) / 10.0 ** d

    def a(self, w):
        return self.field(w)


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def expected(desc):
    c = Columns(desc)
    w = [None] * (WORDS + 1)

    def put(at, vals):
        for k, v in enumerate(vals):
            w[at + k] = v

    c.record()
    put(1, text_words(c.a(80), 80))
    put(26, [4, 0])
    c.record()
    units, xs, ys = c.f(), c.f(), c.f()
    c.record()
    ws, gks, fill, loc = c.i(), c.i(), c.i(), c.i()
    c.record()
    planes, lut, ppl, lines, fifth = c.i(), c.i(), c.i(), c.i(), c.i()
    if xs == 0.0:
        xs, ys = float(ppl - 1), float(lines - 1)
    xs, ys = f32(xs), f32(ys)
    nx, ny = (f32(xs / ys), 1.0) if xs > ys else (1.0, f32(ys / xs))
    devwss = 0
    if loc != 0:
        devwss = 9 if (fill == 1 and planes > 7 and lut > 255) else 3
    put(28, [ws, devwss, gks, fill, loc, real_word(nx), real_word(ny), real_word(xs), real_word(ys)])
    put(37, [planes, lut, ppl, lines, fifth])
    c.record()
    ncol = c.i()
    w[42] = ncol
    for n in range(ncol):
        c.record()
        b, g, r = c.f(), c.f(), c.f()
        w[43 + n], w[299 + n], w[555 + n] = real_word(b), real_word(g), real_word(r)
    c.record()
    nh = c.i()
    w[811] = nh
    for h in range(nh):
        c.record()
        for j in range(2):
            ident, ang, sep = c.i(), c.f(), c.f()
            w[1836 + h + 256 * j] = ident
            w[812 + h + 256 * j] = real_word(ang)
            w[1324 + h + 256 * j] = real_word(f32(f32(sep) / f32(units)))
    for r in range(13):
        c.record()
        put(2348 + 2 * r, [c.i(), c.i()])
    for t in range(6):
        c.record()
        put(2374 + 5 * t, [c.i(), c.i(), c.i(), real_word(c.f()), real_word(c.f())])
    for l in range(11):
        c.record()
        put(2404 + 2 * l, [c.i(), c.i()])
    for m in range(10):
        c.record()
        col, sty, size = c.i(), c.i(), c.f()
        put(2426 + 13 * m, [col, sty, real_word(f32(f32(size) / f32(units)))] + text_words(c.a(40), 40))
    for k in range(121):
        c.record()
        w[2556 + k], w[2677 + k] = c.i(), c.i()
    for k in range(49):
        c.record()
        w[2798 + k], w[2847 + k] = max(c.i(), 1), max(c.i(), 1)
    for at in (2896, 2906):
        for k in range(5):
            c.record()
            first, second = c.i(), c.i()
            w[at + k], w[at + 5 + k] = second, first
    for k in range(21):
        c.record()
        w[2916 + k] = c.i()
    return w


def dump(words):
    def text(a, n):
        return b"".join(struct.pack(">i", x) for x in words[a - 1:a - 1 + (n + 3) // 4]).decode("latin-1")[:n]
    print("title   ", text(1, 80).rstrip())
    print("stamp   ", text(21, 20))
    print("version ", words[25])
    print("ws      ", words[27:32], [round(as_real(x), 5) for x in words[32:36]])
    print("planes  ", words[36:41])
    print("colours ", words[41], "hatches", words[810])


def main(argv):
    if len(argv) == 3 and argv[1] == "--dump":
        dump(read_words(argv[2]))
        return 0
    if len(argv) != 3:
        print(__doc__)
        return 2
    want = expected(argv[1])
    got = read_words(argv[2])
    bad = 0
    for n in range(1, WORDS + 1):
        if 21 <= n <= 25 or want[n] is None:
            continue
        if got[n - 1] != want[n]:
            bad += 1
            if bad <= 20:
                print("word %d: file %d (%g), description %d (%g)" %
                      (n, got[n - 1], as_real(got[n - 1]), want[n], as_real(want[n])))
    checked = sum(1 for n in range(1, WORDS + 1) if want[n] is not None and not 21 <= n <= 25)
    print("%s: %d words checked, %d differ" % (argv[2], checked, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
