#!/usr/bin/python3
"""Land of a printed page against the source rings, rasterised on their own.

usage: printcheck.py GEO.DAT SCREEN.png PAGE.png W0 W1 Y0 Y1 V0 V1 V2 V3 [K]

GEO.DAT is the standard geographic text whose segments are closed rings (the
shipped world); W0..Y1 the map window and V0..V3 the map viewport as the
debug trace gives them (" MAIN WINDOW", " VIEWM"); K the screen pixels per
normalised unit (480 on the 640 x 480 display). The page (a pdftoppm raster
of the PDF) is placed against the screen snapshot by the extent of what is
drawn on each; the rings are filled with PIL through the same mapping and the
intersection over union of land inside the map window is printed, for the
screen and for the page.
"""
import sys

import numpy as np
from PIL import Image, ImageDraw


def rings(path):
    lines = open(path).read().split('\n')
    i = lines.index('SEGMENTS') + 2
    out = []
    while not lines[i].startswith('ZONES'):
        n = int(lines[i].split()[-2])
        i += 1
        vals = []
        while len(vals) < 2 * n:
            l = lines[i]
            vals += [float(l[k:k + 10]) for k in range(0, len(l), 10) if l[k:k + 10].strip()]
            i += 1
        out.append(list(zip(vals[0::2], vals[1::2])))
    return out


def painted(a):
    return np.abs(a - np.array([255, 255, 255])).sum(axis=2) > 30


def main(argv):
    geo, screen, page = argv[1:4]
    w0, w1, y0, y1, v0, v1, v2, v3 = map(float, argv[4:12])
    k = float(argv[12]) if len(argv) > 12 else 480.0
    scr = np.array(Image.open(screen).convert('RGB')).astype(int)
    height = scr.shape[0]

    def to_screen(x, y):
        return ((v0 + (x - w0) / (w1 - w0) * (v1 - v0)) * k,
                height - (v2 + (y - y0) / (y1 - y0) * (v3 - v2)) * k)

    ys, xs = np.nonzero(painted(scr))
    left, top = to_screen(w0, y1)
    right, bottom = to_screen(w1, y0)
    source = rings(geo)
    for name in (screen, page):
        a = np.array(Image.open(name).convert('RGB')).astype(int)
        h, w = a.shape[:2]
        if name == screen:
            sx = sy = 1.0
            ox = oy = 0.0
        else:
            py, px = np.nonzero(painted(a))
            sx = (px.max() - px.min()) / (xs.max() - xs.min())
            sy = (py.max() - py.min()) / (ys.max() - ys.min())
            ox = px.min() - xs.min() * sx
            oy = py.min() - ys.min() * sy
        img = Image.new('1', (w, h), 0)
        draw = ImageDraw.Draw(img)
        for r in source:
            pts = [to_screen(x, y) for x, y in r]
            draw.polygon([(ox + sx * u, oy + sy * v) for u, v in pts], fill=1)
        ref = np.array(img, dtype=bool)
        inside = np.zeros_like(ref)
        inside[int(oy + sy * top):int(oy + sy * bottom), int(ox + sx * left):int(ox + sx * right)] = True
        land = painted(a)
        a_ = ref & inside
        b_ = land & inside
        print('%s land IoU %.3f' % (name, (a_ & b_).sum() / (a_ | b_).sum()))


if __name__ == '__main__':
    main(sys.argv)
