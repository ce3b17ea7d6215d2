#!/usr/bin/env python3
"""Writes the home scene assets/scenes/HomeScene.json: the camera, fog, hills and ground, the
athlete model, the canvas with the title, the play menu, the home menu and its tabs, the link
buttons, the store panel and the dialogs, and the Home controller wired to all of them.

    tools/home/make_home_scene.py

Panel modules plug in beside this file. Each is optional (a placeholder with the same names
stands in while it is missing) and provides:
  character_panels.py  character_panel() -> the home menu's "CharacterPanel" (a canvas group)
                       player_model()    -> the scene object "PlayerModel" (the athlete model)
  settings_panels.py   settings_panel()  -> the home menu's "SettingsPanel"
                       about_panel()     -> the home menu's "AboutPanel", holding "VersionText" and "AboutTitle"
                       social_panel()    -> the canvas's "SocialPanel", holding "BuyButton"
                       dialogs()         -> dialogs on top of the canvas, "ResetProgressDialog" and "PlayGamesDialog" among them
The controller's references are found by object name anywhere in the canvas, so a module may
place its objects where its layout wants them. Build objects with home_ui.py.
"""
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import home_ui as h  # noqa: E402
import home_widgets as w  # noqa: E402
import scenery  # noqa: E402  (tools/level, on the path through home_ui)
import store_rows  # noqa: E402

SCENES = os.path.join(ROOT, "assets", "scenes")
FOG = {"color": "#d1bd8c", "start": 25, "end": 250}
COURSES = 6  # one-player level buttons: element k is course k + 1


def load_module(name):
    try:
        return importlib.import_module(name)
    except ModuleNotFoundError as error:
        if error.name != name:
            raise
        return None


def world():
    """The camera at the default landscape view, and the courses' hills and ground."""
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6, -30], "components": [
            {"type": "Camera", "FieldOfView": 50, "BackgroundColor": scenery.SKY}]},
        *scenery.hills(-100, 100),
        scenery.land("Ground", -150, 150, 0),
    ]


def placeholder_panel(name, children=()):
    return h.panel(name, list(children), shown=False)


def character_parts(module):
    if module:
        return module.character_panel(), module.player_model()
    return placeholder_panel("CharacterPanel"), {"name": "PlayerModel", "position": [6.3, 0, 0]}


def settings_parts(module):
    if module:
        return module.settings_panel(), module.about_panel(), module.social_panel(), module.dialogs()
    about = placeholder_panel("AboutPanel", [h.text("AboutTitle", "Athlete"), h.text("VersionText", "", (0, -60))])
    social = h.panel("SocialPanel", [h.button("BuyButton", "Buy", "OnBuyClicked", active=False)])
    dialogs = [h.dialog(name, "", ("", "", "")) for name in ("ResetProgressDialog", "PlayGamesDialog")]
    return placeholder_panel("SettingsPanel"), about, social, dialogs


# The portrait default view shows the athlete just below the screen's middle, where the title's
# buttons stand in landscape: in portrait the title rises this far, into the sky, above it.
PORTRAIT_TITLE_RISE = 200


def risen_in_portrait(obj):
    """Places `obj` PORTRAIT_TITLE_RISE higher while the screen is upright, as it rotates too."""
    x, y = obj["components"][0].get("AnchoredPosition", [0, 0])
    padding = [x, y + PORTRAIT_TITLE_RISE]
    obj["components"].append({"type": "UIMoveToSafeArea", "OrientationPaddingMins": [
        {"orientation": "Portrait", "padding": padding}, {"orientation": "PortraitUpsideDown", "padding": padding}]})
    obj["tag"] = "SafeArea"
    return obj


def title_panel():
    buttons = h.panel("TitleButtons", [
        h.button("PlayButton", "Play", "OnPlayButtonClicked", (0, -40), (360, 72), font_size=28),
        h.button("MenuButton", "Menu", "OnMenuClicked", (0, -130), (360, 64)),
        h.button("QuitButton", "Quit", "OnQuitClicked", (0, -210), (360, 64)),
    ])
    return h.panel("TitlePanel", [
        risen_in_portrait(h.text("Title", "ATHLETE", (0, 170), (700, 120), font_size=88)),
        risen_in_portrait(h.text("Subtitle", "Demo", (0, 90), (600, 50), font_size=28, active=False)),
        risen_in_portrait(buttons),
        save_notice(),
    ])


def save_notice():
    """The line that says progress cannot be saved, at the top edge; empty while saving works."""
    notice = h.text("SaveNotice", "", (0, -34), (700, 40), font_size=24, color=h.lui.BUTTON_TEXT,
                    anchor=(0.5, 1), pivot=(0.5, 1))
    notice["components"].append({"type": "SaveNotice"})
    return notice


# The courses' button texts; course 1 is the first course, 2 shows the demo dialog, 3 to 6 never open in the demo.
COURSE_NAMES = ["Training Grounds", "Course 2", "Course 3", "Course 4", "Course 5", "Course 6"]


def course_grid(prefix, stars):
    """The sandbox button, then the six course buttons in two columns, each with its star label
    when `stars` is set. Buttons are named PREFIX + "Level0" .. "Level6"."""
    objects = [h.button(prefix + "Level0", "Sandbox", "OnOnePlayerLevel0Clicked", (0, 205), (300, 60))]
    for k, name in enumerate(COURSE_NAMES):
        x, y = (k % 2) * 330 - 165, 120 - (k // 2) * 110
        objects.append(h.button(prefix + "Level%d" % (k + 1), "%d  %s" % (k + 1, name),
                                "OnOnePlayerLevel%dClicked" % (k + 1), (x, y), (310, 60), font_size=24))
        if stars:
            objects.append(h.text(prefix + "Stars%d" % (k + 1), "", (x, y - 46), (310, 30), font_size=22,
                                  color="#ffd966"))
    return objects


# The play menu's and the store panel's box: below the screen's top edge and above the link bar
# along its bottom, in landscape as in portrait.
BOX_CENTRE, BOX_SIZE = (0, 40), (680, 600)


def tab_marker(x):
    """A bar under the tab whose panel shows."""
    return h.image("TabMarker", h.SELECTED, (x, 258), (260, 6))


def play_menu():
    """Sized to fit a 720-pixel square, so one layout serves both orientations."""
    tabs = [h.button("OnePlayerTab", "One player", "PlayMenuOnePlayerClicked", (-175, 292), (260, 56), font_size=28),
            h.button("TwoPlayersTab", "Two players", "PlayMenuTwoPlayersClicked", (105, 292), (260, 56), font_size=28)]
    one = h.panel("OnePlayerPanel", [tab_marker(-175)] + course_grid("OnePlayer", True) + [
        h.button("OnePlayerInfoButton", "?", "OnOnePlayerInfoClicked", (285, 292), (56, 56), font_size=28)])
    two = h.panel("TwoPlayersPanel", [tab_marker(105)] + course_grid("TwoPlayers", False) + [
        h.button("TwoPlayersInfoButton", "?", "OnTwoPlayersInfoClicked", (285, 292), (56, 56), font_size=28)],
        shown=False)
    back = h.button("PlayMenuBackButton", "Back", "OnPlayMenuBackClicked", (0, -205), (240, 56))
    return h.panel("PlayMenu", [h.image("PlayMenuBackground", h.PANEL_COLOR, BOX_CENTRE, BOX_SIZE), *tabs, one, two,
                                back], shown=False, modal=True)


def home_menu(settings, character, about):
    """The home menu: its three tab buttons over the tab panels, and its back button."""
    tabs = [h.button(name, label, message, (x, w.MENU_SIZE[1] / 2 - 34), (200, 56), font_size=24)
            for name, label, message, x in (("SettingsButton", "Settings", "OnSettingsClicked", -215),
                                            ("CharacterButton", "Character", "OnCharacterClicked", 0),
                                            ("AboutButton", "About", "OnAboutClicked", 215))]
    back = h.button("HomeMenuBackButton", "Back", "OnHomeMenuBackClicked", (0, 34 - w.MENU_SIZE[1] / 2), (240, 56))
    return h.panel("HomeMenu", [*tabs, settings, character, about, back], shown=False, size=w.MENU_SIZE,
                   components=[{"type": "Image", "Color": "#1b2631bf"}], modal=True)


STEAM_TABS = [("General", "GeneralButton", "GeneralPanel", "ShowGeneralLeaderboard"),
              ("Freestyle", "FreestyleButton", "FreestylePanel", "ShowFreestyleLeaderboard"),
              ("Statistics", "GameStatsButton", "GameStatsPanel", "ShowGameStats"),
              ("Achievements", "AchievementsButton", "AchievementsPanel", "ShowAchievements")]


def steam_panel():
    """The store panel: four tab buttons over four tab groups, the general one shown, with the
    rows of store_rows.py. Nothing fills its rows."""
    path = "Canvas/SteamPanel"
    buttons = [h.button(button, label, message, (-255 + 170 * i, 292), (160, 56), font_size=22, target=path)
               for i, (label, button, _, message) in enumerate(STEAM_TABS)]
    tabs = [h.panel(group, store_rows.tab_contents(group), shown=i == 0, components=store_rows.tab_components(group))
            for i, (_, _, group, _) in enumerate(STEAM_TABS)]
    back = h.button("SteamBackButton", "Back", "OnLeaderboardsBackClicked", (0, -205), (240, 56))
    panel = h.panel("SteamPanel", [h.image("SteamBackground", h.PANEL_COLOR, BOX_CENTRE, BOX_SIZE), *buttons, *tabs,
                                   store_rows.templates(path), back], shown=False, modal=True)
    panel["components"].append(dict({"type": "UISteam", "_steamPanel": {"ref": path}},
                                    **{"_" + g[0].lower() + g[1:]: {"ref": path + "/" + g} for _, _, g, _ in STEAM_TABS},
                                    **store_rows.references(path)))
    return panel


# Field, object name, message, and the labels of the upper, middle and bottom buttons.
PLAY_DIALOGS = [
    ("_onePlayerInfoDialog", "OnePlayerInfoDialog",
     "One player: run the courses, land clean tricks and reach the objectives to earn up to three stars.",
     (None, None, "OK")),
    ("_twoPlayersInfoDialog", "TwoPlayersInfoDialog",
     "Two players: both athletes on one screen. The second one plays with the arrow keys or a second gamepad.",
     (None, None, "OK")),
    ("_demoInfoDialog", "DemoInfoDialog",
     "This is the demo: course 2 and the courses after it come with the full game. Buy it from the title.",
     (None, None, "OK")),
]


def own_dialogs():
    return [h.dialog(name, message, labels, covers=(BOX_CENTRE, BOX_SIZE)) for _, name, message, labels in PLAY_DIALOGS]


def canvas(children):
    return {"name": "Canvas", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "UiScaleMode": "ScaleWithScreenSize", "ReferenceResolution": [1280, 720],
         "MatchWidthOrHeight": 0.5}], "children": children}


def controller(scene_objects):
    def ref(name):
        path = h.find_path(scene_objects, name)
        if path is None:
            raise SystemExit("make_home_scene: the scene has no object named " + name)
        return {"ref": path}

    fields = {
        "loadingText": "LoadingText", "_canvas": "Canvas", "_playButton": "PlayButton", "_buyButton": "BuyButton",
        "_titleButtons": "TitleButtons", "_titlePanel": "TitlePanel", "_playMenu": "PlayMenu",
        "_onePlayerPanel": "OnePlayerPanel", "_twoPlayersPanel": "TwoPlayersPanel", "_homeMenu": "HomeMenu", "_settingsPanel": "SettingsPanel", "_characterPanel": "CharacterPanel",
        "_aboutPanel": "AboutPanel", "_socialPanel": "SocialPanel", "_versionText": "VersionText",
        "_cameraTransform": "Main Camera", "_playerModel": "PlayerModel", "_subtitle": "Subtitle",
        "_aboutTitle": "AboutTitle", "_playGamesDialog": "PlayGamesDialog", "_steamUI": "SteamPanel",
        "_resetProgressDialog": "ResetProgressDialog",
    }
    fields.update({field: name for field, name, _, _ in PLAY_DIALOGS})
    home = dict({"type": "Home"}, **{f: ref(n) for f, n in fields.items()})
    levels = range(1, len(COURSE_NAMES) + 1)
    home["_onePlayerLevelButtons"] = [ref("OnePlayerLevel%d" % k) for k in levels]
    home["_onePlayerScoreLabels"] = [ref("OnePlayerStars%d" % k) for k in levels]
    home["_twoPlayersLevelButtons"] = [ref("TwoPlayersLevel%d" % k) for k in levels]
    return {"name": h.HOME, "components": [home]}


def scene():
    settings, about, social, dialogs = settings_parts(load_module("settings_panels"))
    character, model = character_parts(load_module("character_panels"))
    ui = canvas([
        title_panel(), play_menu(), home_menu(settings, character, about), social, steam_panel(),
        h.text("LoadingText", "Loading...", (0, 0), (600, 80), font_size=40, active=False),
        *own_dialogs(), *dialogs,
    ])
    objects = world() + [model, {"name": "EventSystem", "components": [{"type": "EventSystem"}]}, ui]
    return {"settings": {"render": {"fog": FOG}}, "objects": objects + [controller(objects)]}


def main():
    with open(os.path.join(SCENES, "HomeScene.json"), "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
