#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a screenshot of the game's window (a binary PPM of the window's area) and reports what
the picture and the letter box show.

Usage: picture.py SHOT.ppm CHECK...   where CHECK is one of
  gallows   the gallows stands in black
  head      the head hangs from the rope
  bare      the picture is a bare white square
  letterbox-ink   prints the number of dark pixels in the letter box
Exits non-zero, naming the failed check, when a check fails.
"""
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

    def picture_origin(self):
        """The top-left corner of the 121 x 121 picture: its black border's first row."""
        for y in range(self.height):
            for x in range(self.width - 121):
                if self.black(x, y) and all(self.black(x + i, y) for i in range(121)) \
                        and all(self.black(x, y + i) for i in range(121)):
                    return x, y
        raise SystemExit("no picture in the window")


def main():
    shot = Shot(sys.argv[1])
    ox, oy = shot.picture_origin()
    at = lambda x, y: (ox + x, oy + y)
    for check in sys.argv[2:]:
        if check == "gallows":
            points = [(85, 100), (95, 60), (70, 10), (50, 15)]
            ok = all(shot.black(*at(x, y)) for x, y in points)
        elif check == "head":
            ok = shot.black(*at(40, 30)) and shot.black(*at(50, 20))
        elif check == "bare":
            ok = all(shot.white(*at(x, y)) for y in range(1, 120, 3) for x in range(1, 120, 3))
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
