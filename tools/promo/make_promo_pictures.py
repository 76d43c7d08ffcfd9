#!/usr/bin/env python3
"""Draws the two sample promotion pictures that the local service host serves at /promo/.

Writes data/files/promo/quiz.png (a question mark on a blue tile) and data/files/promo/tiles.png (letter
tiles on a green one), 240 x 240 RGBA. Standard library only; the output is the same on every run.
"""

import math
import pathlib
import struct
import zlib

SIZE = 240
ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "files" / "promo"


def png(pixels):
    """The PNG file of rows of (r, g, b, a) tuples, top row first."""
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def rounded_tile(x, y, inset, radius):
    """Inside a square inset from the edges with rounded corners."""
    lo, hi = inset, SIZE - 1 - inset
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return lo <= x <= hi and lo <= y <= hi and (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def quiz(x, y):
    if not rounded_tile(x, y, 8, 36):
        return (0, 0, 0, 0)
    dx, dy = x - 120, y - 92
    ring = 34 <= math.hypot(dx, dy) <= 58 and not (dy > 0 and dx < 0)
    stem = 108 <= x <= 132 and 120 <= y <= 156
    dot = math.hypot(x - 120, y - 190) <= 15
    if ring or stem or dot:
        return (255, 214, 92, 255)
    return (75, 120, 220, 255)


def tiles(x, y):
    if not rounded_tile(x, y, 8, 36):
        return (0, 0, 0, 0)
    for row in range(2):
        for col in range(2):
            left, top = 40 + col * 84, 40 + row * 84
            if left <= x < left + 72 and top <= y < top + 72:
                return (243, 239, 230, 255) if (row + col) % 2 == 0 else (255, 142, 38, 255)
    return (75, 180, 173, 255)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in (("quiz", quiz), ("tiles", tiles)):
        pixels = [[draw(x, y) for x in range(SIZE)] for y in range(SIZE)]
        (OUT / (name + ".png")).write_bytes(png(pixels))


if __name__ == "__main__":
    main()
