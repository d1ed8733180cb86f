#!/usr/bin/env python3
"""Writes the golden document images byte by byte from the stored layouts, without
the program. Each file holds one document record's own image (no object tag in
front): its layout number, its note as an object, the fields of that layout, then
(layout 2 on) the follow-ups and (layout 3 on) the follow pages as CObArray objects
whose elements are CDokumentendatei objects. Objects carry the class tag FF FF, the
schema, the name length and the ASCII name on first use, then 80 00|class index;
classes and objects share one index counter from 1. Texts are FF FE FF, a length
byte and UTF-16LE; dates a 32-bit status (0 valid, 1 invalid) and a double; flags
32-bit ints. Every note holds the dates of 1 March 2024, 00:00."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, text, word  # noqa: E402  (tests/data/archive_bytes.py)
from archive_bytes import date as valid_date  # noqa: E402
from archive_bytes import obarray as tagged_obarray  # noqa: E402  (elements that write their own tag)

LAYOUTS = {
    1: ['Bezeichnung', 'Dateiname', 'Datumsangabe', 'Datum'],
    2: ['Bezeichnung', 'Dateiname', 'Datumsangabe', 'Datum', 'Zeit'],
    3: ['Bezeichnung', 'Dateiname', 'Datumsangabe', 'Datum', 'Zeit'],
    4: ['Bezeichnung', 'Dateiname', 'Datumsangabe', 'Datum', 'Zeit', 'noch_mal_uberprufen', 'uberpruft',
        'Uberpruft_von'],
}
LAYOUTS[5] = LAYOUTS[4] + ['Loschen']
LAYOUTS[6] = LAYOUTS[5] + ['nicht_automatisch_indizieren', 'ist_automatisch_indiziert_worden']
LAYOUTS[7] = LAYOUTS[6] + ['0.0']
LAYOUTS[8] = ['Bezeichnung', 'Keywort', 'Kommentar', 'Dateiname', 'Datumsangabe', 'Datum', 'Zeit',
              'noch_mal_uberprufen', 'uberpruft', 'Uberpruft_von', 'Loschen', 'nicht_automatisch_indizieren',
              'ist_automatisch_indiziert_worden', '0.0']
LAYOUTS[9] = LAYOUTS[8] + ['wurde_mit_Texterkennung_bearbeitet', 'Texterkennungsdatei']
LAYOUTS[10] = LAYOUTS[9][:7] + ['Scandatum'] + LAYOUTS[9][7:]
LAYOUTS[11] = ['Bezeichnung', 'Dateiname', 'Keywort', 'Datumsangabe', 'Datum', 'Zeit', 'Kommentar', 'Scandatum',
               'nicht_automatisch_indizieren', 'noch_mal_uberprufen', 'uberpruft', 'Uberpruft_von', 'Loschen',
               'ist_automatisch_indiziert_worden', 'wurde_mit_Texterkennung_bearbeitet', 'Texterkennungsdatei']
LAYOUTS[12] = ['Bezeichnung', 'Dateiname', 'Keywort', 'Datum', 'Zeit', 'Eingangsdatum', 'Kommentar', 'Scandatum',
               'nicht_automatisch_indizieren', 'noch_mal_uberprufen', 'uberpruft', 'Uberpruft_von', 'Loschen',
               'ist_automatisch_indiziert_worden', 'wurde_mit_Texterkennung_bearbeitet', 'Texterkennungsdatei',
               'Datumsangabe', 'Eingangsdatumsangabe']
LAYOUTS[13] = ['Bezeichnung', 'Dateiname', 'Keywort', 'Datum', 'Zeit', 'Eingangsdatum', 'Verfallsdatum',
               'Kommentar', 'Scandatum', 'nicht_automatisch_indizieren', 'noch_mal_uberprufen', 'uberpruft',
               'Uberpruft_von', 'Loschen', 'ist_automatisch_indiziert_worden',
               'wurde_mit_Texterkennung_bearbeitet', 'Texterkennungsdatei', 'Datumsangabe',
               'Eingangsdatumsangabe', 'Verfallsdatumsangabe']
TEXTS = {'Bezeichnung', 'Dateiname', 'Keywort', 'Zeit', 'Kommentar', 'Uberpruft_von', 'Texterkennungsdatei'}
DATES = {'Datum', 'Eingangsdatum', 'Verfallsdatum', 'Scandatum'}


def date(value):
    """None is a fresh record's date: invalid, value 0."""
    if value is None:
        return i32(1) + struct.pack('<d', 0.0)
    return valid_date(*value)


def field(name, fields):
    if name == '0.0':
        return struct.pack('<d', 0.0)
    value = fields.get(name)
    if name in TEXTS:
        return text(value or '')
    if name in DATES:
        return date(value)
    return i32(value or 0)


def obarray(objs, items):
    out = objs.tag('CObArray', 0) + word(len(items))
    for item in items:
        out += objs.tag('CDokumentendatei') + item(objs)
    return out


def document(version, note_id, fields, pages=(), followups=()):
    """The record's own image; pages are (note id, fields) of follow pages in the same layout,
    followups the writers of the follow-up list's elements, each writing its own tag."""
    def write(objs):
        out = i32(version) + objs.tag('CDataNote') + note(note_id)
        out += b''.join(field(name, fields) for name in LAYOUTS[version])
        if version >= 2:
            out += tagged_obarray(objs, list(followups))
        if version >= 3:
            out += obarray(objs, [document(version, page_id, page_fields) for page_id, page_fields in pages])
        return out
    return write


def image(write):
    return write(Objects())


FULL = {
    'Bezeichnung': 'Rechnung Stadtwerke', 'Dateiname': 'B000001.tif', 'Keywort': 'Rechnung;Strom',
    'Datum': (2024, 2, 15), 'Zeit': '10:30', 'Eingangsdatum': (2024, 2, 16), 'Verfallsdatum': (2024, 3, 31),
    'Kommentar': 'bezahlt', 'Scandatum': (2024, 2, 17), 'nicht_automatisch_indizieren': 1,
    'noch_mal_uberprufen': 1, 'uberpruft': 1, 'Uberpruft_von': 'Anna', 'Loschen': 1,
    'ist_automatisch_indiziert_worden': 1, 'wurde_mit_Texterkennung_bearbeitet': 1,
    'Texterkennungsdatei': 'ocr_0001.tif', 'Datumsangabe': 1, 'Eingangsdatumsangabe': 1,
    'Verfallsdatumsangabe': 1,
}
PAGE = {'Bezeichnung': 'Seite 2', 'Dateiname': 'B000002.tif'}


def held(version, fields):
    """The fields a record read from that layout holds; the others are a new record's."""
    return {k: v for k, v in fields.items() if k in LAYOUTS[version]}


def main():
    files = {
        # A new record bound to a document: note 1, the defaults, two empty lists.
        'document_new_v13.bin': image(document(13, 1, {})),
    }
    for v in range(1, 14):
        pages = [(2, PAGE)] if v >= 3 else []
        files[f'document_v{v}.bin'] = image(document(v, 1, FULL, pages))
    # Layout 8 read without keeping stored versions and written again.
    files['document_v8_upgraded.bin'] = image(document(13, 1, held(8, FULL), [(2, held(8, PAGE))]))
    for name, data in files.items():
        (HERE / name).write_bytes(data)


if __name__ == '__main__':
    main()
