#!/usr/bin/env python3
"""Writes the golden images of the two parameter objects of the folder dialogs byte by
byte from the archive layout, without the program. The folder name: the version 1 as a
32-bit integer, then the name (wide marker FF FE FF and a one-byte length). The
index-tab options: the version 1, then alphabetic and numbers (32-bit integers), text
before, from and to (32-bit integers), text after and month names (32-bit integer)."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import i32, text  # noqa: E402  (tests/data/archive_bytes.py)


def main():
    (HERE / 'name_des_ordners.bin').write_bytes(i32(1) + text('Verträge 2024'))
    (HERE / 'register_optionen.bin').write_bytes(
        i32(1) + i32(0) + i32(1) + text('Fach ') + i32(3) + i32(12) + text(' ab') + i32(0))


if __name__ == '__main__':
    main()
