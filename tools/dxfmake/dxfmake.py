#!/usr/bin/python3
"""R12 DXF drawings on ezdxf: POINT, TEXT, LINE and open and closed POLYLINE.

usage: dxfmake.py SPEC.json OUT.dxf

SPEC is a JSON list of entities, each an object with "kind" one of "point",
"text", "line", "polyline", and:
  point:    "xy": [x, y]
  text:     "xy": [x, y], "text": "label"
  line:     "xy": [x1, y1, x2, y2]
  polyline: "xy": [x1, y1, x2, y2, ...], "closed": true/false
The handles ezdxf gives the entities are written back to SPEC.handles.json
(one a line, in the order of SPEC), for the checks that name zones by them.
"""
import json
import sys

import ezdxf


def make(spec, out):
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    handles = []
    for e in spec:
        kind, xy = e["kind"], e["xy"]
        if kind == "point":
            ent = msp.add_point((xy[0], xy[1]))
        elif kind == "text":
            ent = msp.add_text(e["text"])
            ent.dxf.insert = (xy[0], xy[1])
        elif kind == "line":
            ent = msp.add_line((xy[0], xy[1]), (xy[2], xy[3]))
        elif kind == "polyline":
            pts = list(zip(xy[0::2], xy[1::2]))
            ent = msp.add_polyline2d(pts, close=bool(e.get("closed")))
        else:
            raise SystemExit("unknown entity kind %r" % kind)
        handles.append(ent.dxf.handle)
    doc.saveas(out)
    return handles


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    with open(argv[1]) as fh:
        spec = json.load(fh)
    handles = make(spec, argv[2])
    with open(argv[1] + ".handles.json", "w") as fh:
        json.dump(handles, fh)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
