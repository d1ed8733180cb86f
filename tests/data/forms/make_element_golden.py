#!/usr/bin/env python3
"""Writes the golden files of the text, line and bitmap elements by hand from their
layouts, without the program. Each record carries note 1 (tests/data/archive_bytes.py).

formular_text_v1.bin, _v2.bin: "Überschrift", "Preis [EUR]", x 2.5, y 1.25, "DejaVu Sans",
12 pt, (v2: Ausrichtung 2), fett, not kursiv. Layout 1 has no Ausrichtung; layout 2 has it
after Schriftgröße. formular_text_v1_upgraded.bin: the v1 record written in layout 2,
Ausrichtung 0.

formular_linie_v1.bin, _v2.bin: "Rahmen", (1, 2) to (18.5, 2), Strichstärke 3, (v2:
Rechteck). Layout 2 adds Rechteck last; _v1_upgraded: Rechteck 0.

formular_bitmap_v1.bin, _v2.bin: "Logo", "bilder/logo.bmp", x 1.5, y 0.5, Höhe 2, (v2:
nicht isometrisch), Breite 3. Layout 1 stores x, y, Höhe, Breite; layout 2 puts nicht
isometrisch between Höhe and Breite; _v1_upgraded: the flag 0, Breite kept.

formular_text.xml, formular_linie.xml, formular_bitmap.xml: the v2 records' clipboard
text (UTF-8 here) as TinyXML prints it: the declaration, "Root", a four-blank indent, the
element with "TypeOf" first, then ints and flags as attributes in field order (when not
0; flags "Y"), texts and decimals as child elements in field order (texts escaped by the
record and again by TinyXML, decimals with two decimals and the German ",")."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, text  # noqa: E402  (tests/data/archive_bytes.py)


def f64(v):
    return struct.pack('<d', v)


def noted(version):
    return i32(version) + Objects().tag('CDataNote') + note(1)


def formular_text(version, ausrichtung):
    out = noted(version) + text('Überschrift') + text('Preis [EUR]') + f64(2.5) + f64(1.25)
    out += text('DejaVu Sans') + i32(12)
    if version >= 2:
        out += i32(ausrichtung)
    return out + i32(1) + i32(0)


def formular_linie(version, rechteck):
    out = noted(version) + text('Rahmen') + f64(1.0) + f64(2.0) + f64(18.5) + f64(2.0) + i32(3)
    if version >= 2:
        out += i32(rechteck)
    return out


def formular_bitmap(version, nicht_isometrisch):
    out = noted(version) + text('Logo') + text('bilder/logo.bmp') + f64(1.5) + f64(0.5) + f64(2.0)
    if version >= 2:
        out += i32(nicht_isometrisch)
    return out + f64(3.0)


def clipboard(type_name, attributes, children):
    head = '    <%s TypeOf="%s"' % (type_name, type_name)
    head += ''.join(' %s="%s"' % pair for pair in attributes) + '>\n'
    body = ''.join('        <%s>%s</%s>\n' % (name, value, name) for name, value in children)
    return ('<?xml version="1.0" ?>\n<Root>\n' + head + body + '    </%s>\n</Root>\n' % type_name)


files = {
    'formular_text_v1.bin': formular_text(1, 0),
    'formular_text_v2.bin': formular_text(2, 2),
    'formular_text_v1_upgraded.bin': formular_text(2, 0),
    'formular_linie_v1.bin': formular_linie(1, 0),
    'formular_linie_v2.bin': formular_linie(2, 1),
    'formular_linie_v1_upgraded.bin': formular_linie(2, 0),
    'formular_bitmap_v1.bin': formular_bitmap(1, 0),
    'formular_bitmap_v2.bin': formular_bitmap(2, 1),
    'formular_bitmap_v1_upgraded.bin': formular_bitmap(2, 0),
    # "Ü" is "&#220;" in the record's escaping; TinyXML writes its "&" as "&amp;".
    'formular_text.xml': clipboard('Formular_Text', [('Schriftgrose', '12'), ('Ausrichtung', '2'), ('fett', 'Y')],
                                   [('Bezeichnung', '&amp;#220;berschrift'), ('Text', 'Preis [EUR]'),
                                    ('x', '2,50'), ('y', '1,25'), ('Schriftname', 'DejaVu Sans')]).encode('utf-8'),
    'formular_linie.xml': clipboard('Formular_Linie', [('Strichstarke', '3'), ('Rechteck', 'Y')],
                                    [('Bezeichnung', 'Rahmen'), ('x', '1,00'), ('y', '2,00'), ('x2', '18,50'),
                                     ('y2', '2,00')]).encode('utf-8'),
    'formular_bitmap.xml': clipboard('Formular_Bitmap', [('nicht_isometrisch', 'Y')],
                                     [('Bezeichnung', 'Logo'), ('Dateiname', 'bilder/logo.bmp'), ('x', '1,50'),
                                      ('y', '0,50'), ('Hohe', '2,00'), ('Breite', '3,00')]).encode('utf-8'),
}
for name, content in files.items():
    (HERE / name).write_bytes(content)
