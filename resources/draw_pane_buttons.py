#!/usr/bin/env python3
# Draws the 16 x 16 button images of the parameter dialogs and the templates pane into
# images/ beside this file: the green tick (OK) and the red prohibition sign (cancel) of
# the new-name dialog, and refresh, take over and edit of the templates pane. Run it
# again after a change.
import math
import sys

# No compiled copy of the shared module below resources/, whose files all become resources.
sys.dont_write_bytecode = True

from icon_drawing import N, canvas, dot, line, write_images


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

write_images(icons.items())
