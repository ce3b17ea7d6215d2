"""The home menu's settings and about tabs, the link buttons and the settings' dialogs, for
make_home_scene.py."""
import home_ui as h
import home_widgets as w

SETTINGS = w.MENU + "/SettingsPanel"
SPACING = 84

# The link buttons along the bottom of the screen: label, the controller's operation.
LINKS = [("Chat", "OnDiscordClicked"), ("Social", "OnFacebookClicked"), ("Photos", "OnInstagreamClicked"),
         ("Stream", "OnTwitchClicked"), ("Videos", "OnYouTubeClicked"), ("Games", "OnSocialClicked")]
LINK_SIZE = (100, 52)
LINK_GAP = 10


def centred_row(items, size, gap):
    """The x of each of `items` in a row of buttons `size` wide, `gap` apart, centred on 0."""
    step = size[0] + gap
    return [(item, (i - (len(items) - 1) / 2) * step) for i, item in enumerate(items)]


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
    buttons = [h.button(label + "Button", label, message, (x, 0), LINK_SIZE, font_size=22)
               for (label, message), x in centred_row(LINKS, LINK_SIZE, LINK_GAP)]
    buy = h.button("BuyButton", "Buy the full game", "OnBuyClicked", (0, LINK_SIZE[1] + 16), (320, 56), font_size=24,
                   active=False)
    width = len(LINKS) * (LINK_SIZE[0] + LINK_GAP)
    bar = h.ui("LinkBar", [h.rect((0, 24 + LINK_SIZE[1] / 2), (width, LINK_SIZE[1]), anchor=(0.5, 0)),
                           {"type": "UIMoveToSafeArea", "Bottom": True, "AddOffsetBottom": True, "LandscapeLeft": True,
                            "LandscapeRight": True, "Portrait": True, "PortraitUpsideDown": True}],
               [*buttons, buy], tag="SafeArea")
    return h.panel("SocialPanel", [bar])


def dialogs():
    return [
        h.dialog("ResetProgressDialog", "Reset your progress?\nEvery course's best score goes, and the courses lock again.",
                 (None, "Reset", "Cancel")),
        h.dialog("PlayGamesDialog", "Games service", ("Achievements", "Leaderboards", "Close")),
    ]
