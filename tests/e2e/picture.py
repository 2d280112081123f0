#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a screenshot of the game's window (a binary PPM of the window's area) and reports what
the picture and the letter box show.

Usage: picture.py [--scale F] SHOT.ppm CHECK...   where CHECK is one of
  gallows   the gallows stands in black
  head      the head hangs from the rope
  bare      the picture is a bare white square
  outline   the picture's black outline is whole on all four sides, and above its top row
            lies something else (the menu bar)
  letterbox-ink   prints the number of dark pixels in the letter box
--scale F reads a window shown at F device pixels per pixel (QT_SCALE_FACTOR=F).
Exits non-zero, naming the failed check, when a check fails.
"""
import math
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit("not an 8-bit binary PPM: " + path)
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    return width, height, pixels


class Shot:
    def __init__(self, path):
        self.width, self.height, self.pixels = read_ppm(path)

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def black(self, x, y):
        return self.rgb(x, y) == (0, 0, 0)

    def white(self, x, y):
        return self.rgb(x, y) == (255, 255, 255)

    def picture_origin(self, side=121):
        """The top-left corner of the picture: its black border's first row, at least `side`
        pixels long, and its first column."""
        for y in range(self.height):
            for x in range(self.width - side):
                if self.black(x, y) and all(self.black(x + i, y) for i in range(side)) \
                        and all(self.black(x, y + i) for i in range(side)):
                    return x, y
        raise SystemExit("no picture in the window")


def main():
    args = sys.argv[1:]
    scale = 1.0
    if args[:1] == ["--scale"]:
        scale = float(args[1])
        args = args[2:]
    shot = Shot(args[0])
    # The outline of the 121-pixel picture, in device pixels: every whole device pixel of it.
    side = math.floor(121 * scale)
    ox, oy = shot.picture_origin(side)
    # The device pixel in which the centre of the picture's pixel (x, y) lies.
    at = lambda x, y: (ox + math.floor((x + 0.5) * scale), oy + math.floor((y + 0.5) * scale))
    for check in args[1:]:
        if check == "gallows":
            points = [(85, 100), (95, 60), (70, 10), (50, 15)]
            ok = all(shot.black(*at(x, y)) for x, y in points)
        elif check == "head":
            ok = shot.black(*at(40, 30)) and shot.black(*at(50, 20))
        elif check == "bare":
            ok = all(shot.white(*at(x, y)) for y in range(1, 120, 3) for x in range(1, 120, 3))
        elif check == "outline":
            last = at(120, 120)
            ok = all(shot.black(ox + i, oy) and shot.black(ox + i, last[1])
                     and shot.black(ox, oy + i) and shot.black(last[0], oy + i)
                     for i in range(last[0] - ox + 1)) \
                and not all(shot.black(ox + i, oy - 1) for i in range(side)) \
                and all(shot.white(*at(i, 1)) and shot.white(*at(1, i))
                        for i in range(1, 120, 3))
        elif check == "letterbox-ink":
            # The letter box lies left of the picture, level with the pattern (24, 120 in the
            # window's client area; the picture at 56, 0).
            left, top = at(-32 + 2, 120 + 2)
            ink = sum(1 for y in range(top, top + 17) for x in range(left, left + 21)
                      if sum(shot.rgb(x, y)) < 3 * 100)
            print(ink)
            ok = True
        else:
            raise SystemExit("unknown check " + check)
        if not ok:
            raise SystemExit("picture check failed: " + check)


if __name__ == "__main__":
    main()
