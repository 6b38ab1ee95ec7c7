#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
"""Draws the demo's pictures as small PNG files next to this script.

The form definitions carry these files as their picture and glyph data. The about box's picture
is also the program's icon, drawn at the icon theme's sizes into demo/icons, and the icon of the
widget in Qt Designer's widget box, drawn into widget/designer/icons.
"""
import pathlib
import struct
import zlib

CLEAR = (0, 0, 0, 0)


class Picture:
    def __init__(self, width, height, background=CLEAR):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def ellipse(self, cx, cy, rx, ry, color, grow=0.0):
        rx, ry = rx + grow, ry + grow
        for y in range(self.height):
            for x in range(self.width):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, color)

    def rect(self, left, top, right, bottom, color):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, color)

    def frame(self, left, top, right, bottom, light, dark):
        for x in range(left, right + 1):
            self.put(x, top, light)
            self.put(x, bottom, dark)
        for y in range(top, bottom + 1):
            self.put(left, y, light)
            self.put(right, y, dark)

    def beside(self, other):
        joined = Picture(self.width + other.width, max(self.height, other.height))
        for y in range(self.height):
            for x in range(self.width):
                joined.pixels[y][x] = self.pixels[y][x]
        for y in range(other.height):
            for x in range(other.width):
                joined.pixels[y][self.width + x] = other.pixels[y][x]
        return joined

    def greyed(self):
        grey = Picture(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                r, g, b, a = self.pixels[y][x]
                level = (r * 3 + g * 6 + b) // 10 // 2 + 96
                grey.pixels[y][x] = (level, level, level, a)
        return grey

    def png(self):
        rows = b"".join(
            b"\0" + b"".join(struct.pack("4B", *pixel) for pixel in row)
            for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(
                ">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def rabbit():
    """A grey rabbit sitting up, facing right, towards the fox."""
    outline, fur, pink, eye = (70, 70, 70, 255), (214, 214, 214, 255), (240, 150, 170, 255), (0, 0, 0, 255)
    p = Picture(28, 28)
    shapes = [(11, 19, 9, 7), (19, 12, 5, 4.5), (16, 5, 1.6, 4.5), (20.5, 5, 1.6, 4.5),
              (17, 25.5, 4, 1.5)]
    for shape in shapes:
        p.ellipse(*shape, outline, grow=1)
    p.ellipse(2.5, 17, 2.5, 2.5, (255, 255, 255, 255))
    for shape in shapes:
        p.ellipse(*shape, fur)
    p.ellipse(16, 5, 0.7, 3, pink)
    p.ellipse(20.5, 5, 0.7, 3, pink)
    p.put(21, 11, eye)
    p.put(23, 13, pink)
    p.put(24, 13, pink)
    return p


def fox():
    """An orange fox on the grass, its tail behind it."""
    grass, fur, white, dark = (96, 184, 74, 255), (224, 112, 32, 255), (250, 250, 240, 255), (40, 24, 16, 255)
    p = Picture(16, 16, grass)
    p.ellipse(3, 8.5, 2.8, 2, fur)
    p.put(1, 8, white)
    p.put(0, 8, white)
    p.ellipse(8, 10, 4.5, 2.8, fur)
    p.ellipse(12, 6.5, 2.6, 2.4, fur)
    for x, y in [(10, 3), (10, 4), (13, 3), (13, 4)]:
        p.put(x, y, fur)
    p.put(10, 2, dark)
    p.put(13, 2, dark)
    p.put(14, 7, fur)
    p.put(15, 7, dark)
    p.put(12, 8, white)
    p.put(13, 8, white)
    p.put(13, 6, dark)
    for x in (5, 6, 10, 11):
        p.put(x, 13, dark)
        p.put(x, 14, dark)
    return p


def explain():
    """A page of text: the button's glyph and its disabled look, side by side."""
    outline, paper, ink = (60, 60, 60, 255), (255, 255, 250, 255), (0, 0, 160, 255)
    page = Picture(18, 18)
    page.rect(3, 1, 14, 16, outline)
    page.rect(4, 2, 13, 15, paper)
    for y in (4, 6, 8, 10, 12):
        page.rect(5, y, 12 if y != 12 else 9, y, ink)
    return page.beside(page.greyed())


def about(size=24, samples=1):
    """A looping button: its iterator strip with a yellow counter over a raised button.

    Drawn on a grid of 24 by 24 and sampled at `size` pixels: each pixel takes the mean of
    samples x samples points of it, so that larger and smaller copies keep the shapes' edges.
    At 24 pixels with one sample, each pixel takes the colour at its centre.
    """
    face, light, dark = (192, 192, 192, 255), (255, 255, 255, 255), (64, 64, 64, 255)
    strip, counter, ink, mark = (220, 220, 220, 255), (255, 255, 0, 255), (0, 0, 128, 255), (0, 0, 0, 255)

    def inside(u, v, left, top, right, bottom):
        return left <= u < right + 1 and top <= v < bottom + 1

    def framed(u, v, left, top, right, bottom):
        """The colour of a one-unit frame at (u, v), or None inside or outside it."""
        if not inside(u, v, left, top, right, bottom):
            return None
        if u >= right:
            return dark
        if u < left + 1 or v < top + 1:
            return light
        if v >= bottom:
            return dark
        return None

    def color(u, v):
        if not inside(u, v, 1, 2, 22, 21):
            return CLEAR
        edge = framed(u, v, 1, 2, 22, 21) or framed(u, v, 2, 9, 21, 20)
        if edge:
            return edge
        # A play mark pointing right, its tip at (15, 15).
        if 10 <= u < 15 and abs(v - 15) < 15 - u:
            return mark
        if inside(u, v, 2, 3, 6, 7):
            return counter
        if inside(u, v, 14, 5, 20, 5):
            return ink
        if inside(u, v, 2, 3, 21, 7):
            return strip
        return face

    p = Picture(size, size)
    scale = 24 / size
    for y in range(size):
        for x in range(size):
            points = [color((x + (i + 0.5) / samples) * scale, (y + (j + 0.5) / samples) * scale)
                      for i in range(samples) for j in range(samples)]
            alpha = sum(point[3] for point in points)
            if alpha == 0:
                continue
            p.put(x, y, tuple(round(sum(point[k] * point[3] for point in points) / alpha)
                              for k in range(3)) + (round(alpha / len(points)),))
    return p


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    here = pathlib.Path(__file__).resolve().parent
    for name, picture in [("rabbit", rabbit()), ("fox", fox()), ("explain", explain()),
                          ("about", about())]:
        (here / f"{name}.png").write_bytes(picture.png())
    # The demo's icon on the desktop: the about box's picture at the sizes of the icon theme.
    icons = here.parent / "icons" / "hicolor"
    for size in ICON_SIZES:
        folder = icons / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        picture = about() if size == 24 else about(size, samples=4)
        (folder / "org.cyclomat.demo.png").write_bytes(picture.png())
    # The widget's icon in Designer's widget box, at its size and twice that.
    designer = here.parent.parent / "widget" / "designer" / "icons"
    designer.mkdir(exist_ok=True)
    for size in (24, 48):
        picture = about() if size == 24 else about(size, samples=4)
        (designer / f"cyclomatwidget-{size}.png").write_bytes(picture.png())


if __name__ == "__main__":
    main()
