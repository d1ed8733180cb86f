#!/usr/bin/env python3
# Draws the 16 x 16 button images of the parameter dialogs and the templates pane into
# images/ beside this file: the green tick (OK) and the red prohibition sign (cancel) of
# the new-name dialog, and refresh, take over and edit of the templates pane. Run it
# again after a change.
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


def ring(c, cx, cy, r0, r1, col):
    for y in range(N):
        for x in range(N):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r0 <= d <= r1:
                dot(c, x, y, col)


def arc(c, cx, cy, r, a0, a1, col):
    for i in range(80):
        a = math.radians(a0 + (a1 - a0) * i / 79)
        for rr in (r, r + 0.8):
            dot(c, round(cx + rr * math.cos(a)), round(cy - rr * math.sin(a)), col)


GREEN = (30, 150, 40, 255)
RED = (200, 30, 30, 255)
BLUE = (40, 70, 140, 255)
GREY = (90, 90, 90, 255)
YELLOW = (220, 170, 40, 255)

icons = {}
c = canvas()
line(c, 2, 8, 6, 12, GREEN, 2)
line(c, 6, 12, 13, 3, GREEN, 2)
icons['565_tick'] = c
c = canvas()
ring(c, 8, 8, 5.2, 7.4, RED)
line(c, 4, 4, 11, 11, RED, 2)
icons['566_prohibition'] = c
c = canvas()
arc(c, 8, 8, 5, 30, 330, BLUE)
line(c, 12, 1, 12, 5, BLUE)
line(c, 9, 5, 13, 5, BLUE)
icons['11001_refresh'] = c
c = canvas()
for x0, y0 in ((1, 1), (6, 5)):
    line(c, x0, y0, x0 + 7, y0, GREY)
    line(c, x0, y0, x0 + 7 - 7, y0 + 9, GREY)
    line(c, x0, y0 + 9, x0 + 7, y0 + 9, GREY)
    line(c, x0 + 7, y0, x0 + 7, y0 + 9, GREY)
line(c, 3, 12, 8, 12, BLUE, 2)
line(c, 6, 10, 8, 12, BLUE)
line(c, 6, 14, 8, 12, BLUE)
icons['11083_take_over'] = c
c = canvas()
line(c, 3, 12, 11, 4, YELLOW, 2)
line(c, 11, 3, 13, 5, GREY, 2)
line(c, 2, 13, 3, 14, GREY)
icons['11086_edit'] = c

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')
for name, pixels in icons.items():
    png(os.path.join(out, name + '.png'), pixels)
