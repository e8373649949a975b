#!/usr/bin/python3
"""Writes the goldens of the map report's rows and the attribute template's
lines: gfortran formats every number, as the report and template forms give
them (F10.3 and 5X strictly inside +-9999, else G15.7; the class in I6 and
4X; the template value in F6.1).

Usage: report.py OUTPUT [WORKDIR]
Golden lines (tab-separated):
  ROW  item  type  value-bits  class  record
  TPL  item  value-bits  attribute  record
value-bits: the 32-bit real as 8 hex digits. Records are wrapped in [ ].
"""
import os
import struct
import subprocess
import sys
import tempfile

# item, type (1 zone, 2 line, 3 site, else none), value, class (-1, -2, 1..)
ROWS = [
    ("A", 1, "12.5", 1), ("B", 2, "-3.25", 2), ("C", 3, "9998.999", 3), ("D", 1, "9999.0", 4),
    ("E", 1, "-9999.0", -2), ("F", 0, "123456.7", -1), ("G", 3, "-0.0005", 5), ("H", 2, "1.0e-5", 6),
    ("LONGNAME12", 1, "5.0e10", 7), ("J", 1, "-9998.9995", 8), ("K", 1, "0.0", 10), ("M", 2, "-12345.678", 16),
]
# item, value in tenths as the template draws them, attribute number
TEMPLATE = [("A", 0, 1), ("B", 5, 2), ("C", 9999, 10), ("D", 1234, 100), ("E", 9996, 7)]
TYPES = {1: "     ZONE", 2: "     LINE", 3: "     SITE"}


def bits(x):
    return struct.unpack("<I", struct.pack("<f", float(x)))[0]


def program():
    out = ["program report", "  implicit none", "  real*4 v", "  character*15 t", "  character*10 c, n"]
    for name, typ, lit, cls in ROWS:
        out.append(f"  v = {lit}")
        out.append(f"  n = '{name}'")
        out.append(f"  t = '{TYPES.get(typ, '')}'")
        vf = "F10.3,5X" if -9999 < float(lit) < 9999 else "G15.7"
        if cls > 0:
            out.append(f"  write(*,'(1X,A10,A15,{vf},I6,4X)') n, t, v, {cls}")
        else:
            word = "MISSING" if cls == -1 else "EXCLUDED"
            out.append(f"  c = '{word}'")
            out.append(f"  write(*,'(1X,A10,A15,{vf},A10)') n, t, v, c")
    for name, tenths, i in TEMPLATE:
        out.append(f"  v = {tenths}.0 / 10.0")
        out.append(f"  n = '{name}'")
        out.append(f"  write(*,'(A10,F6.1,4X,A,I4,T51,A,I4,T61)') n, v, 'DESCRIPTION', {i}, 'UNITS', {i}")
    out.append("end program")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp()
    os.makedirs(work, exist_ok=True)
    src, exe = os.path.join(work, "report.f90"), os.path.join(work, "report")
    with open(src, "w") as f:
        f.write(program())
    subprocess.run(["gfortran", "-w", "-o", exe, src], check=True)
    records = subprocess.run([exe], check=True, capture_output=True, text=True).stdout.split("\n")
    version = subprocess.run(["gfortran", "--version"], capture_output=True, text=True).stdout.split("\n")[0]
    lines = [f"# made by tools/fortran-goldens/report.py with {version}"]
    at = 0
    for name, typ, lit, cls in ROWS:
        lines.append(f"ROW\t{name}\t{typ}\t{bits(float(lit)):08X}\t{cls}\t[{records[at]}]")
        at += 1
    for name, tenths, i in TEMPLATE:
        rec = records[at].ljust(60)
        lines.append(f"TPL\t{name}\t{bits(tenths / 10.0):08X}\t{i}\t[{rec}]")
        at += 1
    with open(sys.argv[1], "w") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
