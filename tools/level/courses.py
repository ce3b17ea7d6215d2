"""The courses of the level scenes: the sandbox (level0) and the first course (level1).

Every objective is laid out from arcs measured with the athlete: a standing backflip comes
down 2 to 3 m ahead of its take-off, a walking front flip 2.5 m, a running one 5 m and a
fully sprinting one up to 12.5 m. So each start area (3 m wide) is followed by a finish area
on flat ground that catches all of them, and nothing stands in the way of either.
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
LEDGE_HEIGHT = 2.5
WALL_HEIGHT = 14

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
CRATE_X = 172
OBJECTIVE_E3_X = 126
OBSTACLE_X = 143
OBJECTIVE_4_X = 154
COURSE_END = 176


def _objective_prefab():
    with open(os.path.join(ROOT, "assets", "resources", "Level", "Objective.json")) as f:
        return json.load(f)


def _rectangle(x0, y0, x1, y1):
    return [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]


def _trigger(name, tag, x0, x1):
    obj = {"name": name, "layer": "Ignore Raycast", "components": [
        {"type": "PolygonCollider2D", "isTrigger": True, "points": _rectangle(x0, -0.5, x1, 2.5)}]}
    if tag:
        obj["tag"] = tag
    return obj


def objective(name, x, y=0, beginner=False):
    """An objective with the prefab's marker, arrow and landing line, its start area around
    (x, y) and its finish area beyond. The start zone is drawn under the marker and the
    finish zone is a guide, so each shows only while the objective takes part."""
    prefab = {c["name"]: c for c in _objective_prefab()["children"]}
    marker = copy.deepcopy(prefab["Marker"])
    mx, my = marker["position"][0], marker["position"][1]
    h = START_HALF_WIDTH
    marker["children"].append({"name": "StartZone", "position": [-mx, -my, 0.1], "components": [
        pieces.renderer("#FFFFFF2A", pieces.quad(-h, -0.5, h, 2.5))]})
    arrow = copy.deepcopy(prefab["Arrow"])
    arrow["position"][0] = h + 1.5
    finish_mid = (FINISH_FROM + FINISH_TO) / 2
    landing_line = copy.deepcopy(prefab["LandL"])
    landing_line["position"][0] = finish_mid
    half = (FINISH_TO - FINISH_FROM) / 2 - 0.2
    landing_line["components"][0].update(pieces.quad(-half, 0.02, half, 0.12))
    children = [
        marker, arrow,
        _trigger("ObjectiveStart", "ObjectiveStart", -h, h),
        _trigger("ObjectiveFinish", None, FINISH_FROM, FINISH_TO),
        {"name": "LandingArea", "active": False, "position": [0, 0, 0.1], "components": [
            pieces.renderer("#3CD26E33", pieces.quad(FINISH_FROM, -0.5, FINISH_TO, 2.5))]},
        landing_line,
        # Framing the start and the whole finish: landscape, and portrait from further back.
        {"name": "LCamera", "active": False, "position": [finish_mid - 1, 2.5, -13], "components": [{"type": "RigCamera"}]},
        {"name": "PCamera", "active": False, "position": [finish_mid - 1, 3.5, -30], "components": [{"type": "RigCamera"}]},
    ]
    if beginner:
        children.append({"name": "Normal", "position": [NORMAL_OFFSET, 0, 0]})
    return {"name": name, "position": [x, y, 0], "components": [{"type": "GameObjective"}], "children": children}


def climb_area(x, top):
    """The area in front of a ledge face at x (top high) from which the athlete climbs it."""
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
    """Room to try everything: the test course's objects in the same places, no objective."""
    objects = bounded(-20, 76) + [
        scenery.land("Ground", -20, 8, 0),
        scenery.ledge("Ledge", 8, 12, LEDGE_HEIGHT),
        climb_area(8, LEDGE_HEIGHT),
        scenery.land("GroundWest", 12, 16, 0),
        *scenery.pool("Water", 16, 22, 0, POOL_FLOOR, 4),
        scenery.land("GroundEast", 22, 76, 0),
        *pieces.trampoline(26, 28, 0.1),
        obstacle(31),
        {"name": "Elevator", "prefab": "Level/Elevator", "position": [37, 0, 0]},
        {"name": "Crate", "prefab": "Level/Crate", "position": [42, 0, 0]},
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
        objective("Objective_e3", OBJECTIVE_E3_X, beginner=True),
        obstacle(OBSTACLE_X),
        objective("Objective_4", OBJECTIVE_4_X),
    ]
    return objects, ["Objective_e1", "Objective_e2", "Objective_e3", "Objective_4"]
