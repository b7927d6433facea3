"""Colour helpers and the shared palette (soft, warm storybook tones)."""


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3)))


def lighten(c, t):
    return mix(c, "#fffaf2", t)


def darken(c, t):
    return mix(c, "#3a2326", t)


OUTLINE = "#5b3b34"       # the soft dark-brown line around everything
OUTLINE_DARK = "#3f2b2e"  # for very dark coats, so the line still reads
PINK = "#f4a3a6"
NOSE_PINK = "#ee8e98"
BLUSH = "#f59aa2"
TONGUE = "#f07f8c"
MOUTH = "#8c4a4c"
WHITE = "#fffaf3"
EYE_DARK = "#3b2a2e"

EYES = {
    "amber": "#f0b43c",
    "gold": "#e9c546",
    "green": "#8cc46a",
    "mint": "#7fcfa8",
    "blue": "#7fb6e8",
    "sky": "#9ccdf0",
    "copper": "#e48a3c",
    "hazel": "#b9a34a",
    "violet": "#b39be0",
}
