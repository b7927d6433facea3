"""Tests for the cat generator and the picture checker.

    python3 -m unittest discover -s tools/catgen -p 'test_*.py'
"""

import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build  # noqa: E402
import check  # noqa: E402
import geom  # noqa: E402
import poses  # noqa: E402
import roster  # noqa: E402
from rig import Rig, Part  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

GOOD = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="20" height="10" viewBox="0 0 20 10">'
        '<defs><linearGradient id="a" x1="0" y1="0" x2="0" y2="10"><stop offset="0" stop-color="#fff"/>'
        '</linearGradient></defs><path d="M1 1l5 5z" fill="url(#a)" stroke="#000"/></svg>')

# Where the cat view puts each holiday hat on a still pose (centre of the hat picture from the
# centre of the still pose, y up). The generator must keep the heads under these points.
HAT_FIXES = {
    ("Animation_1", "SantaHat"): (25, 71.6), ("Animation_1", "AntlersHatMerged"): (0, 89.2),
    ("Animation_2", "AntlersHatMerged"): (7.6, 89.2), ("Animation_2", "SantaHat"): (32.4, 69),
    ("Animation_3", "AntlersHatMerged"): (35, 36.4), ("Animation_3", "SantaHat"): (58.1, 17.2),
    ("Animation_4", "AntlersHatMerged"): (23.6, 36.4), ("Animation_4", "SantaHat"): (49.6, 17.9),
    ("Animation_5", "AntlersHatMerged"): (-3.8, 28.8), ("Animation_5", "SantaHat"): (16.2, 14.1),
    ("Animation_6", "AntlersHatMerged"): (-7.6, 15.5), ("Animation_6", "SantaHat"): (14.3, -3.1),
    ("Animation_7", "AntlersHatMerged"): (-7.6, 15.5), ("Animation_7", "SantaHat"): (14.3, -3.1),
}

SAMPLE_IDS = (2, 3, 10, 13, 31, 1000, 1017)  # slim, fluffy, folded ears, big, round, guests


def distance_to_outline(poly, p):
    best = 1e9
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        ab = geom.sub(b, a)
        t = max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / max(1e-9, ab[0] ** 2 + ab[1] ** 2)))
        best = min(best, geom.length(geom.sub(p, geom.add(a, geom.mul(ab, t)))))
    return best


def sample():
    return [e for e in roster.ALL if e.id in SAMPLE_IDS]


class SvgRulesTest(unittest.TestCase):
    def test_allowed_svg_passes(self):
        problems, size = check.check_svg("good.svg", GOOD)
        self.assertEqual(problems, [])
        self.assertEqual(size, (20.0, 10.0))

    def test_forbidden_content_is_reported(self):
        cases = {
            "text": GOOD.replace("</svg>", "<text>hi</text></svg>"),
            "filter": GOOD.replace("<defs>", "<defs><filter id=\"f\"/>"),
            "clip": GOOD.replace("<defs>", "<defs><clipPath id=\"c\"/>"),
            "mask": GOOD.replace("<defs>", "<defs><mask id=\"m\"/>"),
            "pattern": GOOD.replace("<defs>", "<defs><pattern id=\"p\"/>"),
            "css": GOOD.replace('stroke="#000"', 'style="stroke:#000"'),
            "image": GOOD.replace("</svg>", '<image width="1" height="1"/></svg>'),
            "no viewBox": GOOD.replace(' viewBox="0 0 20 10"', ""),
            "no width": GOOD.replace(' width="20"', ""),
            "viewBox size differs": GOOD.replace('viewBox="0 0 20 10"', 'viewBox="0 0 40 20"'),
            "missing gradient": GOOD.replace("url(#a)", "url(#b)"),
            "outside reference": GOOD.replace("url(#a)", "url(other.svg#a)"),
            "broken xml": GOOD[:-8],
        }
        for what, text in cases.items():
            with self.subTest(what):
                problems, _ = check.check_svg("bad.svg", text)
                self.assertTrue(problems, what)

    def test_silhouette_must_be_one_colour(self):
        one = '<svg><path fill="#5e4d58"/><path fill="#5e4d58" stroke="#5e4d58"/></svg>'
        two = '<svg><path fill="#5e4d58"/><path fill="#ffffff"/></svg>'
        self.assertEqual(check.check_fills("s.svg", one), [])
        self.assertTrue(check.check_fills("s.svg", two))


class SheetTest(unittest.TestCase):
    def test_frames_sort_by_number_not_text(self):
        still, back, front = check.split_sheet(["Static", "Back_10", "Back_2", "Patch_1"])
        self.assertEqual(still, "Static")
        self.assertEqual(back, ["Back_2", "Back_10"])
        self.assertEqual(front, ["Patch_1"])

    def write_sheet(self, folder, names, size=(20, 10)):
        os.makedirs(folder)
        w, h = size
        for n in names:
            if isinstance(n, tuple):
                n, (w2, h2) = n
            else:
                w2, h2 = w, h
            with open(os.path.join(folder, n + ".svg"), "w") as fh:
                fh.write(GOOD.replace('width="20" height="10" viewBox="0 0 20 10"',
                                      'width="%d" height="%d" viewBox="0 0 %d %d"' % (w2, h2, w2, h2)))

    def test_sheet_layout_faults(self):
        cases = [
            ("Animation_1", ["Static", "Back_1", "Back_2", "Patch_1", "Patch_2"], True),
            ("Animation_1", ["Back_1", "Patch_1"], False),                      # no still pose
            ("Animation_1", ["Static", "Back_1", "Back_3", "Patch_1", "Patch_3"], False),  # a gap
            ("Animation_1", ["Static", "Back_0", "Patch_0"], False),            # frames count from 1
            ("Animation_1", ["Static", "Back_1", "Back_2", "Patch_1"], False),  # layers disagree
            ("Animation_1", ["Static"], False),                                 # nothing to play
            ("Animation_1", ["Static", "Back_1", "Extra"], False),              # unknown picture
            ("Animation_1", ["Static", "Back_1", ("Patch_1", (30, 10))], False),  # sizes differ
            ("Animation_107", ["Static", "Back_1", "Back_2", "Back_3"], True),
            ("Animation_107", ["Static", "Back_1", "Back_2", "Patch_1", "Patch_2"], False),
            ("Animation_Kissy_1", ["Static", "Patch_1", "Patch_2", "Patch_3", "Patch_4"], True),
            ("Animation_Kissy_1", ["Static", "Back_1", "Patch_1"], False),
        ]
        for i, (anim, names, ok) in enumerate(cases):
            with self.subTest(anim=anim, names=names):
                root = tempfile.mkdtemp()
                try:
                    folder = os.path.join(root, anim)
                    self.write_sheet(folder, names)
                    problems = check.check_animation(folder, anim)
                    self.assertEqual(problems == [], ok, problems)
                finally:
                    shutil.rmtree(root)


class StillPoseTest(unittest.TestCase):
    """The cat view keeps the still pose under the playing frames, so it may only hold what every
    frame paints over exactly."""

    def rig(self, tail_x, body_scale):
        r = Rig(100, 100)
        r.add(Part("body", geom.scale_all(geom.ellipse(50, 60, 20, 15), body_scale, body_scale, (50, 75)), "body", 1,
                   grows=True))
        r.add(Part("head", geom.ellipse(50, 35, 12, 12), "head", 2))
        r.add(Part("tail", geom.capsule((70, 70), (tail_x, 40), 4, 3), "tail", 0))
        return r

    def test_moving_parts_stay_out_of_the_still_pose(self):
        rigs = [self.rig(80, 1.0), self.rig(85, 1.02), self.rig(90, 1.04)]
        self.assertEqual(build.still_keys(rigs), {"body", "head"})

    def test_generated_still_parts_are_covered_by_every_frame(self):
        for e in sample():
            for name in e.animations:
                n = build.ANIMATIONS[name][1]
                rigs = [build.rig_for(e, name, f) for f in range(n)]
                for key in build.still_keys(rigs):
                    p0 = rigs[0].get(key)
                    if not p0.poly:
                        continue
                    still = p0.still_poly or p0.poly
                    for f, r in enumerate(rigs[1:], start=1):
                        q = r.get(key)
                        with self.subTest(cat=e.id, animation=name, part=key, frame=f):
                            self.assertIsNotNone(q)
                            self.assertEqual(q.layer, p0.layer)
                            outside = [p for p in still if not geom.point_in(q.poly, p)
                                       and distance_to_outline(q.poly, p) > 0.8]
                            self.assertEqual(outside, [])


class LayoutTest(unittest.TestCase):
    def test_heads_sit_under_the_holiday_hats(self):
        for e in sample():
            for (anim, hat), (fx, fy) in HAT_FIXES.items():
                if anim not in e.animations:
                    continue
                r = build.rig_for(e, anim, 0)
                h = r.anchors["head"]
                (_, _), (dx, dy), _ = build.HATS[hat]
                # hat centre from the picture centre, y up, as the cat view places it
                got = (h["x"] + dx - r.w / 2, (r.h / 2 - h["y"]) + dy)
                with self.subTest(cat=e.id, animation=anim, hat=hat):
                    self.assertAlmostEqual(got[0], fx, delta=6)
                    self.assertAlmostEqual(got[1], fy, delta=6)

    def test_every_cat_rests_on_the_seat_line(self):
        floor_parts = ("body", "paw", "leg")
        for e in roster.ALL:
            for name in e.animations:
                if name in ("Animation_Felicia_1",):
                    continue
                r = build.rig_for(e, name, 0)
                seat = r.h / 2 + poses.SEAT
                lowest = max(geom.bbox(p.poly)[3] for p in r.parts if p.region in floor_parts and p.poly)
                with self.subTest(cat=e.id, animation=name):
                    self.assertAlmostEqual(lowest, seat, delta=4)

    def test_nothing_is_cut_off_at_the_picture_edge(self):
        for e in roster.ALL:
            for name in e.animations:
                n = build.ANIMATIONS[name][1]
                for f in range(n):
                    r = build.rig_for(e, name, f)
                    boxes = [geom.bbox(p.poly) for p in r.parts if p.poly]
                    x0 = min(b[0] for b in boxes)
                    y0 = min(b[1] for b in boxes)
                    x1 = max(b[2] for b in boxes)
                    y1 = max(b[3] for b in boxes)
                    with self.subTest(cat=e.id, animation=name, frame=f):
                        self.assertGreaterEqual(x0, 2)
                        self.assertGreaterEqual(y0, 2)
                        self.assertLessEqual(x1, r.w - 2)
                        self.assertLessEqual(y1, r.h - 2)


class OutputTest(unittest.TestCase):
    def test_generation_is_repeatable(self):
        e = roster.ORDINARY[0]
        self.assertEqual(build.set_files(e), build.set_files(e))

    def test_catalogue_matches_every_set(self):
        import catgen
        cat = catgen.catalogue(roster.ALL)
        names = [a["name"] for a in cat["animations"]]
        self.assertEqual(len(names), len(set(names)))
        self.assertGreaterEqual(len([e for e in roster.ALL if not e.unique]), 59)
        for e in roster.ALL:
            for a in e.animations:
                self.assertIn(a, build.ANIMATIONS, (e.id, a))

    @unittest.skipUnless(os.path.exists(os.path.join(ASSETS, "Images", "Cats", "cats.json")), "no generated assets")
    def test_shipped_pictures_pass_the_checker(self):
        self.assertEqual(check.check_assets(ASSETS), [])


if __name__ == "__main__":
    unittest.main()
