#!/usr/bin/env python3
"""Checks a word-addressed file with nothing but Python's struct module.

Usage: wacheck.py FILE [CHECK ...]
Always checked: the size is a whole number of 1024-byte records, record 1
holds the high-water mark H in word 1 and zeros in words 2-256, and the file
holds exactly max(H, 1) records.
CHECKs, WA a data word address from 1:
  i:WA=V1,V2,...   32-bit integers
  f:WA=V1,...      32-bit reals (compared as single precision)
  d:WA=V           a double in two words, the low-order word first
  c:WA=TEXT        TEXT packed four to a word, first character in the high
                   byte, the last word padded with blanks
  s:WA=TEXT        a counted text: a length word, then the packed text
Prints one line per failure; exit status 1 when anything failed.
"""
import struct
import sys

RECORD = 1024
WORDS = 256


class WaFile:
    def __init__(self, data):
        self.data = data

    def offset(self, wa):
        return RECORD * ((wa - 1) // WORDS + 1) + 4 * ((wa - 1) % WORDS)

    def raw(self, wa):
        o = self.offset(wa)
        if wa < 1 or o + 4 > len(self.data):
            raise IndexError(f"word {wa} lies beyond the file")
        return self.data[o:o + 4]

    def int(self, wa):
        return struct.unpack("<i", self.raw(wa))[0]

    def real(self, wa):
        return struct.unpack("<f", self.raw(wa))[0]

    def double(self, wa):
        return struct.unpack("<d", self.raw(wa) + self.raw(wa + 1))[0]

    def chars(self, wa, n):
        out = bytearray()
        for k in range((n + 3) // 4):
            (word,) = struct.unpack("<I", self.raw(wa + k))
            out += struct.pack(">I", word)  # high byte is the first character
        return bytes(out)


def structure(f):
    errs = []
    size = len(f.data)
    if size == 0 or size % RECORD:
        return [f"size {size} is not a whole number of {RECORD}-byte records"]
    header = struct.unpack(f"<{WORDS}i", f.data[:RECORD])
    high = header[0]
    if any(header[1:]):
        errs.append("header words 2-256 are not all zero")
    if size // RECORD != max(high, 1):
        errs.append(f"high-water mark {high} but {size // RECORD} records")
    return errs


def check(f, spec):
    kind, rest = spec.split(":", 1)
    wa_text, value = rest.split("=", 1)
    wa = int(wa_text)
    if kind == "i":
        want = [int(v) for v in value.split(",")]
        got = [f.int(wa + k) for k in range(len(want))]
    elif kind == "f":
        want = [struct.unpack("<f", struct.pack("<f", float(v)))[0] for v in value.split(",")]
        got = [f.real(wa + k) for k in range(len(want))]
    elif kind == "d":
        want, got = float(value), f.double(wa)
    elif kind == "c":
        n = len(value)
        want = value.encode("latin-1") + b" " * ((-n) % 4)
        got = f.chars(wa, n)
    elif kind == "s":
        n = f.int(wa)
        want = (len(value), value.encode("latin-1") + b" " * ((-len(value)) % 4))
        got = (n, f.chars(wa + 1, max(n, 0)))
    else:
        return [f"unknown check {spec}"]
    return [] if got == want else [f"{spec}: found {got!r}"]


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    with open(argv[1], "rb") as fh:
        f = WaFile(fh.read())
    errs = structure(f)
    for spec in argv[2:]:
        try:
            errs += check(f, spec)
        except (IndexError, ValueError) as e:
            errs.append(f"{spec}: {e}")
    for e in errs:
        print(e)
    return 1 if errs else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
