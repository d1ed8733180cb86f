#!/usr/bin/env python3
# Draws the 16 x 16 folder picture of the export definition's browse buttons into
# images/ beside this file: a yellow folder with its tab. Run it again after a change.
import sys

# No compiled copy of the shared module below resources/, whose files all become resources.
sys.dont_write_bytecode = True

from icon_drawing import canvas, line, write_images

EDGE = (150, 110, 20, 255)
FACE = (240, 200, 80, 255)
BACK = (220, 170, 50, 255)


def folder(c):
    # The tab behind, then the front with its edge.
    for y in range(3, 6):
        line(c, 1, y, 6, y, BACK)
    line(c, 1, 2, 6, 2, EDGE)
    line(c, 6, 2, 7, 4, EDGE)
    for y in range(5, 14):
        line(c, 1, y, 14, y, FACE)
    line(c, 0, 5, 15, 5, EDGE)
    line(c, 0, 14, 15, 14, EDGE)
    line(c, 0, 2, 0, 14, EDGE)
    line(c, 15, 5, 15, 14, EDGE)


c = canvas()
folder(c)
write_images([('570_folder', c)])
