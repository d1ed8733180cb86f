"""The byte pieces of the archive layout that the golden-file makers in the folders
beside this one share, little-endian: 32-bit integers, WORDs, dates as a 32-bit status
(0 valid) and a double of days since 1899-12-30, texts as FF FE FF, a one-byte length
and UTF-16LE, and the object tags of one archive: the class tag FF FF, the schema, the
name length and the ASCII name on first use, then 80 00|class index; classes and
objects share one index counter from 1."""
import struct
from datetime import datetime


def i32(v):
    return struct.pack('<i', v)


def word(v):
    return struct.pack('<H', v)


def date(y, mo, d, h=0, mi=0, s=0):
    days = (datetime(y, mo, d, h, mi, s) - datetime(1899, 12, 30)).total_seconds() / 86400.0
    return i32(0) + struct.pack('<d', days)


def text(t):
    units = t.encode('utf-16-le')
    assert len(units) // 2 < 0xFF
    return b'\xff\xfe\xff' + bytes([len(units) // 2]) + units


def note(note_id):
    """CDataNote layout 2: version, Id, Station, Speicherort, the four dates, ObjectTyp;
    every date is 1 March 2024, 00:00, the time of the tests' fixed clock."""
    return i32(2) + i32(note_id) + i32(0) + text('') + date(2024, 3, 1) * 4 + text('DataNote')


class Objects:
    """The object tags of one archive."""

    def __init__(self):
        self.count = 1
        self.classes = {}

    def tag(self, name, schema=1):
        if name in self.classes:
            out = word(0x8000 | self.classes[name])
        else:
            self.classes[name] = self.count
            self.count += 1
            out = b'\xff\xff' + word(schema) + word(len(name)) + name.encode('ascii')
        self.count += 1  # the object itself
        return out


def obarray(objs, items):
    """A CObArray object; each item writes its own element, object tag included."""
    out = objs.tag('CObArray', 0) + word(len(items))
    for item in items:
        out += item(objs)
    return out
