"""The home menu's settings and about tabs, the link buttons and the settings' dialogs, for
make_home_scene.py."""
import home_ui as h
import home_widgets as w

SETTINGS = w.MENU + "/SettingsPanel"
SPACING = 84

# The link buttons along the bottom of the screen: label, the controller's operation.
LINKS = [("Chat", "OnDiscordClicked"), ("Social", "OnFacebookClicked"), ("Photos", "OnInstagreamClicked"),
         ("Stream", "OnTwitchClicked"), ("Videos", "OnYouTubeClicked"), ("Games", "OnSocialClicked")]
LINK_SIZE = (104, 50)
LINK_GAP = 10


def settings_panel():
    first = w.TOP + w.ROW_HEIGHT / 2
    return h.panel("SettingsPanel", [
        w.row("SoundRow", "Sound", w.slider("SoundSlider", SETTINGS + "/SoundRow/SoundSlider"), first),
        w.row("HapticsRow", "Vibration", w.checkbox("HapticsButton", SETTINGS + "/HapticsRow/HapticsButton"),
              first + SPACING),
        w.at_top(h.button("ResetProgressButton", "Reset progress", "ShowResetProgressDialog", size=(320, 60)),
                 first + 2 * SPACING + 10),
    ], shown=False)


def about_panel():
    first = w.TOP + 40
    return h.panel("AboutPanel", [
        w.at_top(h.text("AboutTitle", "Athlete", size=(600, 70), font_size=48), first),
        w.at_top(h.text("VersionText", "", size=(400, 40), font_size=24, color="#bdc3c7"), first + 55),
        w.at_top(h.text("AboutText", "Walk, run, climb and swim through the courses,\nand land the cleanest backflips you can.",
                        size=(620, 90), font_size=24), first + 135),
        w.at_top(h.button("ReviewButton", "Rate the game", "OnReviewClicked", size=(320, 60)), first + 230),
    ], shown=False)


def social_panel():
    """The link buttons in one row along the bottom of the screen, right-aligned, with the buy
    button (demo edition) at the right above them: below the title's buttons, the play menu and
    the home menu at every screen shape, a 4:3 one too, and across a portrait screen."""
    step_x = LINK_SIZE[0] + LINK_GAP
    width, height = len(LINKS) * step_x - LINK_GAP, LINK_SIZE[1]
    buttons = [h.button(label + "Button", label, message, (-width / 2 + LINK_SIZE[0] / 2 + i * step_x, 0), LINK_SIZE,
                        font_size=22)
               for i, (label, message) in enumerate(LINKS)]
    buy = h.button("BuyButton", "Buy the full game", "OnBuyClicked", (width / 2 - 130, height / 2 + LINK_GAP + 28),
                   (260, 56), font_size=22, active=False)
    links = h.ui("LinkButtons", [h.rect((-20, 12), (width, height), anchor=(1, 0), pivot=(1, 0)),
                                 {"type": "UIMoveToSafeArea", "Bottom": True, "Right": True, "AddOffsetBottom": True,
                                  "AddOffsetRight": True, "LandscapeLeft": True, "LandscapeRight": True,
                                  "Portrait": True, "PortraitUpsideDown": True}],
                 [*buttons, buy], tag="SafeArea")
    return h.panel("SocialPanel", [links])


def dialogs():
    return [
        h.dialog("ResetProgressDialog", "Reset your progress?\nEvery course's best score goes, and the courses lock again.",
                 (None, "Reset", "Cancel"), covers=((0, 0), w.MENU_SIZE)),
        h.dialog("PlayGamesDialog", "Games service", ("Achievements", "Leaderboards", "Close")),
    ]
