#!/usr/bin/env python3
"""Writes the level scenes assets/scenes/level0.json (the sandbox) and level1.json (the
first course) from the course pieces of tools/player/make_test_course.py, each with the
main camera on a camera rig, the follow camera and the scene's GameController.

    tools/level/make_levels.py
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "player"))
import make_test_course as pieces  # noqa: E402

SCENES = os.path.join(ROOT, "assets", "scenes")
FOLLOW_DEPTH = -20


def cameras():
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2, FOLLOW_DEPTH], "components": [
            {"type": "Camera", "FieldOfView": 50, "BackgroundColor": "#9cc3e0"},
            {"type": "CameraRig", "BlendTime": 1}]},
        {"name": "FollowCamera", "position": [0, 2, FOLLOW_DEPTH], "components": [{"type": "RigCamera"}]},
    ]


# The dialogs: field name, object name, message, upper, middle and bottom labels (None: no button).
def dialogs(level_number):
    get_ready = ("Practice", "Play", "Freestyle") if level_number == 1 else ("Play", "Freestyle", "Practice")
    return [
        ("_getReadyDialog", "GetReadyDialog", "", *get_ready),
        ("_difficultyDialog", "DifficultyDialog", "Choose your difficulty", None, "Beginner", "Advanced"),
        ("_resultsSuccessDialog", "ResultsSuccessDialog", "", None, "Retry", "Main menu"),
        ("_resultsFailedDialog", "ResultsFailedDialog", "", "Retry", "Practice", "Main menu"),
        ("_tutorialEndDialog", "TutorialEndDialog", "You finished the tutorial!", "Continue", "Play", "Practice"),
        ("_getReadyTwoPlayersDialog", "GetReadyTwoPlayersDialog", "", None, None, "Play"),
        ("_getReadySandboxDialog", "GetReadySandboxDialog", "Sandbox: try anything, nothing is scored.", None, None, "Play"),
    ]


def ui_rect(position, size, **extra):
    return dict({"type": "RectTransform", "AnchoredPosition": position, "SizeDelta": size}, **extra)


def dialog_object(name, message, labels):
    path = "Canvas/" + name
    children = [
        {"name": "Box", "layer": "UI", "components": [ui_rect([0, -30], [560, 400]), {"type": "Image", "Color": "#1b2631"}]},
        {"name": "Message", "layer": "UI", "components": [
            ui_rect([0, 100], [500, 100]), {"type": "Text", "Text": message, "FontSize": 26, "RaycastTarget": False}]},
    ]
    for (button, event), y, label in zip((("UpperButton", "UpperButtonPressed"), ("MiddleButton", "MiddleButtonPressed"),
                                         ("BottomButton", "BottomButtonPressed")), (0, -80, -160), labels):
        obj = {"name": button, "layer": "UI", "components": [
            ui_rect([0, y], [320, 64]), {"type": "Image", "Color": "#ecf0f1"},
            {"type": "Button", "SelectedColor": "#ffc04d", "OnClick": [{"target": {"ref": path}, "message": event}]},
            {"type": "ButtonPressEffect"}],
            "children": [{"name": "Label", "layer": "UI", "components": [
                {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
                {"type": "Text", "Text": label or "", "FontSize": 28, "Color": "#2c3e50", "RaycastTarget": False}]}]}
        if label is None:
            obj["active"] = False
        children.append(obj)
    return {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
        {"type": "CanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False},
        {"type": "Image", "Color": "#00000080"},
        {"type": "UIDialog"}], "children": children}


def bar(name, y, color):
    """A bar in the upper left corner; its foreground grows from the left edge."""
    return {"name": name + "BarBackground", "layer": "UI", "components": [
        {"type": "RectTransform", "AnchorMin": [0, 1], "AnchorMax": [0, 1], "Pivot": [0, 1],
         "AnchoredPosition": [24, y], "SizeDelta": [241, 16]},
        {"type": "Image", "Color": "#00000060", "RaycastTarget": False}],
        "children": [{"name": name + "BarForeground", "layer": "UI", "components": [
            {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 1], "Pivot": [0, 0.5],
             "AnchoredPosition": [0, 0], "SizeDelta": [240, 0]},
            {"type": "Image", "Color": color, "RaycastTarget": False}]}]}


def hud():
    return [
        {"name": "Score", "layer": "UI", "components": [
            {"type": "RectTransform", "AnchorMin": [1, 1], "AnchorMax": [1, 1], "Pivot": [1, 1],
             "AnchoredPosition": [-24, -16], "SizeDelta": [260, 50]},
            {"type": "Text", "Text": "000000", "FontSize": 36, "Alignment": "MiddleRight", "RaycastTarget": False}]},
        bar("Life", -24, "#e74c3c"),
        bar("Stamina", -48, "#f1c40f"),
    ]


def interface(level_number):
    return [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "layer": "UI", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"},
            {"type": "CanvasScaler", "UiScaleMode": "ScaleWithScreenSize", "ReferenceResolution": [1280, 720],
             "MatchWidthOrHeight": 0.5}],
         "children": hud() + [dialog_object(name, message, labels) for _, name, message, *labels in dialogs(level_number)]},
    ]


def controller(level_number, objectives):
    return {"name": "GameController", "components": [dict({
        "type": "GameController", "LevelNumber": level_number,
        "_player": {"ref": "Player"}, "_player2": {"ref": "Player2"},
        "_camera": {"ref": "Main Camera"}, "_followCamera": {"ref": "FollowCamera"},
        "_gameObjectives": [{"ref": name} for name in objectives],
        "_scoreText": {"ref": "Canvas/Score"},
        "_lifeBarBackground": {"ref": "Canvas/LifeBarBackground"},
        "_lifeBarForeground": {"ref": "Canvas/LifeBarBackground/LifeBarForeground"},
        "_staminaBarBackground": {"ref": "Canvas/StaminaBarBackground"},
        "_staminaBarForeground": {"ref": "Canvas/StaminaBarBackground/StaminaBarForeground"}},
        **{field: {"ref": "Canvas/" + name} for field, name, *_ in dialogs(level_number)})]}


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
             "objects": cameras() + objects + athletes() + interface(number) + [controller(number, objectives)]}
    with open(os.path.join(SCENES, "level%d.json" % number), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def main():
    write_level(0, sandbox)
    write_level(1, first_course)


if __name__ == "__main__":
    main()
