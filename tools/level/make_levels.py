#!/usr/bin/env python3
"""Writes the level scenes assets/scenes/level0.json (the sandbox) and level1.json (the
first course): the course and its scenery (courses.py, scenery.py), the athletes, the main
camera on a camera rig, the follow camera, and the interface and GameController of
level_ui.py.

    tools/level/make_levels.py
"""
import json
import os

import courses
import level_ui
import scenery
import tutorial_layout

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENES = os.path.join(ROOT, "assets", "scenes")
FOLLOW_DEPTH = -20
# The first course's open stretch (x from, to) where the tutorial's units go.
TUTORIAL_REGION = courses.TUTORIAL_REGION


def cameras():
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2, FOLLOW_DEPTH], "components": [
            {"type": "Camera", "FieldOfView": 50, "BackgroundColor": scenery.SKY},
            {"type": "CameraRig", "BlendTime": 1}]},
        {"name": "FollowCamera", "position": [0, 2, FOLLOW_DEPTH], "components": [{"type": "RigCamera"}]},
    ]


def athletes():
    x = courses.START_X
    return [
        {"name": "Player", "prefab": "Models/Player", "position": [x, 0, 0]},
        {"name": "Player2", "prefab": "Models/Player2", "active": False, "position": [x - 0.75, 0, 0]},
    ]


def write_level(number, build):
    objects, objectives = build()
    scene = {"settings": dict(scenery.settings(),
                              physics={"ignoreLayerCollisions": [["Player", "Player"], ["Player2", "Player2"]]}),
             "objects": cameras() + objects + athletes() + level_ui.interface(number) + [level_ui.controller(number, objectives)]}
    if number == 1:
        tutorial_layout.add_to(scene, TUTORIAL_REGION)
    with open(os.path.join(SCENES, "level%d.json" % number), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def main():
    write_level(0, courses.sandbox)
    write_level(1, courses.first_course)


if __name__ == "__main__":
    main()
