"""The courses of the level scenes: the sandbox (level0) and the first course (level1).

Every objective is laid out from arcs measured with the athlete: a standing backflip comes
down 2 to 3 m ahead of its take-off, a walking front flip 2.5 m, a running one 5 m and a
fully sprinting one up to 12.5 m. So each start area (3 m wide) is followed by a finish area
on flat ground that catches all of them, and nothing stands in the way of either; a chained
objective's chain area catches them instead, and its finish the chained jump.
"""
import copy
import json
import os

import scenery
from scenery import pieces

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

START_HALF_WIDTH = 1.5
# The finish area, from the start area's centre.
FINISH_FROM, FINISH_TO = 0.0, 15.0
# Where a beginner is put back, before the start area.
NORMAL_OFFSET = -3
# The objective cameras: half the picture's height per unit of depth at the main camera's
# 50 degrees, and the margin they keep beyond the start and the finish.
HALF_HEIGHT_PER_DEPTH = 0.4663
CAMERA_MARGIN = 0.5
LEDGE_HEIGHT = 2.5
WALL_HEIGHT = 14

# The sandbox's additions to the test course's places: the west end, the foot of the stairs
# and the terrace they climb. The pool is narrow enough that the side elevator's 6 m ride
# takes its deck from one bank to the other, and its surface is below the banks, out of
# reach of the fall sensor of an athlete riding over it; the deck clears the ground.
SANDBOX_WEST = -26
SANDBOX_STAIRS_FOOT = -21
SANDBOX_TERRACE = (-15, -8)
SANDBOX_POOL = (48, 55)
SANDBOX_POOL_SURFACE = -0.5
SIDE_ELEVATOR_CLEARANCE = 0.05

# The first course, left to right. The stretch of TUTORIAL_REGION is flat, open ground
# kept free for the tutorial's units; climbing is taught at the ledge (LEDGE_X).
START_X = 0
TUTORIAL_REGION = (3, 38)
OBJECTIVE_E1_X = 42
LEDGE_X = 58
OBJECTIVE_E2_X = 66
POOL = (82, 92)
POOL_FLOOR = -3
# The pool's floor rises to the far bank over this length: a swimmer comes up it and
# jumps out from the slope, where a front flip lands on the bank.
POOL_EXIT = 5
TRAMPOLINE = (98, 100)
ELEVATOR_X = 108
CRATE_X = 176
OBJECTIVE_E3_X = 126
OBSTACLE_X = 143
OBJECTIVE_4_X = 154
COURSE_END = 180
# The chained objectives, from their start's centre. The third: a standing backflip comes
# down in its chain area, where a beginner springs into the free chained jump that the area's
# take-off velocity carries on into the finish; the area lies in the finish, where the
# tutorial's chained walking jump comes down. The last, for advanced play: its finish lies
# beyond the reach of any trick from the start but a full sprint, so a running front flip
# comes down in the chain area and a chained running jump takes it on.
E3_CHAIN, E3_CHAIN_VELOCITY = (0.5, 4.5), (3, 1)
OBJECTIVE_4_CHAIN, OBJECTIVE_4_FINISH = (2, 7.5), (9, 17)


def _rectangle(x0, y0, x1, y1):
    return [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]


def _trigger(name, tag, x0, x1):
    obj = {"name": name, "layer": "Ignore Raycast", "components": [
        {"type": "PolygonCollider2D", "isTrigger": True, "points": _rectangle(x0, -0.5, x1, 2.5)}]}
    if tag:
        obj["tag"] = tag
    return obj


def _prefab_children(name):
    with open(os.path.join(ROOT, "assets", "resources", "Level", name + ".json")) as f:
        return {c["name"]: copy.deepcopy(c) for c in json.load(f)["children"]}


def _chain_children(x0, x1, velocity):
    """Chain area a from x0 to x1 of the start's centre: its trigger, and its guide (the
    chained prefab's mark over a tinted zone), which hides once the trick has used it. With a
    `velocity` (x, y), the take-off of a beginner's free chain from it."""
    prefab = _prefab_children("ObjectiveChained")
    guide, area = prefab["ChainArea"], prefab["ObjectiveChain_a"]
    half = (x1 - x0) / 2
    guide["position"][0] = area["position"][0] = x0 + half
    mark = guide.pop("components")
    for vertex in mark[0]["Vertices"][:4]:  # the line under the prefab's arrow, across the zone
        vertex[0] = (half - 0.2) * (1 if vertex[0] > 0 else -1)
    guide["children"] = [{"name": "Mark", "components": mark}]
    guide["components"] = [pieces.renderer("#FF8A2A2E", pieces.quad(-half, -0.5, half, 2.5))]
    area["components"] = [dict(area["components"][0], points=_rectangle(-half, -0.5, half, 2.5))]
    children = [guide, area]
    if velocity:
        children += [{"name": "VelocityX", "scale": [velocity[0], 0, 0]}, {"name": "VelocityY", "scale": [velocity[1], 0, 0]}]
    return children


def _cameras(x0, x1):
    """Framing the objective from x0 to x1. In landscape the start stands at the left edge
    of a 4:3 picture and the finish ends at the right edge of a 16:9 one, which puts the
    athlete about 100 px tall or more in a 720 px window; portrait frames both from further
    back."""
    x0, x1 = x0 - CAMERA_MARGIN, x1 + CAMERA_MARGIN
    narrow, wide = HALF_HEIGHT_PER_DEPTH * 4 / 3, HALF_HEIGHT_PER_DEPTH * 16 / 9
    landscape = (x1 - x0) / (narrow + wide)
    portrait = (x1 - x0) / (2 * HALF_HEIGHT_PER_DEPTH * 9 / 16)
    return [
        {"name": "LCamera", "active": False, "position": [round(x0 + landscape * narrow, 2), 2.5, -round(landscape, 2)],
         "components": [{"type": "RigCamera"}]},
        {"name": "PCamera", "active": False, "position": [(x0 + x1) / 2, 3.5, -round(portrait, 2)],
         "components": [{"type": "RigCamera"}]},
    ]


def objective(name, x, y=0, beginner=False, finish=(FINISH_FROM, FINISH_TO), chain=None, chain_velocity=None):
    """An objective with the prefab's marker, arrow and landing line, its start area around
    (x, y), an optional chain area `chain` and its finish area `finish` beyond (each from, to
    of the start's centre). The start zone is drawn under the marker and the chain and
    finish zones are guides, so each shows only while the objective takes part."""
    prefab = _prefab_children("Objective")
    marker = prefab["Marker"]
    mx, my = marker["position"][0], marker["position"][1]
    h = START_HALF_WIDTH
    marker["children"].append({"name": "StartZone", "position": [-mx, -my, 0.1], "components": [
        pieces.renderer("#FFFFFF2A", pieces.quad(-h, -0.5, h, 2.5))]})
    arrow = prefab["Arrow"]
    arrow["position"][0] = h + 1.5
    finish_from, finish_to = finish
    finish_mid = (finish_from + finish_to) / 2
    landing_line = prefab["LandL"]
    landing_line["position"][0] = finish_mid
    half = (finish_to - finish_from) / 2 - 0.2
    landing_line["components"][0].update(pieces.quad(-half, 0.02, half, 0.12))
    children = [
        marker, arrow,
        _trigger("ObjectiveStart", "ObjectiveStart", -h, h),
        _trigger("ObjectiveFinish", None, finish_from, finish_to),
        {"name": "LandingArea", "active": False, "position": [0, 0, 0.1], "components": [
            pieces.renderer("#3CD26E33", pieces.quad(finish_from, -0.5, finish_to, 2.5))]},
        landing_line,
    ]
    if chain:
        children += _chain_children(*chain, chain_velocity)
    children += _cameras(-h, finish_to)
    if beginner:
        children.append({"name": "Normal", "position": [NORMAL_OFFSET, 0, 0]})
    return {"name": name, "position": [x, y, 0], "components": [{"type": "GameObjective"}], "children": children}


def climb_area(x, top, facing_left=False):
    """The area in front of a ledge face at x (top high) from which the athlete climbs it:
    from the left, or facing left from the right."""
    if facing_left:
        return pieces.area("ClimbArea", "ClimbL", x - 0.02, top, [0.9, -1.5], [1.6, 2.6])
    return pieces.area("ClimbArea", "ClimbR", x + 0.02, top, [-0.9, -1.5], [1.6, 2.6])


def obstacle(x):
    """A low barrier that knocks the athlete down: striped, so it reads as one."""
    obj = pieces.block("Obstacle", x, 0, x + 0.6, 0.6, "#3A3A3A", layer="Obstacle", tag="Obstacle")
    obj["children"] = [pieces.decor("Stripes", pieces.renderer("#F2C230", pieces.shapes(
        pieces.quad(0, 0.12, 0.6, 0.22), pieces.quad(0, 0.38, 0.6, 0.48)), 1))]
    return obj


def bounded(x0, x1):
    """Walls at both ends of a course and the hills behind it."""
    return scenery.hills(x0, x1) + [scenery.wall("WallWest", x0 - 3, x0, WALL_HEIGHT),
                                    scenery.wall("WallEast", x1, x1 + 3, WALL_HEIGHT)]


def sandbox():
    """Room to try everything: the test course's objects in the same places, no objective.
    West of the start, a terrace climbed facing left and stairs down its far side; east of
    the crate, a pool that the side elevator ferries the athlete across."""
    west, terrace_x0, terrace_x1 = SANDBOX_WEST, *SANDBOX_TERRACE
    pool_x0, pool_x1 = SANDBOX_POOL
    objects = bounded(west, 76) + [
        scenery.land("GroundFarWest", west, terrace_x0, 0),
        scenery.stairs("Stairs", SANDBOX_STAIRS_FOOT, terrace_x0, LEDGE_HEIGHT, 10),
        scenery.ledge("Terrace", terrace_x0, terrace_x1, LEDGE_HEIGHT, face_right=True),
        climb_area(terrace_x1, LEDGE_HEIGHT, facing_left=True),
        scenery.land("Ground", terrace_x1, 8, 0),
        scenery.ledge("Ledge", 8, 12, LEDGE_HEIGHT),
        climb_area(8, LEDGE_HEIGHT),
        scenery.land("GroundWest", 12, 16, 0),
        *scenery.pool("Water", 16, 22, 0, POOL_FLOOR, 4),
        scenery.land("GroundEast", 22, pool_x0, 0),
        *pieces.trampoline(26, 28, 0.1),
        obstacle(31),
        {"name": "Elevator", "prefab": "Level/Elevator", "position": [37, 0, 0]},
        {"name": "Crate", "prefab": "Level/Crate", "position": [42, 0, 0]},
        *scenery.pool("FerryWater", pool_x0, pool_x1, SANDBOX_POOL_SURFACE, POOL_FLOOR, POOL_EXIT),
        scenery.land("GroundFarEast", pool_x1, 76, 0),
        {"name": "SideElevator", "prefab": "Level/SideElevator", "position": [pool_x0, SIDE_ELEVATOR_CLEARANCE, 0]},
        {"name": "BallLauncher", "prefab": "Level/BallLauncher", "position": [62, 1, 0]},
    ]
    return objects, []


def first_course():
    """Flat ground with room for the tutorial, a first objective, a ledge with the second on
    top, a drop into a pool, a trampoline and an elevator, the third objective, an obstacle
    before the last, advanced-only objective, and a crate to push about at the end."""
    pool_x0, pool_x1 = POOL
    objects = bounded(-12, COURSE_END) + [
        scenery.land("Ground", -12, LEDGE_X, 0),
        objective("Objective_e1", OBJECTIVE_E1_X, beginner=True),
        scenery.ledge("Ledge", LEDGE_X, pool_x0, LEDGE_HEIGHT),
        climb_area(LEDGE_X, LEDGE_HEIGHT),
        objective("Objective_e2", OBJECTIVE_E2_X, LEDGE_HEIGHT, beginner=True),
        *scenery.pool("Water", pool_x0, pool_x1, 0, POOL_FLOOR, POOL_EXIT),
        scenery.land("GroundEast", pool_x1, COURSE_END, 0),
        *pieces.trampoline(*TRAMPOLINE, 0.1),
        {"name": "Elevator", "prefab": "Level/Elevator", "position": [ELEVATOR_X, 0, 0]},
        {"name": "Crate", "prefab": "Level/Crate", "position": [CRATE_X, 0, 0]},
        objective("Objective_e3", OBJECTIVE_E3_X, beginner=True, chain=E3_CHAIN, chain_velocity=E3_CHAIN_VELOCITY),
        obstacle(OBSTACLE_X),
        objective("Objective_4", OBJECTIVE_4_X, finish=OBJECTIVE_4_FINISH, chain=OBJECTIVE_4_CHAIN),
    ]
    return objects, ["Objective_e1", "Objective_e2", "Objective_e3", "Objective_4"]
