#!/usr/bin/env python3
"""Writes the athlete's animation: assets/anim/Player.json (the state machine) and its
clips in assets/anim/Player/, from the poses below. Also checks the poses (joint limits,
feet on the ground, feet that do not slide, the climb clear of the ledge) and, with
--sheets DIR, draws each clip as a contact sheet of PNG frames.

    tools/anim/make_player_animation.py [--sheets /tmp/sheets]

The rest layout comes from the athlete's prefab (assets/resources/Models/Player.json)
when it exists, so re-run this after the prefab's body changes.
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from skeleton import (JOINTS, KNEE_RADIUS, LIMITS, PARENT, PARTS, ROOT, Frame, Layout, foot_flat,  # noqa: E402
                      foot_flat_weighted, ground, local_rotations, reach, reach_weighted, window)
from tracks import Keyed, Periodic, wave  # noqa: E402

OUT = os.path.join(ROOT, "assets", "anim")
CLIP_DIR = "anim/Player"

# Animation events (handled by the athlete) and the parameters it drives.
STEP = "OnAnimationEventStep"
CROUCHING_ENDED = "OnAnimationCrouchingEnded"
PULLING_ENDED = "OnAnimationPullingEnded"
FALLING_ENDED = "OnAnimationFallingEnded"
FLOATS = ["MovingSpeed", "MovingBlendFactor", "SpeedMultiplier"]
TRIGGERS = ["Standing", "Crouching", "Pulling", "Falling", "FallingImpact", "FallingHero", "Swimming", "SwimmingIdle"]

# Where a climb ends relative to the feet at the jump's apex: the athlete stops 2.125 below
# and 0.15 short of the ledge point and is put 0.07 short of it when the pull ends.
LEDGE_Y = 2.125
LEDGE_END_X = 0.08
WALL_X = 0.13          # the ledge's face, just in front of the chest
GRIP = (0.15, LEDGE_Y + 0.045)  # wrists on the ledge top

LAYOUT = Layout.load()


def path_of(part):
    chain = []
    while part:
        chain.append(part)
        part = PARENT[part]
    return "Ragdoll/" + "/".join(reversed(chain))


class Clip:
    def __init__(self, name, length, loop=False, keys=(), events=(), grounded=False, speed=None, rate=1.0,
                 free_shoulders=False, ledge_from=None, in_water=False, airborne_from=None, kneels=False):
        self.name, self.length, self.loop = name, length, loop
        self.keys = list(keys)        # (time, pose)
        self.events = list(events)    # (time, name)
        self.grounded = grounded      # every pose keeps a sole on the ground
        self.speed, self.rate = speed, rate  # ground speed it is drawn for, and its playback rate there
        self.free_shoulders = free_shoulders  # swimming arms turn full circles
        self.ledge_from = ledge_from  # from this time on the body hangs at a ledge and must stay out of it
        self.in_water = in_water      # nothing to stand on
        self.airborne_from = airborne_from  # from this time on it leaves the ground
        self.kneels = kneels          # a knee may carry the body instead of the feet

    def sample(self, t):
        """The pose at time t, joints blended linearly between keys (checks and sheets)."""
        keys = self.keys
        if t <= keys[0][0]:
            return dict(keys[0][1])
        for (t0, a), (t1, b) in zip(keys, keys[1:]):
            if t <= t1:
                u = (t - t0) / (t1 - t0)
                return {k: a.get(k, 0.0) + (b.get(k, 0.0) - a.get(k, 0.0)) * u for k in set(a) | set(b)}
        return dict(keys[-1][1])

    def to_json(self):
        curves = []
        rotations = [(t, local_rotations(p)) for t, p in self.keys]
        rest_x, rest_y = LAYOUT.local["LowerTorso"]
        channels = [(part, "rotation", [(t, r[part]) for t, r in rotations]) for part in PARTS]
        channels.append(("LowerTorso", "position.x", [(t, rest_x + p.get("x", 0.0)) for t, p in self.keys]))
        channels.append(("LowerTorso", "position.y", [(t, rest_y + p.get("y", 0.0)) for t, p in self.keys]))
        for part, channel, keys in channels:
            if channel == "rotation":
                keys = unwrapped(keys)
            digits = 2 if channel == "rotation" else 4
            values = [[round(t, 4), round(v, digits) + 0.0] for t, v in keys]
            if all(v[1] == values[0][1] for v in values):
                values = values[:1]
            curves.append({"path": path_of(part), "channel": channel, "keys": values})
        clip = {"length": self.length, "loop": self.loop, "curves": curves}
        if self.events:
            clip["events"] = [{"time": t, "name": n} for t, n in self.events]
        return clip


def unwrapped(keys):
    out = []
    for t, v in keys:
        if out:
            v = out[-1][1] + ((v - out[-1][1] + 180.0) % 360.0 - 180.0)
        out.append((t, v))
    return out


def pose(**joints):
    return dict(joints)


def both(name, value):
    return {name + "L": value, name + "R": value}


# ---------------------------------------------------------------- standing

STAND = dict(**both("elbow", -8.0), **both("knee", 3.0), **both("hip", 3.0), **both("ankle", 0.0), **both("shoulder", 4.0))


def standing(breath=0.0):
    p = dict(STAND)
    p["spineUp"] = -1.5 * breath
    p["neck"] = 2.0 + 1.0 * breath
    p["shoulderL"] += 1.5 * breath
    p["shoulderR"] += 1.5 * breath
    for side in "LR":
        foot_flat(LAYOUT, p, side)
    return ground(LAYOUT, p)


def stand_clip():
    keys = [(t, standing(math.sin(2 * math.pi * t / 3.2))) for t in (0.0, 0.8, 1.6, 2.4, 3.2)]
    return Clip("Stand", 3.2, loop=True, keys=keys, grounded=True)


def still_clip(name, length):
    """The standing pose held for one gait cycle: the far end of the start-up blend."""
    return Clip(name, length, loop=True, keys=[(0.0, standing()), (length, standing())], grounded=True)


# ---------------------------------------------------------------- gaits


class Gait:
    def __init__(self, name, length, speed, rate, stance, hip, knee, foot, arm, elbow, lean, bob=0.0, spine=0.0, neck=0.0):
        self.name, self.length, self.speed, self.rate, self.stance = name, length, speed, rate, stance
        self.hip, self.knee, self.foot, self.arm, self.elbow = hip, knee, foot, arm, elbow
        self.lean, self.bob, self.spine, self.neck = lean, bob, spine, neck

    def pose_at(self, phase):
        p = {"lean": self.lean, "spineLow": self.spine, "spineUp": self.spine * 0.5, "neck": self.neck}
        for side, offset in (("L", 0.0), ("R", 0.5)):
            q = (phase + offset) % 1.0
            p["hip" + side] = self.hip(q)
            p["knee" + side] = self.knee(q)
            p["shoulder" + side] = self.arm(q)   # with the leg of its own side: back while that leg is forward
            p["elbow" + side] = self.elbow(q)
            p["wrist" + side] = -10.0
        for side, offset in (("L", 0.0), ("R", 0.5)):
            foot_flat(LAYOUT, p, side, self.foot((phase + offset) % 1.0))
            p["ankle" + side] = max(-30.0, min(55.0, p["ankle" + side]))  # a swinging foot follows the shin
        return p

    def stance_sides(self, phase):
        return "".join(side for side, off in (("L", 0.0), ("R", 0.5)) if ((phase + off) % 1.0) < self.stance)

    def in_stance(self, phase):
        return bool(self.stance_sides(phase))

    def clip(self, samples=16):
        phases = [i / samples for i in range(samples)]
        poses = [self.pose_at(q) for q in phases]
        # The feet in stance carry the body; a swinging foot must clear the ground.
        clear = [ground(LAYOUT, dict(p))["y"] for p in poses]
        heights = [max(ground(LAYOUT, dict(p), sides=self.stance_sides(q) or "LR")["y"], c)
                   for q, p, c in zip(phases, poses, clear)]
        # In flight (no foot in stance) the pelvis rides a small arc between take-off and strike.
        ys = list(heights)
        for i, q in enumerate(phases):
            if self.in_stance(q):
                continue
            a = i
            while not self.in_stance(phases[a % samples]):
                a -= 1
            b = i
            while not self.in_stance(phases[b % samples]):
                b += 1
            u = (i - a) / (b - a)
            arc = heights[a % samples] + (heights[b % samples] - heights[a % samples]) * u + self.bob * math.sin(math.pi * u)
            ys[i] = max(arc, clear[i])
        keys = []
        for q, p, y in zip(phases, poses, ys):
            p["y"] = y
            keys.append((q * self.length, p))
        keys.append((self.length, dict(keys[0][1])))
        return Clip(self.name, self.length, loop=True, keys=keys, events=[(0.0, STEP), (self.length / 2, STEP)],
                    grounded=self.bob == 0.0, speed=self.speed, rate=self.rate)


WALK = Gait("Walk", 0.78, speed=2.0, rate=1.0, stance=0.6,
            hip=Periodic([(0.0, 32), (0.12, 28), (0.5, -18), (0.6, -24), (0.72, 0), (0.88, 30)]),
            knee=Periodic([(0.0, 3), (0.12, 16), (0.38, 6), (0.58, 34), (0.7, 60), (0.82, 38), (0.95, 6)]),
            foot=Periodic([(0.0, 14), (0.1, 0), (0.42, 0), (0.6, -32), (0.7, -18), (0.86, 6)]),
            arm=wave(-2, 22, 0.04), elbow=wave(-22, 10, 0.54), lean=4.0, neck=-1.0)

RUN = Gait("Run", 0.6, speed=4.0, rate=1.0, stance=0.33, bob=0.07,
           hip=Periodic([(0.0, 38), (0.14, 10), (0.33, -32), (0.45, -14), (0.62, 30), (0.8, 58), (0.92, 46)]),
           knee=Periodic([(0.0, 20), (0.12, 40), (0.33, 18), (0.48, 78), (0.62, 112), (0.78, 90), (0.92, 44)]),
           foot=Periodic([(0.0, 4), (0.08, 0), (0.22, -6), (0.33, -42), (0.5, -30), (0.72, -6), (0.9, 8)]),
           arm=wave(6, 40, 0.02), elbow=wave(-78, 22, 0.52), lean=10.0, spine=2.0, neck=-6.0)

SPRINT = Gait("Sprint", 0.92, speed=7.0, rate=2.0, stance=0.28, bob=0.06,
              hip=Periodic([(0.0, 40), (0.12, 12), (0.28, -26), (0.42, -8), (0.6, 42), (0.78, 74), (0.9, 56)]),
              knee=Periodic([(0.0, 22), (0.1, 42), (0.28, 22), (0.45, 95), (0.6, 135), (0.76, 108), (0.9, 58)]),
              foot=Periodic([(0.0, 4), (0.06, 0), (0.18, -8), (0.28, -46), (0.5, -34), (0.74, -4), (0.9, 8)]),
              arm=wave(4, 58, 0.02), elbow=wave(-84, 20, 0.52), lean=17.0, spine=4.0, neck=-14.0)


# ---------------------------------------------------------------- authored clips


def keyed_clip(name, length, keys, constrain=None, step=1 / 30, **options):
    """A clip through authored poses: every joint follows a smooth track through the
    keys, sampled every `step` seconds, and `constrain(t, pose)` then puts hands and
    feet where they must be (on the ground, on the ledge)."""
    names = set().union(*(p.keys() for _, p in keys))
    tracks = {n: Keyed([(t, p.get(n, 0.0)) for t, p in keys]) for n in names}
    count = max(2, round(length / step))
    out = []
    for i in range(count + 1):
        t = length * i / count
        p = {n: track(t) for n, track in tracks.items()}
        if constrain:
            constrain(t, p)
        for j, (lo, hi) in LIMITS.items():  # what a contact asks for stays within the body's range
            if j in p:
                p[j] = max(lo, min(hi, p[j]))
        out.append((t, p))
    return Clip(name, length, keys=out, **options)


def planted(_t, p):
    for side in "LR":
        foot_flat(LAYOUT, p, side)
    ground(LAYOUT, p)


def ankle_height():
    rest = Frame(LAYOUT, {})
    return rest.origin["FootL"][1] - rest.lowest_sole()


# ---------------------------------------------------------------- falling and landing


def fall_clip():
    def at(q):
        s = math.sin(2 * math.pi * q)
        c = math.cos(2 * math.pi * q)
        p = pose(lean=-8, spineLow=-4, spineUp=-4, neck=14,
                 shoulderL=-122 + 18 * s, elbowL=-34 + 14 * c, shoulderR=-138 - 18 * s, elbowR=-28 - 14 * c,
                 wristL=-20, wristR=-20,
                 hipL=34 + 14 * s, kneeL=52 + 18 * s, ankleL=22, hipR=16 - 14 * s, kneeR=34 - 18 * s, ankleR=18)
        return ground(LAYOUT, p, 0.02)  # feet stay above the ground the fall ends on
    length = 1.1
    keys = [(i / 8 * length, at(i / 8)) for i in range(9)]
    return Clip("Fall", length, loop=True, keys=keys)


def crouched(hip, knee, lean, shoulder, elbow, neck):
    return pose(lean=lean, neck=neck, spineUp=4, **both("hip", hip), **both("knee", knee),
                shoulderL=shoulder + 6, shoulderR=shoulder, **both("elbow", elbow))


def fall_impact_clip():
    length = 0.6
    keys = [(0.0, crouched(26, 36, 4, -70, -30, 8)), (0.12, crouched(84, 112, 32, -42, -45, -14)),
            (0.32, crouched(55, 75, 18, -18, -30, -4)), (length, standing())]
    return keyed_clip("FallImpact", length, keys, planted, events=[(length, FALLING_ENDED)], grounded=True)


def hero_pose(settle=0.0):
    """One knee down with the shin behind, the front foot flat, a fist on the ground,
    the other arm back, head up."""
    p = pose(x=-0.1, lean=32 + 4 * settle, spineLow=6, spineUp=4, neck=-36,
             hipR=22, kneeR=92, ankleR=48, wristR=0, shoulderL=62, elbowL=-40, wristL=-20)
    frame = Frame(LAYOUT, p)
    p["y"] = p.get("y", 0.0) + KNEE_RADIUS - frame.origin["CalfR"][1] - 0.01 * settle
    reach(LAYOUT, p, "L", (0.36, ankle_height()), limb="leg")
    foot_flat(LAYOUT, p, "L")
    reach(LAYOUT, p, "R", (0.5, 0.14))
    return p


def fall_hero_clip():
    length = 1.4
    hold = (0.14, 0.8)

    def constrain(t, p):
        foot_flat(LAYOUT, p, "L")
        foot_flat_weighted(LAYOUT, p, "R", weight=1.0 - window(t, hold[0] - 0.04, hold[1] + 0.12, fade=0.12))
        ground(LAYOUT, p, knees=True)
    keys = [(0.0, crouched(30, 40, 6, -80, -30, 6)), (hold[0], hero_pose(0.0)), (hold[1], hero_pose(1.0)),
            (1.1, crouched(72, 98, 26, 6, -24, -6)), (length, standing())]
    return keyed_clip("FallHero", length, keys, constrain, step=1 / 60, events=[(length, FALLING_ENDED)], grounded=True,
                      kneels=True)


# ---------------------------------------------------------------- climbing


def crouch_pose():
    return pose(lean=36, spineUp=6, neck=-34, **both("hip", 96), **both("knee", 118),
                shoulderL=58, shoulderR=52, **both("elbow", -16), **both("wrist", -10))


def climb_crouch_clip():
    length = 0.32
    return keyed_clip("ClimbCrouch", length, [(0.0, standing()), (length, crouch_pose())], planted,
                      events=[(length, CROUCHING_ENDED)], grounded=True)


def grip(p, weight=1.0):
    """Wrists on the ledge top, hands lying over it."""
    for side, dx in (("L", -0.03), ("R", 0.0)):
        reach_weighted(LAYOUT, p, side, (GRIP[0] + dx, GRIP[1]), weight=weight)
        frame = Frame(LAYOUT, p)
        over = max(-80.0, min(70.0, frame.angle["Forearm" + side] - 90.0))
        p["wrist" + side] = p.get("wrist" + side, 0.0) + (over - p.get("wrist" + side, 0.0)) * weight


HANG = pose(y=0.16, x=-0.1, lean=-2, spineUp=-4, neck=-22, **both("hip", 4), **both("knee", 8), **both("ankle", 30))


def hang_pose():
    p = dict(HANG)
    grip(p)
    return p


def climb_jump_clip():
    length = 0.3
    reach_up = pose(y=0.04, x=-0.05, lean=-2, spineUp=-4, neck=-26, **both("hip", 2), **both("knee", 6),
                    **both("ankle", 36), **both("shoulder", -160), **both("elbow", -14), **both("wrist", 0))

    def constrain(t, p):
        if t < 0.05:
            planted(t, p)
        grip(p, window(t, length, length, fade=0.12))
    return keyed_clip("ClimbJump", length, [(0.0, crouch_pose()), (0.14, reach_up), (length, hang_pose())], constrain,
                      ledge_from=length, airborne_from=0.05)


def on_ledge():
    p = standing()
    p["x"] = LEDGE_END_X
    p["y"] += LEDGE_Y
    return p


def climb_pull_clip():
    length = 1.05
    end = on_ledge()
    rest = Frame(LAYOUT, end)
    footholds = {s: rest.origin["Foot" + s] for s in "LR"}

    def constrain(t, p):
        grip(p, window(t, 0.0, 0.7, fade=0.1))
        # The foot levels out as it comes over the edge, then steps onto its place.
        for side, level, step in (("R", 0.6, 0.74), ("L", 0.86, 0.92)):
            reach_weighted(LAYOUT, p, side, footholds[side], limb="leg", weight=window(t, step, length, fade=0.08))
            foot_flat_weighted(LAYOUT, p, side, -20 * (1 - window(t, step, length, fade=0.08)),
                               weight=window(t, level, length, fade=0.08))
    keys = [(0.0, hang_pose()),
            (0.3, pose(y=0.74, x=-0.17, lean=4, neck=-16, hipL=24, kneeL=44, hipR=30, kneeR=56, **both("ankle", 26))),
            (0.5, pose(y=1.36, x=-0.04, lean=24, spineUp=8, neck=-20, hipL=6, kneeL=22, hipR=6, kneeR=40, **both("ankle", 20))),
            (0.58, pose(y=1.5, x=-0.02, lean=30, spineUp=8, neck=-18, hipL=28, kneeL=30, hipR=30, kneeR=120, ankleL=20, ankleR=30)),
            (0.7, pose(y=1.66, x=0.02, lean=40, spineUp=6, neck=-14, hipL=36, kneeL=44, ankleL=20, hipR=118, kneeR=135)),
            (0.86, pose(y=1.9, x=0.06, lean=24, spineUp=4, neck=-6, hipL=95, kneeL=135,
                        shoulderL=12, shoulderR=8, **both("elbow", -24))),
            (length, end)]
    return keyed_clip("ClimbPull", length, keys, constrain, events=[(length, PULLING_ENDED)], ledge_from=0.0)


# ---------------------------------------------------------------- swimming


def swim_idle_clip():
    length = 1.6

    def at(q):
        s = math.sin(2 * math.pi * q)
        c = math.cos(2 * math.pi * q)
        return pose(lean=10, neck=-12, spineUp=-2,
                    hipL=32 + 16 * s, kneeL=50 + 22 * s, ankleL=24, hipR=32 - 16 * s, kneeR=50 - 22 * s, ankleR=24,
                    shoulderL=-38 + 16 * c, elbowL=-62 - 14 * c, wristL=-20 * c,
                    shoulderR=-38 - 16 * c, elbowR=-62 + 14 * c, wristR=20 * c)
    keys = [(i / 8 * length, at(i / 8)) for i in range(9)]
    return Clip("SwimIdle", length, loop=True, keys=keys, in_water=True)


def swim_clip():
    """Front crawl along the surface: the arms turn full circles half a turn apart
    (reach ahead, pull under the body, recover over the back), the legs flutter."""
    length = 1.2
    samples = 16
    keys = []
    for i in range(samples + 1):
        q = i / samples
        p = pose(lean=86, y=0.3, x=-0.05, neck=-28)
        for side, offset in (("L", 0.0), ("R", 0.5)):
            a = (q + offset) % 1.0 if i < samples else offset + 1.0
            p["shoulder" + side] = -180.0 + 360.0 * a
            p["elbow" + side] = -10.0 - 85.0 * max(0.0, math.sin(2 * math.pi * (a - 0.5)))
            p["wrist" + side] = -10.0
            flutter = math.sin(2 * math.pi * (2 * q + offset))
            p["hip" + side] = 6 + 14 * flutter
            p["knee" + side] = 14 + 12 * max(0.0, flutter)
            p["ankle" + side] = 40
        keys.append((q * length, p))
    return Clip("Swim", length, loop=True, keys=keys, free_shoulders=True, in_water=True)


# ---------------------------------------------------------------- the state machine


def controller(clips):
    def clip(name):
        return f"{CLIP_DIR}/{name}.json"

    def any_state(trigger, state, duration):
        return {"from": "*", "to": state, "duration": duration, "conditions": [{"trigger": trigger}]}

    def gait_blend(gait, still):
        return {"blend": "MovingBlendFactor", "children": [{"threshold": 0, "motion": clip(still)},
                                                            {"threshold": 1, "motion": gait}]}
    moving = [{"parameter": "MovingSpeed", "greater": 0.1}]
    return {
        "parameters": [{"name": n, "type": "float", "default": 1 if n == "SpeedMultiplier" else 0} for n in FLOATS] +
                      [{"name": n, "type": "trigger"} for n in TRIGGERS],
        "layers": [{
            "name": "Base",
            "defaultState": "Stand",
            "states": [
                {"name": "Stand", "motion": clip("Stand")},
                {"name": "Walk", "speedParameter": "SpeedMultiplier", "motion": gait_blend(clip("Walk"), "WalkStill")},
                {"name": "Run", "speedParameter": "SpeedMultiplier",
                 "motion": gait_blend({"blend": "SpeedMultiplier", "children": [
                     {"threshold": 1, "motion": clip("Run")}, {"threshold": 2, "motion": clip("Sprint")}]}, "RunStill")},
                {"name": "Fall", "motion": clip("Fall")},
                {"name": "FallImpact", "motion": clip("FallImpact")},
                {"name": "FallHero", "motion": clip("FallHero")},
                {"name": "ClimbCrouch", "motion": clip("ClimbCrouch")},
                {"name": "ClimbJump", "motion": clip("ClimbJump")},
                {"name": "ClimbPull", "motion": clip("ClimbPull")},
                {"name": "SwimIdle", "motion": clip("SwimIdle")},
                {"name": "Swim", "motion": clip("Swim")},
            ],
            "transitions": [
                any_state("Standing", "Stand", 0.1),
                any_state("Falling", "Fall", 0.25),
                any_state("FallingImpact", "FallImpact", 0.06),
                any_state("FallingHero", "FallHero", 0.06),
                any_state("Crouching", "ClimbCrouch", 0.12),
                any_state("Pulling", "ClimbPull", 0.08),
                any_state("SwimmingIdle", "SwimIdle", 0.3),
                any_state("Swimming", "Swim", 0.3),
                {"from": "Stand", "to": "Walk", "duration": 0.15,
                 "conditions": moving + [{"parameter": "MovingSpeed", "less": 3}]},
                {"from": "Stand", "to": "Run", "duration": 0.15, "conditions": [{"parameter": "MovingSpeed", "greater": 3}]},
                {"from": "Walk", "to": "Run", "duration": 0.25, "keepPhase": True,
                 "conditions": [{"parameter": "MovingSpeed", "greater": 3}]},
                {"from": "Run", "to": "Walk", "duration": 0.25, "keepPhase": True,
                 "conditions": moving + [{"parameter": "MovingSpeed", "less": 3}]},
                {"from": "Walk", "to": "Stand", "duration": 0.2, "conditions": [{"parameter": "MovingSpeed", "less": 0.1}]},
                {"from": "Run", "to": "Stand", "duration": 0.2, "conditions": [{"parameter": "MovingSpeed", "less": 0.1}]},
                # The end events hand over to the athlete's code; these follow in the same frame.
                {"from": "FallImpact", "to": "Stand", "duration": 0, "exitTime": 1},
                {"from": "FallHero", "to": "Stand", "duration": 0, "exitTime": 1},
                {"from": "ClimbCrouch", "to": "ClimbJump", "duration": 0, "exitTime": 1},
                {"from": "ClimbPull", "to": "Stand", "duration": 0, "exitTime": 1},
            ],
        }],
    }


# ---------------------------------------------------------------- checks


def check(clip):
    """Problems a player would see, and for a gait how fast a planted foot moves."""
    problems = []
    steps = max(24, int(clip.length * 60))
    times = [clip.length * i / steps for i in range(steps + 1)]
    samples = [clip.sample(t) for t in times]
    for j in JOINTS:
        if clip.free_shoulders and j.startswith("shoulder"):
            continue
        lo, hi = LIMITS[j]
        values = [p.get(j, 0.0) for p in samples]
        if min(values) < lo - 0.5 or max(values) > hi + 0.5:
            problems.append(f"{j} {min(values):.0f}..{max(values):.0f} outside {lo}..{hi}")
    frames = [Frame(LAYOUT, p) for p in samples]

    def lowest(f):
        points = [f.lowest_sole()]
        if clip.kneels:
            points += [f.origin["Calf" + s][1] - KNEE_RADIUS for s in "LR"]
        return min(points)
    on_ground = [f for t, f in zip(times, frames) if clip.airborne_from is None or t < clip.airborne_from]
    if not clip.in_water and on_ground:
        deepest = min(lowest(f) for f in on_ground)
        if deepest < -0.015:
            problems.append(f"{'a knee or ' if clip.kneels else 'a '}sole goes {-deepest * 100:.1f} cm into the ground")
    if clip.grounded:
        highest = max(lowest(f) for f in frames)
        if highest > 0.02:
            problems.append(f"the body leaves the ground by {highest * 100:.1f} cm")
    if clip.ledge_from is not None:
        for t, f in zip(times, frames):
            if t < clip.ledge_from:
                continue
            points = [(part, f.origin[part]) for part in PARTS]
            points += [("hand tip " + s, f.hand_tip(s)) for s in "LR"] + [("sole " + s, q) for s in "LR" for q in f.sole(s)]
            # A limb may brush the corner; this finds one that goes through the ledge.
            inside = [f"{name} ({x:.2f}, {y:.2f})" for name, (x, y) in points if x > WALL_X + 0.03 and y < LEDGE_Y - 0.05]
            if inside:
                problems.append(f"at {t:.2f} s inside the ledge: " + ", ".join(inside))
    slip = None
    if clip.speed:
        # Median speed of a sole on the ground against the body, beside the ground speed it should match.
        dt = clip.length / steps
        speeds = []
        for a, b in zip(frames, frames[1:]):
            for side in "LR":
                sa, sb = a.sole(side), b.sole(side)
                k = 0 if sa[0][1] <= sa[1][1] else 1  # the heel or the toe, whichever is lower
                if sa[k][1] < 0.004 and sb[k][1] < 0.004:
                    speeds.append(-(sb[k][0] - sa[k][0]) / dt)
        speeds.sort()
        slip = (speeds[len(speeds) // 2], clip.speed / clip.rate) if speeds else None
    return problems, slip


def ledge_scenery(canvas, px):
    x0, y0 = px((WALL_X, LEDGE_Y))
    x1, y1 = px((1.2, 0))
    canvas.rect(x0, y0, x1, y1, (190, 190, 180))


def frames_of(clip, count):
    return [clip.sample(clip.length * i / count) for i in range(count + (0 if clip.loop else 1))]


def sheets(clips, directory):
    from sheet import save_rows, save_sheet
    os.makedirs(directory, exist_ok=True)
    rows = [(frames_of(c, 8), ledge_scenery if c.ledge_from is not None else None) for c in clips]
    save_rows(os.path.join(directory, "overview.png"), LAYOUT, rows)
    for c in clips:
        tall = c.ledge_from is not None
        save_sheet(os.path.join(directory, c.name + ".png"), LAYOUT, frames_of(c, 12 if c.length > 0.5 else 6),
                   ledge_scenery if tall else None, columns=7, cell=(170, 460 if tall else 300), scale=100,
                   foot_at=(70, 430 if tall else 250))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheets", help="draw each clip's frames into DIR/<clip>.png")
    args = parser.parse_args()

    clips = [stand_clip(), still_clip("WalkStill", WALK.length), still_clip("RunStill", RUN.length),
             WALK.clip(), RUN.clip(), SPRINT.clip(), fall_clip(), fall_impact_clip(), fall_hero_clip(),
             climb_crouch_clip(), climb_jump_clip(), climb_pull_clip(), swim_idle_clip(), swim_clip()]
    print(f"rest layout: {LAYOUT.source}")
    failed = False
    os.makedirs(os.path.join(OUT, "Player"), exist_ok=True)
    for clip in clips:
        with open(os.path.join(OUT, "Player", clip.name + ".json"), "w") as f:
            json.dump(clip.to_json(), f, indent=1)
            f.write("\n")
        problems, slip = check(clip)
        failed |= bool(problems)
        note = f"  planted foot moves back at {slip[0]:.1f} m/s for a ground speed of {slip[1]:.1f}" if slip else ""
        print(f"{clip.name:12s} {clip.length:5.2f} s{note}" + "".join(f"\n    {p}" for p in problems))
    if args.sheets:
        sheets(clips, args.sheets)
    with open(os.path.join(OUT, "Player.json"), "w") as f:
        json.dump(controller(clips), f, indent=1)
        f.write("\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
