#!/usr/bin/env python3
"""Writes the golden point and point-series images byte by byte, without the program:
what CPunkt::Serialize and CPunkttabelle::Serialize write. A point is its layout number
1 and x and y as doubles. A series is its layout number, the points as a CObArray object
of two CPunkt objects (1, 2.5) and (3, -4), the name "Umsatz" and the colour 0x0000FF,
then the fields of its layout with values that differ from a new series': base value
0.25, line width 3, regression flag 0, line flag 0, fill flag 1, intercept 1.5, slope
-0.75, value minimum -10, value maximum 250.
punkttabelle_v3_as_v6 is what a series read from _v3 writes when it writes the newest
layout: the fields that layout 3 lacks keep a new series' values. _v7 and punkt_v2 are
layouts nobody has."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, obarray, text  # noqa: E402  (tests/data/archive_bytes.py)


def d(v):
    return struct.pack('<d', v)


def u32(v):
    return struct.pack('<I', v)


def point(x, y):
    return lambda objs: objs.tag('CPunkt') + i32(1) + d(x) + d(y)


def series(version, base=0.25, width=3, regression=0, line=0, fill=1, intercept=1.5, slope=-0.75,
           minimum=-10.0, maximum=250.0):
    head = i32(version) + obarray(Objects(), [point(1, 2.5), point(3, -4)]) + text('Umsatz') + u32(0x0000FF)
    fields = {
        1: b'',
        2: d(base),
        3: d(base) + i32(regression) + i32(line) + d(intercept) + d(slope),
        4: d(base) + i32(width) + i32(regression) + i32(line) + d(intercept) + d(slope),
        5: d(base) + i32(width) + i32(regression) + i32(line) + d(intercept) + d(slope) + d(minimum) + d(maximum),
        6: d(base) + i32(width) + i32(regression) + i32(line) + i32(fill) + d(intercept) + d(slope) + d(minimum)
        + d(maximum),
    }
    return head + fields[min(version, 6)]


files = {'punkt_v1.bin': i32(1) + d(1.5) + d(-2), 'punkt_v2.bin': i32(2) + d(1.5) + d(-2)}
for version in range(1, 7):
    files[f'punkttabelle_v{version}.bin'] = series(version)
files['punkttabelle_v3_as_v6.bin'] = series(6, width=2, fill=0, minimum=0.0, maximum=100.0)
files['punkttabelle_v7.bin'] = series(7)

for name, data in files.items():
    (HERE / name).write_bytes(data)
