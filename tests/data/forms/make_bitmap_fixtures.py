#!/usr/bin/env python3
"""Writes the picture files of the bitmap element's drawing tests, without the program.

blocks_200x100.bmp: a Windows bitmap (BITMAPINFOHEADER, 24 bits, rows bottom-up, each
padded to 4 bytes) of 200 x 100 pixels in eight blocks of 50 x 50: the top row red,
green, blue, yellow, the bottom row cyan, magenta, orange, grey (BLOCKS below).

png_named_bmp.bmp: a PNG file of 4 x 4 red pixels under a ".bmp" name."""
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).parent
WIDTH, HEIGHT, BLOCK = 200, 100, 50
BLOCKS = [[(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)],
          [(0, 255, 255), (255, 0, 255), (255, 128, 0), (128, 128, 128)]]


def bmp():
    row_size = (WIDTH * 3 + 3) // 4 * 4
    pixels = b''
    for y in reversed(range(HEIGHT)):
        row = b''.join(bytes(reversed(BLOCKS[y // BLOCK][x // BLOCK])) for x in range(WIDTH))
        pixels += row + b'\0' * (row_size - len(row))
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    header = b'BM' + struct.pack('<IHHI', 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def png():
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    raw = b''.join(b'\0' + b'\xff\0\0' * 4 for _ in range(4))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 4, 4, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


(HERE / 'blocks_200x100.bmp').write_bytes(bmp())
(HERE / 'png_named_bmp.bmp').write_bytes(png())
