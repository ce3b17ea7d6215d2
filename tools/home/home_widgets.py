"""The home menu's setting widgets (sliders, carousels, a checkbox) and the labelled rows that
hold them, for character_panels.py and settings_panels.py. Built from home_ui.py's blocks;
positions are in the canvas's reference pixels."""
import home_ui as h

MENU = "Canvas/HomeMenu"  # the home menu, which holds the tabs
MENU_SIZE = (680, 560)  # centred on the screen, clear of the link bar below it
TOP = 72  # the tabs' content starts this far below the menu's top, under its tab buttons

ROW_HEIGHT = 50
LABEL_WIDTH = 170  # "Vibration" on one line
WIDGET_WIDTH = 280
ARROW = 52
KNOB = 40


def slider(name, path):
    """A UISlider: a track whose knob the player drags or steps with left and right while it is
    selected (it navigates vertically so left and right stay its own). `path` is its scene path."""
    knob = h.ui("Knob", [h.rect((15, 0), (KNOB, KNOB), anchor=(0, 0.5)), {"type": "Image", "Color": "#ffffff"}])
    track = h.ui("Track", [{"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0, 0.5],
                            "SizeDelta": [0, -ROW_HEIGHT + 18]}, {"type": "Image", "Color": "#8fa3b8"}], [knob])
    return h.ui(name, [h.rect(size=(WIDGET_WIDTH, ROW_HEIGHT)), {"type": "Image", "Color": "#00000000"},
                       {"type": "Selectable", "Navigation": "Vertical", "TargetGraphic": {"ref": path + "/Track/Knob"},
                        "SelectedColor": h.SELECTED},
                       {"type": "UISlider"}], [track])


def carousel(name, items):
    """A UICarousel over `items`, its arrows at its two ends and the item's label filling the
    room between them, however wide a row makes it."""
    def arrow(child, text, side):
        return h.button(child, text, None, ((0.5 - side) * ARROW, 0), (ARROW, ROW_HEIGHT), anchor=(side, 0.5),
                        font_size=34)

    def between_arrows(inset_y):
        return {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [-2 * ARROW - 8, -inset_y]}
    label_back = h.ui("LabelBack", [between_arrows(8), {"type": "Image", "Color": "#1b2631b0"}])  # readable over the athlete
    label = h.text("Label", items[0], font_size=22)
    label["components"][0] = between_arrows(0)
    return h.ui(name, [h.rect(size=(WIDGET_WIDTH, ROW_HEIGHT)), {"type": "UICarousel", "_items": list(items)}], [
        arrow("ButtonLeft", "<", 0), arrow("ButtonRight", ">", 1), label_back, label])


def checkbox(name, path):
    """A Checkbox whose button toggles it; `path` is its scene path."""
    return h.ui(name, [h.rect(size=(ROW_HEIGHT, ROW_HEIGHT)), {"type": "Image", "Color": "#ffffff"},
                       {"type": "Button", "SelectedColor": h.SELECTED, "OnClick": h.calls("Toggle", path)},
                       {"type": "ButtonPressEffect"},
                       {"type": "Checkbox", "OnSprite": "Textures/UI/CheckOn", "OffSprite": "Textures/UI/CheckOff"}])


ROW_WIDTH = LABEL_WIDTH + 20 + WIDGET_WIDTH


def at_top(obj, y):
    """Anchors `obj` to the top centre of its parent, its centre `y` below the top (x kept)."""
    placement = obj["components"][0]
    placement.update({"AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1],
                      "AnchoredPosition": [placement["AnchoredPosition"][0], -y]})
    return obj


SPLIT_ROW_MARGIN = 20  # between a split row and its panel's sides
SPLIT_ROW_SPACING = 20


def split_row(name, label, widget, y):
    """A label on the left and the widget on the right, sharing the row's width (the panel's,
    less a margin each side) by flexible width, the row's centre `y` below its parent's top. The
    widget is tagged "UIRightPanel": the safe-area adjuster of the menu panel above it gives it
    5 shares against the label's 1 in portrait, 2 in landscape (as the scene starts)."""
    text = h.text("Label", label, font_size=28, alignment="MiddleLeft")
    text["components"].append({"type": "LayoutElement", "FlexibleWidth": 1})
    widget["components"].append({"type": "LayoutElement", "FlexibleWidth": 2})
    widget["tag"] = "UIRightPanel"
    return h.ui(name, [h.rect((0, -y), (-2 * SPLIT_ROW_MARGIN, ROW_HEIGHT), anchor=(0, 1), AnchorMax=[1, 1]),
                       {"type": "HorizontalLayoutGroup", "Spacing": SPLIT_ROW_SPACING}], [text, widget])


def row(name, label, widget, y):
    """A label on the left and the widget after it, the row's centre `y` below its parent's top."""
    placement = widget["components"][0]
    placement["AnchoredPosition"] = [-ROW_WIDTH / 2 + LABEL_WIDTH + 20 + placement["SizeDelta"][0] / 2, 0]
    return at_top(h.ui(name, [h.rect(size=(ROW_WIDTH, ROW_HEIGHT))], [
        h.text("Label", label, (-ROW_WIDTH / 2 + LABEL_WIDTH / 2, 0), (LABEL_WIDTH, ROW_HEIGHT), alignment="MiddleLeft"),
        widget,
    ]), y)
