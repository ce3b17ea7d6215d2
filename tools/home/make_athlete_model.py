#!/usr/bin/env python3
"""Writes assets/resources/Models/PlayerModel.json: the athlete as the home scene shows it, the
athlete's body-part mesh on a bone tree of plain objects in a relaxed standing pose, with no
physics, no animator and no texture of its own (the home controller gives it the look's).

    tools/home/make_athlete_model.py
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "player"))
import make_athlete_prefabs as athlete  # noqa: E402

OUT = os.path.join(ROOT, "assets", "resources", "Models", "PlayerModel.json")

# Degrees about z on the bone's parent (positive turns counter-clockwise; the athlete faces
# right): arms hang a little apart, the near leg steps forward, the head tips down a touch.
POSE = {"UpperArmL": 6, "ForearmL": 12, "UpperArmR": -8, "ForearmR": 14, "HandR": 6,
        "ThighL": -4, "ThighR": 8, "CalfR": -8, "Head": -4}


def bone(name):
    parent = athlete.PARENT[name]
    local_y = athlete.world_y(name) - (athlete.world_y(parent) if parent else 0)
    obj = {"name": name, "position": [0, round(local_y, 5)]}
    if name in POSE:
        obj["rotation"] = POSE[name]
    kids = [bone(n) for n, *_ in athlete.ORDER if athlete.PARENT[n] == name]
    if kids:
        obj["children"] = kids
    return obj


def model():
    mesh = athlete.model("Default")["components"][0]
    return {"name": "PlayerModel", "components": [mesh],
            "children": [{"name": "Ragdoll", "children": [bone("LowerTorso")]}]}


def main():
    with open(OUT, "w") as f:
        json.dump(model(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
