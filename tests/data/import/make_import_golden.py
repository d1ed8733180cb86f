#!/usr/bin/env python3
"""Writes the golden files of the text import byte by byte from the archive layouts,
without the program.

Stored images (after the layout number; texts as FF FE FF, a one-byte length and UTF-16LE;
int32 little-endian; objects with class tags, classes and objects counted from 1; a null
object is 00 00). No record is bound to a document, so every note is a null object.
  import_v1.bin .. import_v8.bin: the sample definition (Dateiname "daten.txt",
    Trennzeichen "Tabulator", Kopfzeile 1, beim Öffnen 1, Programm vor Import 1,
    Programm "prog a", Warten 0, Datei löschen 1, Oben einfügen 1) with one import field
    "Name" (layout 6, empty lists) in layouts 1 to 8: 1 name, separator, header, the
    field list as an array object; 2 with the import on opening before the list; 3 with
    start, program and wait after it; 4 the note first, then as 3; 5 as 4 without any
    list and without the field; 6 as 5 with the list as a child list; 7 with Datei
    löschen before the list; 8 with Oben einfügen after it.
  import_v9.bin: a layout the definition does not have.
  field_v1.bin .. field_v6.bin: the sample field (Importname "Kunde", Spaltenname "Name",
    Spalte 3): 1 the two names and the column; 2 to 4 the note first, then as 1; 5 as 4
    with an empty value-rule list; 6 with the empty value-rule list and an extra-column
    list of the sample extra column.
  field_v7.bin: a layout the field does not have.
  zusatzspalte_v1.bin: the sample extra column (Spaltenname "Ort", Spalte 2, Prefix
    "P: "): the note, the name, the column, the prefix.
  zusatzspalte_v2.bin: a layout the extra column does not have."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, obarray, text, word  # noqa: E402  (tests/data/archive_bytes.py)

NULL = word(0)


def extra_column_body():
    return NULL + text('Ort') + i32(2) + text('P: ')


def extra_column(objs):
    return objs.tag('CZusatzspalte') + i32(1) + extra_column_body()


def new_field(name):
    """A field of all defaults but its name, in layout 6, as an element of a list."""
    def write(objs):
        head = objs.tag('CImport_Feld') + i32(6) + NULL + text(name) + text('') + i32(0)
        return head + obarray(objs, []) + obarray(objs, [])
    return write


def definition(version):
    objs = Objects()
    out = text('daten.txt') + text('Tabulator') + i32(1)
    if version >= 2:
        out += i32(1)
    if version >= 3:
        out += i32(1) + text('prog a') + i32(0)
    if version >= 7:
        out += i32(1)
    if version >= 8:
        out += i32(1)
    if version != 5:
        out += obarray(objs, [new_field('Name')])
    note_part = NULL if version >= 4 else b''
    return i32(version) + note_part + out


def field(version):
    objs = Objects()
    values = text('Kunde') + text('Name') + i32(3)
    if version == 1:
        return i32(1) + values
    out = i32(version) + NULL + values
    if version >= 5:
        out += obarray(objs, [])
    if version >= 6:
        out += obarray(objs, [extra_column])
    return out


files = {
    'import_v9.bin': i32(9) + NULL + text('daten.txt'),
    'field_v7.bin': i32(7) + NULL + text('Kunde'),
    'zusatzspalte_v1.bin': i32(1) + extra_column_body(),
    'zusatzspalte_v2.bin': i32(2) + extra_column_body(),
}
for v in range(1, 9):
    files[f'import_v{v}.bin'] = definition(v)
for v in range(1, 7):
    files[f'field_v{v}.bin'] = field(v)

for name, data in files.items():
    (HERE / name).write_bytes(data)
