"""The cosy house set: cushions, baskets, boxes, cat trees, sofas, tunnels, hammocks."""

import math

from .. import svg
from ..style import P, col, light, dark, line_of, mix
from . import kit
from .registry import item

ROOM = "TwoStoriedHouseScene"


@item("S_RoundCushion2", "S", "Bed", ROOM, "", "Round Cushion", 190, 120, states=2, price="60 silver")
def round_cushion(c):
    sq = 1.0 if c.state else 0.0
    cx, cy = c.cx, c.floor - 30
    c.b.shadow(cx, c.floor - 4, 88, 14)
    c.b.oval(cx, cy + 8, 84 * (1 + 0.06 * sq), 26, dark("mint", 0.12), n=20)
    y, rx, ry = kit.cushion(c.b, cx, cy, 84, 30, "mint", squash=sq)
    kit.dots_in_ellipse(c.b, cx, y - 2, rx * 0.8, ry * 0.6, "#ffffff", r=3.6, n=11, a=0.8)
    kit.cushion_front(c.f, cx, cy, 84, 30, "mint", squash=sq)
    c.f.stitches(kit.arc_pts(cx, y + 4, rx * 0.8, ry * 0.6, 160, 20, 8), "#ffffff", a=0.6)
    c.cell(cx, y + 6, "sit")


@item("S_SquarePillow4", "S", "Bed", ROOM, "", "Lavender Pillow", 180, 130, states=2, price="70 silver")
def square_pillow(c):
    sq = 1.0 if c.state else 0.0
    cx, cy = c.cx, c.floor - 34
    c.b.shadow(cx, c.floor - 4, 84, 13)
    y, rx, ry = kit.cushion(c.b, cx, cy, 76, 34, "lav", squash=sq, shape=4.2, button=False)
    for i, (dx, dy) in enumerate(((-40, -8), (0, -16), (40, -6), (-20, 10), (24, 12))):
        kit.paw(c.b, cx + dx, y + dy * (1 - 0.2 * sq), 6, light("lav", 0.55), a=0.9)
    for sx in (-1, 1):
        tx = cx + sx * rx * 0.98
        kit.pompom(c.b, tx, y - ry * 0.75, 7, "butter")
        kit.pompom(c.f, tx, y + ry * 0.8, 7, "butter")
    kit.cushion_front(c.f, cx, cy, 76, 34, "lav", squash=sq, shape=4.2)
    c.cell(cx, y + 8, "sit")


@item("S_Basket1", "S", "Bed", ROOM, "", "Wicker Basket", 190, 150, price="90 silver")
def wicker_basket(c):
    seat = kit.basket(c, c.cx, c.floor, 160, 62, "woodl", lining="pink", rim="wood",
                      back_h=26, handles=True, weave_c="woodd")
    kit.bow(c.f, c.cx + 52, c.floor - 60, 9, "rose")
    c.cell(seat[0], seat[1] + 6, "sit")


@item("S_CardboardBox1", "S", "House", ROOM, "", "Cardboard Box", 180, 170, states=2, price="40 silver")
def cardboard_box(c):
    seat = kit.box(c, c.cx, c.floor, 150, 92, "tan", flaps=1, open_amount=float(c.state),
                   tape="butter")
    kit.paw(c.f, c.cx + 42, c.floor - 34, 7, dark("tan", 0.25), a=0.6)
    c.cell(seat[0], seat[1] + 10, "sit")


@item("S_MouseBox", "S", "Game", ROOM, "", "Mouse House Box", 190, 170, states=2, price="110 silver")
def mouse_box(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    w, h = 150, 86
    x0, top = cx - w / 2.0, floor - h
    b.shadow(cx, floor - 2, 90, 12)
    # back wall seen from inside, and the big round ears behind the opening
    for sx in (-1, 1):
        b.oval(cx + sx * 58, top - 34, 30, 30, "grey", kind="r", n=16)
        b.oval(cx + sx * 58, top - 32, 18, 18, "pink", kind="r", n=14, outline=False)
    b.rbox(x0 + 6, top - 24, w - 12, 40, 14, dark("grey", 0.3))
    f.rbox(x0, top, w, h, 20, "greyl")
    # face: eyes, nose, whiskers
    for sx in (-1, 1):
        f.dot(cx + sx * 26, top + 32, 6, "#4a3128")
        f.dot(cx + sx * 26 - 2, top + 30, 2, "#ffffff")
        for k in (-1, 1):
            f.stroke([(cx + sx * 14, top + 48 + k * 3), (cx + sx * 46, top + 44 + k * 8)],
                     dark("grey", 0.3), sw=2, a=0.7)
        f.oval(cx + sx * 44, top + 50, 9, 6, "pink", outline=False, kind=None, amp=0)
    f.oval(cx, top + 44, 8, 6, "rose", n=8)
    # mouse holes
    for sx in (-1, 1):
        f.body(kit.door_d(cx + sx * 52, floor - 6, 20, 22), "#5a4038")
    if c.state:
        kit.mouse_toy(f, cx + 64, floor - 12, 9, "butter")
    else:
        f.dot(cx - 52, floor - 16, 3, "#ffffff", a=0.8)
        f.dot(cx - 48, floor - 16, 3, "#ffffff", a=0.8)
    c.cell(cx, top + 8, "sit")


@item("S_CircleBallToy", "S", "Game", ROOM, "", "Ball Track Toy", 200, 130, states=2,
      frames={1: 4}, price="130 silver")
def circle_ball_toy(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    cy = floor - 36
    rx, ry = 90, 34
    b.shadow(cx, floor - 3, 94, 13)
    b.oval(cx, cy + 8, rx, ry, dark("teal", 0.15), n=24)
    b.oval(cx, cy, rx, ry, "teal", n=24)
    b.oval(cx, cy - 3, rx - 22, ry - 12, dark("teal", 0.35), n=20)     # the groove
    b.oval(cx, cy - 4, rx - 42, ry - 22, "sand", n=18)                 # scratch pad
    for i in range(6):
        b.stroke([(cx - 34 + i * 13, cy - 8), (cx - 30 + i * 13, cy + 4)], dark("sand", 0.25),
                 sw=2, a=0.5)
    balls = ["red", "butter", "blue"]
    phase = (c.frame or 0) / 4.0 if c.state else 0.0
    placed = []
    for i, bc in enumerate(balls):
        a = 2 * math.pi * (i / 3.0 + phase) + 0.5
        placed.append((cx + math.cos(a) * (rx - 11), cy - 3 + math.sin(a) * (ry - 6), bc, math.sin(a) > 0.15))
    for bx, by, bc, near in placed:
        if not near:
            b.oval(bx, by - 6, 11, 11, bc, kind="r", n=10)
            b.gloss(bx - 4, by - 10, 4, 3, a=0.8)
    # the front wall of the track, then the balls rolling along its near side
    f.blob(kit.rim_path(cx, cy, rx, ry, cy - 3, rx - 22, ry - 12, 12), "teal", "v", amp=0.4, tension=0.85)
    for bx, by, bc, near in placed:
        if near:
            f.oval(bx, by - 6, 11, 11, bc, kind="r", n=10)
            f.gloss(bx - 4, by - 10, 4, 3, a=0.8)
    c.cell(cx, cy + 2, "sit")


@item("S_ScratchPost1", "S", "Game", ROOM, "", "Scratching Post", 160, 210, price="80 silver")
def scratch_post(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 72, 12)
    b.rbox(cx - 64, floor - 22, 128, 24, 10, "wood")
    b.oval(cx, floor - 22, 64, 10, "cream", n=16)
    kit.post(b, cx, floor - 150, floor - 20, 34, "sand")
    kit.platform(b, cx, floor - 156, 110, "cream", th=16)
    # a pompom toy dangling from the platform
    b.stroke([(cx + 40, floor - 150), (cx + 44, floor - 110), (cx + 42, floor - 86)], "#b07848", sw=2)
    kit.pompom(b, cx + 42, floor - 80, 11, "rose")
    f.oval(cx, floor - 152, 55, 9, light("cream", 0.1), amp=0.3, n=14, outline=False)
    c.cell(cx, floor - 156, "sit")
    c.cell(cx + 44, floor - 20, "scratch")


@item("L_CatTree1", "L", "House", ROOM, "", "Cat Tree Tower", 310, 370, states=2, price="420 silver")
def cat_tree(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 140, 16)
    b.rbox(cx - 140, floor - 26, 280, 28, 12, "woodd")
    b.oval(cx, floor - 26, 138, 12, "cream", n=20)
    # posts
    kit.post(b, cx + 70, floor - 250, floor - 22, 30, "sand")
    kit.post(b, cx - 20, floor - 330, floor - 150, 28, "sand")
    # the little house (bottom left)
    hx, hw, hh = cx - 62, 130, 120
    b.rbox(hx - hw / 2, floor - 24 - hh, hw, hh, 22, dark("lav", 0.15))
    dp = kit.door_pts(hx, floor - 34, 70, 80)
    kit.door_inside(b, dp)
    outer = svg.rrect_pts(hx - hw / 2, floor - 24 - hh, hw, hh, 22, 26)
    kit.house_front(f, outer, dp, "lav")
    f.stroke([(hx - hw / 2 + 14, floor - hh - 12), (hx + hw / 2 - 30, floor - hh - 14)],
             light("lav", 0.6), sw=4, a=0.6)
    # platforms
    kit.platform(b, hx, floor - 24 - hh - 4, hw + 6, "cream", th=14)
    kit.platform(b, cx + 70, floor - 256, 120, "cream", th=16)
    kit.platform(b, cx - 20, floor - 336, 110, "cream", th=16)
    # dangling toy
    b.stroke([(cx + 112, floor - 252), (cx + 116, floor - 210), (cx + 114, floor - 190)], "woodd", sw=2)
    kit.pompom(b, cx + 114, floor - 184, 11, "butter" if not c.state else "rose")
    c.cell(hx, floor - 40, "sit")
    c.cell(cx + 70, floor - 256, "lie")
    c.cell(cx - 20, floor - 336, "sit")


@item("L_Sofa1", "L", "Bed", ROOM, "ShopPack1", "Rose Loveseat", 340, 220, price="380 silver")
def sofa(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    col_ = "rose"
    b.shadow(cx, floor - 3, 160, 14)
    kit.legs(b, (cx - 130, cx + 130), floor - 26, floor - 2, 12, "woodd")
    # back rest
    b.rbox(cx - 150, floor - 180, 300, 120, 40, col_)
    for sx in (-1, 1):
        b.dot(cx + sx * 70, floor - 140, 4, dark(col_, 0.2))
        b.dot(cx, floor - 140, 4, dark(col_, 0.2))
    b.gloss(cx - 80, floor - 162, 50, 10, a=0.4)
    # seat cushions
    for sx in (-1, 1):
        b.rbox(cx + sx * 64 - 64, floor - 92, 128, 40, 18, light(col_, 0.12))
    # front: seat fronts and armrests
    f.rbox(cx - 150, floor - 62, 300, 40, 16, dark(col_, 0.05))
    for sx in (-1, 1):
        f.rbox(cx + sx * 64 - 62, floor - 74, 124, 22, 10, light(col_, 0.12), amp=0.4)
        ax = cx + sx * 140
        f.rbox(ax - 28, floor - 130, 56, 108, 24, col_)
        f.gloss(ax - 6, floor - 118, 14, 8, a=0.5)
    c.cell(cx - 64, floor - 70, "sit")
    c.cell(cx + 64, floor - 70, "lie")


@item("S_YarnBasket1", "S", "Game", ROOM, "", "Yarn Basket", 190, 160, price="75 silver")
def yarn_basket(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 58
    b.shadow(cx, floor - 2, 90, 12)
    b.rbox(cx - 76, top - 20, 152, 70, 18, dark("woodl", 0.25))
    kit.yarn(b, cx - 46, top - 8, 22, "coral", tail=False)
    kit.yarn(b, cx + 50, top - 10, 20, "sky", tail=False)
    f.rbox(cx - 80, top, 160, 58, 16, "woodl")
    kit.weave(f, cx - 72, top + 10, cx + 72, floor - 6, "woodd", rows=2, cols=6)
    f.rbox(cx - 84, top - 8, 168, 16, 8, "wood")
    kit.yarn(f, cx + 62, floor - 18, 15, "butter")
    c.cell(cx, top + 8, "sit")


@item("L_Tunnel1", "L", "Game", ROOM, "ShopPack1", "Crinkle Tunnel", 340, 190, price="260 silver")
def tunnel(c):
    b, f = c.b, c.f
    floor = c.floor
    c0 = "sky"
    top = floor - 120
    b.shadow(c.cx + 10, floor - 3, 160, 14)
    # the far (right) end, and the inside of the near opening
    ox, oy, orx, ory = c.cx - 92, floor - 60, 46, 60
    b.oval(ox, oy, orx, ory, dark(c0, 0.5), n=18)
    b.oval(ox + 10, oy + 6, orx * 0.7, ory * 0.8, dark(c0, 0.62), n=16, outline=False)
    # body: a tube from the opening to the far end
    body = svg.rrect_d(ox, top, 250, 120, 58)
    d = body + kit.ellipse_hole_d(ox, oy, orx - 2, ory - 2)
    f.body(d, c0, "v", fill_rule="evenodd")
    for i in range(1, 6):
        x = ox + 30 + i * 38
        f.stroke(kit.arc_pts(x, oy, 16, 58, -80, 80, 6), dark(c0, 0.25), sw=3, a=0.6)
    f.shine([(ox + 60, top + 18), (ox + 140, top + 12), (ox + 210, top + 18)], a=0.5)
    f.g.path(kit.ellipse_hole_d(ox, oy, orx, ory), fill="none", stroke=line_of(c0), sw=6)
    f.g.path(kit.ellipse_hole_d(ox, oy, orx - 4, ory - 4), fill="none", stroke=light(c0, 0.4), sw=3)
    c.cell(ox + 6, floor - 8, "sit")
    c.cell(c.cx + 60, top + 6, "lie")


@item("L_Hammock1", "L", "Bed", ROOM, "ShopPack2", "Garden Hammock", 340, 230, price="320 silver")
def hammock(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 160, 12)
    # A-frames at both ends
    for sx in (-1, 1):
        x = cx + sx * 148
        b.poly([(x - 16, floor), (x, floor - 170), (x + 16, floor), (x + 6, floor), (x, floor - 150),
                (x - 6, floor)], "wood", round_r=4)
        b.dot(x, floor - 166, 7, "woodd")
    b.rbox(cx - 160, floor - 14, 320, 12, 6, "woodd")
    # hammock fabric (back edge)
    yl, ysag = floor - 162, floor - 66
    back = [(cx - 146, yl), (cx - 70, ysag - 24), (cx, ysag - 30), (cx + 70, ysag - 24), (cx + 146, yl)]
    b.stroke(back, dark("butter", 0.3), sw=5)
    b.blob([(cx - 140, yl + 8), (cx - 60, ysag - 16), (cx + 60, ysag - 16), (cx + 140, yl + 8),
            (cx + 80, ysag + 10), (cx - 80, ysag + 10)], dark("butter", 0.15), tension=0.9)
    # front of the fabric: a sagging stripe blanket
    front = [(cx - 144, yl + 2), (cx - 70, ysag - 8), (cx, ysag - 14), (cx + 70, ysag - 8), (cx + 144, yl + 2),
             (cx + 80, ysag + 28), (cx, ysag + 36), (cx - 80, ysag + 28)]
    f.blob(front, "butter", tension=0.85)
    for k, cc in enumerate(("coral", "sky", "coral")):
        off = 8 + k * 9
        f.stroke([(cx - 120, yl + 20 + off * 0.6), (cx - 60, ysag + off * 0.6), (cx, ysag + 4 + off * 0.7),
                  (cx + 60, ysag + off * 0.6), (cx + 120, yl + 20 + off * 0.6)], cc, sw=4, a=0.8)
    for sx in (-1, 1):
        f.stroke([(cx + sx * 146, yl - 4), (cx + sx * 136, yl + 8)], "woodd", sw=3)
    c.cell(cx - 56, ysag - 2, "lie")
    c.cell(cx + 60, ysag - 2, "sleep")


@item("S_Teacup1", "S", "Bed", ROOM, "ShopPack1", "Teacup Bed", 190, 160, price="140 silver")
def teacup(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 90, 12)
    b.oval(cx, floor - 12, 86, 16, "ivory", n=20)                         # saucer
    b.oval(cx, floor - 14, 60, 9, dark("ivory", 0.08), n=16, outline=False)
    top = floor - 100
    b.oval(cx, top, 72, 20, "pink", n=22)                                  # rim
    b.oval(cx, top + 2, 64, 15, dark("pink", 0.35), n=20, outline=False)   # inside
    # handle
    b.g.path("M%d,%d C%d,%d %d,%d %d,%d" % (cx + 64, top + 20, cx + 104, top + 12, cx + 104, top + 70,
                                             cx + 56, top + 68), stroke=line_of("pink"), sw=14)
    b.g.path("M%d,%d C%d,%d %d,%d %d,%d" % (cx + 64, top + 20, cx + 104, top + 12, cx + 104, top + 70,
                                             cx + 56, top + 68), stroke=col("pink"), sw=8)
    cup = kit.arc_pts(cx, top + 4, 70, 16, 0, 180, 10) + [(cx - 64, top + 50), (cx - 34, floor - 16),
                                                           (cx + 34, floor - 16), (cx + 64, top + 50)]
    f.blob(cup[::-1], "pink", tension=0.8, amp=0.4)
    for dx in (-30, 0, 30):
        f.heart(cx + dx, top + 46 + abs(dx) * 0.1, 9, "#ffffff", outline=False)
    f.gloss(cx - 40, top + 38, 10, 20, a=0.45)
    c.cell(cx, top + 14, "sit")


@item("S_Tent1", "S", "House", ROOM, "ShopPack2", "Teepee Tent", 200, 210, price="150 silver")
def teepee(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 94, 12)
    apex = (cx, floor - 190)
    # poles behind
    for dx in (-22, 0, 22):
        b.stroke([(cx + dx * 0.3, floor - 170), (cx + dx, floor - 206)], "woodd", sw=5)
    outline = [(cx - 86, floor), apex, (cx + 86, floor)]
    dp = [(cx + 46, floor), (cx + 26, floor - 62), (cx, floor - 108), (cx - 26, floor - 62), (cx - 46, floor)]
    b.poly([(cx - 50, floor), (cx, floor - 116), (cx + 50, floor)], "#4a3128", outline=False, round_r=8)
    d = kit.round_corners_d(outline, 10) + svg.smooth_closed(dp[::-1], 0.6)
    f.body(d, "butter", fill_rule="evenodd")
    # zigzag band and little triangles printed on the canvas
    for k, (yy, cc) in enumerate(((floor - 30, "sky"), (floor - 140, "mint"))):
        half = (floor - yy) * 86 / 190.0 + 0
        xl, xr = cx - (86 - (floor - yy) * 86 / 190.0) + 6, cx + (86 - (floor - yy) * 86 / 190.0) - 6
        zz = []
        n = 10 if k == 0 else 4
        for i in range(n + 1):
            x = xl + (xr - xl) * i / n
            if k == 0 and abs(x - cx) < 40:
                continue
            zz.append((x, yy - (6 if i % 2 else -2)))
        if k == 0:
            f.stroke([q for q in zz if q[0] < cx], cc, sw=4, smooth=False)
            f.stroke([q for q in zz if q[0] > cx], cc, sw=4, smooth=False)
        else:
            f.stroke(zz, cc, sw=4, smooth=False)
    # flaps folded open
    for sx in (-1, 1):
        f.poly([(cx + sx * 16, floor - 96), (cx + sx * 50, floor), (cx + sx * 74, floor)],
               "coral", round_r=5)
    # bunting
    pts = [(cx - 46, floor - 126), (cx, floor - 116), (cx + 46, floor - 126)]
    f.stroke(pts, "woodd", sw=2)
    for i, cc in enumerate(("sky", "rose", "mint", "rose")):
        x = cx - 36 + i * 24
        y = floor - 124 + (4 if i in (1, 2) else 0)
        f.poly([(x - 8, y), (x + 8, y), (x, y + 14)], cc, round_r=2, sw=2.5)
    c.cell(cx, floor - 8, "sit")


@item("EmptyItem", "S", "House", "any", "", "Guest Spot", 160, 60, unique=True,
      note="placeholder seat of special guests; not sold")
def empty_item(c):
    c.b.shadow(c.cx, c.floor - 2, 62, 10, a=0.12)
    c.cell(c.cx, c.floor - 2, "sit")


@item("S_CatHeadBed1", "S", "Bed", ROOM, "", "Kitty Head Bed", 190, 170, unique=True,
      note="Tangram reward after ten replays")
def cat_head_bed(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    rx, ry = 86, 44
    cy = floor - ry
    for sx in (-1, 1):
        b.poly([(cx + sx * 28, cy - 30), (cx + sx * 70, cy - 96), (cx + sx * 84, cy - 14)], "orange",
               round_r=14)
        b.poly([(cx + sx * 42, cy - 34), (cx + sx * 67, cy - 76), (cx + sx * 74, cy - 28)], "pink",
               round_r=8, outline=False)

    def face(p, x, y, rx_, ry_):
        fy = y + ry_ * 0.5
        for sx in (-1, 1):
            p.stroke(kit.arc_pts(x + sx * 26, fy - 8, 9, 6, 200, 340, 5), "#5a3e33", sw=3.5)
            p.oval(x + sx * 46, fy + 4, 9, 5, "rose", outline=False, kind=None, amp=0, fill_opacity="0.7")
            for k in (-1, 1):
                p.stroke([(x + sx * 58, fy + 4 + k * 4), (x + sx * 78, fy + k * 8)], "#5a3e33", sw=2, a=0.6)
        p.oval(x, fy + 2, 6, 4, "rose", n=8)
        p.stroke([(x - 8, fy + 10), (x - 4, fy + 13), (x, fy + 9), (x + 4, fy + 13), (x + 8, fy + 10)],
                 "#5a3e33", sw=2.5)

    seat = kit.round_bed(c, cx, floor, rx, ry, "orange", "cream", deco=face)
    c.cell(seat[0], seat[1] + 4, "sit")


@item("S_PresentBed1", "S", "House", ROOM, "", "Present Box", 180, 190, unique=True,
      note="holiday gift from the winter guest")
def present_bed(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    w, h = 140, 88
    top = floor - h
    b.shadow(cx, floor - 2, 86, 12)
    # lid propped behind, tilted
    lid = b.sub("rotate(-12 %d %d)" % (cx + 70, top - 4))
    lid.rbox(cx - 74, top - 40, 152, 32, 8, "red")
    lid.g.rect(cx - 10, top - 40, 24, 32, fill=col("butter"))
    kit.bow(lid, cx + 2, top - 42, 14, "butter")
    b.rbox(cx - w / 2 + 4, top - 18, w - 8, 30, 8, dark("red", 0.45))
    f.rbox(cx - w / 2, top, w, h, 10, "red")
    f.g.rect(cx - 13, top + 2, 26, h - 4, fill=col("butter"))
    f.stroke([(cx - 13, top + 2), (cx - 13, floor - 2)], dark("butter", 0.3), sw=2, a=0.6)
    for dx, dy in ((-44, 30), (44, 56), (-40, 66), (40, 22)):
        f.star(cx + dx, top + dy, 8, "#ffffff", outline=False)
    c.cell(cx, top + 10, "sit")


@item("L_HeartBed1", "L", "Bed", ROOM, "", "Sweetheart Bed", 300, 200, unique=True,
      note="gift of the matchmaker guest")
def heart_bed(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor

    def heart(cy, s, sx, sy):
        pts = svg.heart_pts(0, 0, s, 44)
        return [(cx + x * sx, cy + y * sy) for x, y in pts]

    b.shadow(cx, floor - 3, 140, 14)
    outer = heart(floor - 92, 100, 1.32, 0.78)
    b.blob(outer, "berry", tension=1.0, amp=0.6)
    inner = heart(floor - 100, 100, 0.98, 0.5)
    b.blob(inner, dark("pink", 0.12), kind="v", amp=0.5)
    b.blob(heart(floor - 96, 100, 0.9, 0.42), "pink", kind="r", amp=0.4, outline=False)
    b.gloss(cx - 78, floor - 150, 30, 10, a=0.5)
    # front rim: outer heart's lower outline, back along the inner heart's lower outline
    lo = [q for q in outer if q[1] > floor - 96]
    li = [q for q in inner if q[1] > floor - 100]
    lo.sort(key=lambda q: q[0])
    li.sort(key=lambda q: -q[0])
    f.blob(lo + li, "berry", tension=0.6, amp=0.3)
    for dx in (-58, 0, 58):
        f.heart(cx + dx, floor - 56 + abs(dx) * 0.12, 8, light("berry", 0.45), outline=False)
    c.cell(cx - 50, floor - 84, "lie")
    c.cell(cx + 50, floor - 84, "sleep")
