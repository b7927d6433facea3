"""Poses: one function per animation, building the rig of frame f of n for a cat.

Every on-furniture picture shares one convention: the picture is centred on the cat view, and the
surface the cat sits or lies on (the seat line) is SEAT px below the picture's centre. Heads of the
poses that can wear a holiday hat stay exactly where the hat table in the cat view expects them.
"""

import math

import geom
from rig import Rig, Part, ellipse_part, limb, paw, tail, head
from geom import Frame

SEAT = 60


def wave(f, n, phase=0.0):
    """0..1..0 over the cycle, smooth."""
    return 0.5 - 0.5 * math.cos(2 * math.pi * (f / n + phase))


def swing(f, n, phase=0.0):
    """-1..1 over the cycle."""
    return math.sin(2 * math.pi * (f / n + phase))


def bend(ctrl, deg, start=1):
    """Curl a chain of control points: each joint turns a little more than the one before."""
    pts = list(ctrl)
    m = len(pts)
    for i in range(start, m):
        k = deg * (i - start + 1) / (m - start)
        pivot = pts[i - 1]
        for j in range(i, m):
            pts[j] = geom.rot(pts[j], k / (m - start), pivot)
    return pts


def seat_y(h):
    return h / 2 + SEAT


# -----------------------------------------------------------------------------------------------
# sitting family (220 x 280)

SIT_W, SIT_H = 220, 280


def sit_body(rig, g, hx, f, n, breathe=1.0, tail_mode="side", tail_sway=0.0, paws="both", lift=None,
             body_dx=7, tail_curl=0.0):
    """The sitting body below a head at hx; returns useful points."""
    seat = seat_y(rig.h)
    cx = hx + body_dx
    chub = g.chub
    br = wave(f, n) * breathe
    top = 92
    rx = 44 * chub
    smooth = geom.egg(cx, top, seat, rx, bulge=0.5, flat=0.12)
    body = smooth
    if g.fluff > 0:
        body = geom.tufted(body, 3 + 2.5 * g.fluff, period=13.0,
                           where=lambda p: 1.0 if p[1] < seat - 20 else 0.0)
    sx, sy = 1 + 0.018 * br, 1 + 0.025 * br
    body = geom.scale_all(body, sx, sy, (cx, seat))
    fr = Frame.of_ellipse(cx, (top + seat) / 2, rx, (seat - top) / 2).scaled(sx, sy, (cx, seat))
    rig.add(Part("body", body, "body", 20, frame=fr, view="front", seed=g.seed + 1, grows=True,
                 still_poly=smooth if g.fluff > 0 else None))
    # tail, behind the body
    if tail_mode == "side":
        ctrl = [(cx + rx * 0.55, seat - 12), (cx + rx * 1.2, seat - 16), (cx + rx * 1.45, seat - 52),
                (cx + rx * 1.25, seat - 95), (cx + rx * 1.45 - 6 * tail_curl, seat - 118)]
        ctrl = bend(ctrl, tail_sway * 30 - 10 * tail_curl, start=2)
        if getattr(g, "tail_side", 1) < 0:
            ctrl = [(2 * cx - x, y) for (x, y) in ctrl]
        rig.add(tail("tail", ctrl, 10.5 * g.tail_w, 8.5 * g.tail_w, 10, style=g.tail, fluff=g.fluff,
                     seed=g.seed + 2))
    elif tail_mode == "wrap":
        # around the front paws, in front of them
        ctrl = [(cx + rx * 0.6, seat - 14), (cx + rx * 1.05, seat - 8), (cx + rx * 0.5, seat - 3),
                (cx - rx * 0.3, seat - 2), (cx - rx * 0.85 - 6 * tail_sway, seat - 9 - 4 * tail_sway)]
        style = "long" if g.tail == "plume" else g.tail
        rig.add(tail("tail", ctrl, 10 * g.tail_w, 8 * g.tail_w, 36, style=style, fluff=g.fluff, seed=g.seed + 2,
                     layer="patch"))
    # haunches
    hr = 30 * chub
    for side in (-1, 1):
        hxp = cx + side * (rx * 0.78)
        rig.add(ellipse_part("haunch%d" % side, "body", hxp, seat - 25, hr, 26, 25, deg=side * -12,
                             view="side", seed=g.seed + 3 + side))
        rig.add(paw("hindpaw%d" % side, hxp + side * 6, seat - 8, 17, 8.5, 26, deg=0))
    legs = {}
    for side in (-1, 1):
        if paws == "one" and side == 1:
            continue
        if lift and side == lift["side"]:
            continue
        x0 = cx + side * 13 * chub
        legs[side] = x0
        rig.add(limb("leg%d" % side, (x0, seat - 78), (x0 + side * 1, seat - 12), 11.5 * g.leg, 11 * g.leg, 30,
                     seed=g.seed + 5 + side))
        rig.add(paw("paw%d" % side, x0 + side * 1.5, seat - 9, 14.5 * g.leg, 9.5, 32, layer="patch"))
    return {"cx": cx, "seat": seat, "rx": rx, "legs": legs}


def raised_arm(rig, g, shoulder, hand, z=54, key="arm", layer="back"):
    rig.add(limb(key, shoulder, hand, 11.5 * g.leg, 11 * g.leg, z, seed=g.seed + 9, layer=layer))
    d = geom.norm(geom.sub(hand, shoulder))
    deg = math.degrees(math.atan2(d[1], d[0])) - 90
    rig.add(paw(key + "_paw", hand[0] + d[0] * 2, hand[1] + d[1] * 2, 13 * g.leg, 10, z + 0.5, deg=deg,
                layer=layer))


def anim_1(g, f, n):
    """Sitting: calm breathing, the tail tip sways, an ear flicks now and then."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 95, 70
    sit_body(rig, g, hx, f, n, tail_sway=swing(f, n))
    flick = 12 if f == 2 else 0
    head(rig, g, hx, hy, 50, expr="open", twitch=(0, flick))
    return rig




def anim_2(g, f, n):
    """Sitting and washing: a front paw goes up, gets licked, wipes over the cheek."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 102.6, 70
    info = sit_body(rig, g, hx, f, n, breathe=0.6, tail_sway=swing(f, n) * 0.5, lift={"side": -1})
    cx, seat = info["cx"], info["seat"]
    shoulder = (cx - 14 * g.chub, seat - 76)
    hands = [(cx - 22, 142), (hx - 6, hy + 44), (hx - 3, hy + 40), (hx - 7, hy + 43), (hx - 30, hy + 16),
             (hx - 24, hy + 50)]
    exprs = ["open", "lick", "lick", "lick", "happy", "open"]
    mouths = [None, "lick", "lick", "lick", "w", None]
    raised_arm(rig, g, shoulder, hands[f % 6], z=54)
    head(rig, g, hx, hy, 50, expr=exprs[f % 6], mouth=mouths[f % 6])
    return rig


def anim_9(g, f, n):
    """Sitting and beckoning with one raised paw, a happy face."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 87, 70
    info = sit_body(rig, g, hx, f, n, breathe=0.5, tail_mode="wrap", tail_sway=swing(f, n) * 0.6,
                    lift={"side": 1}, body_dx=12)
    cx, seat = info["cx"], info["seat"]
    shoulder = (cx + 16 * g.chub, seat - 74)
    k = [0.0, 0.5, 1.0, 0.5][f % 4]
    hand = (hx + 66 + 2 * k, hy + 10 + 14 * k)
    raised_arm(rig, g, shoulder, hand, z=48)
    head(rig, g, hx, hy, 50, expr="happy", mouth="open" if f % 4 in (1, 2) else "smile")
    return rig


def anim_8(g, f, n):
    """Peeking: front paws on a ledge at chest height, looking left and right."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 102, 70
    info = sit_body(rig, g, hx, f, n, breathe=0.4, tail_sway=swing(f, n) * 0.4, paws="none", lift={"side": 2})
    cx = info["cx"]
    for key in ("leg-1", "leg1", "paw-1", "paw1"):
        rig.parts = [p for p in rig.parts if p.key != key]
    looks = [(-1, 0), (0, 0), (1, 0), (0, 0)]
    for side in (-1, 1):
        sh = (cx + side * 16 * g.chub, 122)
        hand = (cx + side * 22, 150)
        rig.add(Part("arm%d" % side, _limb_poly(sh, hand, 11.5 * g.leg), "leg", 44, seed=g.seed + 11 + side,
                     frame=Frame.of_limb(sh, hand, 11.5 * g.leg)))
        rig.add(paw("ledgepaw%d" % side, hand[0] + side * 2, hand[1] + 3, 15 * g.leg, 9.5, 56, layer="patch"))
    tw = (10, 0) if f == 1 else ((0, 10) if f == 3 else (0, 0))
    head(rig, g, hx, hy, 50, expr="open", look=looks[f % 4], twitch=tw)
    return rig


def _limb_poly(a, b, r):
    return geom.capsule(a, b, r, r * 0.95)


def anim_10(g, f, n):
    """Seen from behind, looking out: the tail hangs down over the front edge and swings."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 97, 70
    seat = seat_y(SIT_H)
    cx = hx + 6
    rx = 46 * g.chub
    body = geom.egg(cx, 88, seat + 2, rx, bulge=0.55, flat=0.1)
    if g.fluff > 0:
        body = geom.tufted(body, 3 + 2.5 * g.fluff, period=13.0, where=lambda p: 1.0 if p[1] < seat - 20 else 0.0)
    rig.add(Part("body", body, "body", 20, frame=Frame.of_ellipse(cx, (88 + seat) / 2, rx, (seat - 88) / 2),
                 view="back", seed=g.seed + 1))
    for side in (-1, 1):
        rig.add(ellipse_part("haunch%d" % side, "body", cx + side * rx * 0.82, seat - 24, 27 * g.chub, 25, 22,
                             deg=side * -10, view="side", seed=g.seed + 3 + side))
    sw = swing(f, n)
    ctrl = [(cx, seat - 14), (cx + 4, seat + 6), (cx + 2 + 6 * sw, seat + 28), (cx - 4 + 15 * sw, seat + 48),
            (cx - 2 + 24 * sw, seat + 60)]
    rig.add(tail("tail", ctrl, 10 * g.tail_w, 8 * g.tail_w, 40, style=g.tail, fluff=g.fluff, seed=g.seed + 2,
                 layer="patch"))
    tilt = [0, -4, 0, 3][f % 4]
    head(rig, g, hx, hy, 50, view="back", tilt=tilt, twitch=((8, 0) if f == 1 else (0, 0)))
    return rig


# -----------------------------------------------------------------------------------------------
# lying family

LIE_W, LIE_H = 280, 200


def lying_body(rig, g, x0, x1, top, f, n, breathe=1.0, front_up=0.0, facing=1, key="body", z=20, rear_hip=True,
               grows=True):
    """A cat's body lying on the seat line from x0 to x1 (the head end is `facing`)."""
    seat = seat_y(rig.h)
    cx = (x0 + x1) / 2
    rx = (x1 - x0) / 2
    ry = (seat - top) / 2
    cy = seat - ry
    br = wave(f, n) * breathe
    chub = g.chub

    def radial(t):
        # flatter underside, a higher chest at the head end
        s = math.sin(t)
        c = math.cos(t) * facing
        k = 1.0
        if s < 0:
            k += front_up * max(0.0, c) * (-s)
        return k

    body = geom.blob(cx, cy, rx, ry * (0.9 + 0.1 * chub), radial)
    body = [(x, min(y, seat + 1)) for (x, y) in body]
    smooth = body
    if g.fluff > 0:
        body = geom.tufted(body, 3 + 2.5 * g.fluff, period=13.0, where=lambda p: 1.0 if p[1] < seat - 12 else 0.0)
    sx, sy = 1 + 0.01 * br, 1 + 0.045 * br
    body = geom.scale_all(body, sx, sy, (cx, seat))
    fr = Frame.of_ellipse(cx, cy, rx, ry).scaled(sx, sy, (cx, seat))
    rig.add(Part(key, body, "body", z, frame=fr, view="side", seed=g.seed + 1, facing=facing, grows=grows,
                 still_poly=smooth if g.fluff > 0 else None))
    return {"cx": cx, "cy": cy, "rx": rx, "ry": ry, "seat": seat, "br": br}


def anim_3(g, f, n):
    """Asleep, stretched out: chin on the chest, front paws forward, slow breathing."""
    rig = Rig(LIE_W, LIE_H)
    hx, hy = 160, 82.8
    seat = seat_y(LIE_H)
    info = lying_body(rig, g, 28, 214, 92 - 6 * g.chub, f, n, front_up=0.35, facing=1)
    br = info["br"]
    rig.add(ellipse_part("haunch", "body", 70, seat - 27 - br * 1.5, 36 * g.chub, 26, 24, deg=-8, view="side",
                         seed=g.seed + 3))
    rig.add(paw("hindpaw", 40, seat - 7, 19, 8, 25))
    for i, x in enumerate((192, 222)):
        rig.add(paw("paw%d" % i, x, seat - 8 - i, 17 * g.leg, 9, 40 + i, layer="patch"))
    ctrl = [(44, seat - 30), (26, seat - 20), (30, seat - 6), (60, seat - 1), (100, seat - 1), (140, seat - 5)]
    k = [0, 1, 2, 1][f % 4]
    ctrl[-1] = (ctrl[-1][0] + 2 * k, ctrl[-1][1] - 2 * k)
    rig.add(tail("tail", ctrl, 10 * g.tail_w, 8 * g.tail_w, 38, style=g.tail, fluff=g.fluff, seed=g.seed + 2,
                 layer="patch"))
    head(rig, g, hx, hy, 50, expr="closed", droop=0.35, mouth="w")
    return rig


def anim_4(g, f, n):
    """Asleep as a loaf: paws tucked in, tail wrapped round the front."""
    rig = Rig(LIE_W, LIE_H)
    hx, hy = 148.6, 82.8
    seat = seat_y(LIE_H)
    lying_body(rig, g, 62, 228, 88 - 8 * g.chub, f, n, front_up=0.15, facing=1)
    for i, x in enumerate((128, 166)):
        rig.add(paw("paw%d" % i, x, seat - 6, 13 * g.leg, 7, 30 + i, toes=False))
    k = [0, 1, 2, 1][f % 4]
    ctrl = [(214, seat - 30), (234, seat - 22), (234, seat - 6), (205, seat), (130, seat), (90 - 3 * k, seat - 5 - k)]
    rig.add(tail("tail", ctrl, 10.5 * g.tail_w, 8.5 * g.tail_w, 38, style=g.tail, fluff=g.fluff, seed=g.seed + 2,
                 layer="patch"))
    head(rig, g, hx, hy, 50, expr="closed", droop=0.25, mouth="w")
    return rig


def anim_5(g, f, n, expr="open"):
    """Lying awake like a sphinx, front paws out, the tail swishing behind."""
    rig = Rig(LIE_W, LIE_H)
    hx, hy = 121.2, 90.4
    seat = seat_y(LIE_H)
    lying_body(rig, g, 84, 252, 96 - 6 * g.chub, f, n, breathe=0.4, front_up=0.3, facing=-1)
    rig.add(ellipse_part("haunch", "body", 214, seat - 26, 32 * g.chub, 25, 24, deg=8, view="side",
                         seed=g.seed + 3))
    rig.add(paw("hindpaw", 190, seat - 7, 17, 8, 25))
    sw = swing(f, n)
    ctrl = [(232, seat - 24), (246, seat - 32), (250, seat - 60), (240 + 5 * sw, seat - 88),
            (244 + 9 * sw, seat - 104)]
    ctrl = bend(ctrl, sw * 14, start=2)
    rig.add(tail("tail", ctrl, 10 * g.tail_w, 8 * g.tail_w, 10, style=g.tail, fluff=g.fluff, seed=g.seed + 2))
    for i, x in enumerate((98, 140)):
        sh = (x + 8, seat - 30)
        rig.add(limb("leg%d" % i, sh, (x, seat - 10), 11.5 * g.leg, 11 * g.leg, 40 + i, seed=g.seed + 5 + i,
                     layer="patch"))
        rig.add(paw("paw%d" % i, x - 4, seat - 8, 16 * g.leg, 9, 41 + i, layer="patch"))
    head(rig, g, hx, hy, 50, expr=expr, twitch=((0, 12) if f == 3 else (0, 0)))
    return rig


CURL_W, CURL_H = 240, 180


def curled(rig, g, f, n, paw_over=False, expr="closed"):
    seat = seat_y(CURL_H)
    hx, hy = 97.4, 93.7
    info = lying_body(rig, g, 50, 214, 84 - 6 * g.chub, f, n, front_up=0.0, facing=-1)
    br = info["br"]
    rig.add(ellipse_part("haunch", "body", 176, seat - 32 - br, 36 * g.chub, 30, 24, deg=14, view="side",
                         seed=g.seed + 3))
    k = [0, 1, 2, 1][f % 4]
    ctrl = [(198, seat - 30), (216, seat - 22), (216, seat - 6), (188, seat), (120, seat), (68 - 2 * k, seat - 10 - 2 * k)]
    rig.add(tail("tail", ctrl, 11 * g.tail_w, 9.5 * g.tail_w, 38, style=g.tail, fluff=g.fluff, seed=g.seed + 2,
                 layer="patch"))
    if paw_over:
        rig.add(paw("paw0", 118, seat - 12, 14 * g.leg, 8, 30, toes=False))
    head(rig, g, hx, hy, 50, expr=expr, droop=0.4 if expr == "closed" else 0.0, mouth="w")
    if paw_over:
        sh = (132, seat - 22)
        hand = (hx - 14, hy - 2 + 0.5 * k)
        rig.add(limb("arm", sh, hand, 12 * g.leg, 12 * g.leg, 56, seed=g.seed + 9))
        rig.add(paw("arm_paw", hand[0] - 4, hand[1] - 1, 17 * g.leg, 12.5, 57, deg=-25))
    return rig


def anim_6(g, f, n):
    """Curled up asleep, nose tucked, tail round the front."""
    rig = Rig(CURL_W, CURL_H)
    return curled(rig, g, f, n)


def anim_7(g, f, n):
    """Curled up asleep with a paw over the eyes."""
    rig = Rig(CURL_W, CURL_H)
    return curled(rig, g, f, n, paw_over=True)


# -----------------------------------------------------------------------------------------------
# play family

BACK_W, BACK_H = 260, 220


def anim_103(g, f, n):
    """On its back, paws up, batting at the air."""
    rig = Rig(BACK_W, BACK_H)
    seat = seat_y(BACK_H)
    hx, hy = 112, 128
    cx, cy = 168, seat - 30
    body = geom.ellipse(cx, cy, 62 * (0.9 + 0.1 * g.chub), 30 * g.chub, -8)
    body = [(x, min(y, seat + 1)) for (x, y) in body]
    if g.fluff > 0:
        body = geom.tufted(body, 3 + 2 * g.fluff, period=13.0, where=lambda p: 1.0 if p[1] < seat - 10 else 0.0)
    rig.add(Part("body", body, "body", 20, frame=Frame.of_ellipse(cx, cy, 62, 30, -8), view="belly",
                 seed=g.seed + 1))
    sw = swing(f, n)
    ctrl = [(212, seat - 16), (226, seat - 8), (234 + 2 * sw, seat - 10), (238 + 2 * sw, seat - 22 - 8 * sw)]
    rig.add(tail("tail", ctrl, 10 * g.tail_w, 8 * g.tail_w, 12, style=g.tail, fluff=g.fluff, seed=g.seed + 2))
    # hind legs up and bent
    for i, (a, b) in enumerate((((200, cy - 12), (222, cy - 52)), ((214, cy - 4), (238, cy - 36)))):
        kick = 4 * swing(f, n, 0.25 * i)
        b = (b[0] + kick, b[1] - kick)
        rig.add(limb("hindleg%d" % i, a, b, 14 * g.leg, 10 * g.leg, 15 + i * 12, seed=g.seed + 13 + i))
        rig.add(paw("hindpaw%d" % i, b[0] + 2, b[1] - 3, 11, 13, 16 + i * 12, deg=30))
    # front paws batting, alternating
    for i, (a, b) in enumerate((((150, cy - 18), (140, cy - 70)), ((168, cy - 22), (172, cy - 76)))):
        up = [0, 1, 0.5, 0.1][(f + 2 * i) % 4]
        hand = (b[0] + 6 * up * (1 if i else -1), b[1] - 12 * up)
        rig.add(limb("arm%d" % i, a, hand, 11 * g.leg, 10 * g.leg, 40 + i, seed=g.seed + 9 + i, layer="patch"))
        rig.add(paw("arm_paw%d" % i, hand[0], hand[1] - 4, 11.5, 13, 41 + i, layer="patch"))
    head(rig, g, hx, hy, 50, expr="sparkle", mouth="open", tilt=-12, look=(0.6, -0.8))
    return rig


STAND_W, STAND_H = 220, 340


def stand_body(rig, g, f, n, hx, lean=0.0, tail_sway=0.0):
    seat = seat_y(STAND_H)
    cx = hx + 14
    rx = 38 * g.chub
    top = 96
    body = geom.egg(cx, top, seat - 18, rx, bulge=0.45)
    body = geom.rot_all(body, lean, (cx, seat))
    if g.fluff > 0:
        body = geom.tufted(body, 3 + 2.5 * g.fluff, period=13.0, where=lambda p: 1.0 if p[1] < seat - 60 else 0.3)
    fr = Frame.of_ellipse(cx, (top + seat - 18) / 2, rx, (seat - 18 - top) / 2).rotated(lean, (cx, seat))
    rig.add(Part("body", body, "body", 20, frame=fr, view="front", seed=g.seed + 1))
    ctrl = [(cx + 16, seat - 30), (cx + 52, seat - 24), (cx + 70, seat - 60), (cx + 62, seat - 100),
            (cx + 72, seat - 120)]
    ctrl = bend(ctrl, tail_sway * 25, start=2)
    rig.add(tail("tail", ctrl, 10.5 * g.tail_w, 8.5 * g.tail_w, 10, style=g.tail, fluff=g.fluff, seed=g.seed + 2))
    for side in (-1, 1):
        rig.add(ellipse_part("haunch%d" % side, "body", cx + side * rx * 0.62, seat - 34, 25 * g.chub, 32, 25,
                             deg=side * -8, view="side", seed=g.seed + 3 + side))
        rig.add(paw("hindpaw%d" % side, cx + side * rx * 0.7, seat - 8, 18, 9, 26))
    return {"cx": cx, "seat": seat, "rx": rx}


def anim_104(g, f, n):
    """Up on the hind legs, scratching: reach, hold, long strokes down, hold."""
    rig = Rig(STAND_W, STAND_H)
    hx, hy = 95, 70
    info = stand_body(rig, g, f, n, hx, lean=-4)
    cx = info["cx"]
    drop = [0, 0, 12, 24, 14, 4, 0][f % 7]
    for i, (sh, hand) in enumerate((((cx - 16, 126), (36, 112)), ((cx + 4, 132), (44, 136)))):
        d = drop if i == 0 else [0, 0, 20, 10, 0, 14, 0][f % 7]
        h = (hand[0], hand[1] + d)
        rig.add(limb("arm%d" % i, sh, h, 11.5 * g.leg, 10.5 * g.leg, 52 + i * 2, seed=g.seed + 9 + i,
                     layer="patch"))
        rig.add(paw("arm_paw%d" % i, h[0] - 5, h[1] - 1, 12.5, 15, 53 + i * 2, deg=-20, layer="patch"))
    head(rig, g, hx, hy, 50, expr="open" if f % 7 not in (3,) else "happy", look=(-1, -0.3), turn=-0.4,
         mouth="w")
    return rig


def anim_106(g, f, n):
    """Up on the hind legs batting at a toy above: up, up, swat (held), and down."""
    rig = Rig(STAND_W, STAND_H)
    hx, hy = 100, 73
    k = [0.0, 0.45, 0.8, 1.0, 0.45][f % 5]
    info = stand_body(rig, g, f, n, hx, lean=3 * k)
    cx = info["cx"]
    rest = (cx - 8, 150)
    rig.add(limb("arm0", (cx - 18, 128), rest, 11.5 * g.leg, 10.5 * g.leg, 54, seed=g.seed + 9))
    rig.add(paw("arm_paw0", rest[0] + 2, rest[1] + 4, 12, 11, 55))
    sh = (cx + 14, 126)
    hand = geom.lerp((cx + 8, 148), (cx + 64, 46), k)
    rig.add(limb("arm1", sh, hand, 11.5 * g.leg, 10.5 * g.leg, 56, seed=g.seed + 10, layer="patch"))
    rig.add(paw("arm_paw1", hand[0] + 2, hand[1] - 3, 11, 13.5, 57, deg=25, layer="patch"))
    head(rig, g, hx, hy, 50, expr="wide" if k > 0.5 else "open", look=(0.7, -1), mouth="open" if k >= 1 else "w")
    return rig


CROUCH_W, CROUCH_H = 300, 200


def anim_105(g, f, n):
    """Crouched to pounce: chin low, rump up and wiggling, tail twitching."""
    rig = Rig(CROUCH_W, CROUCH_H)
    seat = seat_y(CROUCH_H)
    hx, hy = 208, 87
    wig = [0, 4, 0, -4][f % 4]
    body = geom.ellipse(150 + wig * 0.3, seat - 36, 82 * (0.92 + 0.08 * g.chub), 32 * g.chub, 9)
    body = [(x, min(y, seat + 1)) for (x, y) in body]
    if g.fluff > 0:
        body = geom.tufted(body, 3 + 2 * g.fluff, period=13.0, where=lambda p: 1.0 if p[1] < seat - 10 else 0.0)
    rig.add(Part("body", body, "body", 20, frame=Frame.of_ellipse(150, seat - 36, 82, 32, 9), view="side",
                 seed=g.seed + 1, facing=1))
    hip = (96 + wig, seat - 52)
    rig.add(ellipse_part("haunch", "body", hip[0], hip[1], 34 * g.chub, 36, 24, deg=-20, view="side",
                         seed=g.seed + 3))
    rig.add(paw("hindpaw", hip[0] - 6, seat - 8, 19, 8.5, 25))
    ctrl = [(hip[0] - 26, hip[1] - 14), (hip[0] - 50, hip[1] - 36), (hip[0] - 54 + wig, hip[1] - 66),
            (hip[0] - 44 + 2 * wig, hip[1] - 86)]
    ctrl = bend(ctrl, wig * 5, start=2)
    rig.add(tail("tail", ctrl, 10 * g.tail_w, 8 * g.tail_w, 10, style=g.tail, fluff=g.fluff, seed=g.seed + 2))
    for i, x in enumerate((226, 258)):
        rig.add(limb("leg%d" % i, (x - 22, seat - 30), (x - 4, seat - 10), 11.5 * g.leg, 10.5 * g.leg, 40 + i,
                     seed=g.seed + 5 + i, layer="patch"))
        rig.add(paw("paw%d" % i, x, seat - 8, 17 * g.leg, 8.5, 41 + i, layer="patch"))
    head(rig, g, hx, hy, 50, expr="wide", look=(1, 0.2), turn=0.3, mouth="w")
    return rig


def anim_107(g, f, n):
    """On its side, hugging and bunny-kicking a toy (three frames played there and back)."""
    rig = Rig(LIE_W, LIE_H)
    seat = seat_y(LIE_H)
    hx, hy = 98, 127
    cx, cy = 172, seat - 30
    body = geom.ellipse(cx, cy, 70 * (0.9 + 0.1 * g.chub), 30 * g.chub, 4)
    body = geom.move_all(body, (0, seat - geom.bbox(body)[3]))
    body = [(x, min(y, seat + 1)) for (x, y) in body]
    if g.fluff > 0:
        body = geom.tufted(body, 3 + 2 * g.fluff, period=13.0, where=lambda p: 1.0 if p[1] < seat - 10 else 0.0)
    rig.add(Part("body", body, "body", 20, frame=Frame.of_ellipse(cx, cy, 70, 30, 4), view="side",
                 seed=g.seed + 1, facing=-1))
    k = f % 3
    ctrl = [(232, seat - 20), (250, seat - 12), (258, seat - 8 - 4 * k), (264, seat - 20 - 6 * k)]
    rig.add(tail("tail", ctrl, 10 * g.tail_w, 8 * g.tail_w, 12, style=g.tail, fluff=g.fluff, seed=g.seed + 2))
    for i in range(2):
        a = (212 + 8 * i, cy - 6 + 6 * i)
        b = (236 - 10 * k + 6 * i, cy - 40 + 12 * k + 6 * i)
        rig.add(limb("hindleg%d" % i, a, b, 14 * g.leg, 10 * g.leg, 26 + i, seed=g.seed + 13 + i))
        rig.add(paw("hindpaw%d" % i, b[0] - 6, b[1] + 1, 14, 9, 27 + i, deg=-60))
    head(rig, g, hx, hy, 50, expr="happy" if k == 1 else "sparkle", mouth="open", tilt=-18, look=(1, -0.4))
    for i in range(2):
        a = (130 + 10 * i, cy - 8)
        b = (150 + 6 * i, cy - 38 - 4 * i + 3 * k)
        rig.add(limb("arm%d" % i, a, b, 11 * g.leg, 10 * g.leg, 56 + i, seed=g.seed + 9 + i))
        rig.add(paw("arm_paw%d" % i, b[0] + 4, b[1], 12, 10.5, 57 + i, deg=-30))
    return rig
