#!/usr/bin/env python3
"""Builds a preview of the athlete's animation states for the game binary: an assets
folder (links to the real assets) with the scene "anim_preview", where one puppet of
the athlete (its body parts, mesh and animator, no physics and no game code) plays
each state, the climbing ones in front of a ledge.

    tools/anim/preview_scene.py /tmp/preview
    ATHLETE_ASSETS=/tmp/preview/assets SDL_VIDEODRIVER=offscreen \\
        build/athlete --scene anim_preview --frames 30 --screenshot /tmp/preview.png --size 1600x900
"""
import argparse
import copy
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# State, parameter values, whether it hangs at a ledge.
STATES = [("Stand", {}, False), ("Walk", {"MovingSpeed": 2, "MovingBlendFactor": 1}, False),
          ("Run", {"MovingSpeed": 4, "MovingBlendFactor": 1}, False),
          ("Run", {"MovingSpeed": 4, "MovingBlendFactor": 1, "SpeedMultiplier": 2}, False),
          ("Fall", {}, False), ("FallImpact", {}, False), ("FallHero", {}, False),
          ("ClimbCrouch", {}, False), ("ClimbJump", {}, True), ("ClimbPull", {}, True),
          ("SwimIdle", {}, False), ("Swim", {}, False)]
KEEP = {"MeshRenderer", "Animator"}
SPACING, ROW, PER_ROW = 2.0, -3.6, 6


def puppet(prefab, name, controller):
    p = copy.deepcopy(prefab)
    p["name"] = name

    def strip(node):
        node["components"] = [c for c in node.get("components", []) if c["type"] in KEEP]
        node["children"] = [strip(c) for c in node.get("children", []) if c["name"] not in ("GroundSensor", "FallSensor")]
        node.pop("tag", None)
        return node
    strip(p)
    for c in p["components"]:
        if c["type"] == "Animator":
            c["Controller"] = controller
    for c in p["children"]:
        if c["name"] == "Model":
            mesh = c["components"][0]
            mesh["Texture"] = "Textures/Player/PlayerSkin"
            # In a scene, references start from the file's roots.
            mesh["Bones"] = [{"ref": name + "/" + b["ref"]} for b in mesh["Bones"]]
    return p


def box(name, x, y, w, h, colour):
    return {"name": name, "position": [x, y, 0], "components": [{
        "type": "MeshRenderer", "Color": colour, "Vertices": [[0, 0, 0], [w, 0, 0], [w, h, 0], [0, h, 0]],
        "Triangles": [0, 1, 2, 0, 2, 3]}]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default="/tmp/anim-preview")
    parser.add_argument("--only", type=int, help="just the puppet of this entry, seen from close by")
    args = parser.parse_args()
    out = os.path.join(os.path.abspath(args.folder), "assets")
    os.makedirs(out, exist_ok=True)
    for entry in os.listdir(ASSETS):
        if entry in ("scenes", "anim"):
            continue
        link = os.path.join(out, entry)
        if not os.path.islink(link):
            os.symlink(os.path.join(ASSETS, entry), link)
    os.makedirs(os.path.join(out, "scenes"), exist_ok=True)
    anim = os.path.join(out, "anim")
    if not os.path.islink(os.path.join(anim, "Player")):
        os.makedirs(anim, exist_ok=True)
        os.symlink(os.path.join(ASSETS, "anim", "Player"), os.path.join(anim, "Player"))
    with open(os.path.join(ASSETS, "anim", "Player.json")) as f:
        controller = json.load(f)
    with open(os.path.join(ASSETS, "resources", "Models", "Player.json")) as f:
        prefab = json.load(f)

    camera = [SPACING * (PER_ROW - 1) / 2, ROW / 2 + 1.0, -8.6] if args.only is None else [0.2, 1.1, -3.2]
    objects = [{"name": "Main Camera", "tag": "MainCamera", "position": camera,
                "components": [{"type": "Camera", "FieldOfView": 50, "BackgroundColor": "#9cc3e0"}]}]
    for i, (state, parameters, ledge) in enumerate(STATES):
        if args.only is not None and i != args.only:
            continue
        variant = copy.deepcopy(controller)
        variant["layers"][0]["defaultState"] = state
        for p in variant["parameters"]:
            if p["name"] in parameters:
                p["default"] = parameters[p["name"]]
        path = f"anim/Preview{i}.json"
        with open(os.path.join(out, path), "w") as f:
            json.dump(variant, f)
        x, y = (SPACING * (i % PER_ROW), ROW * (i // PER_ROW)) if args.only is None else (0, 0)
        body = puppet(prefab, f"Puppet{i}", path)
        body["position"] = [x, y, 0]
        objects.append(body)
        objects.append(box(f"Ground{i}", x - 0.9, y - 0.15, 1.8, 0.15, "#5E7F4C"))
        if ledge:
            objects.append(box(f"Ledge{i}", x + 0.13, y, 0.7, 2.125, "#7D7468"))
    with open(os.path.join(out, "scenes", "anim_preview.json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
    print(out)


if __name__ == "__main__":
    main()
