"""The athlete's skeleton for clip authoring: rest layout, joint-angle poses, forward
kinematics and two-bone reaching.

Poses are written as joint angles in the ragdoll's convention (right-facing, connected
body minus carrying body): positive is flexion for hips, knees, spine and neck,
negative lifts the arm forward and up and bends the elbow, positive points the toes.
`lean` tips the pelvis forward (degrees) and `x`, `y` move it from its rest place.
Clips store each part's local rotation relative to its parent, so the conversion
below is the only place that knows the signs.
"""
import json
import math
import os

PARTS = ["LowerTorso", "MiddleTorso", "UpperTorso", "UpperArmL", "ForearmL", "HandL",
         "UpperArmR", "ForearmR", "HandR", "Head", "ThighL", "CalfL", "FootL", "ThighR", "CalfR", "FootR"]
PARENT = {"LowerTorso": None, "MiddleTorso": "LowerTorso", "UpperTorso": "MiddleTorso",
          "UpperArmL": "UpperTorso", "ForearmL": "UpperArmL", "HandL": "ForearmL",
          "UpperArmR": "UpperTorso", "ForearmR": "UpperArmR", "HandR": "ForearmR",
          "Head": "UpperTorso", "ThighL": "LowerTorso", "CalfL": "ThighL", "FootL": "CalfL",
          "ThighR": "LowerTorso", "CalfR": "ThighR", "FootR": "CalfR"}

# Local rotation of each part = sign * joint angle (the pelvis: -lean).
JOINT_OF = {"MiddleTorso": ("spineLow", -1), "UpperTorso": ("spineUp", -1), "Head": ("neck", -1),
            "UpperArmL": ("shoulderL", -1), "ForearmL": ("elbowL", -1), "HandL": ("wristL", -1),
            "UpperArmR": ("shoulderR", -1), "ForearmR": ("elbowR", -1), "HandR": ("wristR", -1),
            "ThighL": ("hipL", 1), "CalfL": ("kneeL", -1), "FootL": ("ankleL", -1),
            "ThighR": ("hipR", 1), "CalfR": ("kneeR", -1), "FootR": ("ankleR", -1)}
JOINTS = [j for j, _ in JOINT_OF.values()]

# Hinge limits of the ragdoll (degrees, joint convention): the animated poses stay inside.
LIMITS = {"spineLow": (-35, 40), "spineUp": (-35, 35), "neck": (-50, 40),
          "shoulderL": (-170, 100), "shoulderR": (-170, 100), "elbowL": (-150, 15), "elbowR": (-150, 15),
          "wristL": (-80, 70), "wristR": (-80, 70), "hipL": (-30, 150), "hipR": (-30, 150),
          "kneeL": (-2, 150), "kneeR": (-2, 150), "ankleL": (-60, 70), "ankleR": (-60, 70)}

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PREFAB = os.path.join(ROOT, "assets", "resources", "Models", "Player.json")


class Layout:
    """Rest local positions of the parts (relative to their parent; the pelvis relative
    to the athlete's feet) and the sizes used for the checks."""

    def __init__(self):
        world = {"LowerTorso": (0, 0.93365), "MiddleTorso": (0, 1.08), "UpperTorso": (0, 1.24),
                 "UpperArmL": (0, 1.46), "ForearmL": (0, 1.17), "HandL": (0, 0.92),
                 "UpperArmR": (0, 1.46), "ForearmR": (0, 1.17), "HandR": (0, 0.92), "Head": (0, 1.50),
                 "ThighL": (0, 0.92), "CalfL": (0, 0.50), "FootL": (0, 0.08),
                 "ThighR": (0, 0.92), "CalfR": (0, 0.50), "FootR": (0, 0.08)}
        self.local = {}
        for p in PARTS:
            parent = PARENT[p]
            px, py = world[parent] if parent else (0, 0)
            self.local[p] = (world[p][0] - px, world[p][1] - py)
        self.ragdoll_offset = (0.0, 0.0)
        self.foot_box = ((0.06, -0.05), (0.26, 0.06))  # centre from the ankle, size
        self.hand_length = 0.155
        self.head_radius = 0.11
        self.head_centre = (0.0, 0.15)
        self.source = "built-in layout"

    @staticmethod
    def load():
        layout = Layout()
        if os.path.exists(PREFAB):
            layout.read_prefab(PREFAB)
        return layout

    def read_prefab(self, path):
        with open(path) as f:
            root = json.load(f)
        ragdoll = next((c for c in root.get("children", []) if c.get("name") == "Ragdoll"), None)
        if ragdoll is None:
            return
        self.ragdoll_offset = tuple(ragdoll.get("position", [0, 0])[:2])
        found = {}

        def walk(node):
            name = node.get("name")
            if name in PARENT:
                found[name] = node
            for c in node.get("children", []):
                walk(c)
        walk(ragdoll)
        if set(found) != set(PARTS):
            return
        for p in PARTS:
            pos = found[p].get("position", [0, 0])
            self.local[p] = (pos[0], pos[1])
        for c in found["FootR"].get("components", []):
            if c.get("type") == "BoxCollider2D":
                size = c.get("size", self.foot_box[1])
                offset = c.get("offset", self.foot_box[0])
                self.foot_box = ((offset[0], offset[1]), (size[0], size[1]))
        for c in found["HandR"].get("components", []):
            if c.get("type") == "CapsuleCollider2D" and "size" in c:
                self.hand_length = -(c.get("offset", [0, 0])[1] - c["size"][1] / 2)
        self.source = os.path.relpath(path, ROOT)

    def rest_pelvis(self):
        x, y = self.local["LowerTorso"]
        return (x + self.ragdoll_offset[0], y + self.ragdoll_offset[1])


def local_rotations(pose):
    """Local rotation (degrees) of every part for a pose."""
    rot = {"LowerTorso": -pose.get("lean", 0.0)}
    for part, (joint, sign) in JOINT_OF.items():
        rot[part] = sign * pose.get(joint, 0.0)
    return rot


def rotate(v, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return (c * v[0] - s * v[1], s * v[0] + c * v[1])


class Frame:
    """World placement (relative to the athlete's feet) of every part for a pose."""

    def __init__(self, layout, pose):
        rot = local_rotations(pose)
        self.origin, self.angle = {}, {}
        for p in PARTS:
            parent = PARENT[p]
            if parent is None:
                rx, ry = layout.local[p]
                ox, oy = layout.ragdoll_offset
                self.origin[p] = (ox + rx + pose.get("x", 0.0), oy + ry + pose.get("y", 0.0))
                self.angle[p] = rot[p]
            else:
                off = rotate(layout.local[p], self.angle[parent])
                po = self.origin[parent]
                self.origin[p] = (po[0] + off[0], po[1] + off[1])
                self.angle[p] = self.angle[parent] + rot[p]
        self.layout = layout

    def point(self, part, local):
        off = rotate(local, self.angle[part])
        o = self.origin[part]
        return (o[0] + off[0], o[1] + off[1])

    def sole(self, side):
        """Heel and toe of a foot's sole."""
        (cx, cy), (w, h) = self.layout.foot_box
        foot = "Foot" + side
        return [self.point(foot, (cx - w / 2, cy - h / 2)), self.point(foot, (cx + w / 2, cy - h / 2))]

    def hand_tip(self, side):
        return self.point("Hand" + side, (0, -self.layout.hand_length))

    def lowest_sole(self):
        return min(p[1] for side in "LR" for p in self.sole(side))


def reach(layout, pose, side, target, limb="arm"):
    """Sets a limb's two joints so that its end (wrist for an arm, ankle for a leg)
    lands on `target`, bending the elbow or knee the anatomical way. Out of reach,
    the limb points straight at the target."""
    upper, lower, end = (("UpperArm", "Forearm", "Hand") if limb == "arm" else ("Thigh", "Calf", "Foot"))
    upper, lower, end = upper + side, lower + side, end + side
    j1, s1 = JOINT_OF[upper]
    j2, s2 = JOINT_OF[lower]
    frame = Frame(layout, pose)
    base = frame.origin[upper]
    parent_angle = frame.angle[PARENT[upper]]
    off1, off2 = layout.local[lower], layout.local[end]
    a, b = math.hypot(*off1), math.hypot(*off2)
    dx, dy = target[0] - base[0], target[1] - base[1]
    d = max(min(math.hypot(dx, dy), (a + b) * 0.9999), abs(a - b) * 1.0001)
    to_target = math.atan2(dy, dx)
    alpha = math.acos(max(-1.0, min(1.0, (a * a + d * d - b * b) / (2 * a * d))))
    end_point = (base[0] + d * math.cos(to_target), base[1] + d * math.sin(to_target))
    best = None
    for sign in (1, -1):
        elbow = (base[0] + a * math.cos(to_target + sign * alpha), base[1] + a * math.sin(to_target + sign * alpha))
        upper_world = math.degrees(math.atan2(elbow[1] - base[1], elbow[0] - base[0]) - math.atan2(off1[1], off1[0]))
        lower_world = math.degrees(math.atan2(end_point[1] - elbow[1], end_point[0] - elbow[0]) - math.atan2(off2[1], off2[0]))
        upper_local = wrap(upper_world - parent_angle)
        lower_local = wrap(lower_world - upper_world)
        bend = lower_local / s2  # joint angle of the elbow or knee
        anatomical = bend <= 0 if limb == "arm" else bend >= 0
        if best is None or anatomical:
            best = (upper_local / s1, bend)
            if anatomical:
                break
    pose[j1], pose[j2] = best
    return pose


def wrap(degrees):
    return (degrees + 180.0) % 360.0 - 180.0


def foot_flat(layout, pose, side, world_angle=0.0):
    """Sets the ankle so the foot lies at `world_angle` (0 = flat, positive = toes up)."""
    frame = Frame(layout, pose)
    calf = frame.angle["Calf" + side]
    pose["ankle" + side] = calf - world_angle
    return pose


KNEE_RADIUS = 0.05


def ground(layout, pose, height=0.0, knees=False, sides="LR"):
    """Raises or lowers the pelvis so the lowest sole point of the feet on `sides`
    (or a knee, when `knees`) sits at `height`."""
    frame = Frame(layout, pose)
    lowest = min(q[1] for s in sides for q in frame.sole(s))
    if knees:
        lowest = min([lowest] + [frame.origin["Calf" + s][1] - KNEE_RADIUS for s in "LR"])
    pose["y"] = pose.get("y", 0.0) + height - lowest
    return pose


def blend_joints(pose, solved, joints, weight):
    """Moves `joints` of `pose` toward their values in `solved` by `weight` (0..1)."""
    for j in joints:
        a = pose.get(j, 0.0)
        pose[j] = a + (solved.get(j, 0.0) - a) * weight
    return pose


def reach_weighted(layout, pose, side, target, limb="arm", weight=1.0):
    """`reach`, blended in by `weight`, so a hand or foot can take hold gradually."""
    if weight <= 0:
        return pose
    solved = reach(layout, dict(pose), side, target, limb)
    joints = ("shoulder" + side, "elbow" + side) if limb == "arm" else ("hip" + side, "knee" + side)
    return blend_joints(pose, solved, joints, min(weight, 1.0))


def foot_flat_weighted(layout, pose, side, world_angle=0.0, weight=1.0):
    if weight <= 0:
        return pose
    solved = foot_flat(layout, dict(pose), side, world_angle)
    return blend_joints(pose, solved, ("ankle" + side,), min(weight, 1.0))


def window(t, start, end, fade=0.08):
    """1 inside [start, end], easing to 0 over `fade` seconds outside it."""
    if t < start:
        u = 1.0 - (start - t) / fade
    elif t > end:
        u = 1.0 - (t - end) / fade
    else:
        return 1.0
    u = max(0.0, min(1.0, u))
    return u * u * (3 - 2 * u)
