#!/usr/bin/env python3
# Draws three 16 x 16 button images of the scan-input pane into images/ beside this file:
# take over into the folder, take over as follow page and change the folder (its refresh
# image is the templates pane's, drawn by draw_pane_buttons.py). Run it again after a
# change.
import os
import struct
import zlib

N = 16
C = (40, 70, 140, 255)
P = (255, 255, 255, 255)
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


def dot(c, x, y, colour=C):
    if 0 <= x < N and 0 <= y < N:
        c[y][x] = colour


def line(c, x0, y0, x1, y1, colour=C):
    n = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
    for i in range(n + 1):
        t = i / n
        dot(c, round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), colour)


def box(c, x0, y0, x1, y1, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if x in (x0, x1) or y in (y0, y1):
                dot(c, x, y)
            elif fill:
                dot(c, x, y, fill)


def page(c, x0, y0, x1, y1):
    box(c, x0, y0, x1, y1, P)
    for y in range(y0 + 3, y1 - 1, 2):
        line(c, x0 + 2, y, x1 - 2, y)


def take_over():
    c = canvas()
    box(c, 1, 5, 14, 14, P)
    line(c, 1, 4, 6, 4)
    line(c, 6, 4, 7, 5)
    line(c, 7, 7, 7, 12)
    line(c, 5, 10, 7, 12)
    line(c, 9, 10, 7, 12)
    line(c, 7, 1, 7, 6)
    return c


def follow_page():
    c = canvas()
    page(c, 4, 1, 12, 11)
    page(c, 1, 4, 9, 14)
    line(c, 12, 11, 15, 11)
    line(c, 13, 9, 13, 14)
    return c


def change_folder():
    c = canvas()
    box(c, 1, 5, 14, 13, P)
    line(c, 1, 4, 6, 4)
    line(c, 6, 4, 7, 5)
    for x in (5, 8, 11):
        dot(c, x, 9)
    return c


here = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')
for name, draw in (('11004_take_over', take_over),
                   ('11007_follow_page', follow_page), ('11010_change_folder', change_folder)):
    png(os.path.join(here, name + '.png'), draw())
