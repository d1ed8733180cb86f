# What the button-image scripts beside this file share: a 16 x 16 RGBA canvas, dots and
# lines on it, and the PNG file written into images/.
import os
import struct
import zlib

N = 16
TRANSPARENT = (0, 0, 0, 0)


def canvas():
    return [[TRANSPARENT] * N for _ in range(N)]


def dot(c, x, y, colour):
    if 0 <= x < N and 0 <= y < N:
        c[y][x] = colour


def line(c, x0, y0, x1, y1, colour, width=1):
    n = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
    for i in range(n + 1):
        t = i / n
        x, y = round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)
        for dx in range(width):
            for dy in range(width):
                dot(c, x + dx, y + dy, colour)


def png(path, px):
    raw = b''.join(b'\x00' + bytes(sum(([*px[y][x]] for x in range(N)), [])) for y in range(N))

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', N, N, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    with open(path, 'wb') as f:
        f.write(data)


def write_images(icons):
    """Writes each (name, pixels) pair as images/<name>.png."""
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')
    for name, pixels in icons:
        png(os.path.join(out, name + '.png'), pixels)
