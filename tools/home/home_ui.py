"""Building blocks of the home scene's canvas, shared by make_home_scene.py and the panel
modules. Every function returns a scene-file object (a dict); positions are in the canvas's
reference pixels (1280 x 720)."""

HOME = "Home"  # the object that carries the Home controller; buttons send their messages to it

BUTTON_COLOR = "#ecf0f1"
BUTTON_TEXT = "#2c3e50"
SELECTED = "#ffc04d"
PANEL_COLOR = "#1b2631e0"


def rect(position=(0, 0), size=(100, 50), anchor=(0.5, 0.5), pivot=(0.5, 0.5), **extra):
    return dict({"type": "RectTransform", "AnchorMin": list(anchor), "AnchorMax": list(anchor), "Pivot": list(pivot),
                 "AnchoredPosition": list(position), "SizeDelta": list(size)}, **extra)


def stretch(inset=0):
    """A rectangle filling its parent, `inset` pixels in from every edge."""
    return {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [-2 * inset, -2 * inset]}


def ui(name, components, children=(), active=True, tag=None):
    obj = {"name": name, "layer": "UI", "components": list(components)}
    if children:
        obj["children"] = list(children)
    if not active:
        obj["active"] = False
    if tag:
        obj["tag"] = tag
    return obj


def text(name, value, position=(0, 0), size=(400, 50), font_size=28, color="#f2f2f2", alignment="MiddleCenter",
         anchor=(0.5, 0.5), pivot=(0.5, 0.5), active=True):
    return ui(name, [rect(position, size, anchor, pivot),
                     {"type": "Text", "Text": value, "FontSize": font_size, "Color": color, "Alignment": alignment,
                      "RaycastTarget": False}], active=active)


def image(name, color, position=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), children=()):
    return ui(name, [rect(position, size, anchor, pivot), {"type": "Image", "Color": color}], children)


def group(shown=True):
    """A canvas group, shown (alpha 1, interactable, hit by pointers) or hidden."""
    return {"type": "CanvasGroup", "Alpha": 1 if shown else 0, "Interactable": shown, "BlocksRaycasts": shown}


def calls(messages, target=HOME):
    return [{"target": {"ref": target}, "message": m} for m in ([messages] if isinstance(messages, str) else messages)]


def button(name, label, message, position=(0, 0), size=(320, 64), anchor=(0.5, 0.5), pivot=(0.5, 0.5),
           font_size=28, color=BUTTON_COLOR, label_color=BUTTON_TEXT, target=HOME, active=True, children=(),
           navigation=None):
    """A button that sends `message` (a name or a list of names) to `target` when pressed."""
    selectable = {"type": "Button", "SelectedColor": SELECTED, "OnClick": calls(message, target) if message else []}
    if navigation:
        selectable["Navigation"] = navigation
    label_obj = ui("Label", [stretch(), {"type": "Text", "Text": label, "FontSize": font_size, "Color": label_color,
                                         "RaycastTarget": False}])
    return ui(name, [rect(position, size, anchor, pivot), {"type": "Image", "Color": color}, selectable,
                     {"type": "ButtonPressEffect"}], [label_obj, *children], active=active)


def panel(name, children, shown=True, components=(), position=(0, 0), size=None, anchor=(0.5, 0.5), tag=None):
    """A canvas group holding `children`; without a size it fills its parent."""
    placement = stretch() if size is None else rect(position, size, anchor)
    return ui(name, [placement, group(shown), *components], children, tag=tag)


def dialog(name, message, labels, path, message_size=(500, 140), font_size=26):
    """A dialog (its canvas group hidden) with a message and up to three buttons, labels given as
    (upper, middle, bottom), None for a button it does not have. `path` is the dialog's own path
    in the scene, which its buttons send their presses to."""
    children = [
        image("Box", "#1b2631", (0, -20), (600, 440)),
        ui("Message", [rect((0, 110), message_size), {"type": "Text", "Text": message, "FontSize": font_size,
                                                       "RaycastTarget": False}]),
    ]
    for (child, event), y, label in zip((("UpperButton", "UpperButtonPressed"), ("MiddleButton", "MiddleButtonPressed"),
                                         ("BottomButton", "BottomButtonPressed")), (-10, -90, -170), labels):
        children.append(button(child, label or "", event, (0, y), target=path, active=label is not None))
    return ui(name, [stretch(), group(False), {"type": "Image", "Color": "#00000080"}, {"type": "UIDialog"}], children)


def find_path(objects, name, prefix=""):
    """The scene path of the object called `name` among `objects` and their children, or None."""
    for obj in objects:
        path = prefix + obj["name"]
        if obj["name"] == name:
            return path
        found = find_path(obj.get("children", []), name, path + "/")
        if found:
            return found
    return None
