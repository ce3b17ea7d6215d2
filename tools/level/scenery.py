"""The look of an outdoor course: hills far behind in fog, ground that is soil down past the
bottom of any view with a grass edge on top, rock walls, and pools of water. Every piece
that collides is a solid block, thick enough for the physics without continuous collision.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "player"))
import make_test_course as pieces  # noqa: E402

SKY = "#9cc3e0"
FOG = {"color": "#cdd9d2", "start": 30, "end": 260}
SOIL = "#7b6a4f"
SOIL_DEEP = "#66573f"
GRASS = "#5f9a3c"
ROCK = "#8a8174"
ROCK_EDGE = "#6f675c"
STONE = "#a39a8c"
HILLS_FAR = "#86a77a"
HILLS_NEAR = "#6d8f5a"
WATER = "#2f7fd0a0"
WATER_DEEP = "#1a4f96b0"
WATER_SURFACE = "#e3f4ffc0"
POOL_TILE = "#b9c4c9"

# Low enough that no camera of a level sees below it.
BOTTOM = -40
# Where the soil turns darker, the same height under every piece of ground.
DEEP_SOIL_Y = -3
# In front of the athlete's feet, so they stand in the grass rather than on a line.
GRASS_Z = -0.01


def quad(x0, y0, x1, y1):
    return pieces.quad(x0, y0, x1, y1)


def mesh_object(name, position, color, mesh, order=None):
    return {"name": name, "position": position, "components": [pieces.renderer(color, mesh, order)]}


def ridge(points, bottom):
    """A filled outline: the band between the polyline `points` and the height `bottom`."""
    vertices, triangles = [], []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        base = len(vertices)
        vertices += [[x0, bottom, 0], [x0, y0, 0], [x1, y1, 0], [x1, bottom, 0]]
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return {"Vertices": vertices, "Triangles": triangles}


def hills(x0, x1):
    """Two rows of hills behind the course (x0..x1), the far one paler in the fog."""
    span = x1 - x0
    far = [(x0 - 240 + i * (span + 480) / 8, h) for i, h in enumerate((14, 30, 18, 36, 22, 33, 16, 28, 20))]
    near = [(x0 - 120 + i * (span + 240) / 10, h) for i, h in enumerate((4, 11, 6, 14, 8, 12, 5, 13, 7, 10, 6))]
    return [
        mesh_object("HillsFar", [0, 0, 180], HILLS_FAR, ridge(far, -100)),
        mesh_object("HillsNear", [0, 0, 90], HILLS_NEAR, ridge(near, -100)),
    ]


def land(name, x0, x1, top, grass=True):
    """Ground from x0 to x1 whose surface is at `top`: soil down to the bottom, darker deep
    down, and a grass edge along the top."""
    obj = pieces.block(name, x0, BOTTOM, x1, top, SOIL)
    deep = min(DEEP_SOIL_Y, top - 0.5) - BOTTOM
    obj["children"] = [pieces.decor("Deep", pieces.renderer(SOIL_DEEP, quad(0, 0, x1 - x0, deep)))]
    if grass:
        obj["children"].append({"name": "Grass", "position": [0, top - BOTTOM, GRASS_Z], "components": [
            pieces.renderer(GRASS, quad(0, -0.25, x1 - x0, 0.1))]})
    return obj


def ledge(name, x0, x1, top, face_right=False):
    """Raised ground whose left (or right) face is bare rock, the side the athlete climbs."""
    obj = land(name, x0, x1, top)
    face_x = x1 - x0 - 0.35 if face_right else 0
    obj["children"].append({"name": "Face", "position": [face_x, 0, GRASS_Z], "components": [
        pieces.renderer(ROCK, quad(0, DEEP_SOIL_Y - BOTTOM, 0.35, top - BOTTOM - 0.25))]})
    return obj


def stairs(name, x0, x1, top, steps):
    """Stone stairs rising from the ground (y 0) at x0 to `top` at x1. The athlete walks on
    their slope, on the stairs' own ground layer; the steps are drawn so that it runs
    through the middle of every tread."""
    rise, run = top / steps, (x1 - x0) / steps
    treads = [quad(i * run, 0, (i + 1) * run, (i + 0.5) * rise) for i in range(steps)]
    noses = [quad(i * run, (i + 0.5) * rise - 0.06, (i + 1) * run, (i + 0.5) * rise) for i in range(steps)]
    return {"name": name, "layer": "Stairs", "position": [x0, 0, 0], "components": [
        {"type": "PolygonCollider2D", "points": [[0, 0], [x1 - x0, 0], [x1 - x0, top]], "friction": 0.6},
        pieces.renderer(STONE, pieces.shapes(*treads))], "children": [
        pieces.decor("Noses", pieces.renderer(ROCK_EDGE, pieces.shapes(*noses), 1))]}


def wall(name, x0, x1, top):
    """A rock wall from the bottom up to `top` that ends a course: nothing gets past it."""
    obj = pieces.block(name, x0, BOTTOM, x1, top, ROCK)
    obj["children"] = [pieces.decor("Edge", pieces.renderer(ROCK_EDGE, quad(0, top - BOTTOM - 0.3, x1 - x0, top - BOTTOM)))]
    return obj


def ramp(name, x0, x1, bottom, top, color):
    """A slope rising from (x0, bottom) to (x1, top), solid below."""
    points = [[x0, bottom], [x1, bottom], [x1, top]]
    return {"name": name, "layer": "Ground", "components": [
        {"type": "PolygonCollider2D", "points": points, "friction": 0.6},
        pieces.renderer(color, {"Vertices": [p + [0] for p in points], "Triangles": [0, 1, 2]})]}


def pool(name, x0, x1, surface, floor, exit_length=0):
    """A pool between the ground on either side: a tiled basin floor (solid down to the
    bottom) and water from the floor to `surface`, deeper blue near the floor. With an
    `exit_length`, the floor rises over that length at the right end up to the surface."""
    basin = land(name + "Floor", x0, x1, floor, grass=False)
    basin["children"].append(pieces.decor("Tiles", pieces.renderer(POOL_TILE, quad(0, floor - BOTTOM - 0.2, x1 - x0, floor - BOTTOM))))
    if exit_length:
        basin["children"].append(ramp("Exit", x1 - x0 - exit_length, x1 - x0, floor - BOTTOM, surface - BOTTOM, POOL_TILE))
    depth = surface - floor
    water = pieces.area(name, "Water", (x0 + x1) / 2, surface, [0, -depth / 2], [x1 - x0, depth], layer="Water")
    half = (x1 - x0) / 2
    water["components"].append(pieces.renderer(WATER, quad(-half, -depth, half, 0), pieces.WATER_ORDER))
    water["children"] = [
        pieces.decor("Deep", pieces.renderer(WATER_DEEP, quad(-half, -depth, half, -depth * 0.45), pieces.WATER_ORDER + 1)),
        pieces.decor("Surface", pieces.renderer(WATER_SURFACE, quad(-half, -0.07, half, 0), pieces.WATER_ORDER + 2)),
    ]
    return [basin, water]


def settings():
    """Scene settings: the fog the hills stand in."""
    return {"render": {"fog": dict(FOG)}}
