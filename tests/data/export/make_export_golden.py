#!/usr/bin/env python3
"""Writes the golden files of the text export byte by byte from the file formats, without
the program.

Export files (UTF-16LE, no byte-order mark, CR LF line ends), made as the test stand-in of
the component writes them: the header line, CR LF, then each row that passes the
conditions, ended by CR LF.
  rows_b_c.bin: fields A (not exported), B and C, separator ";", no quotes; the entries
    (B, C) = ("Müller; Hans", "1,5") and ("x" CR LF "y", ""): the ";" in a value becomes a
    blank, the line break backslash, "n", blank, the empty value nothing.
  rows_quoted.bin: fields B and C (export name 'C "neu"'), separator ";", in quotes; the
    entries ('Sag "Hallo"; bitte', "") and ("1,5", "x"): every double quote inside is
    doubled, the separator stays, the empty value is two double quotes.

Stored images (after the layout number; texts as FF FE FF, a one-byte length and UTF-16LE;
int32 little-endian; objects with class tags, classes and objects counted from 1; a null
object is 00 00). The sample field: Feldname "Name", Exportname "Kunde", exportieren 0,
Zeichenanzahl begrenzen 1, Anzahl Zeichen 12, Exportinhalt vorgeben 1, Exporttext "fest",
one condition ("<>", "x", layout 4) and one replace rule ("ä" -> "ae", layout 1), none of
them bound to a document, so every note is a null object.
  field_v1.bin .. field_v8.bin: the sample field written in layouts 1 to 8 in a file
    archive: 1 the two names; 2 the names and the condition list; 3 the names,
    exportieren, the list; 4 the note first, then as 3; 5 as 4 without the list; 6 as 4
    with the list as a child list; 7 with the limit's two values before it; 8 with the
    fixed text's two values as well, then both lists.
  field_v5_schema0.bin, field_v5_schema1.bin: a layout 5 field as an object with its class
    information, carrying schema 0 and the condition list, or schema 1 and no list.
  field_v8_notes.bin: a layout 8 field with notes (ids 1, 2, 3 and 4; dates of 1 March
    2024) and two conditions and one rule, for the round trip.
  bedingung_v1.bin .. bedingung_v4.bin: the condition ("<", "10"); layout 1 without note,
    layouts 2 to 4 with note 5; bedingung_v1_written.bin: what the condition read from
    layout 1 writes, layout 4 with a null note.
  bedingung_v5.bin, textaustausch_v2.bin: layouts that the classes do not have.
  textaustausch_v1.bin: the rule ("ä" -> "ae").
  export_v1.bin .. export_v8.bin: the sample definition (Dateiname "out.txt", Trennzeichen
    "Tabulator", Kopfzeile 1, beim Speichern 1, Anführungsstriche 1, Programm starten 1,
    Programm "prog a", Warten 2, Extra1 1, Extra2 0, Extra3 1, one field "Name" in
    layout 8 with empty lists) in layouts 1 to 8: 1 name, separator, header, the field
    list; 2 with the export on save before the list; 3 with start, program and wait
    after it; 4 with the quoting after the export on save; 5 the note first, then as 4
    with the list; 6 as 5 without any list; 7 as 6 with the list; 8 with the three
    extras between wait and the list.
  export_vN_as_v8.bin: what layout N reads, written in layout 8: the values layout N
    lacks at their defaults (Warten 1, the rest 0 or empty), no field for layout 6."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, obarray, text, word  # noqa: E402  (tests/data/archive_bytes.py)

NULL = word(0)


def utf16(t):
    return t.encode('utf-16-le')


CRLF = utf16('\r\n')

rows_b_c = (utf16('B;C') + CRLF
            + utf16('Müller  Hans;1,5') + CRLF
            + utf16('x\\n y;') + CRLF)

rows_quoted = (utf16('"B";"C ""neu"""') + CRLF
               + utf16('"Sag ""Hallo""; bitte";""') + CRLF
               + utf16('"1,5";"x"') + CRLF)


def note_object(objs, note_id):
    """The note of a record, tagged where it stands in the archive; None for none."""
    return NULL if note_id is None else objs.tag('CDataNote') + note(note_id)


def condition(relation, value, note_id=None):
    def write(objs):
        head = objs.tag('CBedingung') + i32(4)
        return head + note_object(objs, note_id) + text(relation) + text(value)
    return write


def rule(search, replacement, note_id=None):
    def write(objs):
        head = objs.tag('CExport_Textaustausch') + i32(1)
        return head + note_object(objs, note_id) + text(search) + text(replacement)
    return write


def sample_field(version):
    objs = Objects()
    names = text('Name') + text('Kunde')
    conditions = obarray(objs, [condition('<>', 'x')])
    layouts = {
        1: names,
        2: names + conditions,
        3: names + i32(0) + conditions,
        4: NULL + names + i32(0) + conditions,
        5: NULL + names + i32(0),
        6: NULL + names + i32(0) + conditions,
        7: NULL + names + i32(0) + i32(1) + i32(12) + conditions,
    }
    if version == 8:
        body = (NULL + names + i32(0) + i32(1) + i32(12) + i32(1) + text('fest') + conditions
                + obarray(objs, [rule('ä', 'ae')]))
    else:
        body = layouts[version]
    return i32(version) + body


def field_v5_object(schema):
    objs = Objects()
    out = objs.tag('CExport_Feld', schema) + i32(5) + NULL + text('Name') + text('Kunde') + i32(1)
    if schema == 0:
        out += obarray(objs, [condition('=', 'ja')])
    return out


def field_v8_notes():
    objs = Objects()
    return (i32(8) + note_object(objs, 1) + text('Name') + text('') + i32(1) + i32(0) + i32(30)
            + i32(0) + text('')
            + obarray(objs, [condition('=', 'a', 2), condition('<', 'b', 3)])
            + obarray(objs, [rule('x', 'y', 4)]))


def bedingung(version):
    fields = text('<') + text('10')
    if version == 1:
        return i32(1) + fields
    return i32(version) + note_object(Objects(), 5) + fields


EXPORT_SAMPLE = {'beim': 1, 'quote': 1, 'start': 1, 'program': 'prog a', 'wait': 2,
                 'extra': (1, 0, 1), 'fields': ['Name']}
EXPORT_DEFAULTS = {'beim': 0, 'quote': 0, 'start': 0, 'program': '', 'wait': 1,
                   'extra': (0, 0, 0), 'fields': []}


def new_field(name):
    """A field of all defaults but its name, in layout 8, as an element of a list."""
    def write(objs):
        head = objs.tag('CExport_Feld') + i32(8) + NULL + text(name) + text('')
        values = i32(1) + i32(0) + i32(30) + i32(0) + text('')
        return head + values + obarray(objs, []) + obarray(objs, [])
    return write


def export_values(version):
    """The sample's values as far as the layout holds them, the rest at their defaults."""
    have = dict(EXPORT_DEFAULTS)
    if version >= 2:
        have['beim'] = EXPORT_SAMPLE['beim']
    if version >= 3:
        for key in ('start', 'program', 'wait'):
            have[key] = EXPORT_SAMPLE[key]
    if version >= 4:
        have['quote'] = EXPORT_SAMPLE['quote']
    if version >= 8:
        have['extra'] = EXPORT_SAMPLE['extra']
    if version != 6:
        have['fields'] = EXPORT_SAMPLE['fields']
    return have


def export_definition(version, values):
    objs = Objects()
    v = values
    out = text('out.txt') + text('Tabulator') + i32(1)
    if version >= 2:
        out += i32(v['beim'])
    if version >= 4:
        out += i32(v['quote'])
    if version >= 3:
        out += i32(v['start']) + text(v['program']) + i32(v['wait'])
    if version >= 8:
        out += b''.join(i32(x) for x in v['extra'])
    if version != 6:
        out += obarray(objs, [new_field(name) for name in v['fields']])
    note_part = NULL if version >= 5 else b''
    return i32(version) + note_part + out


files = {
    'rows_b_c.bin': rows_b_c,
    'rows_quoted.bin': rows_quoted,
    'field_v5_schema0.bin': field_v5_object(0),
    'field_v5_schema1.bin': field_v5_object(1),
    'field_v8_notes.bin': field_v8_notes(),
    'bedingung_v1_written.bin': i32(4) + NULL + text('<') + text('10'),
    'bedingung_v5.bin': i32(5) + NULL + text('<') + text('10'),
    'textaustausch_v1.bin': i32(1) + NULL + text('ä') + text('ae'),
    'textaustausch_v2.bin': i32(2) + NULL + text('ä') + text('ae'),
}
for v in range(1, 9):
    files[f'field_v{v}.bin'] = sample_field(v)
for v in range(1, 9):
    files[f'export_v{v}.bin'] = export_definition(v, export_values(v))
    if v != 8:
        files[f'export_v{v}_as_v8.bin'] = export_definition(8, export_values(v))
for v in range(1, 5):
    files[f'bedingung_v{v}.bin'] = bedingung(v)

if __name__ == '__main__':
    for name, data in files.items():
        (HERE / name).write_bytes(data)
