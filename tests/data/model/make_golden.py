#!/usr/bin/env python3
"""Writes the golden archive files of the tree model's identity values, byte by byte
from the archive layout (little-endian; a date is an int32 status and a double of days
since 1899-12-30; a text is FF FE FF, a length byte and UTF-16LE), without the program."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import date, i32, text, word  # noqa: E402  (tests/data/archive_bytes.py)


def u32(v):
    return struct.pack('<I', v)


def class_tag(name):
    return b'\xff\xff' + word(1) + word(len(name)) + name.encode('ascii')


# CDataNote v2: version, Id, Station, Speicherort, letzte_Anderung, geandert_von,
# Erstellt_am, erstellt_von, ObjectTyp.
datanote = (i32(2) + i32(7) + i32(0) + text('A') + date(2024, 3, 1) + date(2024, 2, 29, 18)
            + date(2023, 1, 2, 6) + date(2023, 1, 2, 12) + text('DataNote'))
# CVersionsstempel v1: version, first date, second date, the four numbers.
versionsstempel = i32(1) + date(2020, 6, 15, 12) + date(2021, 12, 31) + i32(1) + i32(2) + i32(-3) + i32(400000)

files = {
    'datanote_v2.bin': datanote,
    'datanote_object.bin': class_tag('CDataNote') + datanote,
    'versionsstempel_v1.bin': versionsstempel,
    'usertimestamp_v1.bin': i32(1) + i32(42),
    # The count as a WORD (below 0xFFFF), then each id as a DWORD.
    'idarray.bin': word(3) + u32(1) + u32(70000) + u32(0xFFFFFFFE),
    'uuid.bin': text('0123ABCD-4567-89EF-0123-456789ABCDEF'),
}
for name, data in files.items():
    (HERE / name).write_bytes(data)
