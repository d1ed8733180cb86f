#!/usr/bin/env python3
"""Writes the golden archive images of the parameter values of the small dialogs byte by
byte from the archive layout, without the program. Each: the version 1 as a 32-bit
integer, then its fields, texts with the wide marker FF FE FF and a one-byte length.
The file name: the name. The folder name: designation, path. The directory path: the
number (32-bit), the second text, the first text (its reference is not written). The
e-mail: to, subject, text."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import i32, text  # noqa: E402  (tests/data/archive_bytes.py)


def main():
    (HERE / 'eingabe_dateiname.bin').write_bytes(i32(1) + text('a.pdf'))
    (HERE / 'eingabe_ordnername.bin').write_bytes(i32(1) + text('Über Maße') + text('Ueber_Masse'))
    (HERE / 'verzeichnis_pfad.bin').write_bytes(i32(1) + i32(-7) + text('zweiter') + text('/srv/erster'))
    (HERE / 'email.bin').write_bytes(i32(1) + text('a@b.de') + text('Rechnung') + text('Zeile 1\r\nZeile 2'))


if __name__ == '__main__':
    main()
