"""Pieces shared by the scripts that write dialog templates (tools/hints, tools/minigames,
tools/dialogs): texts, the pill buttons, the frame of the game's message dialog (shadow, panel,
close button, the cat on the panel's corner) and the writing of a template file.

    sys.path.insert(0, os.path.join(REPO, "tools", "dialogs"))
    from dialog_parts import text, pill_button, frame, write
"""

import json

COCOA = [0.36, 0.24, 0.18, 1]
WHITE = [1, 1, 1, 1]

# The darker copy of a pill button's label, under it, for each colour of button.
LABEL_SHADE = {"green": [0.25, 0.38, 0.2, 0.45], "yellow": [0.45, 0.32, 0.1, 0.45],
               "grey": [0.3, 0.3, 0.3, 0.45], "blue": [0.15, 0.25, 0.4, 0.45]}


def text(name, size, pos, font, color=COCOA, bold=False, key=None, min_font=24, align=None):
    comps = [{"type": "Text", "fontSize": font, "color": color, "bestFit": True, "minFontSize": min_font}]
    if bold:
        comps[0]["fontStyle"] = "Bold"
    if align:
        comps[0]["alignV"] = align
    if key:
        comps.append({"type": "DialogText", "key": key})
    return {"name": name, "size": size, "position": pos, "components": comps}


def pill_button(name, key, pos, colour="green", size=(380, 120), extra=(), icon=None):
    """A button on the pill picture of `colour` with its label `key` (none: the label is set by
    code), more components in `extra`, and an optional icon before the label."""
    shade = LABEL_SHADE[colour]
    inset = [-48 - (90 if icon else 0), -36]
    shift = 40 if icon else 0

    def label(n, dy, c):
        comps = [{"type": "Text", "fontSize": 52, "fontStyle": "Bold", "color": c, "bestFit": True, "minFontSize": 28}]
        if key:
            comps.append({"type": "DialogText", "key": key})
        return {"name": n, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": inset, "position": [shift, dy],
                "components": comps}

    children = [label("LabelShadow", 0, shade), label("Label", 4, WHITE)]
    if icon:
        children.append({"name": "Icon", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [78, 78],
                         "position": [66, 4],
                         "components": [{"type": "Image", "sprite": icon, "preserveAspect": True,
                                         "raycastTarget": False}]})
    return {"name": name, "size": list(size), "position": pos,
            "components": [{"type": "Image", "sprite": "Images/Service/button_%s" % colour},
                           {"type": "Button", "pressedSprite": "Images/Service/button_%s_pressed" % colour}]
            + list(extra),
            "children": children}


def frame(name, components, panel_children, panel_size):
    """The message dialog's frame around a panel of `panel_size` holding `panel_children`."""
    return {
        "name": name, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
        "components": [
            {"type": "HideDialogScript", "closeButton": "Message/CloseButton", "container": "Message/Panel"},
            {"type": "DialogAnimations", "cat": "CatContainer", "shadow": "Shadow", "message": "Message",
             "hideDialog": "."},
        ] + components,
        "children": [
            {"template": "Templates/Dialogs/Parts/Shadow"},
            {"name": "Message", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
             "components": [{"type": "CanvasGroup"}],
             "children": [
                 {"name": "Panel", "size": panel_size, "position": [0, -80],
                  "components": [{"type": "Image", "sprite": "Images/Dialogs/dialog_panel"}],
                  "children": panel_children},
                 {"template": "Templates/Dialogs/Parts/CloseButton"},
             ]},
            {"template": "Templates/Dialogs/Parts/Cat"},
        ],
    }


def write(path, doc):
    with open(path, "w", encoding="utf-8") as fh:
        json.dump(doc, fh, indent=2)
        fh.write("\n")
