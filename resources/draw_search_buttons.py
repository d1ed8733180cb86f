#!/usr/bin/env python3
# Draws the 16 x 16 button images of the search pane into images/ beside this file:
# search (a magnifier), clear and search (a magnifier with a red cross), copy to a
# folder (a yellow folder with an arrow) and copy to the clipboard (a clipboard).
# Run it again after a change.
import math
import sys

# No compiled copy of the shared module below resources/, whose files all become resources.
sys.dont_write_bytecode = True

from icon_drawing import N, canvas, dot, line, write_images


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


write_images((('11055_search', search()), ('11058_clear_and_search', clear_and_search()),
              ('11017_copy_to_folder', copy_to_folder()), ('11018_copy_to_clipboard', copy_to_clipboard())))
