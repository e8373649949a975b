#!/usr/bin/python3
"""Expected columns of attribute expressions, for tests/attributes.

Each expression is evaluated here as bracketed by hand, in numpy float32,
with missing items (M) carried through every operator, division by zero
making an item missing. The fixture columns are written first, so the test
builds its attribute file from this file alone.

usage: /usr/bin/python3 tools/exprgold/exprgold.py > tests/attributes/expr_goldens.txt
"""
import numpy as np

f32 = np.float32

# Fixture: 6 items, 4 attributes; None is missing.
COLUMNS = [
    [10, 20, 0, -5, None, 2.5],
    [4, 0, 8, 2, 3, None],
    [100, 250, 60, 75, 4000, 0.5],
    [1e6, 2e6, 3.5e5, 1, 0, 7],
]
N = 6


class Col:
    def __init__(self, v, m):
        self.v = np.array(v, dtype=f32)
        self.m = np.array(m, dtype=bool)


def col(i):
    c = COLUMNS[i - 1]
    return Col([0 if x is None else x for x in c], [x is None for x in c])


def k(x):
    return Col([f32(x)] * N, [False] * N)


def op(a, b, fn):
    with np.errstate(all="ignore"):
        v = fn(a.v, b.v).astype(f32)
    return Col(v, a.m | b.m)


def add(a, b): return op(a, b, lambda x, y: x + y)
def sub(a, b): return op(a, b, lambda x, y: x - y)
def mul(a, b): return op(a, b, lambda x, y: x * y)


def div(a, b):
    r = op(a, b, lambda x, y: np.where(y == 0, f32(0), x / np.where(y == 0, f32(1), y)))
    r.m = r.m | (b.v == 0)
    return r


def pw(a, b): return op(a, b, lambda x, y: np.where(y == 0, f32(1), np.power(x, y)))


def lower(a, b):  # ">": a where a >= b
    r = Col(a.v.copy(), a.m | b.m)
    r.m = r.m | ~(a.v >= b.v)
    return r


def upper(a, b):  # "<": a where a <= b
    r = Col(a.v.copy(), a.m | b.m)
    r.m = r.m | ~(a.v <= b.v)
    return r


def fn(a, f):
    with np.errstate(all="ignore"):
        return Col(f(a.v).astype(f32), a.m.copy())


def neg(a): return fn(a, lambda x: -x)


C1, C2, C3, C4 = (lambda: col(1)), (lambda: col(2)), (lambda: col(3)), (lambda: col(4))
Z = lambda: k(0)

# (expression as typed, the same bracketed by hand; "+0" appended last)
CASES = [
    ("#3", lambda: add(C3(), Z())),
    ("(#1+#3)/2 >50 <200", lambda: upper(lower(div(add(C1(), C3()), k(2)), k(50)), add(k(200), Z()))),
    ("#1*#2/#3", lambda: add(mul(C1(), div(C2(), C3())), Z())),
    ("#1/#3*#2", lambda: add(mul(div(C1(), C3()), C2()), Z())),
    ("#1/#2", lambda: add(div(C1(), C2()), Z())),
    ("#1/0", lambda: add(div(C1(), k(0)), Z())),
    ("#1+2^3^2", lambda: add(add(C1(), k(512)), Z())),
    ("-#3^2", lambda: add(neg(pw(C3(), k(2))), Z())),
    ("#3**0.5", lambda: add(pw(C3(), k(0.5)), Z())),
    ("#3^-1", lambda: add(pw(C3(), k(-1)), Z())),
    ("-2^2+#1", lambda: add(add(k(-4), C1()), Z())),
    ("#1*50%", lambda: add(mul(C1(), k(0.5)), Z())),
    ("#1/#3%", lambda: add(mul(div(C1(), C3()), k(np.float32(0.01))), Z())),
    ("#1E2", lambda: add(mul(C1(), k(100)), Z())),
    ("1.5E3+#1", lambda: add(add(k(1500), C1()), Z())),
    ("6/2E1+#1", lambda: add(add(k(np.float32(6) / np.float32(20)), C1()), Z())),
    ("2E-3*#3", lambda: add(mul(k(np.float32(0.002)), C3()), Z())),
    ("PI*#1", lambda: add(mul(k(np.float32(3.1415927)), C1()), Z())),
    ("SQRT 4^2+#1", lambda: add(add(k(4), C1()), Z())),
    ("S Q R T (#3)", lambda: add(fn(C3(), np.sqrt), Z())),
    ("ABS(#1)", lambda: add(fn(C1(), np.abs), Z())),
    ("EXP(#1/10)", lambda: add(fn(div(C1(), k(10)), np.exp), Z())),
    ("LOG10(#3)", lambda: add(fn(C3(), np.log10), Z())),
    ("LOG(#3)", lambda: add(fn(C3(), np.log), Z())),
    ("SIN(#1)", lambda: add(fn(C1(), np.sin), Z())),
    ("COS(#1)", lambda: add(fn(C1(), np.cos), Z())),
    ("TAN(#1)", lambda: add(fn(C1(), np.tan), Z())),
    ("ATAN(#1)", lambda: add(fn(C1(), np.arctan), Z())),
    ("AINT(#3/7)", lambda: add(fn(div(C3(), k(7)), np.trunc), Z())),
    ("SINH(#1/10)", lambda: add(fn(div(C1(), k(10)), np.sinh), Z())),
    ("COSH(#1/10)", lambda: add(fn(div(C1(), k(10)), np.cosh), Z())),
    ("ASIN(#1/20)", lambda: add(fn(div(C1(), k(20)), np.arcsin), Z())),
    ("ACOS(#1/20)", lambda: add(fn(div(C1(), k(20)), np.arccos), Z())),
    ("(#1+#2", lambda: add(C1(), add(C2(), Z()))),
    ("#4*#2/1000000", lambda: add(mul(C4(), div(C2(), k(1000000))), Z())),
    ("#3 >60 <75", lambda: upper(lower(C3(), k(60)), add(k(75), Z()))),
    ("#1 > 0", lambda: lower(C1(), add(k(0), Z()))),
    ("LOG10(#4+1)", lambda: add(fn(add(C4(), k(1)), np.log10), Z())),
    ("#2-#1-#3", lambda: add(sub(sub(C2(), C1()), C3()), Z())),
    ("(#1+#2)*#3/(#4+1)-SQRT(ABS(#2))^2+#1*0.5",
     lambda: add(add(sub(mul(add(C1(), C2()), div(C3(), add(C4(), k(1)))),
                         pw(fn(fn(C2(), np.abs), np.sqrt), k(2))), mul(C1(), k(0.5))), Z())),
]


def fmt(c):
    return " ".join("M" if m else repr(float(v)) for v, m in zip(c.v, c.m))


def main():
    print("# made by tools/exprgold/exprgold.py: fixture columns, then expression<TAB>values")
    for i in range(1, 5):
        print("COLUMN\t" + fmt(col(i)))
    for text, f in CASES:
        print(text + "\t" + fmt(f()))


main()
