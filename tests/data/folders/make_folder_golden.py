#!/usr/bin/env python3
"""Writes the golden folder images byte by byte from the archive layout, without the
program. A folder image is what the folder's Serialize writes: the layout number as a
32-bit integer, the note as an object, the fields of that layout (texts with the wide
marker FF FE FF and a one-byte length, everything else 32-bit integers, "zero" items
0), then its lists as CObArray objects. Objects carry the class tag FF FF, the
schema, the name length and the ASCII name on first use, then 80 00|class index;
classes and objects share one index counter from 1. The note holds the dates of
1 March 2024, 00:00, the time of the tests' fixed clock.

"Ordner.inf" is exactly one such image, so its fixtures come from the same function;
a list of documents goes in through ordner_image(..., documents=[...])."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, obarray, text, word  # noqa: E402  (tests/data/archive_bytes.py)
sys.path.insert(0, str(HERE.parent / 'documents'))
import make_document_golden as documents  # noqa: E402  (the document images of tests/data/documents/)
import make_binder_golden as binders  # noqa: E402  (the binder images beside this script)
sys.path.insert(0, str(HERE.parent / 'export'))
import make_export_golden as exports  # noqa: E402  (the export definition's field)
sys.path.insert(0, str(HERE.parent / 'import'))
import make_import_golden as imports  # noqa: E402  (the import definition's field)


V2 = ['Pfad', 'Memo', 'Dateibezeichnung', 'Anzahl', 'Naechste', 'Taste']
V5 = ['Bezeichner', 'Pfad', 'Memo', 'Dateibezeichnung', 'Anzahl', 'Naechste', 'Taste', 'zero', 'Alphabetisch']
V7 = ['Bezeichner', 'Pfad', 'aktuell', 'Memo', 'Dateibezeichnung', 'Anzahl', 'Naechste', 'Taste', 'zero',
      'Alphabetisch']
V9 = V7 + ['NichtSuchen']
V11 = V9 + ['Struktur', 'Erfassen', 'ScanDatum', 'Oben']
V12 = V11 + ['Index']
V14 = ['Bezeichner', 'Pfad', 'aktuell', 'Memo', 'Dateibezeichnung', 'Anzahl', 'Naechste', 'zero', 'Struktur',
       'Erfassen', 'ScanDatum', 'Oben', 'Manuell', 'Alphabetisch', 'NichtSuchen', 'Index', 'Taste']
V15 = V14[:13] + ['Ziehen'] + V14[13:]
V16 = ['Ziehen', 'Bezeichner', 'Pfad', 'aktuell', 'Memo', 'Dateibezeichnung', 'Anzahl', 'Naechste', 'Struktur',
       'Erfassen', 'ScanDatum', 'Oben', 'Manuell', 'Alphabetisch', 'NichtSuchen', 'Index', 'Taste']
LAYOUTS = {
    1: (['Pfad', 'Memo', 'Dateibezeichnung', 'Anzahl', 'Naechste'], 'DS'),
    2: (V2, 'SD'),
    3: (V2 + ['zero'], 'SD'),
    4: (['Bezeichner', 'Memo', 'Pfad', 'Dateibezeichnung', 'Anzahl', 'Naechste', 'Taste', 'zero'], 'SD'),
    5: (V5, 'SD'),
    6: (V5, 'D'),
    7: (V7, 'D'),
    8: (V7, 'BD'),
    9: (V9, 'BD'),
    10: (V9 + ['Erfassen', 'ScanDatum', 'Oben'], 'BD'),
    11: (V11, 'BSD'),
    12: (V12, 'BSD'),
    13: (V12, 'BSD'),
    14: (V14, 'BSD'),
    15: (V15, 'BSD'),
    16: (V16, 'BSD'),
    17: (V16 + ['Farbe'], 'BSD'),
}
TEXTS = {'Pfad', 'Bezeichner', 'Memo', 'Dateibezeichnung'}

# What a folder holds after reading an image without a field: its constructor's value,
# or 0 for the fields the read resets.
DEFAULTS = {'Pfad': '', 'Bezeichner': '', 'Memo': '', 'Dateibezeichnung': 'Bild', 'Anzahl': 4, 'Naechste': 0,
            'Taste': 0, 'aktuell': 1, 'Alphabetisch': 1, 'NichtSuchen': 0, 'Erfassen': 0, 'ScanDatum': 0,
            'Oben': 0, 'Struktur': 0, 'Index': 0, 'Manuell': 0, 'Ziehen': 0, 'Farbe': 0, 'zero': 0}


def values_of(layout):
    """Distinct values, none of them a default, for the fixture of one layout."""
    return {'Pfad': f'akte_{layout}', 'Bezeichner': f'Akte {layout}', 'Memo': f'Notiz {layout}',
            'Dateibezeichnung': 'Scan', 'Anzahl': 6, 'Naechste': 100 + layout, 'Taste': layout, 'aktuell': 0,
            'Alphabetisch': 0, 'NichtSuchen': 1, 'Erfassen': 1, 'ScanDatum': 1, 'Oben': 1, 'Struktur': 1,
            'Index': 1, 'Manuell': 1, 'Ziehen': 1, 'Farbe': 2, 'zero': 0}


def ordner_image(layout, values, note_id=1, objs=None, documents=(), binders=(), subfolders=()):
    objs = objs or Objects()
    items, lists = LAYOUTS[layout]
    out = i32(layout) + objs.tag('CDataNote') + note(note_id)
    for item in items:
        value = values[item]
        out += text(value) if item in TEXTS else i32(value)
    content = {'B': binders, 'S': subfolders, 'D': documents}
    for kind in lists:
        out += obarray(objs, list(content[kind]))
    return out


def read_values(layout, values):
    """The fields a folder holds after reading that layout's image."""
    items, _ = LAYOUTS[layout]
    return {k: (values[k] if k in items else DEFAULTS[k]) for k in DEFAULTS}


files = {}
for n in LAYOUTS:
    files[f'ordner_layout_{n:02}.bin'] = ordner_image(n, values_of(n))
    # The same folder read and written again without stored versions kept: layout 17.
    files[f'ordner_layout_{n:02}_as_17.bin'] = ordner_image(17, read_values(n, values_of(n)))
# Layout 3 with its extra integer set: read as any value, written as 0 again.
files['ordner_layout_03_extra.bin'] = ordner_image(3, dict(values_of(3), zero=77))
# Layout 4 with the texts x, y, z after the note: Bezeichner, Memo, Pfad.
files['ordner_layout_04_xyz.bin'] = ordner_image(4, dict(values_of(4), Bezeichner='x', Memo='y', Pfad='z'))
# The info file of the folder of layout 17, without documents.
files['Ordner_empty.inf'] = ordner_image(17, values_of(17))


def document_element(note_id, fields, pages=(), followups=()):
    """A document of the newest layout as an element of the folder's document list."""
    write = documents.document(max(documents.LAYOUTS), note_id, fields, pages, followups)
    return lambda o: o.tag('CDokumentendatei') + write(o)


# The same folder holding two documents, the first with a follow page.
files['Ordner_two_documents.inf'] = ordner_image(17, values_of(17), documents=[
    document_element(2, documents.FULL, [(3, documents.PAGE)]),
    document_element(4, {'Bezeichnung': 'Brief', 'Dateiname': 'Brief.pdf'})])


def project_with_folder():
    """A project (document layout 1, project layout 4) with one archive of layout 1
    whose folder list holds the folder of layout 17 as a COrdner object."""
    objs = Objects()
    out = i32(1) + i32(4) + objs.tag('CDataNote') + note(1) + text('Kanzlei')

    def folder(o):
        return o.tag('COrdner') + ordner_image(17, values_of(17), note_id=3, objs=o)

    def archive(o):
        body = o.tag('CVerzeichnis') + i32(1) + o.tag('CDataNote') + note(2)
        body += text('Post') + text('/daten/post') + text('') + text('Bild') + i32(4) + i32(0) + i32(0)
        body += obarray(o, []) + obarray(o, [folder]) + obarray(o, [])
        return body
    return out + obarray(objs, [archive])


files['project_archive_v1_folder.orp'] = project_with_folder()


def full_folder(note_id, objs=None):
    """The folder of layout 17 holding a binder with two entries, a sub-folder with one
    document, and two documents, the first with a follow page: every kind of list a
    folder reads, nested, for the tests that cut and change its image."""
    def binder(o):
        return o.tag('CMappe') + binders.binder_image(o, note_id + 1, 'Rechnungen', '', [
            (note_id + 2, 'Bild 1', '', 'Bild0001.tif'), (note_id + 3, 'Brief', 'gelesen', 'Brief.pdf')])

    def subfolder(o):
        return o.tag('COrdner') + ordner_image(17, dict(values_of(17), Pfad='Unterakte'), note_id=note_id + 4,
                                               objs=o, documents=[document_element(note_id + 5, {
                                                   'Bezeichnung': 'Beleg', 'Dateiname': 'Beleg.pdf'})])
    return ordner_image(17, values_of(17), note_id=note_id, objs=objs, binders=[binder], subfolders=[subfolder],
                        documents=[document_element(note_id + 6, documents.FULL, [(note_id + 7, documents.PAGE)]),
                                   document_element(note_id + 8, {'Bezeichnung': 'Brief', 'Dateiname': 'Brief.pdf'})])


files['Ordner_full.inf'] = full_folder(1)


def project_with_full_folder():
    """project_archive_v1_folder.orp with the folder of Ordner_full.inf in its archive."""
    objs = Objects()
    out = i32(1) + i32(4) + objs.tag('CDataNote') + note(1) + text('Kanzlei')

    def archive(o):
        body = o.tag('CVerzeichnis') + i32(1) + o.tag('CDataNote') + note(2)
        body += text('Post') + text('/daten/post') + text('') + text('Bild') + i32(4) + i32(0) + i32(0)
        body += obarray(o, []) + obarray(o, [lambda f: f.tag('COrdner') + full_folder(3, f)]) + obarray(o, [])
        return body
    return out + obarray(objs, [archive])


files['project_full_folder.orp'] = project_with_full_folder()


def f64(v):
    return struct.pack('<d', v)


def form_layout(note_id):
    """A form layout (CFormularlayout, layout 4): the note, no attached record (00 00),
    "Rechnung", the sizes 11, 15, 10, then its elements: layout settings (layout 1, the
    frame's 1 and a note, that note again as a back-reference, the seven values)."""
    def settings(o):
        head = o.tag('CLayouteinstellungen') + i32(1) + i32(1) + o.tag('CDataNote') + note(note_id + 1)
        return head + word(o.count - 1) + b''.join(f64(v) for v in (4.5, 3.0, 2.0, 2.0, 0.5, 0.1, 0.2))

    def write(o):
        out = o.tag('CFormularlayout') + i32(4) + o.tag('CDataNote') + note(note_id) + word(0) + text('Rechnung')
        return out + f64(11.0) + f64(15.0) + f64(10.0) + obarray(o, [settings])
    return write


def export_definition(o):
    """An export definition (CExport, layout 8) without a note: "out.txt", "Tabulator",
    Kopfzeile 1, nothing on saving, no quotes, no program, Warten 1, the three extras 0,
    and one field "Name"."""
    out = o.tag('CExport') + i32(8) + word(0) + text('out.txt') + text('Tabulator') + i32(1)
    out += i32(0) + i32(0) + i32(0) + text('') + i32(1) + i32(0) * 3
    return out + obarray(o, [exports.new_field('Name')])


def import_definition(o):
    """An import definition (CImport_aus_Textdatei, layout 8) without a note: "daten.txt",
    "Tabulator", Kopfzeile 1, nothing on opening, no program, Warten 0, Datei löschen 0,
    Oben einfügen 0, and one field "Name"."""
    out = o.tag('CImport_aus_Textdatei') + i32(8) + word(0) + text('daten.txt') + text('Tabulator') + i32(1)
    out += i32(0) + i32(0) + text('') + i32(0) + i32(0) + i32(0)
    return out + obarray(o, [imports.new_field('Name')])


def report_preview(note_id):
    """A report preview (CBericht_Vorschau, layout 4): the note alone."""
    return lambda o: o.tag('CBericht_Vorschau') + i32(4) + o.tag('CDataNote') + note(note_id)


def web_user(o):
    """A web user (CWebUser, layout 1): "Müller", "Anna", "amueller", no password, no
    administrator, "0:30"."""
    return o.tag('CWebUser') + i32(1) + text('Müller') + text('Anna') + text('amueller') + text('') + i32(0) + \
        text('0:30')


def foreign_records(note_id):
    """The records that belong in no list of a project's archive, each with children or a
    note where its layout has them (note ids from note_id on)."""
    return [form_layout(note_id), export_definition, import_definition, report_preview(note_id + 2), web_user]


def binder_with_foreign_entries(note_id, bezeichnung):
    """A binder whose entry list holds an entry, then the foreign records."""
    def entry(o):
        return o.tag('CMappeneintrag') + binders.entry_image(o, note_id + 1, 'Bild 1', '', 'Bild0001.tif')

    def write(o):
        out = o.tag('CMappe') + i32(1) + o.tag('CDataNote') + note(note_id) + text(bezeichnung) + text('')
        return out + obarray(o, [entry] + foreign_records(note_id + 2))
    return write


def project_with_foreign_records():
    """A project (layouts as project_full_folder.orp) whose lists, and the lists of its
    records, hold the foreign records where they do not belong: the archive's binders
    (then a binder holding them among its entries), the entries of a binder of the
    archive's folder, the follow-ups of that folder's document and of the archive's
    document, and the project's archives after its archive. Every list after the
    archive's binders lies inside the archive's own image, so a cut there fails the
    archive's read after the records were read for it."""
    objs = Objects()
    out = i32(1) + i32(4) + objs.tag('CDataNote') + note(1) + text('Kanzlei')

    def folder(o):
        return o.tag('COrdner') + ordner_image(17, values_of(17), note_id=20, objs=o,
                                               binders=[binder_with_foreign_entries(21, 'Rechnungen')],
                                               documents=[document_element(30, {'Bezeichnung': 'Beleg'},
                                                                           followups=foreign_records(31))])

    def archive(o):
        body = o.tag('CVerzeichnis') + i32(1) + o.tag('CDataNote') + note(2)
        body += text('Post') + text('/daten/post') + text('') + text('Bild') + i32(4) + i32(0) + i32(0)
        body += obarray(o, foreign_records(3) + [binder_with_foreign_entries(10, 'Akten')])
        body += obarray(o, [folder])
        body += obarray(o, [document_element(40, {'Bezeichnung': 'Brief'}, followups=foreign_records(41))])
        return body
    return out + obarray(objs, [archive] + foreign_records(50))


files['project_foreign_records.orp'] = project_with_foreign_records()

for name, data in files.items():
    (HERE / name).write_bytes(data)
