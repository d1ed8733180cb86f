#!/usr/bin/env python3
"""Writes the golden project files (".orp") byte by byte from the archive layout,
without the program: the document layout 1 as a 32-bit integer, then the project's
own image without an object tag (layout, its note as an object, its fields, its
archives as a CObArray object of CVerzeichnis objects). Objects carry the class tag
FF FF, the schema, the name length and the ASCII name on first use, then 80 00|class
index; classes and objects share one index counter from 1. Every note holds the
dates of 1 March 2024, 00:00, the time of the tests' fixed clock."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, i32, note, obarray, text, word  # noqa: E402  (tests/data/archive_bytes.py)
sys.path.insert(0, str(HERE.parent / 'documents'))
import make_document_golden as documents  # noqa: E402  the document layouts


def archive(version, note_id, fields, flags, docs=()):
    """An archive in its layout: texts, the three numbers, the flags that layout holds,
    then binders, (layout 1: folders,) documents; docs are (note id, fields) of
    documents in the newest layout, the other lists are empty."""
    bezeichnung, verzeichnis, memo, dateibezeichnung, stellen, naechste, taste = fields
    flag_count = {1: 0, 2: 0, 3: 1, 4: 2, 5: 3, 6: 3}[version]

    def write(objs):
        out = objs.tag('CVerzeichnis') + i32(version) + objs.tag('CDataNote') + note(note_id)
        out += text(bezeichnung) + text(verzeichnis) + text(memo) + text(dateibezeichnung)
        out += i32(stellen) + i32(naechste) + i32(taste)
        out += b''.join(i32(f) for f in flags[:flag_count])
        for _ in range(2 if version == 1 else 1):
            out += obarray(objs, [])
        return out + documents.obarray(objs, [documents.document(13, i, f) for i, f in docs])
    return write


def project(version, name, archives, unused=0):
    """Layout 4: name, list. 3: int, name, three texts, list. 2 and 1: name, int, three texts, list."""
    objs = Objects()
    out = i32(1) + i32(version) + objs.tag('CDataNote') + note(1)
    if version == 3:
        out += i32(unused)
    out += text(name)
    if version in (1, 2):
        out += i32(unused)
    if version <= 3:
        out += text('') * 3
    return out + obarray(objs, archives)


NEW_NAME = 'Orva-Dokumentenmanagemen'
POST = ('Post', '/daten/post', 'Briefe', 'Bild', 4, 12, 3)
AKTEN = ('Akten', 'Akten', '', 'Scan', 6, 0, 0)
ALT = ('Altbestand', '/daten/alt', 'Grüße', 'Alt', 5, 7, 0)


def post(version):
    return archive(version, 2, POST, (1, 0, 0))


def akten(version):
    return archive(version, 3, AKTEN, (0, 1, 0))


def alt(version):
    return archive(version, 4, ALT, (1, 1, 1))


files = {
    'project_new.orp': project(4, NEW_NAME, []),
    'project_two_archives.orp': project(4, 'Kanzlei', [post(6), akten(6)]),
    # Older layouts as existing files hold them.
    'project_v1.orp': project(1, 'Kanzlei', [post(1)]),
    'project_v2.orp': project(2, 'Kanzlei', [post(2)]),
    'project_v3.orp': project(3, 'Kanzlei', [post(3), akten(4), alt(5)], unused=7),
    # project_v3.orp read with stored versions kept and written again: the 7 is not kept.
    'project_v3_kept.orp': project(3, 'Kanzlei', [post(3), akten(4), alt(5)]),
    # The older files read and written in the newest layouts: the flags an older
    # archive layout lacks are those of a new archive, 0.
    'project_v1_upgraded.orp': project(4, 'Kanzlei', [archive(6, 2, POST, (0, 0, 0))]),
    'project_v2_upgraded.orp': project(4, 'Kanzlei', [archive(6, 2, POST, (0, 0, 0))]),
    'project_v3_upgraded.orp': project(4, 'Kanzlei', [archive(6, 2, POST, (1, 0, 0)),
                                                      archive(6, 3, AKTEN, (0, 1, 0)), alt(6)]),
    # An archive holding two documents with empty follow-up and follow-page lists.
    'project_two_documents.orp': project(4, 'Kanzlei', [archive(6, 2, POST, (1, 0, 0), [
        (3, {'Bezeichnung': 'Rechnung', 'Dateiname': 'Rechnung.pdf', 'Datumsangabe': 1, 'Datum': (2024, 2, 15)}),
        (4, {'Bezeichnung': 'Brief', 'Dateiname': 'Brief.tif', 'Kommentar': 'beantwortet'})])]),
    # A file whose document layout is 2: it must not open.
    'document_layout_2.orp': i32(2) + project(4, NEW_NAME, [])[4:],
}
for name, data in files.items():
    (HERE / name).write_bytes(data)
