#!/usr/bin/env python3
"""Writes assets/scenes/test_course.json, the athlete's test course: flat ground with the
spawn point, a ledge to climb, a pool of water, a trampoline, an obstacle, an elevator, a
crate, one objective and a ball launcher.

    tools/player/make_test_course.py

Every place the tests use is a constant here and in tests/player/TestCourse.h.
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "scenes", "test_course.json")

GROUND = "#5E7F4C"
ROCK = "#7D7468"


def quad(x0, y0, x1, y1):
    return {"Vertices": [[x0, y0, 0], [x1, y0, 0], [x1, y1, 0], [x0, y1, 0]], "Triangles": [0, 1, 2, 0, 2, 3]}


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


def main():
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.5, -8],
         "components": [{"type": "Camera", "FieldOfView": 50, "BackgroundColor": "#9cc3e0"}]},
        # Flat ground from -20 to 16, the ledge 8..12 (2.5 high) in between.
        block("Ground", -20, -2, 16, 0, GROUND),
        block("Ledge", 8, 0, 12, 2.5, ROCK),
        area("ClimbArea", "ClimbR", 8.02, 2.5, [-0.9, -1.5], [1.6, 2.6]),
        # A pool 16..22, 3 deep, its surface at 0.
        block("PoolFloor", 16, -5, 22, -3, ROCK),
        area("Water", "Water", 19, 0, [0, -1.5], [5.8, 3], layer="Water"),
        block("GroundEast", 22, -2, 80, 0, GROUND),
        # A trampoline pad at 26..28.
        block("TrampolinePad", 26, 0, 28, 0.1, "#D9503F"),
        area("Trampoline", "Trampoline", 27, 0.1, [0, 0.6], [2, 1.2]),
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
    scene = {"settings": {"physics": {"ignoreLayerCollisions": [["Player", "Player"], ["Player2", "Player2"]]}},
             "objects": objects}
    with open(OUT, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
