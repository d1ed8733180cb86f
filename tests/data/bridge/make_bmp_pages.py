#!/usr/bin/env python3
"""Writes the page files the bridge must make from four bitmap blocks: the 14-byte file
header (bfSize = block + 14, bfOffBits = 14 + 40 + 4 x the counted table entries) and
the whole block behind it. The tests take the block back from byte 14 on."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def block(width, height, bit_count, compression, clr_used, table, pixels):
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bit_count, compression, len(pixels),
                         5906, 5906, clr_used, 0)
    return header + table + pixels


def page(block_bytes, counted_entries):
    return b'BM' + struct.pack('<IHHI', len(block_bytes) + 14, 0, 0, 14 + 40 + 4 * counted_entries) + block_bytes


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


# 1 bit, biClrUsed 0: two entries counted; 8 x 2 pixels, rows padded to 4 bytes.
write('page_1bit.bmp', page(block(8, 2, 1, 0, 0, bytes((0, 0, 0, 0, 255, 255, 255, 0)),
                                  bytes((0xF0, 0, 0, 0, 0x0F, 0, 0, 0))), 2))
# 8-bit grey, biClrUsed 0: 256 entries counted.
write('page_8bit_grey.bmp', page(block(3, 2, 8, 0, 0, b''.join(bytes((g, g, g, 0)) for g in range(256)),
                                       bytes((10, 20, 30, 0, 40, 50, 60, 0))), 256))
# 24 bit with biClrUsed 5 and a table behind the header: nothing counted.
write('page_24bit_clrused5.bmp', page(block(2, 1, 24, 0, 5, bytes(range(20)),
                                            bytes((1, 2, 3, 4, 5, 6, 0, 0))), 0))
# 32 bit BI_BITFIELDS: the three masks counted; the block is larger than the bitmap.
write('page_32bit_bitfields.bmp', page(block(2, 1, 32, 3, 0, struct.pack('<III', 0xFF0000, 0xFF00, 0xFF),
                                             bytes(range(8)) + bytes(4)), 3))
