"""The interface of the level scenes, used by make_levels.py: the touch overlay, the HUD
(score, bars, trick popup, freestyle countdown), the on-screen buttons, the dialogs, the
in-game menu with its three tabs, the screen-dimming volume and the GameController with
every reference it reads.

The canvas is laid out for 1280 x 720 and scales with the screen; anchors keep each piece
in its corner, so the same layout serves landscape and portrait.
"""

OVERLAY = {"name": "GamepadOverlay", "prefab": "UI/GamepadOverlay"}
PANEL = "#101820c0"        # backing of HUD pieces, readable on sky, grass and water alike
BOX = "#1b2631ff"         # backing of dialogs and the menu: opaque, so only their own text reads
BUTTON = "#ecf0f1"
BUTTON_TEXT = "#2c3e50"
SELECTED = "#ffc04d"
ICONS = "Textures/UI/"


def rect(position=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=None, **extra):
    r = {"type": "RectTransform", "AnchorMin": list(anchor), "AnchorMax": list(anchor),
         "AnchoredPosition": list(position), "SizeDelta": list(size)}
    if pivot is not None:
        r["Pivot"] = list(pivot)
    r.update(extra)
    return r


def stretch(inset=0):
    return {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [-inset, -inset]}


def node(name, components, children=None, **extra):
    o = {"name": name, "layer": "UI", "components": components}
    if children:
        o["children"] = children
    o.update(extra)
    return o


def label(name, text, position=(0, 0), size=(200, 40), font=26, color="#ffffff", align="MiddleCenter",
          anchor=(0.5, 0.5), pivot=None, **components):
    return node(name, [rect(position, size, anchor, pivot),
                       dict({"type": "Text", "Text": text, "FontSize": font, "Color": color, "Alignment": align,
                             "RaycastTarget": False}, **components)])


def calls(target, *messages):
    return [{"target": {"ref": target}, "message": m} for m in messages]


def button(name, text, position, size, on_click, anchor=(0.5, 0.5), font=26, extra=(), children=(), color=BUTTON):
    caption = [node("Label", [stretch(), {"type": "Text", "Text": text, "FontSize": font, "Color": BUTTON_TEXT,
                                           "RaycastTarget": False}])] if text else []
    return node(name, [rect(position, size, anchor), {"type": "Image", "Color": color},
                       {"type": "Button", "SelectedColor": SELECTED, "OnClick": on_click},
                       {"type": "ButtonPressEffect"}, *extra], caption + list(children))


def group(name, child, anchor=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    """A button's group: the parent object that the controls layouts switch on and off."""
    return node(name, [rect(position, size, anchor)], [child])


# --- dialogs -----------------------------------------------------------------------------

# Field, object name, message, upper, middle and bottom labels (None: no button).
def dialogs(level_number):
    get_ready = ("Practice", "Play", "Freestyle") if level_number == 1 else ("Play", "Freestyle", "Practice")
    return [
        ("_getReadyDialog", "GetReadyDialog", "", *get_ready),
        ("_difficultyDialog", "DifficultyDialog", "Choose your difficulty", None, "Beginner", "Advanced"),
        ("_resultsSuccessDialog", "ResultsSuccessDialog", "", None, "Retry", "Main menu"),
        ("_resultsFailedDialog", "ResultsFailedDialog", "", "Retry", "Practice", "Main menu"),
        ("_tutorialEndDialog", "TutorialEndDialog", "You finished the tutorial!", "Continue", "Play", "Practice"),
        ("_getReadyTwoPlayersDialog", "GetReadyTwoPlayersDialog", "", None, None, "Play"),
        ("_getReadySandboxDialog", "GetReadySandboxDialog",
         "Sandbox: try every trick. No lives are lost and no score is kept.", None, None, "Play"),
    ]


# The dialogs that open during play: their buttons take a press only this long after they show,
# so the press that was meant for the athlete cannot dismiss them unread.
PLAY_DIALOGS = {"ResultsSuccessDialog", "ResultsFailedDialog", "TutorialEndDialog"}
PLAY_DIALOG_PRESS_DELAY = 0.5


def dialog_box_height(buttons):
    """Room for five lines of message (score, bonus, a gap, total, stars) above the buttons."""
    return 310 + 80 * (buttons - 1)


def dialog_object(name, message, labels):
    """A box with the message above and the buttons below it, never overlapping."""
    path = "Canvas/" + name
    buttons = sum(label_text is not None for label_text in labels)
    box_height = dialog_box_height(buttons)
    top = box_height / 2
    children = [
        node("Box", [rect((0, 0), (600, box_height)), {"type": "Image", "Color": BOX}]),
        label("Message", message, (0, top - 112), (540, 180), font=26),
    ]
    y = top - 250
    for (child, event), text in zip((("UpperButton", "UpperButtonPressed"), ("MiddleButton", "MiddleButtonPressed"),
                                     ("BottomButton", "BottomButtonPressed")), labels):
        obj = button(child, text or "", (0, y if text is not None else 0), (320, 64), calls(path, event), font=28)
        if text is None:
            obj["active"] = False
        else:
            y -= 80
        children.append(obj)
    dialog = {"type": "UIDialog"}
    if name in PLAY_DIALOGS:
        dialog["PressDelay"] = PLAY_DIALOG_PRESS_DELAY
    return node(name, [stretch(), {"type": "CanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False},
                       {"type": "Image", "Color": "#00000080"}, dialog], children)


# --- HUD -------------------------------------------------------------------------------------

def bar(name, y, color, width=241):
    """A bar in the upper left corner; its foreground grows from the left edge."""
    return node(name + "BarBackground", [
        rect((24, y), (width, 18), (0, 1), (0, 1)), {"type": "Image", "Color": PANEL, "RaycastTarget": False}],
        [node(name + "BarForeground", [
            {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 1], "Pivot": [0, 0.5],
             "AnchoredPosition": [0, 0], "SizeDelta": [width - 1, 0]},
            {"type": "Image", "Color": color, "RaycastTarget": False}])])


MENU_BOX_SIZE = (700, 620)
# Centre of the strip between the top of the tallest (three-button) dialog's box and the top of
# the menu's box; the popup and the countdown fit its height.
HUD_STRIP_Y = (dialog_box_height(3) + MENU_BOX_SIZE[1]) / 4


def hud():
    return [
        node("Score", [rect((-12, -12), (230, 60), (1, 1), (1, 1)), {"type": "Image", "Color": PANEL, "RaycastTarget": False},
                       {"type": "Text", "Text": "000000", "FontSize": 38, "Color": "#ffffff", "Alignment": "MiddleCenter",
                        "RaycastTarget": False}]),
        bar("Life", -24, "#e74c3c"),
        bar("Stamina", -48, "#f1c40f"),
        # The popup and the countdown side by side in the strip above the tallest dialog's box
        # and inside the menu's box, both of which are centred: at every screen size a dialog
        # or the menu leaves them wholly clear or wholly covered, never cut by its edge.
        node("TrickScore", [rect((-116, HUD_STRIP_Y), (360, 64)),
                            {"type": "CanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False},
                            {"type": "Image", "Color": PANEL, "RaycastTarget": False}], [
            label("TrickScoreText", "0", (-30, 0), (220, 64), font=50, align="MiddleRight", color="#ffe066"),
            label("TrickScoreXText", "x", (100, -4), (40, 56), font=34, color="#ffffff"),
            label("TrickScoreMultiplierText", "2", (140, 0), (60, 64), font=48, align="MiddleLeft", color="#7fffd4"),
        ]),
        node("FreestyleTimer", [rect((186, HUD_STRIP_Y), (220, 56)),
                                {"type": "Image", "Color": PANEL, "RaycastTarget": False},
                                {"type": "Text", "Text": "", "FontSize": 40, "Color": "#ffffff", "RaycastTarget": False},
                                {"type": "FreestyleTimer"}]),
    ]


def outside_navigation(tree):
    """Play buttons are pressed by pointer or touch only: out of pad and keyboard navigation, so a
    click does not select one and leave it drawn in the selected colour."""
    for component in tree["components"]:
        if component["type"] == "Button":
            component.pop("SelectedColor", None)
            component["Navigation"] = "None"
    for child in tree.get("children", []):
        outside_navigation(child)
    return tree


def game_controls():
    """Every on-screen play button, each in the group a layout shows or hides."""
    gc = "GameController"
    right = (1, 1)
    def flip_button(name, x, message, sprite, caption=None, size=84):
        """The button's own image is the chosen flip kind's icon, drawn on its group's backing."""
        children = [label("Caption", caption, (0, -size / 2 - 16), (size + 8, 26), font=18)] if caption else []
        return node(name, [rect((x, 0), (size, size)), {"type": "Image", "Sprite": ICONS + sprite, "Color": "#ffffff"},
                           {"type": "Button", "OnClick": calls(gc, message)},
                           {"type": "ButtonPressEffect"}], children)

    return outside_navigation(node("GameControls", [stretch(), {"type": "CanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False}], [
        button("MenuButton", "II", (-56, -110), (72, 72), calls(gc, "OnMenuButtonPressed"), anchor=right, font=32),
        node("TopButtons", [rect((-56, -200), (72, 72), right)], [
            group("EyeGroup", button("EyeButton", "CAM", (0, 0), (72, 72), calls(gc, "OnCameraButtonPressed"), font=20))]),
        group("SloMoGroup", button("SloMoButton", "SLOW", (0, 0), (72, 72), calls(gc, "OnSloMoPressed"), font=20),
              right, (-56, -290)),
        group("LowGravityGroup", button("LowGravityButton", "LOW G", (0, 0), (72, 72), calls(gc, "OnLowGravityPressed"), font=18),
              right, (-56, -380)),
        group("LocationGroup", button("LocationButton", "PIN", (0, 0), (72, 72), [], font=20, extra=[{"type": "ButtonLongPress"}],
                                      children=[label("Hint", "hold: set", (0, -50), (120, 24), font=16)]),
              (0, 0), (70, 330)),
        # Under the bars in the upper left corner, where it hides nothing of the course; narrow
        # enough to stay clear of the trick popup on a portrait screen.
        node("BackflipButtons", [rect((24, -80), (150, 84), (0, 1), (0, 1)), {"type": "Image", "Color": PANEL}], [
            flip_button("BackflipOneButton", -37, "OnBackflipOneChange", "Backflip1", "1st flip", size=66),
            flip_button("BackflipTwoButton", 37, "OnBackflipTwoChange", "Backflip0", "2nd flip", size=66)]),
        node("RightControlButtons2", [rect((-130, 420), (200, 300), (1, 0)),
                                      {"type": "CanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False}], [
            label("Title", "Player 2", (0, 130), (200, 30), font=20),
            node("Flips", [rect((0, 60), (180, 84)), {"type": "Image", "Color": PANEL}], [
                flip_button("BackflipOnePlayerTwoButton", -45, "OnBackflipOnePlayerTwoChange", "Backflip1", size=72),
                flip_button("BackflipTwoPlayerTwoButton", 45, "OnBackflipTwoPlayerTwoChange", "Backflip0", size=72)]),
            button("LocationPlayerTwoButton", "PIN", (0, -30), (72, 72), calls(gc, "OnLocationButtonPressedPlayerTwo"), font=20),
            button("SwitchPlayersButton", "SWAP", (0, -115), (96, 56), calls(gc, "OnSwitchPlayers"), font=20),
        ]),
    ]))


# --- in-game menu --------------------------------------------------------------------------

CONTROL_ROWS = [("Action", "ActionValue"), ("Move", "MoveValue"), ("First flip", "Backflip1Value"),
                ("Second flip", "Backflip2Value"), ("Sprint", "SprintValue"), ("Set spawn point", "BackpackValue"),
                ("Respawn", "ResetValue"), ("Low gravity", "LunarGravityValue"), ("Slow motion", "SlomoValue"),
                ("Camera", "CameraValue")]


def tab(name, children):
    return node(name, [rect((0, -40), (640, 380)),
                       {"type": "CanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False}], children)


def status_tab():
    return tab("StatusPanel", [
        label("GoalsText", "", (0, 120), (600, 110), font=26),
        label("PlayerLevelLabel", "Player level", (-150, 20), (260, 40), font=24, align="MiddleLeft"),
        label("PlayerLevelText", "1", (150, 20), (200, 40), font=28, align="MiddleRight"),
        label("ExperienceLabel", "Experience", (-150, -40), (260, 40), font=24, align="MiddleLeft"),
        node("ExperienceBarBackground", [rect((20, -40), (262, 20), pivot=(0, 0.5)),
                                         {"type": "Image", "Color": "#00000090", "RaycastTarget": False}], [
            node("ExperienceBarForeground", [
                {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 1], "Pivot": [0, 0.5],
                 "AnchoredPosition": [1, 0], "SizeDelta": [0, -2]},
                {"type": "Image", "Color": "#2ecc71", "RaycastTarget": False}])]),
        label("BestScoreLabel", "Best score", (-150, -100), (260, 40), font=24, align="MiddleLeft"),
        label("BestScoreText", "0", (150, -100), (200, 40), font=28, align="MiddleRight"),
        save_notice(),
    ])


def save_notice():
    """The line that says progress cannot be saved, and why; empty while saving works."""
    notice = label("SaveNotice", "", (0, -155), (620, 56), font=20, color="#ffe066")
    notice["components"].append({"type": "SaveNotice"})
    return notice


def controls_tab():
    rows = []
    for i, (name, value) in enumerate(CONTROL_ROWS):
        y = 160 - i * 34
        rows.append(label(name.replace(" ", "") + "Label", name, (-150, y), (280, 32), font=22, align="MiddleLeft"))
        rows.append(label(value, "", (150, y), (300, 32), font=22, align="MiddleRight", color="#ffe066"))
    return tab("ControlsPanel", rows)


def checkbox(name, row, title, y):
    path = "Canvas/GameMenu/SettingsPanel/%sRow/%s" % (row, name)
    return node(row + "Row", [rect((0, y), (560, 70))], [
        label("Title", title, (-130, 0), (300, 50), font=26, align="MiddleLeft"),
        node(name, [rect((200, 0), (60, 60)), {"type": "Image", "Color": "#ffffff"},
                    {"type": "Button", "SelectedColor": SELECTED, "OnClick": calls(path, "Toggle")},
                    {"type": "Checkbox", "OnSprite": ICONS + "CheckOn", "OffSprite": ICONS + "CheckOff"}]),
    ])


def settings_tab():
    knob = "Canvas/GameMenu/SettingsPanel/SoundRow/SoundSlider/Track/Knob"
    return tab("SettingsPanel", [
        node("SoundRow", [rect((0, 110), (560, 70))], [
            label("Title", "Sound", (-200, 0), (160, 50), font=26, align="MiddleLeft"),
            node("SoundSlider", [rect((80, 0), (340, 50)), {"type": "Image", "Color": "#00000000"},
                                 {"type": "Selectable", "Navigation": "Vertical", "TargetGraphic": {"ref": knob},
                                  "SelectedColor": SELECTED},
                                 {"type": "UISlider"}], [
                node("Track", [{"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0, 0.5],
                                "AnchoredPosition": [0, 0], "SizeDelta": [0, -34]},
                               {"type": "Image", "Color": "#8fa3b8"}], [
                    node("Knob", [rect((15, 0), (40, 40), (0, 0.5)), {"type": "Image", "Color": "#ffffff"}])])])]),
        checkbox("HapticsButton", "Haptics", "Vibration", 20),
        checkbox("CollisionsButton", "PlayerCollisions", "Player collisions", -70),
    ])


def game_menu():
    gc = "GameController"
    tabs = [("StatusButton", "Status", "OnStatusButtonPressed"), ("ControlsButton", "Controls", "OnControlsButtonPressed"),
            ("SettingsButton", "Settings", "OnSettingsButtonPressed")]
    return node("GameMenu", [stretch(), {"type": "CanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False,
                                         "Modal": True},
                             {"type": "Image", "Color": "#00000060"}, {"type": "GameMenu"}], [
        node("Box", [rect((0, 0), MENU_BOX_SIZE), {"type": "Image", "Color": BOX}]),
        label("Title", "Paused", (0, 270), (400, 50), font=34),
        *[button(name, text, (-220 + i * 220, 200), (200, 56), calls(gc, message), font=24)
          for i, (name, text, message) in enumerate(tabs)],
        status_tab(), controls_tab(), settings_tab(),
        button("ResumeButton", "Resume", (-220, -260), (200, 60), calls(gc, "HideGameMenu", "OnResumeButtonPressed"), font=26),
        button("RestartButton", "Restart", (0, -260), (200, 60), calls(gc, "OnRestartButtonPressed"), font=26),
        button("MainMenuButton", "Main menu", (220, -260), (200, 60), calls(gc, "QuitToHomeScene"), font=26),
    ])


# --- the whole interface ---------------------------------------------------------------------

def interface(level_number):
    """The overlay first (it registers before the controller is made), then the canvas."""
    return [
        OVERLAY,
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "PostProcessing", "components": [
            {"type": "PostProcessVolume", "ColorAdjustments": {"Saturation": 0}, "Vignette": {"Intensity": 0}},
            {"type": "VolumeAnimator"}]},
        node("Canvas", [{"type": "RectTransform"}, {"type": "Canvas"},
                        {"type": "CanvasScaler", "UiScaleMode": "ScaleWithScreenSize", "ReferenceResolution": [1280, 720],
                         "MatchWidthOrHeight": 0.5}],
             hud() + [game_controls(), game_menu()] +
             [dialog_object(name, message, labels) for _, name, message, *labels in dialogs(level_number)]),
    ]


def canvas_refs(prefix, names):
    return {field: {"ref": prefix + name} for field, name in names}


def controller(level_number, objectives):
    controls = "Canvas/GameControls/"
    status = "Canvas/GameMenu/StatusPanel/"
    fields = {
        "type": "GameController", "LevelNumber": level_number,
        "_player": {"ref": "Player"}, "_player2": {"ref": "Player2"},
        "_camera": {"ref": "Main Camera"}, "_followCamera": {"ref": "FollowCamera"},
        "_volumeAnimator": {"ref": "PostProcessing"},
        "_gameObjectives": [{"ref": name} for name in objectives],
        "_gameControls": {"ref": "Canvas/GameControls"},
        "backflipSprites": [ICONS + "Backflip%d" % i for i in range(9)],
        **canvas_refs(controls, [
            ("_backflipOneButton", "BackflipButtons/BackflipOneButton"),
            ("_backflipTwoButton", "BackflipButtons/BackflipTwoButton"),
            ("_backflipOnePlayerTwoButton", "RightControlButtons2/Flips/BackflipOnePlayerTwoButton"),
            ("_backflipTwoPlayerTwoButton", "RightControlButtons2/Flips/BackflipTwoPlayerTwoButton"),
            ("_lowGravityButton", "LowGravityGroup/LowGravityButton"),
            ("_sloMoButton", "SloMoGroup/SloMoButton"),
            ("_eyeButton", "TopButtons/EyeGroup/EyeButton"),
            ("_locationButton", "LocationGroup/LocationButton")]),
        **canvas_refs("Canvas/", [
            ("_scoreText", "Score"),
            ("_lifeBarBackground", "LifeBarBackground"),
            ("_lifeBarForeground", "LifeBarBackground/LifeBarForeground"),
            ("_staminaBarBackground", "StaminaBarBackground"),
            ("_staminaBarForeground", "StaminaBarBackground/StaminaBarForeground"),
            ("_trickScoreCanvasGroup", "TrickScore"),
            ("_trickScoreText", "TrickScore/TrickScoreText"),
            ("_trickScoreXText", "TrickScore/TrickScoreXText"),
            ("_trickScoreMultiplierText", "TrickScore/TrickScoreMultiplierText")]),
        **canvas_refs(status, [
            ("_statusGoalsText", "GoalsText"),
            ("_statusPlayerLevelText", "PlayerLevelText"),
            ("_statusExperienceBarBackground", "ExperienceBarBackground"),
            ("_statusExperienceBarForeground", "ExperienceBarBackground/ExperienceBarForeground"),
            ("_statusBestScoreText", "BestScoreText")]),
        **{field: {"ref": "Canvas/" + name} for field, name, *_ in dialogs(level_number)},
    }
    return {"name": "GameController", "components": [fields]}
