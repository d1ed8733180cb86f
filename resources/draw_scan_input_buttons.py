#!/usr/bin/env python3
# Draws three 16 x 16 button images of the scan-input pane into images/ beside this file:
# take over into the folder, take over as follow page and change the folder (its refresh
# image is the templates pane's, drawn by draw_pane_buttons.py). Run it again after a
# change.
import sys

# No compiled copy of the shared module below resources/, whose files all become resources.
sys.dont_write_bytecode = True
from icon_drawing import canvas, dot, line, write_images

C = (40, 70, 140, 255)
P = (255, 255, 255, 255)


def box(c, x0, y0, x1, y1, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if x in (x0, x1) or y in (y0, y1):
                dot(c, x, y, C)
            elif fill:
                dot(c, x, y, fill)


def page(c, x0, y0, x1, y1):
    box(c, x0, y0, x1, y1, P)
    for y in range(y0 + 3, y1 - 1, 2):
        line(c, x0 + 2, y, x1 - 2, y, C)


def take_over():
    c = canvas()
    box(c, 1, 5, 14, 14, P)
    for x0, y0, x1, y1 in ((1, 4, 6, 4), (6, 4, 7, 5), (7, 7, 7, 12), (5, 10, 7, 12), (9, 10, 7, 12), (7, 1, 7, 6)):
        line(c, x0, y0, x1, y1, C)
    return c


def follow_page():
    c = canvas()
    page(c, 4, 1, 12, 11)
    page(c, 1, 4, 9, 14)
    line(c, 12, 11, 15, 11, C)
    line(c, 13, 9, 13, 14, C)
    return c


def change_folder():
    c = canvas()
    box(c, 1, 5, 14, 13, P)
    line(c, 1, 4, 6, 4, C)
    line(c, 6, 4, 7, 5, C)
    for x in (5, 8, 11):
        dot(c, x, 9, C)
    return c


write_images((('11004_take_over', take_over()), ('11007_follow_page', follow_page()),
              ('11010_change_folder', change_folder())))
