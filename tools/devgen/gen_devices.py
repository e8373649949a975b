#!/usr/bin/env python3
"""Writes the device description texts of the shipped system directory
(system/default_dev.dat for the screen, system/defhard_dev.dat for hard copy).

Run from the repository root: python3 tools/devgen/gen_devices.py
The outputs are committed; the build turns them into .DEV files with ENTDEV.
"""
import os

def I(*v):
    return "".join("%10d" % x for x in v)

def F(*v):
    return "".join("%10.5f" % x for x in v)

def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))

def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))

# Colour-blind-safe sequential ramp (the nine steps of viridis), light end
# first so that higher classes are darker.
RAMP = [hexrgb(h) for h in reversed(
    ["#440154", "#472d7b", "#3b528b", "#2c728e", "#21918c", "#28ae80", "#5ec962", "#addc30", "#fde725"])]

def ramp(t):
    x = t * (len(RAMP) - 1)
    k = min(int(x), len(RAMP) - 2)
    return lerp(RAMP[k], RAMP[k + 1], x - k)

# Okabe-Ito qualitative colours.
OKABE = [hexrgb(h) for h in
         ["#000000", "#e69f00", "#56b4e9", "#009e73", "#f0e442", "#0072b2", "#d55e00", "#cc79a7"]]

# Bivariate corners (low/low, high primary, high secondary, high/high).
BIV = [hexrgb(h) for h in ["#e8e8e8", "#5ac8c8", "#be64ac", "#3b4994"]]

WHITE, BLACK = (1.0, 1.0, 1.0), (0.0, 0.0, 0.0)


def screen_palette():
    """256 colours, colour numbers from 1 (number n is palette index n - 1)."""
    p = [None] * 257
    p[1], p[2] = WHITE, BLACK
    p[3], p[4], p[5] = (0.5, 0.5, 0.5), (0.8, 0.8, 0.8), (0.3, 0.3, 0.3)
    for k, c in enumerate(OKABE):       # 6..13
        p[6 + k] = c
    for k in range(7):                  # 14..20: light tints for underlays
        p[14 + k] = lerp(OKABE[k + 1], WHITE, 0.6)
    for k in range(121):                # 21..141: the class ramp
        p[21 + k] = ramp(k / 120.0)
    for q in range(7):                  # 142..190: bivariate cells, 7 x 7
        for s in range(7):
            a = lerp(BIV[0], BIV[1], s / 6.0)
            b = lerp(BIV[2], BIV[3], s / 6.0)
            p[142 + 7 * q + s] = lerp(a, b, q / 6.0)
    for k in range(191, 257):           # 191..256: grey steps
        g = (k - 191) / 65.0
        p[k] = (g, g, g)
    return p


def write(path, lines):
    with open(path, "w") as f:
        for line in lines:
            f.write(line.rstrip() + "\n")


def device(title, units, ws, fill, locator, planes, ncol, palette, hatches, classes, cells, markers):
    L = [title]
    L.append(F(units, 0.0, 0.0))
    L.append(I(ws, 41, fill, locator))
    L.append(I(planes, 256, 640, 480, 0))
    L.append(I(ncol))
    for n in range(1, ncol + 1):
        r, g, b = palette[n]
        L.append(F(b, g, r))           # the file keeps blue, green, red
    L.append(I(len(hatches)))
    for (l1, a1, s1), (l2, a2, s2) in hatches:
        L.append(I(l1) + F(a1, s1) + I(l2) + F(a2, s2))
    return L


def common_tail(L, elements, texts, lines, markers, classes, cells):
    for c, s in elements:
        L.append(I(c, s))
    for c, font, prec, h, w in texts:
        L.append(I(c, font, prec) + F(h, w))
    for c, t in lines:
        L.append(I(c, t))
    for c, s, size, name in markers:
        L.append(I(c, s) + F(size) + name.ljust(40))
    for c, s in classes:
        L.append(I(c, s))
    for c, s in cells:
        L.append(I(c, s))
    for first, second in [(2, 1), (1, 2), (2, 4), (1, 6), (3, 2)]:
        L.append(I(first, second))
    for first, second in [(2, 1), (1, 2), (2, 4), (1, 6), (3, 2)]:
        L.append(I(first, second))
    for k in range(21):
        L.append(I(2 if k % 2 else 1))
    return L

MARKER_FILES = ["CIRCLE", "SQUARE", "TRIANGLE", "DIAMOND", "CROSS", "STAR", "TRIDOWN", "HEXAGON", "XCROSS",
                "DEFAULT"]

# Texts: colour, font, precision, height and width in pixels of a
# 640-pixel line (the set-up divides by the pixels per line).
TEXTS = [(2, 1, 2, 16.0, 9.6), (2, 1, 2, 20.0, 12.0), (2, 2, 2, 24.0, 14.4), (2, 3, 2, 14.0, 8.4),
         (2, 1, 2, 14.0, 8.4), (2, 1, 2, 16.0, 9.6)]


def screen():
    p = screen_palette()
    hatches = []
    for k in range(24):                 # densities 4..16 pixels, four angles
        sep = 4.0 + (k % 6) * 2.4
        ang = [0.0, 45.0, 90.0, 135.0][k // 6]
        second = (0, 0.0, 0.0) if k < 12 else (1 + k % 8, ang + 90.0, sep)
        hatches.append(((1 + k % 8, ang, sep), second))
    elements = [(1, 1), (4, 2), (3, 3), (5, 4), (2, 5)] + [(14 + k % 7, 6 + k) for k in range(8)]
    lines = [(2, 1), (7, 1), (8, 2), (9, 3), (6, 1), (11, 1), (9, 1), (12, 1), (5, 1), (3, 1), (12, 2)]
    markers = [(2 if k % 2 == 0 else 11, 1, 8.0, "\\TARVO\\" + n + ".MRK") for k, n in enumerate(MARKER_FILES)]
    classes = [(21 + k, 1 + (k * 23) // 120) for k in range(121)]
    cells = [(142 + k, 1 + k % 24) for k in range(49)]
    L = device("TARVO SCREEN - 640 X 480, 256 COLOURS", 480.0, 1, 1, 1, 8, 256, p, hatches, classes, cells,
               markers)
    return common_tail(L, elements, TEXTS, lines, markers, classes, cells)


def hardcopy():
    # A pen device: 16 colours, software hatching from the hatch table.
    p = [None] * 17
    p[1], p[2] = WHITE, BLACK
    for k in range(8):
        p[3 + k] = OKABE[k]
    for k in range(6):
        p[11 + k] = ramp(k / 5.0)
    hatches = []
    for k in range(40):
        sep = 12.0 - (k % 10)           # denser for higher classes
        ang = [45.0, 135.0, 0.0, 90.0][k // 10]
        second = (0, 0.0, 0.0) if k < 20 else (1 + k % 8, ang + 90.0, sep)
        hatches.append(((1 + (k // 10) % 8, ang, sep), second))
    elements = [(1, 1), (1, 2), (1, 3), (1, 4), (2, 5)] + [(1, 20 + k) for k in range(8)]
    lines = [(2, 1), (7, 1), (8, 2), (9, 3), (6, 1), (3, 1), (4, 1), (5, 1), (2, 1), (2, 1), (2, 2)]
    markers = [(2, 1, 8.0, "\\TARVO\\" + n + ".MRK") for n in MARKER_FILES]
    classes = [(11 + (k * 5) // 120, 1 + (k * 9) // 120) for k in range(121)]
    cells = [(2, 1 + k % 40) for k in range(49)]
    L = device("TARVO HARD COPY - PEN DEVICE, 16 COLOURS, HATCHED", 480.0, 2, 4, 0, 4, 16, p, hatches, classes,
               cells, markers)
    return common_tail(L, elements, TEXTS, lines, markers, classes, cells)


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    write(os.path.join(root, "system", "default_dev.dat"), screen())
    write(os.path.join(root, "system", "defhard_dev.dat"), hardcopy())
