#!/usr/bin/env python3
"""Writes the golden files of the record kit's two test classes (tests/forms/KitTestRecords.h)
by hand from the kit's rules, without the program:

kit_leaf.xml, kit_container.xml: the clipboard text (UTF-8 here) of the filled leaf and
container of tests/forms/KitFixtures.h as TinyXML prints it: the declaration, "Root", a
four-blank indent, one element per record with "TypeOf" first, then ints and flags as
attributes (written when not at their default; flags "Y"/"N"), texts and decimals as
child elements in field order (texts when not empty, escaped by the record and again by
TinyXML; decimals with two decimals and the German locale's ","), then the children as
elements named by their list.

kit_container.bin: the container's stored image in a file archive: layout 3, the note
as an object, Bezeichnung, Schriftgröße Überschrift, Anzahl, Warten, then both child
lists as arrays (a missing list is written empty); each child with its class tag, its
layout (leaf 2, container 3), no note (null object 00 00) and its fields."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, text, word  # noqa: E402  (tests/data/archive_bytes.py)


def f64(v):
    return struct.pack('<d', v)


NULL_OBJECT = word(0)

ESCAPES = {'&': '&#38;', 'ß': '&#223;', 'ü': '&#252;', '<': '&#60;'}


def record_text(value):
    """The record's own escaping (EscapeText) for the characters used here, then TinyXML's."""
    escaped = ''.join(ESCAPES.get(ch, ch) for ch in value)
    return escaped.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


leaf_xml = ('<?xml version="1.0" ?>\n'
            '<Root>\n'
            '    <WebUser TypeOf="WebUser" Anzahl_Zeichen="12" fett="Y">\n'
            '        <Bezeichnung>' + record_text('Kopf & Fuß') + '</Bezeichnung>\n'
            '        <Hohe>12,50</Hohe>\n'
            '    </WebUser>\n'
            '</Root>\n')

container_xml = ('<?xml version="1.0" ?>\n'
                 '<Root>\n'
                 '    <WebUsers TypeOf="WebUsers" Anzahl="3" Warten_nach_Programmausfuhrung="N">\n'
                 '        <Bezeichnung>Gruppe</Bezeichnung>\n'
                 '        <Schriftgrose_Uberschrift>16,25</Schriftgrose_Uberschrift>\n'
                 '        <Berichtelement TypeOf="WebUser">\n'
                 '            <Bezeichnung>A</Bezeichnung>\n'
                 '        </Berichtelement>\n'
                 '        <Berichtelement TypeOf="WebUsers" />\n'
                 '        <Export_Textaustausch TypeOf="WebUser" fett="Y" />\n'
                 '    </WebUsers>\n'
                 '</Root>\n')


def leaf(objs, name, hoehe, anzahl_zeichen, fett):
    return (objs.tag('CKitLeaf') + i32(2) + NULL_OBJECT + text(name) + f64(hoehe) + i32(anzahl_zeichen)
            + i32(fett))


def array(objs, items):
    """A CObArray object; each item writes its element, object tag included."""
    out = objs.tag('CObArray', 0) + word(len(items))
    for item in items:
        out += item(objs)
    return out


def empty_container(objs):
    return (objs.tag('CKitContainer') + i32(3) + NULL_OBJECT + text('') + f64(14.0) + i32(0) + i32(1)
            + array(objs, []) + array(objs, []))


objs = Objects()
container_bin = (i32(3) + objs.tag('CDataNote') + note(1) + text('Gruppe') + f64(16.25) + i32(3) + i32(0)
                 + array(objs, [lambda o: leaf(o, 'A', 2.5, 30, 0), empty_container])
                 + array(objs, [lambda o: leaf(o, '', 2.5, 30, 1)]))

(HERE / 'kit_leaf.xml').write_bytes(leaf_xml.encode('utf-8'))
(HERE / 'kit_container.xml').write_bytes(container_xml.encode('utf-8'))
(HERE / 'kit_container.bin').write_bytes(container_bin)
