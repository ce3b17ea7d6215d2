#!/usr/bin/env python3
"""Writes assets/scenes/test_course.json, the athlete's test course: flat ground with the
spawn point, a ledge to climb, a pool of water, a trampoline, an obstacle, an elevator, a
crate, one objective and a ball launcher. Also writes test_course_overview.json, the same
course with the camera pulled back to frame all of it, for screenshots.

    tools/player/make_test_course.py

Every place the tests use is a constant here and in tests/player/TestCourse.h. Every
drawn shape covers its collider exactly.
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENES = os.path.join(ROOT, "assets", "scenes")

GROUND = "#5E7F4C"
ROCK = "#7D7468"
WATER = "#1E64C490"
WATER_SURFACE = "#D6EEFFB0"
TRAMPOLINE_MAT = "#23262D"
TRAMPOLINE_FRAME = "#D9503F"
BOUNCE_ZONE = "#FFFFFF1C"
BOUNCE_ARROWS = "#FFFFFF90"

# The athlete is drawn at sorting order 0; water tints it from in front.
WATER_ORDER = 5


def quad(x0, y0, x1, y1):
    return {"Vertices": [[x0, y0, 0], [x1, y0, 0], [x1, y1, 0], [x0, y1, 0]], "Triangles": [0, 1, 2, 0, 2, 3]}


def shapes(*parts):
    """One mesh of several meshes ({"Vertices", "Triangles"} each)."""
    mesh = {"Vertices": [], "Triangles": []}
    for part in parts:
        base = len(mesh["Vertices"])
        mesh["Vertices"] += part["Vertices"]
        mesh["Triangles"] += [base + i for i in part["Triangles"]]
    return mesh


def chevron(x, y, half_width, height, thickness):
    """An upward chevron with its lower tips at (x -/+ half_width, y)."""
    left = {"Vertices": [[x - half_width, y, 0], [x, y + height, 0], [x, y + height + thickness, 0],
                         [x - half_width, y + thickness, 0]], "Triangles": [0, 1, 2, 0, 2, 3]}
    right = {"Vertices": [[x, y + height, 0], [x + half_width, y, 0], [x + half_width, y + thickness, 0],
                          [x, y + height + thickness, 0]], "Triangles": [0, 1, 2, 0, 2, 3]}
    return shapes(left, right)


def renderer(color, mesh, order=None):
    r = dict({"type": "MeshRenderer", "Color": color}, **mesh)
    if order is not None:
        r["SortingOrder"] = order
    return r


def decor(name, *components):
    """A drawn-only child on its parent's plane."""
    return {"name": name, "components": list(components)}


def block(name, x0, y0, x1, y1, color, layer="Ground", tag=None, friction=0.6):
    """A static box from (x0, y0) to (x1, y1), drawn."""
    obj = {"name": name, "layer": layer, "position": [x0, y0, 0], "components": [
        {"type": "BoxCollider2D", "offset": [(x1 - x0) / 2, (y1 - y0) / 2], "size": [x1 - x0, y1 - y0], "friction": friction},
        dict({"type": "MeshRenderer", "Color": color}, **quad(0, 0, x1 - x0, y1 - y0))]}
    if tag:
        obj["tag"] = tag
    return obj


def area(name, tag, x, y, offset, size, layer="Ignore Raycast"):
    """A trigger area tagged `tag`; its position (x, y) is the point the athlete reads."""
    return {"name": name, "tag": tag, "layer": layer, "position": [x, y, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "offset": offset, "size": size}]}


def area_extent(obj):
    """The rectangle (x0, y0, x1, y1) of an area's box, in its own space."""
    box = obj["components"][0]
    (ox, oy), (w, h) = box["offset"], box["size"]
    return ox - w / 2, oy - h / 2, ox + w / 2, oy + h / 2


def water(x, y, offset, size):
    """Translucent water over its area, a light line along its surface."""
    obj = area("Water", "Water", x, y, offset, size, layer="Water")
    x0, y0, x1, y1 = area_extent(obj)
    obj["components"].append(renderer(WATER, quad(x0, y0, x1, y1), WATER_ORDER))
    obj["children"] = [decor("Surface", renderer(WATER_SURFACE, quad(x0, y1 - 0.06, x1, y1), WATER_ORDER + 1))]
    return obj


def trampoline(x0, x1, top):
    """The pad (a dark mat between red frame ends) and, above it, its bounce area shown
    as a faint zone with upward arrows."""
    pad = block("TrampolinePad", x0, 0, x1, top, TRAMPOLINE_MAT)
    frame = min(0.25, (x1 - x0) / 4)
    pad["children"] = [decor("Frame", renderer(TRAMPOLINE_FRAME, shapes(
        quad(0, 0, frame, top), quad(x1 - x0 - frame, 0, x1 - x0, top))))]
    bounce = area("Trampoline", "Trampoline", (x0 + x1) / 2, top, [0, 0.6], [x1 - x0, 1.2])
    bx0, by0, bx1, by1 = area_extent(bounce)
    bounce["components"].append(renderer(BOUNCE_ZONE, quad(bx0, by0, bx1, by1)))
    half = min(0.35, (bx1 - bx0) / 3)
    bounce["children"] = [decor("Arrows", renderer(BOUNCE_ARROWS, shapes(
        chevron(0, by0 + 0.25, half, 0.25, 0.09), chevron(0, by0 + 0.65, half, 0.25, 0.09))))]
    return [pad, bounce]


def camera(position):
    return {"name": "Main Camera", "tag": "MainCamera", "position": position,
            "components": [{"type": "Camera", "FieldOfView": 50, "BackgroundColor": "#9cc3e0"}]}


def course():
    return [
        # Flat ground from -20 to 16, the ledge 8..12 (2.5 high) in between.
        block("Ground", -20, -2, 16, 0, GROUND),
        block("Ledge", 8, 0, 12, 2.5, ROCK),
        area("ClimbArea", "ClimbR", 8.02, 2.5, [-0.9, -1.5], [1.6, 2.6]),
        # A pool 16..22, 3 deep, its surface at 0.
        block("PoolFloor", 16, -5, 22, -3, ROCK),
        water(19, 0, [0, -1.5], [5.8, 3]),
        block("GroundEast", 22, -2, 80, 0, GROUND),
        # A trampoline pad at 26..28.
        *trampoline(26, 28, 0.1),
        # An obstacle at 31.
        block("Obstacle", 31, 0, 31.6, 0.6, "#3A3A3A", layer="Obstacle", tag="Obstacle"),
        {"name": "Elevator", "prefab": "Level/Elevator", "position": [37, 0, 0]},
        {"name": "Crate", "prefab": "Level/Crate", "position": [42, 0, 0]},
        # The ball launcher shoots to the right, far from the places the tests use, at a wall.
        {"name": "BallLauncher", "prefab": "Level/BallLauncher", "position": [62, 1, 0]},
        block("Wall", 74, 0, 75, 4, ROCK),
        {"name": "Objective", "prefab": "Level/Objective", "position": [50, 0, 0]},
        {"name": "Player", "prefab": "Models/Player", "position": [0, 0, 0]},
    ]


def write_scene(name, camera_position):
    scene = {"settings": {"physics": {"ignoreLayerCollisions": [["Player", "Player"], ["Player2", "Player2"]]}},
             "objects": [camera(camera_position)] + course()}
    with open(os.path.join(SCENES, name + ".json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def main():
    write_scene("test_course", [0, 1.5, -8])
    # x -3..76 (the spawn point to the wall) across a 16:9 picture.
    write_scene("test_course_overview", [36.5, 0, -48])


if __name__ == "__main__":
    main()
