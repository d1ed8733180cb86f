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
  zusatzspalte_v2.bin: a layout the extra column does not have.
  nummernkreis_v1.bin, suchtext_v1.bin, vorzeichen_v1.bin: the sample rules with note 5
    (1 March 2024): the layout 1, the base part (1 and the note as an object), the note
    again as a back-reference (the WORD of its object index), then the fields: number
    range "Rechnungsnummer", "Betreff", column 2, 4000 to 4999, take the number 0, take
    the value 1, "gefunden", "keine" (2 texts, 5 ints, 2 texts); search text "Storno",
    "Text", column 3, "STORNO", 0, 1, "ja", "nein"; sign "Soll/Haben", "Betrag", column 4,
    fixed positive 1, "H", positive amount 0, fixed negative 0, "S", negative amount 1
    (text, text, int, int, text, int, int, text, int).
  importfelderganzung_v1.bin: the bare rule with note 5: layout 1 and the note.
  nummernkreis_v2.bin, nummernkreis_base_v2.bin: a layout and a base part the rule does
    not have.
  field_v5_rules.bin: the sample field in layout 5 with one rule of each kind (notes 11,
    12, 13) in its value-rule list."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, obarray, text, word  # noqa: E402  (tests/data/archive_bytes.py)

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


def noted(objs, note_id):
    """The base part's note as an object, then the same note as a back-reference."""
    tag = objs.tag('CDataNote')
    return tag + note(note_id) + word(objs.count - 1)


RULE_FIELDS = {
    'CNummernkreis': text('Rechnungsnummer') + text('Betreff') + i32(2) + i32(4000) + i32(4999) + i32(0)
    + i32(1) + text('gefunden') + text('keine'),
    'CSuchtext': text('Storno') + text('Text') + i32(3) + text('STORNO') + i32(0) + i32(1) + text('ja')
    + text('nein'),
    'CVorzeichen': text('Soll/Haben') + text('Betrag') + i32(4) + i32(1) + text('H') + i32(0) + i32(0)
    + text('S') + i32(1),
}


def rule_body(objs, name, note_id, layout=1, base=1):
    return i32(layout) + i32(base) + noted(objs, note_id) + RULE_FIELDS[name]


def rule_object(name, note_id):
    def write(objs):
        head = objs.tag(name)
        return head + rule_body(objs, name, note_id)
    return write


def field_with_rules():
    objs = Objects()
    rules = [rule_object('CNummernkreis', 11), rule_object('CSuchtext', 12), rule_object('CVorzeichen', 13)]
    return i32(5) + NULL + text('Kunde') + text('Name') + i32(3) + obarray(objs, rules)


files = {
    'nummernkreis_v1.bin': rule_body(Objects(), 'CNummernkreis', 5),
    'suchtext_v1.bin': rule_body(Objects(), 'CSuchtext', 5),
    'vorzeichen_v1.bin': rule_body(Objects(), 'CVorzeichen', 5),
    'nummernkreis_v2.bin': rule_body(Objects(), 'CNummernkreis', 5, layout=2),
    'nummernkreis_base_v2.bin': rule_body(Objects(), 'CNummernkreis', 5, base=2),
    'importfelderganzung_v1.bin': i32(1) + Objects().tag('CDataNote') + note(5),
    'field_v5_rules.bin': field_with_rules(),
    'import_v9.bin': i32(9) + NULL + text('daten.txt'),
    'field_v7.bin': i32(7) + NULL + text('Kunde'),
    'zusatzspalte_v1.bin': i32(1) + extra_column_body(),
    'zusatzspalte_v2.bin': i32(2) + extra_column_body(),
}
for v in range(1, 9):
    files[f'import_v{v}.bin'] = definition(v)
for v in range(1, 7):
    files[f'field_v{v}.bin'] = field(v)

if __name__ == '__main__':
    for name, data in files.items():
        (HERE / name).write_bytes(data)
