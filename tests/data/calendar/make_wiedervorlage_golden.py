#!/usr/bin/env python3
"""Writes the golden follow-up image and clipboard text byte by byte, without the
program. The image is what the follow-up's Serialize writes: the layout number 1 as a
32-bit integer, the note as an object, then Bezeichnung, Datum (a 32-bit status 0 and
the day number as a double), Zeit, Bemerkung, erledigt (32-bit), Datum_erledigt and
Zeit_erledigt. The note holds the dates of 1 March 2024, 00:00. The _v2 image is the
same with the layout number 2, which no follow-up reads. The clipboard text is the
follow-up's element under "Root" as the XML library prints it, dates in the German
short form, non-ASCII characters escaped by the record and again by the library, a
line break as "\\n"."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, date, i32, note, text  # noqa: E402  (tests/data/archive_bytes.py)


def image(version):
    objs = Objects()
    return (i32(version) + objs.tag('CDataNote') + note(1) + text('Rückruf') + date(2026, 6, 10) + text('09:30')
            + text('Bitte\r\nzurückrufen') + i32(1) + date(2026, 6, 12) + text('12:00'))


CLIPBOARD = '''<?xml version="1.0" ?>
<Root>
    <Wiedervorlage Datum="10.06.2026" erledigt="Y" Datum_erledigt="12.06.2026">
        <Bezeichnung>R&amp;#252;ckruf</Bezeichnung>
        <Zeit>09:30</Zeit>
        <Bemerkung>Bitte\\nzur&amp;#252;ckrufen</Bemerkung>
    </Wiedervorlage>
</Root>
'''

files = {
    'wiedervorlage_v1.bin': image(1),
    'wiedervorlage_v2.bin': image(2),
    'wiedervorlage_clipboard.xml': CLIPBOARD.encode('utf-8'),
}

for name, data in files.items():
    (HERE / name).write_bytes(data)
