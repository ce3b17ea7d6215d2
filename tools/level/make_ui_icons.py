#!/usr/bin/env python3
"""Paints the level HUD's icons into assets/resources/Textures/UI/: the nine flip-kind
images of the backflip buttons (Backflip0 "no second flip", Backflip1..8 the flip kinds,
a turning arrow with as many pips as the kind's number), the ticked and empty
checkbox (CheckOn, CheckOff) and the padlock of an achievement not yet won (Locked). White
on transparent, so the button colour tints them.

    tools/level/make_ui_icons.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "resources", "Textures", "UI")
SIZE = 96


def write_png(path, pixels):
    """pixels: rows top to bottom of (r, g, b, a) tuples, 0..255."""
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def paint(coverage):
    """A white image whose alpha is coverage(x, y) in 0..1, sampled 4x4 per pixel, y up."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            total = 0.0
            for sy in range(4):
                for sx in range(4):
                    x = (px + (sx + 0.5) / 4) / SIZE * 2 - 1
                    y = 1 - (py + (sy + 0.5) / 4) / SIZE * 2
                    total += coverage(x, y)
            row.append((255, 255, 255, int(round(255 * min(1.0, total / 16)))))
        rows.append(row)
    return rows


def ring_arrow(x, y):
    """A ring open at the top right with an arrowhead: one backward turn."""
    r = math.hypot(x, y - 0.12)
    angle = math.degrees(math.atan2(y - 0.12, x)) % 360
    on_ring = 0.44 < r < 0.6 and not (20 < angle < 75)
    # Arrowhead at the ring's end (20 degrees), pointing up along the turn.
    hx, hy = 0.52 * math.cos(math.radians(20)), 0.12 + 0.52 * math.sin(math.radians(20))
    dx, dy = x - hx, y - hy
    head = dy > -0.02 and abs(dx) < 0.2 - dy * 0.9 and dy < 0.22
    return 1.0 if on_ring or head else 0.0


def pips(count):
    """`count` dots in a row along the bottom edge."""
    def coverage(x, y):
        if count == 0:
            return 0.0
        spacing = min(0.24, 1.7 / count)
        first = -spacing * (count - 1) / 2
        for i in range(count):
            if math.hypot(x - (first + i * spacing), y + 0.78) < min(0.1, spacing * 0.42):
                return 1.0
        return 0.0
    return coverage


def crossed_circle(x, y):
    r = math.hypot(x, y)
    on_ring = 0.5 < r < 0.64
    bar = abs(x + y) < 0.1 and r < 0.6
    return 1.0 if on_ring or bar else 0.0


def box(x, y):
    outer = max(abs(x), abs(y))
    return 1.0 if 0.62 < outer < 0.8 else 0.0


def tick(x, y):
    def segment(ax, ay, bx, by, width):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(x - ax - t * vx, y - ay - t * vy) < width
    return 1.0 if box(x, y) or segment(-0.42, 0.0, -0.1, -0.36, 0.12) or segment(-0.1, -0.36, 0.46, 0.36, 0.12) else 0.0


def padlock(x, y):
    """A lock body with a keyhole under a closed shackle."""
    body = abs(x) < 0.48 and -0.7 < y < 0.08
    keyhole = math.hypot(x, y + 0.22) < 0.1 or (abs(x) < 0.045 and -0.5 < y < -0.22)
    r = math.hypot(x, y - 0.08)
    shackle = y > 0.08 and 0.22 < r < 0.36
    return 1.0 if (body and not keyhole) or shackle else 0.0


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "Backflip0.png"), paint(crossed_circle))
    for kind in range(1, 9):
        marks = pips(kind)
        write_png(os.path.join(OUT, "Backflip%d.png" % kind), paint(lambda x, y, m=marks: max(ring_arrow(x, y), m(x, y))))
    write_png(os.path.join(OUT, "CheckOff.png"), paint(box))
    write_png(os.path.join(OUT, "CheckOn.png"), paint(tick))
    write_png(os.path.join(OUT, "Locked.png"), paint(padlock))


if __name__ == "__main__":
    main()
