#!/usr/bin/env python3
"""Writes the golden report-preview images byte by byte, without the program: what the
preview's Serialize writes for each layout. After the layout number as a 32-bit integer,
layout 1 holds nothing, layouts 2 and 3 the note as an object and the name as a string,
layout 4 the note alone. The note holds the dates of 1 March 2024, 00:00, and id 1.
The _v2 and _v3 images carry another name than string 10543, which reading drops;
_v2_written is what a preview read from _v2 writes while stored layouts are kept.
_v5 is a layout no preview has."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, text  # noqa: E402  (tests/data/archive_bytes.py)


def with_note(version, *rest):
    objs = Objects()
    return i32(version) + objs.tag('CDataNote') + note(1) + b''.join(rest)


files = {
    'bericht_vorschau_v1.bin': i32(1),
    'bericht_vorschau_v2.bin': with_note(2, text('Alter Bericht')),
    'bericht_vorschau_v2_written.bin': with_note(2, text('Bericht Vorschau')),
    'bericht_vorschau_v3.bin': with_note(3, text('Alter Bericht')),
    'bericht_vorschau_v4.bin': with_note(4),
    'bericht_vorschau_v5.bin': i32(5) + text('neu'),
}

for name, data in files.items():
    (HERE / name).write_bytes(data)
