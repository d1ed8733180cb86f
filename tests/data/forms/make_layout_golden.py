#!/usr/bin/env python3
"""Writes the golden files of the form layout, its layout settings, element groups and
conditions by hand from their layouts, without the program. Each record carries note 1
(tests/data/archive_bytes.py).

formular_layout_v1.bin .. _v4.bin: the layout "Rechnung" with an empty element list.
Layout 1: the note, the name; 2: then 8 reserved zero bytes; 3: then the sizes 11, 15,
10 and 56 reserved zero bytes; 4: the note, the attached record (null: 00 00), the name,
the sizes 11, 15, 10. formular_layout_v1_upgraded.bin, _v2_upgraded.bin: the v1 and v2
records written in layout 4 with the sizes 12, 14, 12; _v3_upgraded.bin: the v3 record
in layout 4.
formular_layout_attached.bin: layout 4 whose attached record is a leaf of the kit's
tests (tests/forms/KitTestRecords.h, layout 2, no note) named "Kunde".
layouteinstellungen.bin: version 1, the frame part (1 and the note object), the note
again as a back-reference to that object (its index 2), the seven values 4.5, 3, 2, 2,
0.5, 0.1, 0.2.
zeichenelementgruppe.bin: version 1, the frame part, the note again, "Kopf", the empty
condition list and the empty element list as arrays.
formularbedingung.bin: version 1, the note, "[Bezeichnung]", relation 1, "Kopf".

layout_full.xml: the clipboard text (UTF-8 here) of the layout "Rechnung", size 11,
holding the group "Kopf" (a condition "[Bezeichnung]" <> "Kopf" and a text element
"Titel") and layout settings with Start Y 4.5, as TinyXML prints it: the declaration,
"Root", a four-blank indent, "TypeOf" first, ints as attributes, texts and decimals as
child elements in field order (decimals with the German ","), then the children named
by their list."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, obarray, text, word  # noqa: E402


def f64(v):
    return struct.pack('<d', v)


NULL_OBJECT = word(0)
SIZES = f64(11.0) + f64(15.0) + f64(10.0)
DEFAULT_SIZES = f64(12.0) + f64(14.0) + f64(12.0)


def layout(version, sizes=SIZES, attached=None):
    objs = Objects()
    out = i32(version) + objs.tag('CDataNote') + note(1)
    if version == 4:
        out += attached(objs) if attached else NULL_OBJECT
    out += text('Rechnung')
    if version == 2:
        out += bytes(8)
    if version >= 3:
        out += sizes
    if version == 3:
        out += bytes(56)
    return out + obarray(objs, [])


def kit_leaf(objs):
    return (objs.tag('CKitLeaf') + i32(2) + NULL_OBJECT + text('Kunde') + f64(2.5) + i32(30) + i32(0))


def framed(objs):
    """The frame part and the note again: the note is object 2 after its class."""
    return i32(1) + i32(1) + objs.tag('CDataNote') + note(1) + word(2)


def settings():
    objs = Objects()
    return framed(objs) + b''.join(f64(v) for v in (4.5, 3.0, 2.0, 2.0, 0.5, 0.1, 0.2))


def group():
    objs = Objects()
    return framed(objs) + text('Kopf') + obarray(objs, []) + obarray(objs, [])


def condition():
    objs = Objects()
    return i32(1) + objs.tag('CDataNote') + note(1) + text('[Bezeichnung]') + i32(1) + text('Kopf')


layout_full_xml = ('<?xml version="1.0" ?>\n'
                   '<Root>\n'
                   '    <Formularlayout TypeOf="Formularlayout">\n'
                   '        <Bezeichnung>Rechnung</Bezeichnung>\n'
                   '        <Schriftgrose>11,00</Schriftgrose>\n'
                   '        <Berichtelement TypeOf="Formular_Zeichenelementgruppe">\n'
                   '            <Bezeichnung>Kopf</Bezeichnung>\n'
                   '            <Formularbedingung TypeOf="Formularbedingung" Relation="1">\n'
                   '                <Text1>[Bezeichnung]</Text1>\n'
                   '                <Text2>Kopf</Text2>\n'
                   '            </Formularbedingung>\n'
                   '            <Berichtelement TypeOf="Formular_Text">\n'
                   '                <Bezeichnung>Titel</Bezeichnung>\n'
                   '            </Berichtelement>\n'
                   '        </Berichtelement>\n'
                   '        <Berichtelement TypeOf="Layouteinstellungen">\n'
                   '            <Start_Y>4,50</Start_Y>\n'
                   '        </Berichtelement>\n'
                   '    </Formularlayout>\n'
                   '</Root>\n')

files = {
    'formular_layout_v1.bin': layout(1),
    'formular_layout_v2.bin': layout(2),
    'formular_layout_v3.bin': layout(3),
    'formular_layout_v4.bin': layout(4),
    'formular_layout_v1_upgraded.bin': layout(4, DEFAULT_SIZES),
    'formular_layout_v2_upgraded.bin': layout(4, DEFAULT_SIZES),
    'formular_layout_v3_upgraded.bin': layout(4),
    'formular_layout_attached.bin': layout(4, attached=kit_leaf),
    'layouteinstellungen.bin': settings(),
    'zeichenelementgruppe.bin': group(),
    'formularbedingung.bin': condition(),
    'layout_full.xml': layout_full_xml.encode('utf-8'),
}
for name, content in files.items():
    (HERE / name).write_bytes(content)
