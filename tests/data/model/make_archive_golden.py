#!/usr/bin/env python3
"""Writes the golden archive files of records in their archive frame and of structure
paths, byte by byte from the archive layout, without the program. Objects carry the
class tag FF FF, the schema, the name length and the ASCII name on first use, then
80 00|class index; classes and objects share one index counter from 1; a null object
is 00 00."""
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, date, i32, text, word  # noqa: E402  (tests/data/archive_bytes.py)


def note(note_id):
    """CDataNote v2 in its own layout: version, Id, Station, Speicherort,
    letzte_Anderung, geandert_von, Erstellt_am, erstellt_von, ObjectTyp."""
    return (i32(2) + i32(note_id) + i32(0) + text('') + date(2024, 3, 1) + date(2024, 2, 29, 18)
            + date(2023, 1, 2, 6) + date(2023, 1, 2, 12) + text('DataNote'))


def record(objs, cls, version, note_id, number, children):
    """A test record: version, note object, "Grüße", from layout 2 the number, then
    its child list as an object."""
    out = objs.tag(cls) + i32(version)
    out += (objs.tag('CDataNote') + note(note_id)) if note_id is not None else word(0)
    out += text('Grüße')
    if version >= 2:
        out += i32(number)
    return out + children(objs)


def obarray(cls, schema, items):
    def write(objs):
        out = objs.tag(cls, schema) + word(len(items))
        for item in items:
            out += item(objs)
        return out
    return write


def tree(version, numbers):
    """A root with two children; the second keeps a grandchild in its property sort."""
    def list_record(note_id, number, items):
        return lambda objs: record(objs, 'CTestListRecord', version, note_id, number,
                                   obarray('CObArray', 0, items))

    def sort_record(note_id, number, items):
        return lambda objs: record(objs, 'CTestSortRecord', version, note_id, number,
                                   obarray('CPropertySort', 1, items))

    root = list_record(1, numbers[0], [
        list_record(2, numbers[1], []),
        sort_record(3, numbers[2], [list_record(4, numbers[3], [])]),
    ])
    return root(Objects())


def structurpath(version):
    """A path "Wurzel", "Grüße" with numbers 11 to 55, index 2, text "Pfad", notes 7
    and 8; versions 3 and 4 hold a null record, 5 and 6 a test record without note."""
    n1, n2, n3, n4, n5, index = 11, 22, 33, 44, 55, 2
    out = i32(version) + word(2) + text('Wurzel') + text('Grüße')
    fields = {
        1: [n1, n5, n2],
        2: [n1, n5, n2],
        3: [n1, n5, n2],
        4: [n1, n5, n2, n4],
        5: [n1, n5, n2, n3, n4],
        6: [n1, n5, n3, n2, index, n4],
    }[version]
    out += b''.join(i32(v) for v in fields)
    out += note(7)
    if version == 1:
        return out
    out += note(8) + text('Pfad')
    if version == 2:
        return out
    if version <= 4:
        return out + word(0)
    return out + record(Objects(), 'CTestListRecord', 2, None, 9, obarray('CObArray', 0, []))


files = {
    'tree_v2.bin': tree(2, [1, 2, 3, 4]),
    'tree_v1.bin': tree(1, [0, 0, 0, 0]),
    # tree_v1.bin read and written again in the newest layout: the numbers it lacked are 0.
    'tree_v1_upgraded.bin': tree(2, [0, 0, 0, 0]),
}
for v in range(1, 7):
    files[f'structurpath_v{v}.bin'] = structurpath(v)
for name, data in files.items():
    (HERE / name).write_bytes(data)
