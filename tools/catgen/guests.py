"""The special guests' own animations, each built on a base pose plus the guest's props."""

import math

import geom
import poses
from poses import (Rig, SIT_W, SIT_H, STAND_W, STAND_H, CURL_W, CURL_H, sit_body, stand_body,
                   raised_arm, swing, seat_y)
from rig import Part, head, limb, paw
from svg import line_el, circle_el, ellipse_el, poly_el
from colour import WHITE, OUTLINE, lighten, darken
from accessories import GOLD, RED

YELLOW = "#f7d35c"


def prop(key, poly, fill, z, layer="back", sw=2.6, decor=None, opacity=None, stroke=None, outline=True):
    return Part(key, poly, "", z, layer=layer, fill=fill, sw=sw, decor=decor, opacity=opacity, stroke=stroke,
                outline=outline)


def sparkle(cx, cy, r, colour="#fff3b0"):
    pts = []
    for k in range(8):
        rr = r if k % 2 == 0 else r * 0.32
        a = math.radians(-90 + k * 45)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def heart(cx, cy, r):
    pts = []
    for i in range(32):
        t = 2 * math.pi * i / 32
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * r / 16, cy + y * r / 16))
    return pts


def puff(cx, cy, r):
    return geom.tufted(geom.ellipse(cx, cy, r, r * 0.8, n=24), r * 0.22, period=r * 0.9, sharp=0.6)


# ---------------------------------------------------------------------------------------------

def alfy_1(g, f, n):
    """The guide cat waving hello high above its head."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 95, 70
    info = sit_body(rig, g, hx, f, n, breathe=0.5, tail_mode="wrap", tail_sway=swing(f, n), lift={"side": 1})
    cx, seat = info["cx"], info["seat"]
    hands = [(hx + 66, hy - 14), (hx + 76, hy - 22), (hx + 66, hy - 14), (hx + 56, hy - 8)]
    raised_arm(rig, g, (cx + 16 * g.chub, seat - 74), hands[f % 4], z=48)
    head(rig, g, hx, hy, 50, expr="open" if f % 4 != 2 else "happy", mouth="open")
    return rig


def pato_1(g, f, n):
    """Sitting in a duck swim ring that bobs gently."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 95, 70
    info = sit_body(rig, g, hx, f, n, breathe=0.4, tail_sway=swing(f, n) * 0.5)
    cx, seat = info["cx"], info["seat"]
    bob = [0, 2, 3, 2][f % 4]
    rcx, rcy, rrx, rry = cx, seat - 34 + bob, 74, 22
    back = [(rcx + rrx * math.cos(math.radians(a)), rcy + rry * math.sin(math.radians(a))) for a in range(180, 361, 10)]
    front = [(rcx + rrx * math.cos(math.radians(a)), rcy + rry * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    rig.add(prop("ring_back", geom.tube(back, 13, 13), YELLOW, 15))

    def ring_shine(doc, coat):
        pts = [(rcx + (rrx - 3) * math.cos(math.radians(a)), rcy + 6 + rry * math.sin(math.radians(a)))
               for a in range(40, 141, 10)]
        return [line_el(pts, lighten(YELLOW, 0.6), 3.5, opacity=0.9)]
    rig.add(prop("ring_front", geom.tube(front, 13, 13), YELLOW, 60, layer="patch", decor=[ring_shine]))
    dh = (rcx + rrx - 4, rcy - 12)
    rig.add(prop("duck_head", geom.ellipse(dh[0], dh[1], 17, 16), YELLOW, 61, layer="patch",
                 decor=[lambda doc, coat: [circle_el(dh[0] + 3, dh[1] - 4, 3.2, OUTLINE)]]))
    beak = geom.catmull([(dh[0] + 12, dh[1] - 2), (dh[0] + 30, dh[1] + 1), (dh[0] + 13, dh[1] + 7),
                         (dh[0] + 12, dh[1] - 2)], per=4)
    rig.add(prop("duck_beak", beak, "#f29a4c", 62, layer="patch", sw=2.2))
    head(rig, g, hx, hy, 50, expr="happy" if f % 4 == 2 else "open", mouth="smile")
    return rig


def roxy_1(g, f, n):
    """Strumming a little guitar, cool in star glasses."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 95, 70
    info = sit_body(rig, g, hx, f, n, breathe=0.5, tail_sway=swing(f, n) * 1.2, lift={"side": 1})
    cx, seat = info["cx"], info["seat"]
    rig.parts = [p for p in rig.parts if p.key not in ("leg-1", "paw-1")]
    gb = (cx + 12, seat - 52)
    body = geom.blob(gb[0], gb[1], 34, 26, lambda t: 1.0 - 0.12 * math.cos(t) ** 2 * (1 if math.cos(t) < 0 else 0), 30)
    neck_a = geom.rot((gb[0] - 24, gb[1]), 30, gb)
    neck_b = geom.rot((gb[0] - 96, gb[1]), 30, gb)
    rig.add(prop("guitar_neck", geom.capsule(neck_a, neck_b, 6, 6), "#a87654", 44))
    hd = geom.rot((gb[0] - 104, gb[1]), 30, gb)
    rig.add(prop("guitar_head", geom.ellipse(hd[0], hd[1], 12, 8, 30), "#8c5f43", 44.5))

    def strings(doc, coat):
        out = [circle_el(gb[0] - 4, gb[1] + 2, 8, darken("#e0575b", 0.45))]
        for k in (-2.5, 0, 2.5):
            a = geom.rot((gb[0] + 18, gb[1] + k), 30, gb)
            b = geom.rot((gb[0] - 100, gb[1] + k), 30, gb)
            out.append(line_el([a, b], "#fff3d6", 1.0, opacity=0.9))
        return out
    rig.add(prop("guitar_body", body, "#e0575b", 45, decor=[strings]))
    raised_arm(rig, g, (cx - 16 * g.chub, seat - 76), (neck_b[0] + 16, neck_b[1] + 10), z=52, key="fret")
    strum = [(gb[0] - 2, gb[1] - 12), (gb[0] + 4, gb[1] + 6), (gb[0] - 2, gb[1] - 12), (gb[0] + 2, gb[1] + 2)]
    raised_arm(rig, g, (cx + 16 * g.chub, seat - 76), strum[f % 4], z=53, key="strum")
    head(rig, g, hx, hy, 50, expr="open", mouth="open" if f % 2 else "smile", tilt=[0, 3, 0, -3][f % 4] * 0)
    for k in range(2):
        if (f + k) % 2 == 0:
            p = (hx + 70 + 16 * k, hy - 30 + 18 * k)
            rig.add(prop("note%d" % k, geom.ellipse(p[0], p[1], 6, 4.5, -20), OUTLINE, 70, sw=1.0,
                         decor=[lambda doc, coat, p=p: [line_el([(p[0] + 5, p[1] - 1), (p[0] + 5, p[1] - 18),
                                                                 (p[0] + 11, p[1] - 14)], OUTLINE, 2.2)]]))
    return rig


def captain_1(g, f, n):
    """Looking out through a brass telescope."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 90, 74
    info = sit_body(rig, g, hx, f, n, breathe=0.4, tail_sway=swing(f, n) * 0.6, lift={"side": 1}, body_dx=12)
    cx, seat = info["cx"], info["seat"]
    rig.parts = [p for p in rig.parts if p.key not in ("leg-1", "paw-1")]
    head(rig, g, hx, hy, 50, expr="wink", mouth="smile")
    ang = [-14, -16, -18, -16][f % 4]
    eye = (hx + 0.41 * g.R + 4, hy + 2)
    a = eye
    b = geom.add(a, geom.mul((math.cos(math.radians(ang)), math.sin(math.radians(ang))), 96))
    m = geom.lerp(a, b, 0.45)
    rig.add(prop("scope_wide", geom.capsule(m, b, 9, 11), "#d9a441", 60))
    rig.add(prop("scope_thin", geom.capsule(a, m, 7.5, 8.5), "#e9c56a", 60.5))
    rig.add(prop("scope_ring", geom.ellipse(b[0], b[1], 5, 12, ang), "#b9862f", 61, sw=2.2))
    for side, t in ((-1, 0.35), (1, 0.62)):
        hand = geom.add(geom.lerp(a, b, t), (0, 12))
        raised_arm(rig, g, (cx + side * 16 * g.chub, seat - 76), hand, z=62 + side * 0.1, key="hold%d" % side)
    return rig


def jojo_1(g, f, n):
    """Soaking in the hot spring with a towel on the head; steam curls up."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 110, 74
    sit_body(rig, g, hx, f, n, breathe=0.8, tail_sway=swing(f, n) * 0.4, body_dx=0)
    head(rig, g, hx, hy, 50, expr="happy", mouth="smile")
    for k in range(3):
        t = ((f / n) + k / 3.0) % 1.0
        x = (34, 186, 52)[k] + 6 * math.sin(t * 6.28)
        y = (150, 140, 110)[k] - 80 * t
        rig.add(prop("steam%d" % k, puff(x, y, 11 + 7 * t), WHITE, 70 + k, layer="patch", sw=2.0,
                     stroke="#cdbfb4", opacity=0.8 * (1 - t) + 0.15))
    return rig


def catch_1(g, f, n):
    """Curled up with a baseball, awake and pleased with it."""
    rig = Rig(CURL_W, CURL_H)
    poses.curled(rig, g, f, n, expr="open")
    seat = seat_y(CURL_H)
    bx, by = 60 + [0, 2, 3, 2][f % 4], seat - 17
    spin = [0, 20, 40, 20][f % 4]

    def seams(doc, coat):
        out = []
        for s in (-1, 1):
            pts = [geom.rot((bx + s * 6, by + k), spin, (bx, by)) for k in range(-12, 13, 4)]
            pts = [(x + s * 3 * math.cos(i / 2.0), y) for i, (x, y) in enumerate(pts)]
            out.append(line_el(pts, RED, 1.8))
        return out
    rig.add(prop("ball", geom.ellipse(bx, by, 15, 15), WHITE, 60, layer="patch", decor=[seams]))
    rig.add(paw("ballpaw", bx + 14, by - 8, 13, 9.5, 61, deg=-40, layer="patch"))
    return rig


def smokey_1(g, f, n):
    """Sulking with his back half turned, glaring over the shoulder, a grumble cloud above."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 102, 70
    seat = seat_y(SIT_H)
    cx = hx + 4
    rx = 46 * g.chub
    body = geom.egg(cx, 88, seat + 2, rx, bulge=0.55, flat=0.1)
    if g.fluff > 0:
        body = geom.tufted(body, 3 + 2.5 * g.fluff, period=13.0, where=lambda p: 1.0 if p[1] < seat - 20 else 0.0)
    rig.add(Part("body", body, "body", 20, frame=geom.Frame.of_ellipse(cx, (88 + seat) / 2, rx, (seat - 88) / 2),
                 view="back", seed=g.seed + 1))
    for side in (-1, 1):
        rig.add(poses.ellipse_part("haunch%d" % side, "body", cx + side * rx * 0.82, seat - 24, 27 * g.chub, 25, 22,
                                   deg=side * -10, view="side", seed=g.seed + 3 + side))
    lash = [0, 1, 0, -1][f % 4]
    ctrl = [(cx + rx * 0.5, seat - 10), (cx + rx * 1.1, seat - 6), (cx + rx * 1.5, seat - 14 - 10 * lash),
            (cx + rx * 1.75, seat - 34 - 22 * lash)]
    rig.add(poses.tail("tail", ctrl, 10 * g.tail_w, 8 * g.tail_w, 24, style=g.tail, fluff=g.fluff, seed=g.seed + 2))
    head(rig, g, hx, hy, 50, expr="grumpy", mouth="frown", turn=-0.6, look=(-1, 0), blush=False)
    cloud = (hx + 76, 40 + 3 * math.sin(f * 1.6))
    for k, (dx, dy, r) in enumerate(((-14, 4, 13), (0, -6, 15), (14, 3, 12))):
        rig.add(prop("grumble%d" % k, geom.ellipse(cloud[0] + dx, cloud[1] + dy, r, r * 0.85), "#6f6a78", 70 + k,
                     sw=2.2))
    bolt = [(cloud[0] - 2, cloud[1] + 12), (cloud[0] + 6, cloud[1] + 12), (cloud[0], cloud[1] + 22),
            (cloud[0] + 9, cloud[1] + 22), (cloud[0] - 6, cloud[1] + 40), (cloud[0] - 1, cloud[1] + 27),
            (cloud[0] - 8, cloud[1] + 27)]
    if f % 2 == 0:
        rig.add(prop("grumble_bolt", bolt, "#f7d35c", 69, sw=2.0))
    return rig


def yvette_1(g, f, n):
    """Fast asleep in a paper bag: only the sleepy head and paws show over the rim."""
    return poses.anim_4(g, f, n)


def meowmoto_1(g, f, n):
    """Meditating with paws together, blossom petals drifting past."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 90, 72
    info = sit_body(rig, g, hx, f, n, breathe=1.0, tail_mode="wrap", paws="none", lift={"side": 2}, body_dx=10)
    cx, seat = info["cx"], info["seat"]
    rig.parts = [p for p in rig.parts if p.key not in ("leg-1", "leg1", "paw-1", "paw1")]
    for side in (-1, 1):
        sh = (cx + side * 18 * g.chub, 126)
        hand = (cx + side * 5, 138)
        rig.add(limb("arm%d" % side, sh, hand, 11.5 * g.leg, 11 * g.leg, 44, seed=g.seed + 11 + side))
        rig.add(paw("praypaw%d" % side, hand[0] + side * 3, hand[1] - 8, 9, 14, 46, deg=side * 12))
    head(rig, g, hx, hy, 50, expr="closed", mouth="smile")
    for k in range(3):
        t = ((f / n) + k / 3.0) % 1.0
        p = (30 + 160 * t, 40 + 60 * k + 10 * math.sin(t * 9))
        petal = geom.ellipse(p[0], p[1], 6, 3.6, 30 + 140 * t)
        rig.add(prop("petal%d" % k, petal, "#f7b6c8", 80 + k, layer="patch", sw=1.6))
    return rig


def sorbet_1(g, f, n):
    """Licking a two-scoop ice cream cone."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 98, 72
    info = sit_body(rig, g, hx, f, n, breathe=0.5, tail_sway=swing(f, n) * 0.6, lift={"side": 1})
    cx, seat = info["cx"], info["seat"]
    k = [0, 1, 1, 0][f % 4]
    top = (hx + 34 - 4 * k, hy + 40 - 2 * k)
    cone = [(top[0] - 13, top[1]), (top[0] + 13, top[1]), (top[0] + 2, top[1] + 40), (top[0] - 2, top[1] + 40)]

    def waffle(doc, coat):
        out = []
        for j in range(1, 4):
            out.append(line_el([(top[0] - 13 + 4 * j, top[1] + 2), (top[0] + 4 * j - 2, top[1] + 26)], "#c98b48", 1.4))
            out.append(line_el([(top[0] + 13 - 4 * j, top[1] + 2), (top[0] - 4 * j + 2, top[1] + 26)], "#c98b48", 1.4))
        return out
    rig.add(prop("cone", cone, "#e8b06a", 55, decor=[waffle]))
    rig.add(prop("scoop1", puff(top[0], top[1] - 6, 15), "#9fe3c8", 56))
    rig.add(prop("scoop2", puff(top[0] - 1, top[1] - 24, 13), "#f7a8c4", 57, decor=[
        lambda doc, coat: [circle_el(top[0] + 2, top[1] - 36, 5, RED, stroke=OUTLINE, sw=1.6)]]))
    raised_arm(rig, g, (cx + 16 * g.chub, seat - 76), (top[0] + 4, top[1] + 22), z=58, key="conearm")
    head(rig, g, hx, hy, 50, expr="happy" if k else "open", mouth="lick" if k else "smile")
    return rig


def stan_1(g, f, n):
    """The actor: standing tall, playing peekaboo with a comedy mask."""
    rig = Rig(STAND_W, STAND_H)
    hx, hy = 100, 78
    info = stand_body(rig, g, f, n, hx, tail_sway=swing(f, n) * 0.5)
    cx = info["cx"]
    rig.add(limb("arm0", (cx - 18, 130), (cx - 10, 158), 11.5 * g.leg, 10.5 * g.leg, 54, seed=g.seed + 9))
    rig.add(paw("arm_paw0", cx - 8, 162, 12, 11, 55))
    head(rig, g, hx, hy, 50, expr="happy" if f % 4 == 2 else "open", mouth="open")
    k = [0.0, 0.55, 1.0, 0.55][f % 4]
    m = geom.lerp((cx + 46, 150), (hx, hy + 4), k)
    rig.add(limb("arm1", (cx + 14, 130), (m[0] + 10, m[1] + 22), 11.5 * g.leg, 10.5 * g.leg, 60, seed=g.seed + 10))
    mask = geom.blob(m[0], m[1], 34, 36, lambda t: 1.0 - 0.18 * max(0.0, math.sin(t)) ** 3)

    def mask_face(doc, coat):
        out = []
        for s in (-1, 1):
            e = (m[0] + s * 13, m[1] - 8)
            out.append(poly_el(geom.catmull([(e[0] - 8, e[1] + 3), (e[0], e[1] - 6), (e[0] + 8, e[1] + 3),
                                             (e[0], e[1] + 1), (e[0] - 8, e[1] + 3)], per=3), fill=OUTLINE))
            out.append(ellipse_el(m[0] + s * 20, m[1] + 8, 6, 3.5, "#f59aa2", opacity=0.7))
        mouth = [(m[0] - 16, m[1] + 8), (m[0] - 8, m[1] + 22), (m[0] + 8, m[1] + 22), (m[0] + 16, m[1] + 8)]
        out.append(poly_el(geom.cubic(*mouth, n=10), fill="#8c4a4c", stroke=OUTLINE, sw=2.0))
        return out
    rig.add(prop("mask", mask, "#f7d35c", 62, decor=[mask_face]))
    rig.add(paw("arm_paw1", m[0] + 12, m[1] + 26, 12, 11, 63))
    return rig


def mana_1(g, f, n):
    """Serene, eyes closed, with little lights circling round."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 95, 66
    sit_body(rig, g, hx, f, n, breathe=1.0, tail_mode="wrap", tail_sway=swing(f, n) * 0.3)
    head(rig, g, hx, hy, 50, expr="closed", mouth="smile")
    for k in range(3):
        a = 2 * math.pi * (f / n + k / 3.0)
        p = (hx + 12 + 88 * math.cos(a), 118 + 22 * math.sin(a))
        z = 70 if math.sin(a) > 0 else 5
        r = 8 + 2 * math.sin(a)
        rig.add(prop("orb%d" % k, geom.ellipse(p[0], p[1], r * 1.8, r * 1.8), "#fff3b0", z - 0.1, outline=False,
                     opacity=0.35))
        rig.add(prop("orbc%d" % k, sparkle(p[0], p[1], r * 1.2), "#ffe38a", z, sw=1.6,
                     layer="patch" if z > 50 else "back"))
    return rig


def morningcat_1(g, f, n):
    """A big morning yawn and a stretch, a warm mug beside."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 100, 72
    info = sit_body(rig, g, hx, f, n, breathe=0.6, tail_sway=swing(f, n) * 0.4, lift={"side": -1})
    cx, seat = info["cx"], info["seat"]
    k = [0.2, 0.7, 1.0, 0.5][f % 4]
    hand = geom.lerp((cx - 34, 140), (hx - 56, hy - 40), k)
    raised_arm(rig, g, (cx - 16 * g.chub, seat - 76), hand, z=48)
    head(rig, g, hx, hy, 50, expr=["half", "closed", "closed", "half"][f % 4],
         mouth=["w", "yawn", "yawn", "open"][f % 4])
    mx, my = 190, seat - 20
    rig.add(prop("mug", [(mx - 16, my - 18), (mx + 16, my - 18), (mx + 14, my + 18), (mx - 14, my + 18)], "#f49ac1",
                 30, layer="patch", decor=[lambda doc, coat: [
                     ellipse_el(mx, my - 18, 16, 4, "#8c5f43", stroke=OUTLINE, sw=2.0),
                     circle_el(mx, my + 2, 5, WHITE, opacity=0.9)]]))
    rig.add(prop("mug_handle", geom.tube(geom.cubic((mx - 14, my - 10), (mx - 30, my - 10), (mx - 30, my + 10),
                                                    (mx - 13, my + 10), 10), 3.5, 3.5), "#f49ac1", 29.5,
                 layer="patch", sw=2.2))
    for j in range(2):
        t = ((f / n) + j / 2.0) % 1.0
        rig.add(prop("mugsteam%d" % j, puff(mx - 4 + 8 * j, my - 32 - 40 * t, 6 + 4 * t), WHITE, 31 + j,
                     layer="patch", outline=False, opacity=0.6 * (1 - t) + 0.1))
    return rig


def eve_1(g, f, n):
    """Lounging elegantly, lidded eyes, the tail curling slowly."""
    return poses.anim_5(g, f, n, expr="half")


def mei_1(g, f, n):
    """Holding up a tangram piece and turning it thoughtfully."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 95, 72
    info = sit_body(rig, g, hx, f, n, breathe=0.5, tail_sway=swing(f, n) * 0.5, lift={"side": 1})
    cx, seat = info["cx"], info["seat"]
    hand = (hx + 64, hy + 40)
    raised_arm(rig, g, (cx + 16 * g.chub, seat - 76), hand, z=48)
    ang = [0, 15, 30, 15][f % 4]
    c = (hand[0] + 6, hand[1] - 30)
    tri = geom.rot_all([(c[0] - 26, c[1] + 16), (c[0] + 26, c[1] + 16), (c[0], c[1] - 12)], ang, c)
    rig.add(prop("tangram", tri, "#7dbb6e", 47, sw=2.6))
    sq = geom.rot_all([(c[0] + 30, c[1] - 30), (c[0] + 46, c[1] - 30), (c[0] + 46, c[1] - 14), (c[0] + 30, c[1] - 14)],
                      -ang, (c[0] + 38, c[1] - 22))
    rig.add(prop("tangram_sq", sq, "#f2a65a", 47, sw=2.2))
    head(rig, g, hx, hy, 50, expr="open", look=(1, -0.6), mouth="smile")
    return rig


def mrchance_1(g, f, n):
    """Flipping a lucky gold coin."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 92, 74
    info = sit_body(rig, g, hx, f, n, breathe=0.4, tail_sway=swing(f, n) * 0.5, lift={"side": 1})
    cx, seat = info["cx"], info["seat"]
    hand = (hx + 64, hy + 30)
    raised_arm(rig, g, (cx + 16 * g.chub, seat - 76), hand, z=48)
    hgt = [0, 26, 46, 54, 46, 26][f % 6]
    wid = [10, 3, 9, 4, 10, 3][f % 6]
    c = (hand[0] + 2, hand[1] - 22 - hgt)
    rig.add(prop("coin", geom.ellipse(c[0], c[1], wid, 10), GOLD, 70, layer="patch", sw=2.2,
                 decor=[lambda doc, coat: [ellipse_el(c[0], c[1], max(1, wid * 0.55), 5.5, lighten(GOLD, 0.5))]]))
    head(rig, g, hx, hy, 50, expr="open", look=(1, -1), mouth="smile")
    return rig


def felicia_1(g, f, n):
    """Floating in her space bubble, paws paddling, stars twinkling."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 95, 76
    info = sit_body(rig, g, hx, f, n, breathe=0.5, tail_sway=swing(f, n) * 1.0, paws="none", lift={"side": 2})
    rig.parts = [p for p in rig.parts if p.key not in ("leg-1", "leg1", "paw-1", "paw1")]
    cx = info["cx"]
    for side in (-1, 1):
        k = swing(f, n, 0.25 * side)
        sh = (cx + side * 16 * g.chub, 128)
        hand = (cx + side * (34 + 4 * k), 148 - 6 * k)
        rig.add(limb("arm%d" % side, sh, hand, 11.5 * g.leg, 11 * g.leg, 44, seed=g.seed + 11 + side))
        rig.add(paw("floatpaw%d" % side, hand[0], hand[1] + 3, 12, 10, 45))
    head(rig, g, hx, hy, 50, expr="sparkle", mouth="open")
    for k, (x, y) in enumerate(((24, 40), (196, 60), (186, 170), (30, 150))):
        if (f + k) % 2 == 0:
            rig.add(prop("star%d" % k, sparkle(x, y, 9), "#fff3b0", 80 + k, layer="patch", sw=1.6))
    return rig


def flipper_1(g, f, n, mirror=False):
    """Balancing a beach ball on a raised paw."""
    rig = Rig(SIT_W, SIT_H)
    hx, hy = 95, 72
    side = -1 if mirror else 1
    info = sit_body(rig, g, hx, f, n, breathe=0.5, tail_sway=swing(f, n) * 0.8, lift={"side": side},
                    tail_mode="wrap" if mirror else "side")
    cx, seat = info["cx"], info["seat"]
    hand = (hx + side * 60, hy - 4)
    raised_arm(rig, g, (cx + side * 16 * g.chub, seat - 76), hand, z=48)
    up = [0, 8, 12, 8][f % 4]
    b = (hand[0] + side * 2, hand[1] - 30 - up)
    spin = [0, 30, 60, 90][f % 4]

    def panels(doc, coat):
        out = []
        for j, colour in enumerate(("#e0575b", "#6fa8dc", "#f7d35c")):
            a = math.radians(spin + j * 120)
            p = (b[0] + 10 * math.cos(a), b[1] + 10 * math.sin(a))
            out.append(ellipse_el(p[0], p[1], 9, 6, colour, deg=math.degrees(a)))
        out.append(circle_el(b[0] - 7, b[1] - 7, 4, WHITE, opacity=0.8))
        return out
    rig.add(prop("ball", geom.ellipse(b[0], b[1], 22, 22), WHITE, 70, layer="patch", decor=[panels]))
    head(rig, g, hx, hy, 50, expr="open", look=(side * 0.6, -1), mouth="open" if up else "smile")
    return rig


def dipper_1(g, f, n):
    """The twin of the ball balancer, doing it with the other paw."""
    return flipper_1(g, f, n, mirror=True)


def kissy_1(g, f, n):
    """Standing tall and blowing a kiss; a heart floats away (the whole cat is one layer)."""
    rig = Rig(STAND_W, STAND_H)
    hx, hy = 100, 60
    info = stand_body(rig, g, f, n, hx)
    cx = info["cx"]
    rig.add(limb("arm0", (cx - 18, 128), (cx - 10, 156), 11.5 * g.leg, 10.5 * g.leg, 54, seed=g.seed + 9))
    rig.add(paw("arm_paw0", cx - 8, 160, 12, 11, 55))
    k = [0.0, 0.4, 0.8, 1.0][f % 4]
    hand = geom.lerp((hx + 6, hy + 30), (hx + 66, hy + 20), k)
    rig.add(limb("arm1", (cx + 14, 128), hand, 11.5 * g.leg, 10.5 * g.leg, 60, seed=g.seed + 10))
    rig.add(paw("arm_paw1", hand[0] + 2, hand[1] - 2, 11, 12.5, 61))
    head(rig, g, hx, hy, 50, expr="happy" if k < 0.5 else "wink", mouth="kiss" if k < 0.8 else "smile")
    if k >= 0.8:
        r = 9 + 5 * k
        hp = (hand[0] + 14 + 16 * (k - 0.8) * 5, hand[1] - 30 - 20 * (k - 0.8) * 5)
        rig.add(prop("heart", heart(hp[0], hp[1], r), "#f07c98", 80, decor=[
            lambda doc, coat: [circle_el(hp[0] - r * 0.35, hp[1] - r * 0.2, r * 0.18, WHITE, opacity=0.8)]]))
    for p in rig.parts:
        p.layer = "patch"
    return rig


def disco_1(g, f, n):
    """Disco! One paw up to the sky, one down, hips swinging, sparkles flashing."""
    rig = Rig(STAND_W, STAND_H)
    hx, hy = 100, 74
    up = f % 2 == 0
    lean = 5 if up else -5
    info = stand_body(rig, g, f, n, hx, lean=lean, tail_sway=1 if up else -1)
    cx = info["cx"]
    if up:
        a1, a2 = (cx + 60, 30), (cx - 52, 178)
    else:
        a1, a2 = (cx + 54, 176), (cx - 44, 154)
    rig.add(limb("armR", (cx + 14, 126), a1, 11.5 * g.leg, 10.5 * g.leg, 56, seed=g.seed + 10, layer="patch"))
    rig.add(paw("armR_paw", a1[0], a1[1] + (-4 if a1[1] < 100 else 4), 11, 13, 57, layer="patch"))
    rig.add(limb("armL", (cx - 18, 126), a2, 11.5 * g.leg, 10.5 * g.leg, 54, seed=g.seed + 9))
    rig.add(paw("armL_paw", a2[0], a2[1] + (-4 if a2[1] < 100 else 4), 11, 13, 55))
    head(rig, g, hx, hy, 50, expr="open", mouth="open", tilt=4 if up else -4)
    for k in range(4):
        x = [20, 190, 36, 180][k]
        y = [60, 90, 210, 250][k]
        if (f + k) % 3 != 0:
            rig.add(prop("sparkle%d" % k, sparkle(x, y, 10 + 3 * ((f + k) % 2)),
                         ["#fff3b0", "#f7a8c4", "#9ccdf0", "#c9a9e6"][k], 80 + k, layer="patch", sw=1.6))
    return rig


SPECIALS = {
    "Animation_Alfy_1": (alfy_1, 4),
    "Animation_Pato_1": (pato_1, 4),
    "Animation_Roxy_1": (roxy_1, 4),
    "Animation_Captain_1": (captain_1, 4),
    "Animation_Jojo_1": (jojo_1, 4),
    "Animation_Catch_1": (catch_1, 4),
    "Animation_Smokey_1": (smokey_1, 4),
    "Animation_Yvette_1": (yvette_1, 4),
    "Animation_Meowmoto_1": (meowmoto_1, 4),
    "Animation_Sorbet_1": (sorbet_1, 4),
    "Animation_Stan_1": (stan_1, 4),
    "Animation_Mana_1": (mana_1, 6),
    "Animation_MorningCat_1": (morningcat_1, 4),
    "Animation_Eve_1": (eve_1, 4),
    "Animation_Mei_1": (mei_1, 4),
    "Animation_MrChance_1": (mrchance_1, 6),
    "Animation_Felicia_1": (felicia_1, 4),
    "Animation_Flipper_1": (flipper_1, 4),
    "Animation_Dipper_1": (dipper_1, 4),
    "Animation_Kissy_1": (kissy_1, 4),
    "Animation_Disco_1": (disco_1, 6),
}
