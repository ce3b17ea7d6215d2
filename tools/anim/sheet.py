"""Contact sheets of poses as PNG images (side view, right-facing), to look at clips
without the game: far-side limbs dark, near-side limbs light, ground and ledge grey."""
import math
import struct
import zlib

from skeleton import Frame, rotate

FAR, BODY, NEAR, HEAD = (70, 90, 140), (200, 120, 60), (120, 160, 230), (230, 190, 150)


class Canvas:
    def __init__(self, width, height, background=(250, 250, 245)):
        self.w, self.h = width, height
        self.pixels = [list(background) * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            row = self.pixels[y]
            row[3 * x:3 * x + 3] = colour

    def fill(self, inside, box, colour):
        x0, y0, x1, y1 = (int(max(0, math.floor(box[0]))), int(max(0, math.floor(box[1]))),
                          int(min(self.w - 1, math.ceil(box[2]))), int(min(self.h - 1, math.ceil(box[3]))))
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if inside(x + 0.5, y + 0.5):
                    self.put(x, y, colour)

    def capsule(self, a, b, r, colour):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        ll = dx * dx + dy * dy

        def inside(x, y):
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
            px, py = ax + t * dx - x, ay + t * dy - y
            return px * px + py * py <= r * r
        self.fill(inside, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), colour)

    def polygon(self, pts, colour):
        def inside(x, y):
            sign = 0
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                c = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)
                if c != 0:
                    if sign == 0:
                        sign = 1 if c > 0 else -1
                    elif (c > 0) != (sign > 0):
                        return False
            return True
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(row) for row in self.pixels)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


RADIUS = {"LowerTorso": 0.10, "MiddleTorso": 0.10, "UpperTorso": 0.11, "UpperArm": 0.045, "Forearm": 0.04,
          "Hand": 0.035, "Thigh": 0.07, "Calf": 0.05}
NEXT = {"LowerTorso": "MiddleTorso", "MiddleTorso": "UpperTorso", "UpperArm": "Forearm", "Forearm": "Hand",
        "Thigh": "Calf", "Calf": "Foot"}


def draw_pose(canvas, layout, pose, origin, scale, scenery=None):
    """Draws one pose with the athlete's feet origin at pixel `origin`."""
    frame = Frame(layout, pose)
    ox, oy = origin

    def px(p):
        return (ox + p[0] * scale, oy - p[1] * scale)

    if scenery:
        scenery(canvas, px)
    canvas.rect(ox - 1.0 * scale, oy, ox + 1.0 * scale, oy + 0.04 * scale, (170, 170, 160))

    def limb(side, colour):
        for kind in ("Thigh", "Calf"):
            part = kind + side
            canvas.capsule(px(frame.origin[part]), px(frame.point(part, layout.local[NEXT[kind] + side])),
                           RADIUS[kind] * scale, colour)
        (cx, cy), (w, h) = layout.foot_box
        foot = "Foot" + side
        corners = [frame.point(foot, (cx + sx * w / 2, cy + sy * h / 2)) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        canvas.polygon([px(c) for c in corners], colour)

    def arm(side, colour):
        for kind in ("UpperArm", "Forearm"):
            part = kind + side
            canvas.capsule(px(frame.origin[part]), px(frame.point(part, layout.local[NEXT[kind] + side])),
                           RADIUS[kind] * scale, colour)
        hand = "Hand" + side
        canvas.capsule(px(frame.origin[hand]), px(frame.point(hand, (0, -layout.hand_length + 0.035))), RADIUS["Hand"] * scale, colour)

    arm("L", FAR)
    limb("L", FAR)
    for part in ("LowerTorso", "MiddleTorso"):
        canvas.capsule(px(frame.origin[part]), px(frame.point(part, layout.local[NEXT[part]])), RADIUS[part] * scale, BODY)
    canvas.capsule(px(frame.origin["UpperTorso"]), px(frame.point("UpperTorso", (0, 0.2))), RADIUS["UpperTorso"] * scale, BODY)
    centre = frame.point("Head", layout.head_centre)
    canvas.capsule(px(frame.origin["Head"]), px(centre), 0.05 * scale, HEAD)
    canvas.capsule(px(centre), px(centre), layout.head_radius * scale, HEAD)
    nose = frame.point("Head", (layout.head_centre[0] + layout.head_radius, layout.head_centre[1]))
    canvas.capsule(px(nose), px(nose), 0.025 * scale, (150, 80, 60))
    limb("R", NEAR)
    arm("R", NEAR)


def save_rows(path, layout, rows, cell=(110, 190), scale=60, foot_at=(45, 165)):
    """One row of poses per entry of `rows`: (poses, scenery or None)."""
    columns = max(len(poses) for poses, _ in rows)
    canvas = Canvas(cell[0] * columns, cell[1] * len(rows))
    for r, (poses, scenery) in enumerate(rows):
        for c, pose in enumerate(poses):
            draw_pose(canvas, layout, pose, (c * cell[0] + foot_at[0], r * cell[1] + foot_at[1]), scale, scenery)
    canvas.save(path)


def save_sheet(path, layout, poses, scenery=None, columns=6, cell=(170, 300), scale=100, foot_at=(70, 250)):
    rows = (len(poses) + columns - 1) // columns
    canvas = Canvas(cell[0] * min(columns, len(poses)), cell[1] * rows)
    for i, pose in enumerate(poses):
        r, c = divmod(i, columns)
        draw_pose(canvas, layout, pose, (c * cell[0] + foot_at[0], r * cell[1] + foot_at[1]), scale, scenery)
    canvas.save(path)
