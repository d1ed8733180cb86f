"""Writes the drop-files block of the clipboard's file list for two paths: the 20-byte
header (offset of the paths 20, drop point 0, 0, not non-client, wide characters 1),
each path in UTF-16LE with a zero character, one more zero character at the end."""
import struct
from pathlib import Path

paths = ["/d/a.tif", "/d/Post/b.pdf"]
block = struct.pack('<IiiII', 20, 0, 0, 0, 1)
for p in paths:
    block += p.encode('utf-16-le') + b'\x00\x00'
block += b'\x00\x00'
Path(__file__).with_name('dropfiles_two_paths.bin').write_bytes(block)
