#!/usr/bin/env python3
# Draws the three 16 x 16 button images of the report preview's form into images/
# beside this file: font bigger (a large A with a plus), font smaller (a small A with a
# minus) and copy (two overlapping pages). Run it again after a change.
import sys

# No compiled copy of the shared module below resources/, whose files all become resources.
sys.dont_write_bytecode = True

from icon_drawing import canvas, line, write_images

BLUE = (40, 70, 140, 255)
GREEN = (30, 150, 40, 255)
RED = (200, 30, 30, 255)
GREY = (90, 90, 90, 255)
WHITE = (255, 255, 255, 255)


def letter_a(c, left, bottom, height, colour):
    """An A standing on the bottom row, its apex height rows above."""
    half = height // 2
    apex = (left + half, bottom - height)
    line(c, left, bottom, *apex, colour)
    line(c, *apex, left + 2 * half, bottom, colour)
    line(c, left + half // 2, bottom - height // 3, left + 2 * half - half // 2, bottom - height // 3, colour)


def page(c, x0, y0, x1, y1):
    for y in range(y0 + 1, y1):
        line(c, x0 + 1, y, x1 - 1, y, WHITE)
    line(c, x0, y0, x1, y0, GREY)
    line(c, x0, y1, x1, y1, GREY)
    line(c, x0, y0, x0, y1, GREY)
    line(c, x1, y0, x1, y1, GREY)
    for y in range(y0 + 2, y1 - 1, 2):
        line(c, x0 + 2, y, x1 - 2, y, BLUE)


icons = {}
c = canvas()
letter_a(c, 0, 15, 12, BLUE)
line(c, 13, 1, 13, 7, GREEN, 2)
line(c, 10, 4, 16, 4, GREEN, 2)
icons['1507_font_bigger'] = c
c = canvas()
letter_a(c, 2, 15, 8, BLUE)
line(c, 10, 4, 15, 4, RED, 2)
icons['1508_font_smaller'] = c
c = canvas()
page(c, 1, 1, 9, 11)
page(c, 6, 4, 14, 14)
icons['1509_copy'] = c

write_images(icons.items())
