"""Building blocks of the home scene's canvas, shared by make_home_scene.py and the panel
modules: the level interface's pieces (tools/level/level_ui.py) with the home scene's
defaults. Every function returns a scene-file object (a dict); positions are in the canvas's
reference pixels (1280 x 720)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "level"))
import level_ui as lui  # noqa: E402

HOME = "Home"  # the object that carries the Home controller; buttons send their messages to it

SELECTED = lui.SELECTED
PANEL_COLOR = lui.BOX  # opaque, as the dialogs' boxes: only the panel's own text reads


def rect(position=(0, 0), size=(100, 50), anchor=(0.5, 0.5), pivot=(0.5, 0.5), **extra):
    return lui.rect(position, size, anchor, pivot, **extra)


def stretch():
    """A rectangle filling its parent."""
    return lui.stretch()


def ui(name, components, children=(), active=True, tag=None):
    extra = {}
    if not active:
        extra["active"] = False
    if tag:
        extra["tag"] = tag
    return lui.node(name, list(components), list(children), **extra)


def inactive_unless(obj, active):
    if not active:
        obj["active"] = False
    return obj


def text(name, value, position=(0, 0), size=(400, 50), font_size=28, color="#f2f2f2", alignment="MiddleCenter",
         anchor=(0.5, 0.5), pivot=(0.5, 0.5), active=True):
    return inactive_unless(lui.label(name, value, position, size, font_size, color, alignment, anchor, pivot), active)


def image(name, color, position=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), children=()):
    return ui(name, [rect(position, size, anchor, pivot), {"type": "Image", "Color": color}], children)


def group(shown=True, modal=False):
    """A canvas group, shown (alpha 1, interactable, hit by pointers) or hidden; a modal one keeps
    keyboard and gamepad navigation inside it while it shows."""
    component = {"type": "CanvasGroup", "Alpha": 1 if shown else 0, "Interactable": shown, "BlocksRaycasts": shown}
    if modal:
        component["Modal"] = True
    return component


def calls(messages, target=HOME):
    return lui.calls(target, *([messages] if isinstance(messages, str) else messages))


def button(name, label, message, position=(0, 0), size=(320, 64), anchor=(0.5, 0.5), font_size=28, target=HOME,
           active=True, children=()):
    """A button that sends `message` (a name or a list of names) to `target` when pressed."""
    on_click = calls(message, target) if message else []
    return inactive_unless(lui.button(name, label, position, size, on_click, anchor, font_size, children=children), active)


def panel(name, children, shown=True, components=(), position=(0, 0), size=None, anchor=(0.5, 0.5), tag=None,
          modal=False):
    """A canvas group holding `children`; without a size it fills its parent."""
    placement = stretch() if size is None else rect(position, size, anchor)
    return ui(name, [placement, group(shown, modal), *components], children, tag=tag)


def dialog(name, message, labels, covers=None):
    """A dialog on the canvas (its group hidden) with a message and up to three buttons, labels
    given as (upper, middle, bottom), None for a button it does not have. `covers`, the (centre,
    size) of the panel it opens over, makes its box that panel's, so that no control of the
    panel shows past the box's edges; the message and buttons move with the box's centre."""
    obj = lui.dialog_object(name, message, labels)
    if covers:
        (x, y), size = covers
        for child in obj["children"]:
            placement = child["components"][0]
            if child["name"] == "Box":
                placement["SizeDelta"] = list(size)
            placement["AnchoredPosition"] = [placement["AnchoredPosition"][0] + x, placement["AnchoredPosition"][1] + y]
    return obj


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
