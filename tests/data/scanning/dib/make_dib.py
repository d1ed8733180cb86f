#!/usr/bin/env python3
"""Writes the bitmap blocks the SANE page loop must make from the fake device's frames:
a 10 x 2 lineart frame, a 3 x 2 grey frame and a 3 x 2 colour frame at 150 dpi."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
PELS_PER_METER = 5906  # 150 dpi


def block(width, height, bit_count, table, rows_top_down):
    stride = (width * bit_count + 31) // 32 * 4
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bit_count, 0, stride * height,
                         PELS_PER_METER, PELS_PER_METER, len(table), 0)
    colours = b''.join(bytes((g, g, g, 0)) for g in table)
    pixels = b''.join(row.ljust(stride, b'\0') for row in reversed(rows_top_down))
    return header + colours + pixels


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


# SANE 1 = black, turned over; the two bits past the tenth pixel stay 0.
write('lineart_10x2.dib', block(10, 2, 1, [0, 255], [bytes((0b01001111, 0b00000000)),
                                                      bytes((0b11110000, 0b10000000))]))
write('grey_3x2.dib', block(3, 2, 8, list(range(256)), [bytes((10, 20, 30)), bytes((40, 50, 60))]))
# SANE gives red, green, blue; the block keeps blue, green, red.
write('colour_3x2.dib', block(3, 2, 24, [], [bytes((3, 2, 1, 6, 5, 4, 9, 8, 7)),
                                             bytes((12, 11, 10, 15, 14, 13, 18, 17, 16))]))
