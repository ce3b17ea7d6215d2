"""The tutorial of the first course: its eleven units (trigger areas whose names say what
they teach), a sign at each that shows while the tutorial is on, the message panel with
its box, and the Tutorial object that wires them. make_levels.py hands the built scene to
add_to(), which finds the places from the course:

- the tricks, the sprint, the spawn point and a step to climb fill the open stretch
  `region` (x from, to); the step may stand up to STEP_OVERHANG beyond it;
- the second climb is at the course's ledge;
- the objective units lie in the start areas of "Objective_e1", "_e2" and "_e3", the third
  of which is the course's chained objective.
"""
import courses
import scenery
from scenery import pieces

SIGN_POST = "#6B4F2E"
SIGN_BOARD = "#F4D35E"
SIGN_MARK = "#2C3E50"
BOX_COLOR = "#14202BE0"

UNIT_HEIGHT = 4
# Leaving one area before the next is entered: more than the athlete is wide.
UNIT_GAP = 0.8
# Units along the open stretch, (name, width). A trick's area holds the walk-in and the
# landing (a standing backflip comes down 2 to 3 m ahead, a running front flip 5 m), so its
# completion message stays up. The spawn point is set and used before any objective: after
# one, the first respawn goes back to that objective's start. Then a step to climb.
REGION_UNITS = [("Backflip", 4.5), ("FrontFlip", 7), ("Sprint", 3), ("Combo", 7.5), ("SetSpawn", 2.2),
                ("Respawn", 2.2), ("Climb1", 2.5)]
STEP_WIDTH = 2
STEP_OVERHANG = 0.8  # short of the first objective's start and the beginner's place before it
CLIMB_UNIT_WIDTH = 3
# An objective's unit is the front of its start area, past where the finish begins: an athlete
# that stops as the message shows takes off where even a backflip that drifts back a little
# comes down in the finish (or, on the chained third objective, in its chain area).
OBJECTIVE_INSET = 0.6

# The message box, in canvas units, anchored and pivoted at the bottom centre of the
# canvas as its layout expects. In landscape it sits between the thumbstick (left margin)
# and the action area (right margin); in portrait below the top bar: the score, the bars,
# the flip choice, the trick popup and the top buttons of the right column.
BOX_SIZE = [640, 120]
THUMBSTICK_PANEL_WIDTH = 290
ACTION_PANEL_WIDTH = 290
TOP_BAR_HEIGHT = 240


def unit(name, x0, x1, y):
    return {"name": "Tutorial" + name, "layer": "Ignore Raycast", "position": [x0, y, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "offset": [(x1 - x0) / 2, UNIT_HEIGHT / 2],
         "size": [x1 - x0, UNIT_HEIGHT]},
        {"type": "TutorialUnit"}]}


def sign(name, x, y):
    """A post with a yellow board and an exclamation mark, behind the athlete."""
    parts = [("Post", SIGN_POST, -3, scenery.quad(-0.05, 0, 0.05, 1.6)),
             ("Board", SIGN_BOARD, -2, scenery.quad(-0.35, 1.4, 0.35, 2.1)),
             ("Bar", SIGN_MARK, -1, scenery.quad(-0.05, 1.68, 0.05, 2.0)),
             ("Dot", SIGN_MARK, -1, scenery.quad(-0.05, 1.52, 0.05, 1.62))]
    return {"name": "Sign" + name, "position": [x, y, 0.05], "children": [
        pieces.decor(part, pieces.renderer(color, mesh, order)) for part, color, order, mesh in parts]}


def find(objects, name):
    return next(o for o in objects if o["name"] == name)


def row(units, x, y):
    """(name, x0, x1, y) of units laid out from x, and the x after them."""
    placed = []
    for name, width in units:
        placed.append((name, round(x, 3), round(x + width, 3), y))
        x += width + UNIT_GAP
    return placed, round(x - UNIT_GAP, 3)


def places(objects, region):
    """(name, x0, x1, y) of every unit, and the course pieces the tutorial adds."""
    placed, step_x = row(REGION_UNITS, region[0], 0)
    if step_x + STEP_WIDTH > region[1] + STEP_OVERHANG:
        raise SystemExit("the tutorial needs %.1f m of open ground from x %.1f, the course leaves %.1f"
                         % (step_x + STEP_WIDTH - STEP_OVERHANG - region[0], region[0], region[1] - region[0]))
    step = pieces.block("TutorialStep", step_x, 0, step_x + STEP_WIDTH, courses.LEDGE_HEIGHT, scenery.ROCK)
    step["children"] = [pieces.decor("Edge", pieces.renderer(scenery.ROCK_EDGE, scenery.quad(
        0, courses.LEDGE_HEIGHT - 0.3, STEP_WIDTH, courses.LEDGE_HEIGHT)))]
    added = [step, dict(courses.climb_area(step_x, courses.LEDGE_HEIGHT), name="TutorialStepClimbArea")]

    ledge = next(o for o in objects if o.get("tag") == "ClimbR" and o["position"][0] > region[1])
    ledge_x = ledge["position"][0]
    placed.append(("Climb2", ledge_x - CLIMB_UNIT_WIDTH, ledge_x, 0))
    for number in (1, 2, 3):
        ox, oy = find(objects, "Objective_e%d" % number)["position"][:2]
        placed.append(("Objective%d" % number, ox + OBJECTIVE_INSET, ox + courses.START_HALF_WIDTH, oy))
    return placed, added


def rect(anchor_min, anchor_max, pivot, size):
    return {"type": "RectTransform", "AnchorMin": anchor_min, "AnchorMax": anchor_max, "Pivot": pivot,
            "AnchoredPosition": [0, 0], "SizeDelta": size}


def panel():
    """The panel on the level's canvas, hidden until a unit shows its text."""
    path = "Canvas/TutorialPanel/"
    margins = [
        {"name": "ThumbstickMargin", "layer": "UI", "components": [rect([0, 0], [0, 1], [0, 0.5], [THUMBSTICK_PANEL_WIDTH, 0])]},
        {"name": "ActionMargin", "layer": "UI", "components": [rect([1, 0], [1, 1], [1, 0.5], [ACTION_PANEL_WIDTH, 0])]},
        {"name": "TopBarMargin", "layer": "UI", "components": [rect([0, 1], [1, 1], [0.5, 1], [0, TOP_BAR_HEIGHT])]},
    ]
    box = {"name": "MessageBox", "tag": "SafeArea", "layer": "UI", "components": [
        rect([0.5, 0], [0.5, 0], [0.5, 0], BOX_SIZE),
        {"type": "Image", "Color": BOX_COLOR, "RaycastTarget": False},
        {"type": "TutorialMessageBox", "_leftMarginRectTransform": {"ref": path + "ThumbstickMargin"},
         "_rightMarginRectTransform": {"ref": path + "ActionMargin"}, "_topMarginRectTransform": {"ref": path + "TopBarMargin"}}],
        "children": [{"name": "Text", "layer": "UI", "components": [
            {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [-32, -16]},
            {"type": "Text", "Text": "", "FontSize": 26, "Color": "#FFFFFF", "RaycastTarget": False}]}]}
    return {"name": "TutorialPanel", "layer": "UI", "components": [
        {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
        {"type": "CanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False}],
        "children": margins + [box]}


def add_to(scene, region):
    """Adds the tutorial to the first course's scene, built without it."""
    objects = scene["objects"]
    placed, added = places(objects, region)
    units = {"name": "TutorialUnits", "children": [unit(name, x0, x1, y) for name, x0, x1, y in placed]}
    # Under a root that stays on: a root switched off as its scene goes would be kept listed.
    tutorial_only = ["TutorialCourse/" + name for name in ("TutorialSigns", "TutorialStep", "TutorialStepClimbArea")]
    signs = {"name": "TutorialSigns", "children": [sign(name, x0 + 0.6, y) for name, x0, _, y in placed]}
    tutorial = {"name": "Tutorial", "components": [{
        "type": "Tutorial",
        "TutorialUnits": [{"ref": "TutorialUnits/Tutorial" + name} for name, *_ in placed],
        # The step stands only while the tutorial is on, out of other play's way.
        "InfoPoints": [{"ref": name} for name in tutorial_only],
        "TutorialPanel": {"ref": "Canvas/TutorialPanel"},
        "TutorialText": {"ref": "Canvas/TutorialPanel/MessageBox/Text"}}]}
    # Under the in-game menu and the dialogs, which cover it while they show.
    canvas = find(objects, "Canvas")["children"]
    canvas.insert(next(i for i, child in enumerate(canvas) if child["name"] == "GameMenu"), panel())
    find(objects, "GameController")["components"][0]["_tutorialPanel"] = {"ref": "Canvas/TutorialPanel"}
    # Course pieces go before the athletes, the interface and the controller.
    at = objects.index(find(objects, "Player"))
    objects[at:at] = [units, {"name": "TutorialCourse", "children": added + [signs]}]
    objects.insert(objects.index(find(objects, "GameController")), tutorial)
