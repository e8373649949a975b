#!/usr/bin/env python3
"""Writes the formatted-text goldens: every case below becomes a block of a
Fortran program, gfortran runs it, and its output is the golden file.

Usage: generate.py OUTPUT [WORKDIR]
Golden lines (tab-separated):
  W  format  items  records        items: type:value;... (r4/r8 as hex bits)
  R  format  types  input  ios  values
  L  types   input  ios  values    (list-directed)
Records are each wrapped in [ ]; values are type:text, separated by ';'.
"""
import os
import subprocess
import sys
import tempfile

# (format, [(type, Fortran literal)])  types: i4 i8 r4 r8 l4 c
WRITES = [
    ("(I5)", [("i4", "0")]), ("(I5)", [("i4", "42")]), ("(I5)", [("i4", "-42")]),
    ("(I5)", [("i4", "99999")]), ("(I5)", [("i4", "100000")]), ("(I5)", [("i4", "-9999")]),
    ("(I5)", [("i4", "-10000")]), ("(I5.3)", [("i4", "7")]), ("(I5.3)", [("i4", "-7")]),
    ("(I1)", [("i4", "-1")]), ("(I0)", [("i4", "123")]), ("(I0)", [("i4", "-42")]),
    ("(I10)", [("i4", "-2147483647-1")]), ("(I11)", [("i4", "-2147483647-1")]), ("(I5.0)", [("i4", "0")]),
    ("(I12)", [("i8", "9000000000_8")]),
    ("(F10.3)", [("r4", "3.14159")]), ("(F10.3)", [("r4", "-3.14159")]), ("(F10.3)", [("r4", "0.0")]),
    ("(F10.3)", [("r4", "-0.0")]), ("(F10.3)", [("r4", "0.0005")]), ("(F10.3)", [("r4", "0.0004999")]),
    ("(F10.3)", [("r4", "1.0e6")]), ("(F10.3)", [("r4", "123456.789")]), ("(F9.3)", [("r8", "123456.789d0")]),
    ("(F4.3)", [("r4", "0.5")]), ("(F3.0)", [("r4", "0.4")]), ("(F5.0)", [("r4", "2.5")]),
    ("(F5.0)", [("r4", "3.5")]), ("(F5.2)", [("r4", "0.125")]), ("(F6.2)", [("r4", "-0.004")]),
    ("(F3.1)", [("r4", "-1.0")]), ("(F0.3)", [("r4", "0.5")]), ("(F0.2)", [("r4", "-12.345")]),
    ("(F10.5)", [("r4", "0.25")]), ("(F12.1)", [("r8", "1.0d10")]), ("(F6.2)", [("r4", "99.995")]),
    ("(F8.2)", [("r4", "1.0e30")]), ("(F40.2)", [("r4", "1.0e30")]),
    ("(E12.4)", [("r4", "123.456")]), ("(E12.4)", [("r4", "-123.456")]), ("(E12.4)", [("r4", "0.0")]),
    ("(E12.4)", [("r4", "1.0e-5")]), ("(E12.4)", [("r4", "9.99995e10")]), ("(E10.3)", [("r8", "1.0d120")]),
    ("(E10.3)", [("r8", "1.0d-120")]), ("(E9.3)", [("r4", "1.0")]), ("(E8.3)", [("r4", "1.0")]),
    ("(E12.4E3)", [("r4", "1.5e5")]), ("(E10.3E1)", [("r4", "1.0e12")]), ("(D12.4)", [("r8", "2.5d0")]),
    ("(E15.7)", [("r4", "-1.0e-30")]), ("(E14.6)", [("r4", "0.1")]),
    ("(G12.4)", [("r4", "0.0")]), ("(G12.4)", [("r4", "0.1")]), ("(G12.4)", [("r4", "0.09999")]),
    ("(G12.4)", [("r4", "0.099995")]), ("(G12.4)", [("r4", "1.0")]), ("(G12.4)", [("r4", "9999.4")]),
    ("(G12.4)", [("r4", "9999.6")]), ("(G12.4)", [("r4", "12345.0")]), ("(G12.4)", [("r4", "-0.5")]),
    ("(G12.4)", [("r4", "1.0e10")]), ("(G20.10)", [("r8", "3.14159d0")]), ("(G20.10)", [("r4", "1.0e10")]),
    ("(G20.10)", [("r4", "1.0e9")]), ("(G20.10)", [("r4", "0.05")]), ("(G9.3)", [("r4", "2.5")]),
    ("(G12.4E3)", [("r4", "5.0")]), ("(G10.3)", [("r4", "-1.0e-5")]), ("(G12.5)", [("r4", "12.5")]),
    ("(G16.8)", [("r8", "-123.456d0")]), ("(G20.12)", [("r8", "6378206.4d0")]),
    ("(G8.2)", [("i4", "42")]), ("(G6.1)", [("c", "'AB'")]),
    ("(A5)", [("c", "'AB'")]), ("(A2)", [("c", "'ABCDE'")]), ("(A)", [("c", "'HELLO'")]),
    ("(I3,2X,I3)", [("i4", "1"), ("i4", "22")]), ("(3I3)", [("i4", "1"), ("i4", "2"), ("i4", "3")]),
    ("(2(I2,A2))", [("i4", "1"), ("c", "'AB'"), ("i4", "2"), ("c", "'CD'")]),
    ("(I3,/,(2I3))", [("i4", str(k)) for k in range(1, 8)]),
    ("(2I3)", [("i4", str(k)) for k in range(1, 6)]),
    ("('X=',I3,' Y=',F6.2)", [("i4", "5"), ("r4", "1.5")]),
    ("(I3,5X)", [("i4", "5")]), ("(A,:,' MORE')", [("c", "'END'")]), ("(A,' MORE')", [("c", "'END'")]),
    ("(I2,/)", [("i4", "7")]), ("(5HHELLO,I2)", [("i4", "9")]), ("(1X,A)", [("c", "'ABC'")]),
    ("(' FILE VERSION NO:',I3)", [("i4", "2")]), ("(3X,2(F5.1,1X),I2)", [("r4", "1.0"), ("r4", "-2.5"), ("i4", "3")]),
    ("(' WARW - IO ERROR NO',I10,' ON LUN',I4)", [("i4", "-10"), ("i4", "12")]),
    ("(I2,'|''Q''|',I2)", [("i4", "1"), ("i4", "2")]),
    ("(E12.4,/,2X,G10.3)", [("r4", "1.0"), ("r4", "2.0")]),
    ("(2(1X,I2),/,' NEXT')", [("i4", "1"), ("i4", "2"), ("i4", "3")]),
    ("(L1)", [("l4", ".TRUE.")]), ("(L5)", [("l4", ".FALSE.")]), ("(2L3)", [("l4", ".TRUE."), ("l4", ".FALSE.")]),
    ("(' PTPOLY',2F10.2,L2)", [("r4", "12.5"), ("r4", "-3.25"), ("l4", ".TRUE.")]),
    ("(' XPOINT YPOINT ITEM CLASS WANT',2F10.3,2I7,L5)",
     [("r4", "1.5"), ("r4", "2.0"), ("i4", "17"), ("i4", "3"), ("l4", ".FALSE.")]),
]

# (format, [(type, len)], input)   type c needs its length
READS = [
    ("(I5)", [("i4",)], "  123"), ("(I5)", [("i4",)], "12   "), ("(BZ,I5)", [("i4",)], "12   "),
    ("(I5)", [("i4",)], ""), ("(I5)", [("i4",)], " 1 2 "), ("(I3)", [("i4",)], "-5"),
    ("(I3)", [("i4",)], "abc"), ("(I3)", [("i4",)], "  -"), ("(I3)", [("i4",)], "1.5"),
    ("(I11)", [("i4",)], "-2147483648"), ("(I10)", [("i4",)], "2147483648"),
    ("(F6.4)", [("r4",)], "401234"), ("(F10.5)", [("r4",)], "25000"), ("(F10.5)", [("r4",)], "    1.5"),
    ("(F10.2)", [("r4",)], "1.5E2"), ("(F10.2)", [("r4",)], "15E2"), ("(F8.3)", [("r4",)], "  -1.0D3"),
    ("(F8.3)", [("r4",)], "1.0+3"), ("(E12.4)", [("r4",)], "  1.2345E+03"), ("(G20.0)", [("r4",)], "3.75"),
    ("(G10.5)", [("r4",)], "12345"), ("(G10.0)", [("r4",)], "12345"), ("(F5.0)", [("r4",)], ""),
    ("(F6.1)", [("r4",)], "1.2.3"), ("(2F5.1)", [("r4",), ("r4",)], "  1.5  2.5"),
    ("(BZ,F6.2)", [("r4",)], "  15  "), ("(F6.2)", [("r4",)], "  15  "), ("(F6.2)", [("r4",)], " 1 5  "),
    ("(I3,2X,F5.2)", [("i4",), ("r4",)], "  7xx 3.25"), ("(F20.10)", [("r8",)], "0.1"),
    ("(F20.10)", [("r4",)], "0.1"), ("(E10.2)", [("r4",)], ".5E-3"), ("(F5.1)", [("r4",)], "-.5"),
    ("(F10.2)", [("r4",)], "1.0E"), ("(F7.1)", [("r4",)], "+"), ("(F12.4)", [("r8",)], "-123.45678"),
    ("(A5)", [("c", 3)], "ABCDE"), ("(A3)", [("c", 5)], "ABC"), ("(A)", [("c", 4)], "WXYZQ"),
    ("(A8)", [("c", 8)], "AB"), ("(A2,1X,A2)", [("c", 2), ("c", 2)], "AB CD"),
    ("(I2,3X,I2)", [("i4",), ("i4",)], " 1abc 2"), ("(2I3)", [("i4",), ("i4",), ("i4",)], "  1  2"),
    ("(L5)", [("l4",)], "    T"), ("(L3)", [("l4",)], ".F."), ("(L4)", [("l4",)], "true"),
    ("(L3)", [("l4",)], "  f"), ("(L3)", [("l4",)], " X "), ("(2L2)", [("l4",), ("l4",)], " T F"),
]

# ([(type, len)], input)
LISTS = [
    ([("i4",), ("i4",), ("r4",)], "1 2 3.5"), ([("i4",), ("i4",), ("i4",)], "1,,3"),
    ([("i4",), ("i4",), ("i4",)], "2*7 5"), ([("i4",), ("i4",), ("i4",)], "1 / 9"),
    ([("c", 5), ("i4",)], "'AB C' 5"), ([("r4",), ("i4",)], "1.5e3, -2"),
    ([("i4",), ("i4",), ("i4",)], "3*"), ([("i4",), ("i4",)], "  7"),
    ([("r8",), ("r4",)], "0.1 , 0.1"), ([("c", 3), ("c", 3)], "ABCDE,'X''Y'"),
    ([("i4",), ("i4",)], ",5"), ([("i4",)], "x"), ([("r4",), ("r4",)], "2*1.25"),
    ([("i4",), ("r4",)], " 12 , 7 "), ([("i4",)], "3.0"), ([("c", 4), ("i4",)], "HI 4"),
]

def decl(t, name, n=None):
    return {"i4": f"integer(4) :: {name}", "i8": f"integer(8) :: {name}",
            "r4": f"real(4) :: {name}", "r8": f"real(8) :: {name}", "l4": f"logical(4) :: {name}"}.get(t) or f"character(len={n}) :: {name}"

def flit(s):
    return "'" + s.replace("'", "''") + "'"

def dump(t, name):
    """Fortran statement printing one value read, as type:text."""
    if t == "i4":
        return f"write(*,'(A,I0,A)',advance='no') 'i4:', {name}, ';'"
    if t == "i8":
        return f"write(*,'(A,I0,A)',advance='no') 'i8:', {name}, ';'"
    if t == "r4":
        return f"write(*,'(A,Z8.8,A)',advance='no') 'r4:', transfer({name}, 0_4), ';'"
    if t == "r8":
        return f"write(*,'(A,Z16.16,A)',advance='no') 'r8:', transfer({name}, 0_8), ';'"
    if t == "l4":
        return f"write(*,'(A,L1,A)',advance='no') 'l4:', {name}, ';'"
    return f"write(*,'(A,A,A)',advance='no') 'c:[', {name}, '];'"

def sentinel(t, name, n=None):
    return {"i4": f"{name} = -7", "r4": f"{name} = -7.0", "r8": f"{name} = -7.0d0", "l4": f"{name} = .TRUE."}.get(t) or f"{name} = repeat('z', {n})"

def program():
    out = ["program goldens", "implicit none", "integer :: ios"]
    body = []
    for k, (fmt, items) in enumerate(WRITES):
        lines = ["block"]
        names = []
        for j, (t, lit) in enumerate(items):
            n = f"v{j}"
            if t == "c":
                lines.append(decl(t, n, len(eval(lit.replace("''", "\\'")))))
            else:
                lines.append(decl(t, n))
            names.append(n)
        for j, (t, lit) in enumerate(items):
            lines.append(f"v{j} = {lit}")
        # The items as the test must give them, then the records.
        lines.append(f"write(*,'(A,I0,A)',advance='no') '@@W', {k}, '|'")
        for j, (t, lit) in enumerate(items):
            lines.append(dump(t, f"v{j}"))
        lines.append("write(*,'(A)') ''")
        lines.append(f"write(*,{flit(fmt)}) {', '.join(names)}")
        lines.append("end block")
        body += lines
    for k, (fmt, targets, text) in enumerate(READS):
        body += read_block(f"R{k}", targets, text, flit(fmt))
    for k, (targets, text) in enumerate(LISTS):
        body += read_block(f"L{k}", targets, text, "*")
    body.append("write(*,'(A)') '@@END|'")
    return "\n".join(out + body + ["end program goldens", ""])

def read_block(tag, targets, text, fmt):
    lines = ["block", f"character(len={max(len(text), 1)}) :: rec"]
    names = []
    for j, t in enumerate(targets):
        lines.append(decl(t[0], f"v{j}", t[1] if len(t) > 1 else None))
        names.append(f"v{j}")
    for j, t in enumerate(targets):
        lines.append(sentinel(t[0], f"v{j}", t[1] if len(t) > 1 else None))
    lines.append(f"rec = {flit(text)}")
    lines.append(f"read(rec, {fmt}, iostat=ios) {', '.join(names)}")
    lines.append(f"write(*,'(A,A,I0,A)',advance='no') '@@{tag}|', 'ios:', ios, ';'")
    for j, t in enumerate(targets):
        lines.append(dump(t[0], f"v{j}"))
    lines.append("write(*,'(A)') ''")
    lines.append("end block")
    return lines

def main():
    out = sys.argv[1]
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp()
    src = os.path.join(work, "goldens.f90")
    exe = os.path.join(work, "goldens")
    with open(src, "w") as f:
        f.write(program())
    subprocess.run(["gfortran", "-w", "-fno-range-check", "-o", exe, src], check=True)
    text = subprocess.run([exe], check=True, capture_output=True, text=True).stdout
    blocks = {}
    cur = None
    for ln in text.split("\n"):
        if ln.startswith("@@"):
            tag, rest = ln[2:].split("|", 1)
            cur = tag
            blocks[cur] = [rest]
        elif cur is not None:
            blocks[cur].append(ln)
    golden = []
    for k, (fmt, items) in enumerate(WRITES):
        b = blocks[f"W{k}"]
        golden.append("\t".join(["W", fmt, b[0], "".join(f"[{r}]" for r in b[1:])]))
    for k, (fmt, targets, text) in enumerate(READS):
        b = blocks[f"R{k}"]
        golden.append("\t".join(["R", fmt, types(targets), f"[{text}]", b[0]]))
    for k, (targets, text) in enumerate(LISTS):
        b = blocks[f"L{k}"]
        golden.append("\t".join(["L", "*", types(targets), f"[{text}]", b[0]]))
    with open(out, "w") as f:
        f.write("# Made by tools/fortran-goldens/generate.py with " +
                subprocess.run(["gfortran", "--version"], capture_output=True, text=True).stdout.split("\n")[0] +
                "\n")
        f.write("\n".join(golden) + "\n")

def types(targets):
    return ",".join(t[0] + (str(t[1]) if len(t) > 1 else "") for t in targets)

if __name__ == "__main__":
    main()
