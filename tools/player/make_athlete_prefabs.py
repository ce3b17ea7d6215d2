#!/usr/bin/env python3
"""Writes the athlete's prefabs: assets/resources/Models/Player.json (athlete one, layer
"Player") and Player2.json (athlete two, layer "Player2"), plus the spawn markers
SpawnPoint.json and SpawnPoint2.json.

    tools/player/make_athlete_prefabs.py

The animated body is one rigid body with three capsules (head, main, leg, in that order),
the standing box and the walking circle, plus the ground and fall sensors. The ragdoll
root "Ragdoll" holds 16 bodies, depth first, and 15 hinges whose order is the joint-type
order: right-facing rest layout, origins at the proximal joints (their mean height is
0.93365 above the soles), human masses scaled to 6 kg. Angles are "connected minus
carrying body": positive flexes hips, knees, spine and neck, negative lifts an arm forward
and bends an elbow, positive points the toes.
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "resources", "Models")

# Height of each part's origin above the soles (x is 0 for every part at rest).
HEIGHT = {"LowerTorso": 0.93365, "MiddleTorso": 1.0898, "UpperTorso": 1.255, "UpperArm": 1.475, "Forearm": 1.17,
          "Hand": 0.925, "Head": 1.52, "Thigh": 0.92, "Calf": 0.50, "Foot": 0.08}

# part: (shape, mass kg, render quad in the part's space: x, y, width, height, texture rectangle name)
CAPSULE, CIRCLE, BOX = "capsule", "circle", "box"
PARTS = {
    "LowerTorso": dict(shape=(CAPSULE, (0, 0.03), 0.10, 0.10), mass=0.852, quad=(-0.115, -0.10, 0.23, 0.20)),
    "MiddleTorso": dict(shape=(CAPSULE, (0, 0.08), 0.12, 0.10), mass=0.834, quad=(-0.11, -0.03, 0.22, 0.20)),
    "UpperTorso": dict(shape=(CAPSULE, (0, 0.12), 0.12, 0.11), mass=1.296, quad=(-0.12, -0.05, 0.24, 0.32)),
    "UpperArm": dict(shape=(CAPSULE, (0, -0.1525), 0.25, 0.045), mass=0.168, quad=(-0.055, -0.33, 0.11, 0.37)),
    "Forearm": dict(shape=(CAPSULE, (0, -0.1225), 0.20, 0.04), mass=0.096, quad=(-0.05, -0.265, 0.10, 0.285)),
    "Hand": dict(shape=(CAPSULE, (0, -0.08), 0.12, 0.035), mass=0.036, quad=(-0.045, -0.17, 0.09, 0.18)),
    "Head": dict(shape=(CIRCLE, (0, 0.15), 0.11), mass=0.486, quad=(-0.135, 0.025, 0.27, 0.245)),
    "Thigh": dict(shape=(CAPSULE, (0, -0.21), 0.32, 0.07), mass=0.600, quad=(-0.085, -0.45, 0.17, 0.50)),
    "Calf": dict(shape=(CAPSULE, (0, -0.21), 0.34, 0.05), mass=0.279, quad=(-0.065, -0.44, 0.13, 0.46)),
    "Foot": dict(shape=(BOX, (0.06, -0.05), (0.26, 0.06)), mass=0.087, quad=(-0.08, -0.08, 0.28, 0.11)),
}

# Hinge limits, degrees, in the joint convention above.
LIMITS = {"hip": (-30, 150), "spineLow": (-35, 40), "spineUp": (-35, 35), "shoulder": (-170, 100),
          "elbow": (-150, 15), "wrist": (-80, 70), "neck": (-50, 40), "knee": (-2, 150), "ankle": (-60, 70)}
STAND_TORQUE = 75

# Texture rectangles (pixels from the lower-left corner of the 512 x 512 texture), as
# src/services/PlayerTextureLayout.h paints them; left parts are the far side.
TEXTURE = {"Head": (0, 0, 128, 116), "UpperTorso": (0, 119, 128, 120), "MiddleTorso": (0, 243, 128, 96),
           "LowerTorso": (280, 8, 128, 96), "UpperArmL": (133, 0, 60, 186), "UpperArmR": (199, 0, 60, 186),
           "ForearmL": (137, 191, 60, 144), "ForearmR": (137, 339, 60, 144), "HandL": (10, 432, 56, 64),
           "HandR": (73, 433, 56, 64), "ThighL": (280, 112, 72, 168), "ThighR": (360, 112, 72, 168),
           "CalfL": (284, 288, 64, 164), "CalfR": (364, 288, 64, 164), "FootL": (387, 462, 60, 44),
           "FootR": (449, 462, 60, 44)}
TEXTURE_SIZE = 512.0

# Body index order (depth first) with each part's kind, parent, tag and hinge.
#   name: (kind, parent, tag, hinge) ; hinge = (limits key, connected part, anchor part)
# A hinge sits on the carrying body; its anchor is the anchor part's origin.
ORDER = [
    ("LowerTorso", "LowerTorso", None, "Ragdoll", [("hip", "ThighL", "ThighL"), ("hip", "ThighR", "ThighR")]),
    ("MiddleTorso", "MiddleTorso", "LowerTorso", "Ragdoll", [("spineLow", "LowerTorso", "MiddleTorso")]),
    ("UpperTorso", "UpperTorso", "MiddleTorso", "Ragdoll", [("spineUp", "MiddleTorso", "UpperTorso")]),
    ("UpperArmL", "UpperArm", "UpperTorso", "Ragdoll", [("shoulder", "UpperTorso", "UpperArmL")]),
    ("ForearmL", "Forearm", "UpperArmL", "Ragdoll", [("elbow", "UpperArmL", "ForearmL")]),
    ("HandL", "Hand", "ForearmL", "Ragdoll", [("wrist", "ForearmL", "HandL")]),
    ("UpperArmR", "UpperArm", "UpperTorso", "Ragdoll", [("shoulder", "UpperTorso", "UpperArmR")]),
    ("ForearmR", "Forearm", "UpperArmR", "Ragdoll", [("elbow", "UpperArmR", "ForearmR")]),
    ("HandR", "Hand", "ForearmR", "Ragdoll", [("wrist", "ForearmR", "HandR")]),
    ("Head", "Head", "UpperTorso", "Ragdoll", [("neck", "UpperTorso", "Head")]),
    ("ThighL", "Thigh", "LowerTorso", "Ragdoll", []),
    ("CalfL", "Calf", "ThighL", "Calf", [("knee", "ThighL", "CalfL")]),
    ("FootL", "Foot", "CalfL", "FootL", [("ankle", "CalfL", "FootL")]),
    ("ThighR", "Thigh", "LowerTorso", "Ragdoll", []),
    ("CalfR", "Calf", "ThighR", "Calf", [("knee", "ThighR", "CalfR")]),
    ("FootR", "Foot", "CalfR", "FootR", [("ankle", "CalfR", "FootR")]),
]
KIND = {name: kind for name, kind, *_ in ORDER}
PARENT = {name: parent for name, _, parent, *_ in ORDER}
# Drawing order, far to near: far (left) limbs, torso and head, near (right) limbs.
DRAW = ["UpperArmL", "ForearmL", "HandL", "ThighL", "CalfL", "FootL", "LowerTorso", "MiddleTorso", "UpperTorso",
        "Head", "ThighR", "CalfR", "FootR", "UpperArmR", "ForearmR", "HandR"]


def path(name):
    chain = []
    while name:
        chain.append(name)
        name = PARENT[name]
    return "Ragdoll/" + "/".join(reversed(chain))


def world_y(name):
    return HEIGHT[KIND[name]]


def collider(kind):
    shape = PARTS[kind]["shape"]
    if shape[0] == CAPSULE:
        _, offset, length, radius = shape
        return {"type": "CapsuleCollider2D", "offset": list(offset), "size": [2 * radius, length + 2 * radius]}
    if shape[0] == CIRCLE:
        _, offset, radius = shape
        return {"type": "CircleCollider2D", "offset": list(offset), "radius": radius}
    _, offset, size = shape
    return {"type": "BoxCollider2D", "offset": list(offset), "size": list(size), "friction": 0.8}


def hinge(carrier, limits_key, connected, anchor_part):
    lo, hi = LIMITS[limits_key]
    anchor = [0, round(world_y(anchor_part) - world_y(carrier), 5)]
    return {"type": "HingeJoint2D", "connectedBody": {"ref": path(connected)}, "anchor": anchor,
            "useMotor": True, "maxMotorTorque": STAND_TORQUE, "useLimits": True, "lowerAngle": lo, "upperAngle": hi}


def part_object(name, layer, children):
    kind = KIND[name]
    tag = next(t for n, _, _, t, _ in ORDER if n == name)
    hinges = next(h for n, *_, h in ORDER if n == name)
    parent = PARENT[name]
    local_y = world_y(name) - (world_y(parent) if parent else 0)
    components = [{"type": "Rigidbody2D", "mass": PARTS[kind]["mass"], "simulated": False}, collider(kind)]
    components += [hinge(name, *h) for h in hinges]
    components.append({"type": "PlayerBodyPartOnCollision"})
    obj = {"name": name, "tag": tag, "layer": layer, "position": [0, round(local_y, 5)], "components": components}
    if children:
        obj["children"] = children
    return obj


def ragdoll(layer):
    def build(name):
        kids = [build(n) for n, *_ in ORDER if PARENT[n] == name]
        return part_object(name, layer, kids)
    return {"name": "Ragdoll", "layer": layer, "children": [build("LowerTorso")]}


def model(layer):
    vertices, uvs, triangles, vertex_bones = [], [], [], []
    bones = [n for n, *_ in ORDER]
    for name in DRAW:
        x, y, w, h = PARTS[KIND[name]]["quad"]
        tx, ty, tw, th = TEXTURE[name]
        u0, v0, u1, v1 = tx / TEXTURE_SIZE, ty / TEXTURE_SIZE, (tx + tw) / TEXTURE_SIZE, (ty + th) / TEXTURE_SIZE
        base = len(vertices)
        for (px, py), (u, v) in zip([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]):
            vertices.append([round(px, 5), round(py, 5), 0])
            uvs.append([round(u, 6), round(v, 6)])
            vertex_bones.append(bones.index(name))
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return {"name": "Model", "layer": layer, "components": [{
        "type": "MeshRenderer", "AlphaCutoff": 0.5, "Vertices": vertices, "UVs": uvs, "Triangles": triangles,
        "Bones": [{"ref": path(n)} for n in bones], "VertexBones": vertex_bones}]}


def sensor(name, relay, offset, size, layer):
    return {"name": name, "layer": layer, "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "offset": offset, "size": size}, {"type": relay}]}


def athlete(name, layer, player1):
    return {
        "name": name, "tag": "Player", "layer": layer,
        "components": [
            {"type": "Rigidbody2D", "mass": 3, "freezeRotation": True, "sleepMode": "NeverSleep"},
            {"type": "CapsuleCollider2D", "offset": [0, 1.55], "size": [0.30, 0.50], "friction": 0},
            {"type": "CapsuleCollider2D", "offset": [0, 1.05], "size": [0.40, 0.70], "friction": 0},
            {"type": "CapsuleCollider2D", "offset": [0, 0.50], "size": [0.30, 0.60], "friction": 0},
            {"type": "BoxCollider2D", "offset": [0, 0.12], "size": [0.30, 0.24]},
            {"type": "CircleCollider2D", "offset": [0, 0.15], "radius": 0.15, "friction": 0, "enabled": False},
            {"type": "Animator", "Controller": "anim/Player.json"},
            {"type": "Player", "_ragdollRoot": {"ref": "Ragdoll"}, "_player1": player1},
        ],
        "children": [
            model(layer),
            sensor("GroundSensor", "PlayerGroundTrigger", [0, 0], [0.26, 0.10], layer),
            sensor("FallSensor", "PlayerFallTrigger", [0, -0.2], [0.30, 0.50], layer),
            ragdoll(layer),
        ],
    }


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("Player", athlete("Player", "Player", True))
    write("Player2", athlete("Player2", "Player2", False))
    write("SpawnPoint", {"name": "SpawnPoint"})
    write("SpawnPoint2", {"name": "SpawnPoint2"})
    mean = sum(world_y(n) for n, *_ in ORDER) / len(ORDER)
    print("ragdoll origins' mean height %.5f, mass %.3f kg" % (mean, sum(PARTS[KIND[n]]["mass"] for n, *_ in ORDER)))


if __name__ == "__main__":
    main()
