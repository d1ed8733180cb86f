#!/usr/bin/env python3
# Draws the 16 x 16 button images of the search pane into images/ beside this file:
# search (a magnifier), clear and search (a magnifier with a red cross), copy to a
# folder (a yellow folder with an arrow) and copy to the clipboard (a clipboard).
# Run it again after a change.
import math
import os
import struct
import zlib

N = 16
T = (0, 0, 0, 0)


def png(path, px):
    raw = b''.join(b'\x00' + bytes(sum(([*px[y][x]] for x in range(N)), [])) for y in range(N))

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', N, N, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    with open(path, 'wb') as f:
        f.write(data)


def canvas():
    return [[T] * N for _ in range(N)]


def dot(c, x, y, col):
    if 0 <= x < N and 0 <= y < N:
        c[y][x] = col


def line(c, x0, y0, x1, y1, col, width=1):
    n = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
    for i in range(n + 1):
        t = i / n
        x, y = round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)
        for dx in range(width):
            for dy in range(width):
                dot(c, x + dx, y + dy, col)


def rect(c, x0, y0, x1, y1, col):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            dot(c, x, y, col)


def magnifier(c):
    glass, rim, handle = (200, 230, 255, 255), (40, 70, 120, 255), (90, 60, 30, 255)
    for y in range(N):
        for x in range(N):
            d = math.hypot(x + 0.5 - 6.5, y + 0.5 - 6.5)
            if d <= 3.6:
                dot(c, x, y, glass)
            elif d <= 5.0:
                dot(c, x, y, rim)
    line(c, 10, 10, 14, 14, handle, 2)


def search():
    c = canvas()
    magnifier(c)
    return c


def clear_and_search():
    c = canvas()
    magnifier(c)
    red = (210, 30, 30, 255)
    line(c, 10, 0, 15, 5, red, 2)
    line(c, 15, 0, 10, 5, red, 2)
    return c


def copy_to_folder():
    c = canvas()
    edge, face, arrow = (150, 110, 20, 255), (250, 210, 80, 255), (30, 120, 40, 255)
    rect(c, 1, 4, 6, 5, edge)
    rect(c, 1, 6, 14, 14, edge)
    rect(c, 2, 7, 13, 13, face)
    line(c, 4, 10, 11, 10, arrow, 2)
    line(c, 9, 8, 11, 10, arrow, 1)
    line(c, 9, 12, 11, 10, arrow, 1)
    return c


def copy_to_clipboard():
    c = canvas()
    board, paper, clip, text = (140, 90, 40, 255), (255, 255, 255, 255), (120, 120, 120, 255), (60, 60, 60, 255)
    rect(c, 2, 2, 13, 15, board)
    rect(c, 4, 4, 11, 14, paper)
    rect(c, 5, 1, 10, 3, clip)
    for y in (6, 8, 10, 12):
        line(c, 5, y, 10, y, text)
    return c


out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')
for name, pixels in (('11055_search', search()), ('11058_clear_and_search', clear_and_search()),
                     ('11017_copy_to_folder', copy_to_folder()), ('11018_copy_to_clipboard', copy_to_clipboard())):
    png(os.path.join(out, name + '.png'), pixels)
