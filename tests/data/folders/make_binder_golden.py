#!/usr/bin/env python3
"""Writes the golden binder and binder-entry images byte by byte from the archive
layout, without the program. A binder image is what the binder's Serialize writes: the
layout number 1 as a 32-bit integer, the note as an object, the texts Bezeichnung and
Kommentar (wide marker FF FE FF and a one-byte length), then its entries as one
CObArray object of CMappeneintrag objects. An entry image is the layout number 1, the
note and the texts Bezeichnung, Kommentar and Dateiname. Objects carry the class tag
FF FF, the schema, the name length and the ASCII name on first use, then 80 00|class
index; classes and objects share one index counter from 1. The notes hold the dates
of 1 March 2024, 00:00, the time of the tests' fixed clock."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, text, word  # noqa: E402  (tests/data/archive_bytes.py)


def entry_image(objs, note_id, bezeichnung, kommentar, dateiname):
    return i32(1) + objs.tag('CDataNote') + note(note_id) + text(bezeichnung) + text(kommentar) + text(dateiname)


def binder_image(objs, note_id, bezeichnung, kommentar, entries):
    out = i32(1) + objs.tag('CDataNote') + note(note_id) + text(bezeichnung) + text(kommentar)
    out += objs.tag('CObArray', 0) + word(len(entries))
    for entry in entries:
        out += objs.tag('CMappeneintrag') + entry_image(objs, *entry)
    return out


# The entries of "Rechnungen": note id, Bezeichnung, Kommentar, Dateiname.
RECHNUNGEN = [(2, 'Bild 1', '', '/daten/Post/Bild0001.tif'), (3, 'Brief', 'gelesen', '/daten/Post/Brief.pdf')]

# The XML of "Rechnungen" under a "Root" element as the XML library prints it: texts
# as child elements, empty ones left out, line breaks of a text escaped as "\\n".
RECHNUNGEN_XML = '''<Root>
    <Mappe>
        <Bezeichnung>Rechnungen</Bezeichnung>
        <Kommentar>a\\nb</Kommentar>
        <Mappeneintrag>
            <Bezeichnung>Bild 1</Bezeichnung>
            <Dateiname>/daten/Post/Bild0001.tif</Dateiname>
        </Mappeneintrag>
        <Mappeneintrag>
            <Bezeichnung>Brief</Bezeichnung>
            <Kommentar>gelesen</Kommentar>
            <Dateiname>/daten/Post/Brief.pdf</Dateiname>
        </Mappeneintrag>
    </Mappe>
</Root>
'''

if __name__ == '__main__':
    files = {
        'mappe_rechnungen.xml': RECHNUNGEN_XML.encode('utf-8'),
        'mappe_rechnungen.bin': binder_image(Objects(), 1, 'Rechnungen', 'a\r\nb', RECHNUNGEN),
        'mappe_ohne_eintraege.bin': binder_image(Objects(), 1, 'Leer', '', []),
        'mappeneintrag_bild.bin': entry_image(Objects(), 1, 'Bild 1', '', '/daten/Post/Bild0001.tif'),
    }
    for name, data in files.items():
        (HERE / name).write_bytes(data)
