"""Interface art of the wheel of fortune's dialog and of the advertising: the glow behind the
wheel, the win burst over the winning sector, the house clip's countdown badge and cat shadows,
the video button while it waits, and the offer button of an interstitial."""

import math

from . import svg
from .style import col, dark, light, line_of, round_corners
from .ui import pic, round_base, _gpoly, INK_SOFT, g_play


@pic("wheel_glow", 800, 800, note="soft golden rays behind the wheel")
def wheel_glow(p, w, h):
    cx, cy = w / 2, h / 2
    p.soft_ellipse(cx, cy, 400, 400, [(0, "#fff3b0", 0.9), (0.72, "#ffd66b", 0.45), (1, "#ffd66b", 0)])
    for i in range(16):
        a = 2 * math.pi * i / 16
        da = math.radians(5)
        r0, r1 = 300, 392
        pts = [(cx + math.cos(a - da) * r0, cy + math.sin(a - da) * r0),
               (cx + math.cos(a) * r1, cy + math.sin(a) * r1),
               (cx + math.cos(a + da) * r0, cy + math.sin(a + da) * r0)]
        p.g.path(round_corners(pts, 6), fill="#fffbe0", fill_opacity="0.55")


@pic("wheel_win", 300, 300, note="burst over the winning sector when the wheel stops")
def wheel_win(p, w, h):
    cx, cy = w / 2, h / 2
    p.soft_ellipse(cx, cy, 150, 150, [(0, "#ffffff", 0.85), (0.45, "#fff2a8", 0.55), (1, "#ffe27a", 0)])
    for i in range(12):
        a = 2 * math.pi * i / 12
        r = 140 if i % 2 == 0 else 100
        pts = [(cx + math.cos(a - 0.07) * 40, cy + math.sin(a - 0.07) * 40), (cx + math.cos(a) * r, cy + math.sin(a) * r),
               (cx + math.cos(a + 0.07) * 40, cy + math.sin(a + 0.07) * 40)]
        p.g.path(round_corners(pts, 4), fill="#fffbe0", fill_opacity="0.8")
    for (x, y, s) in ((70, 80, 22), (232, 70, 18), (240, 220, 24), (62, 226, 16)):
        pts = []
        for k in range(8):
            rr = s if k % 2 == 0 else s * 0.28
            a = math.pi * k / 4 - math.pi / 2
            pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
        p.g.path(round_corners(pts, 2), fill="#ffffff")


@pic("adclip_badge", 128, 128, note="the house clip's countdown: a dark disc with a bright ring")
def adclip_badge(p, w, h):
    p.g.circle(64, 66, 56, fill="#2a1f33", fill_opacity="0.55")
    p.g.circle(64, 64, 54, fill="#2a1f33", fill_opacity="0.65", stroke="#ffffff", stroke_width=6)
    p.g.circle(64, 64, 44, fill="none", stroke=col("butter"), stroke_width=4, stroke_opacity="0.8")


@pic("adclip_shadow", 200, 60, note="a cat's soft shadow on the house clip's floor")
def adclip_shadow(p, w, h):
    p.soft_ellipse(100, 30, 96, 26, [(0, "#3b2a22", 0.35), (1, "#3b2a22", 0)])


@pic("btn_video_waiting", 128, 128, note="the video button while no video is ready")
def btn_video_waiting(p, w, h):
    x, y, r = round_base(p, w, h, "greyl")
    g_play(p, x, y, r * 0.95)
    p.g.circle(x, y, r, fill="#ffffff", fill_opacity="0.35")


@pic("btn_video_shadow", 128, 128, note="dims the video button while its video plays")
def btn_video_shadow(p, w, h):
    p.g.circle(64, 60, 54, fill="#2a1f33", fill_opacity="0.45")


def g_tv(p, x, y, s):
    """A little television with cat ears and a heart on its screen."""
    for sx in (-1, 1):
        _gpoly(p, [(x + sx * s * 0.5, y - s * 0.34), (x + sx * s * 0.56, y - s * 0.72), (x + sx * s * 0.2, y - s * 0.38)], 3,
               fill=col("peach"))
    p.g.path(round_corners([(x - s * 0.68, y - s * 0.4), (x + s * 0.68, y - s * 0.4), (x + s * 0.68, y + s * 0.46),
                            (x - s * 0.68, y + s * 0.46)], 12), fill="#ffffff", stroke=INK_SOFT, stroke_width=4)
    p.g.path(round_corners([(x - s * 0.52, y - s * 0.26), (x + s * 0.52, y - s * 0.26), (x + s * 0.52, y + s * 0.32),
                            (x - s * 0.52, y + s * 0.32)], 8), fill=col("sky"))
    p.heart(x, y + s * 0.02, s * 0.3, "rose")
    p.g.line(x - s * 0.3, y + s * 0.46, x - s * 0.42, y + s * 0.64, stroke=INK_SOFT, stroke_width=4)
    p.g.line(x + s * 0.3, y + s * 0.46, x + s * 0.42, y + s * 0.64, stroke=INK_SOFT, stroke_width=4)


@pic("btn_gift_video", 128, 128, note="round icon button: the offer of a house clip")
def btn_gift_video(p, w, h):
    x, y, r = round_base(p, w, h, "lav")
    g_tv(p, x, y, r * 0.95)


@pic("btn_gift_video_pressed", 128, 128)
def btn_gift_video_pressed(p, w, h):
    x, y, r = round_base(p, w, h, "lav", pressed=True)
    g_tv(p, x, y, r * 0.95)
