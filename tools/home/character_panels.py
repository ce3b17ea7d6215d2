"""The home scene's character panel and the athlete model it edits, for make_home_scene.py.

While the panel shows, the home menu makes room for the athlete: in landscape it slides left
as far as the safe area lets it, in portrait it rises to the top. The carousels' items follow
the athlete texture's layer tables."""
import home_ui as h
import home_widgets as w

PATH = w.MENU + "/CharacterPanel"
SPACING = 58

# Where the athlete stands: the home camera's character views frame it in the part of the
# screen that the home menu leaves free.
MODEL_POSITION = [7.6, 0, -2]

FACES = ["None", "Walrus", "Villain", "Goatee", "Horseshoe", "Side whiskers", "Full beard"]
ARMS = ["None", "Wristband", "Forearm tattoo", "Arm tattoo", "Tattoo sleeve", "Sleeve and band"]
TORSOS = ["T-shirt", "No shirt", "Europe", "Americas", "Asia", "Australia", "Lightning", "Paw", "Flower", "Tree",
          "TQL"]
SHOES = ["Trail shoes", "Plain trail shoes", "Runners", "Team runners"]


def character_panel():
    widgets = [
        ("SkinRow", "Skin", w.slider("SkinSlider", PATH + "/SkinRow/SkinSlider")),
        ("ThemeRow", "Colour", w.slider("ThemeSlider", PATH + "/ThemeRow/ThemeSlider")),
        ("FaceRow", "Face", w.carousel("FaceCarousel", FACES)),
        ("ArmsRow", "Arms", w.carousel("ArmsCarousel", ARMS)),
        ("TorsoRow", "Shirt", w.carousel("TorsoCarousel", TORSOS)),
        ("ShoesRow", "Shoes", w.carousel("ShoesCarousel", SHOES)),
    ]
    first = w.TOP + w.ROW_HEIGHT / 2
    rows = [w.split_row(name, label, widget, first + i * SPACING) for i, (name, label, widget) in enumerate(widgets)]
    done = w.at_top(h.button("CharacterBackButton", "Done", "OnCharacterMenuBackClicked", size=(240, 60)),
                    first + len(widgets) * SPACING + 4)
    # The panel's safe-area adjuster gives the rows' widgets their portrait and landscape shares.
    return h.panel("CharacterPanel", [*rows, done], shown=False, tag="SafeArea", components=[{"type": "UIMenuSafeArea"}])


def player_model():
    return {"name": "PlayerModel", "prefab": "Models/PlayerModel", "position": MODEL_POSITION}
