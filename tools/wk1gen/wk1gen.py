#!/usr/bin/python3
"""Writes WK1 worksheets record by record with struct, for the records the
npm xlsx package does not write (formula, blank, column width, window and
range-name records) and for damaged sheets: the fuzz corpus of the worksheet
reader and the sheets the tests read.

usage: wk1gen.py OUT_DIR
"""
import os
import struct
import sys


def rec(code, body):
    return struct.pack("<hh", code, len(body)) + body


def bof(revision=0x0406):
    return rec(0, struct.pack("<h", revision))


def eof():
    return rec(1, b"")


def dims(c1, r1, c2, r2):
    return rec(6, struct.pack("<hhhh", c1, r1, c2, r2))


def cell(col, row):
    return struct.pack("<Bhh", 0, col, row)


def integer(col, row, v):
    return rec(13, cell(col, row) + struct.pack("<h", v))


def number(col, row, v):
    return rec(14, cell(col, row) + struct.pack("<d", v))


def label(col, row, text):
    return rec(15, cell(col, row) + text.encode("latin-1") + b"\0")


def formula(col, row, value, code=b"\x03"):
    """A formula cell: its value, then the formula's length and bytes."""
    return rec(16, cell(col, row) + struct.pack("<dh", value, len(code)) + code)


def blank(col, row):
    return rec(12, cell(col, row))


def width(col, chars):
    return rec(8, struct.pack("<hB", col, chars))


def window():
    return rec(7, bytes(31))


def name(text, c1, r1, c2, r2):
    return rec(11, text.encode("latin-1").ljust(16, b"\0") + struct.pack("<hhhh", c1, r1, c2, r2))


def column_index(c1, c2, r1, r2):
    return rec(150, b"".join(struct.pack("<hhh", c, r1, r2) for c in range(c1, c2 + 1)))


def attributes_sheet():
    """Three items of two attributes with a units row, and every record the
    reader skips among the cells."""
    out = bof() + dims(0, 0, 2, 4) + column_index(0, 2, 0, 4) + window() + width(0, 12) + width(1, 14)
    out += name("DATA", 1, 2, 2, 4)
    out += label(0, 0, "'Map ID") + label(1, 0, "'POPULATION") + label(2, 0, "'AREA")
    out += label(1, 1, "'PERSONS") + label(2, 1, "\"KM2")
    out += integer(0, 2, 7) + number(1, 2, -0.1) + label(2, 2, "'-")
    out += label(0, 3, "'ALPHA") + number(1, 3, 1500.25) + integer(2, 3, 12)
    out += label(0, 4, "'BETA") + formula(1, 4, 99.0) + blank(2, 4)
    return out + eof()


def cases():
    body = attributes_sheet()
    yield "attributes.wk1", body
    yield "wks-revision.wk1", bof(0x0404) + dims(0, 0, 1, 2) + label(1, 0, "'A") + eof()
    yield "long-label.wk1", bof() + label(0, 1, "'" + "x" * 400) + integer(1, 1, -1) + eof()
    yield "points.wk1", (bof() + dims(0, 0, 3, 3) + label(1, 0, "'X") + label(2, 0, "'Y") +
                         label(3, 0, "'Feature Code") + number(1, 1, 7) + number(2, 1, 8) +
                         label(0, 2, "'NEAR") + number(1, 2, 12.5) + number(2, 2, 42) + integer(3, 2, 3) +
                         label(0, 3, "'FAR") + number(1, 3, 500000.5) + number(2, 3, 4500000.5) + integer(3, 3, 0) +
                         eof())
    yield "no-eof.wk1", body[:-4]
    yield "cut-in-a-cell.wk1", body[:-9]
    yield "length-1001.wk1", bof() + struct.pack("<hh", 13, 1001) + bytes(20)
    yield "length-negative.wk1", bof() + struct.pack("<hH", 14, 0x8000) + bytes(20)
    yield "short-bodies.wk1", (bof() + rec(6, bytes(6)) + rec(13, bytes(5)) + rec(14, bytes(12)) + rec(15, bytes(5)) +
                               eof())
    yield "long-bodies.wk1", bof() + rec(13, cell(1, 1) + b"\1\0zz") + rec(6, bytes(12)) + eof()
    yield "not-bof.wk1", integer(0, 0, 1) + bof() + eof()
    yield "bof-length-3.wk1", rec(0, b"abc") + eof()


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for file_name, data in cases():
        with open(os.path.join(out, file_name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
