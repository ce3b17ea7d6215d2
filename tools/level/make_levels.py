#!/usr/bin/env python3
"""Writes the level scenes assets/scenes/level0.json (the sandbox) and level1.json (the
first course) from the course pieces of tools/player/make_test_course.py, each with the
main camera on a camera rig, the follow camera, and the interface and GameController of
level_ui.py.

    tools/level/make_levels.py
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "player"))
import make_test_course as pieces  # noqa: E402
import level_ui  # noqa: E402

SCENES = os.path.join(ROOT, "assets", "scenes")
FOLLOW_DEPTH = -20


def cameras():
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2, FOLLOW_DEPTH], "components": [
            {"type": "Camera", "FieldOfView": 50, "BackgroundColor": "#9cc3e0"},
            {"type": "CameraRig", "BlendTime": 1}]},
        {"name": "FollowCamera", "position": [0, 2, FOLLOW_DEPTH], "components": [{"type": "RigCamera"}]},
    ]


def athletes():
    return [
        {"name": "Player", "prefab": "Models/Player", "position": [0, 0, 0]},
        {"name": "Player2", "prefab": "Models/Player2", "active": False, "position": [-0.75, 0, 0]},
    ]


def objective(name, x, y=0, beginner=False):
    """An objective; a beginner one carries the "Normal" node a beginner is put at, facing right."""
    obj = {"name": name, "prefab": "Level/Objective", "position": [x, y, 0]}
    if beginner:
        obj["children"] = [{"name": "Normal", "position": [-3, 0, 0]}]
    return obj


def sandbox():
    """The test course with room to try everything, no objective taking part."""
    objects = [o for o in pieces.course() if o["name"] not in ("Player", "Objective")]
    return objects, []


def first_course():
    """Flat start, a ledge, a pool, a trampoline and an elevator, with three objectives on the way."""
    g, rock = pieces.GROUND, pieces.ROCK
    objects = [
        pieces.block("Ground", -20, -2, 30, 0, g),
        objective("Objective_e1", 8, beginner=True),
        pieces.block("Ledge", 20, 0, 24, 2.5, rock),
        pieces.area("ClimbArea", "ClimbR", 20.02, 2.5, [-0.9, -1.5], [1.6, 2.6]),
        pieces.block("LedgeTop", 24, 0, 30, 2.5, rock),
        objective("Objective_e2", 27, 2.5, beginner=True),
        pieces.block("PoolFloor", 30, -5, 36, -3, rock),
        pieces.water(33, 0, [0, -1.5], [5.8, 3]),
        pieces.block("GroundEast", 36, -2, 110, 0, g),
        *pieces.trampoline(42, 44, 0.1),
        {"name": "Elevator", "prefab": "Level/Elevator", "position": [52, 0, 0]},
        {"name": "Crate", "prefab": "Level/Crate", "position": [58, 0, 0]},
        objective("Objective_e3", 70, beginner=True),
        pieces.block("Obstacle", 86, 0, 86.6, 0.6, "#3A3A3A", layer="Obstacle", tag="Obstacle"),
        objective("Objective_4", 92),
        pieces.block("Wall", 108, 0, 109, 4, rock),
    ]
    return objects, ["Objective_e1", "Objective_e2", "Objective_e3", "Objective_4"]


def write_level(number, build):
    objects, objectives = build()
    scene = {"settings": {"physics": {"ignoreLayerCollisions": [["Player", "Player"], ["Player2", "Player2"]]}},
             "objects": cameras() + objects + athletes() + level_ui.interface(number) + [level_ui.controller(number, objectives)]}
    with open(os.path.join(SCENES, "level%d.json" % number), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def main():
    write_level(0, sandbox)
    write_level(1, first_course)


if __name__ == "__main__":
    main()
