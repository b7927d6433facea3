"""Checks of the art generator and of the pictures it committed.

    python3 -m unittest discover -s tools/art -p "test_*.py"
"""

import json
import os
import re
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build  # noqa: E402
from pawart import lint, rooms, svg, docs  # noqa: E402
from pawart import items_out  # noqa: E402
from pawart.items import registry  # noqa: E402

REPO = build.REPO
IMAGES = build.IMAGES

SVG_OK = ('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">'
          '%s</svg>')


class LintTest(unittest.TestCase):
    def test_rejects_what_the_game_cannot_draw(self):
        cases = {
            "text": SVG_OK % '<text x="1" y="1">hi</text>',
            "filter": SVG_OK % '<rect x="0" y="0" width="1" height="1" filter="url(#f)"/>',
            "clip path": SVG_OK % '<clipPath id="c"/>',
            "css": SVG_OK % '<style>rect{fill:red}</style>',
            "style attribute": SVG_OK % '<rect x="0" y="0" width="1" height="1" style="fill:red"/>',
            "use": SVG_OK % '<use href="#a"/>',
            "bbox gradient in 0..1": SVG_OK % ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"/></defs>'
                                               '<rect width="1" height="1" fill="url(#g)"/>'),
            "missing reference": SVG_OK % '<rect width="1" height="1" fill="url(#nothing)"/>',
            "no viewBox": '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>',
            "size with units": '<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10" viewBox="0 0 1 1"/>',
        }
        for name, text in cases.items():
            with self.subTest(name):
                self.assertTrue(lint.check_svg_text(text), name)

    def test_accepts_the_writers_output(self):
        d = svg.Doc(20, 20)
        d.rect(0, 0, 10, 10, fill=d.lin([(0, "#fff"), (1, "#000")]))
        d.circle(5, 5, 3, fill=d.rad([(0, "#fff", 0.5), (1, "#000", 0)], cx=0, cy=0, r=3, user=True))
        self.assertEqual(lint.check_svg_text(d.to_string()), [])

    def test_every_committed_picture_passes(self):
        self.assertEqual(build.check_disk(), [])


class BoundsTest(unittest.TestCase):
    def test_bounds_follow_transforms_arcs_and_strokes(self):
        d = svg.Doc(100, 100)
        d.group(transform="translate(10,10) rotate(90 0 0)").rect(0, 0, 20, 10, fill="#fff")
        self.assertEqual([round(v, 3) for v in d.bounds], [0, 10, 10, 30])
        d = svg.Doc(100, 100)
        d.path(svg.ellipse_d(50, 50, 30, 20), fill="#fff", stroke="#000", sw=4)
        self.assertEqual([round(v, 3) for v in d.bounds], [18, 28, 82, 72])
        d = svg.Doc(100, 100)
        d.path("M0,0 L10,0", fill="none")      # nothing visible: no bounds
        self.assertIsNone(d.bounds)


class ItemsTest(unittest.TestCase):
    def test_every_item_fits_its_canvas_above_the_floor_pad(self):
        for d in registry.ITEMS:
            registry.fit(d)
            for s in range(d.states):
                for fr in [None] + list(range(d.frames.get(s, 0))):
                    for doc in registry._draw(d, s, fr)[:3]:
                        if doc.bounds is None:
                            continue
                        x0, y0, x1, y1 = doc.bounds
                        with self.subTest(item=d.id, state=s, frame=fr):
                            self.assertGreaterEqual(x0, -0.5)
                            self.assertGreaterEqual(y0, -0.5)
                            self.assertLessEqual(x1, d.w + 0.5)
                            self.assertLessEqual(y1, d.floor + registry.FLOOR_PAD)

    def test_named_goods_have_art_and_the_catalogue_is_full(self):
        ids = {d.id for d in registry.ITEMS}
        named = {"S_CatHeadBed1", "S_CameraHouse1", "S_UFO2", "S_Ramen1", "S_PresentBed1", "S_CupNoodle1",
                 "S_BananaBed1", "L_HotDogBed", "S_WindowBackpack5", "S_VegetableBox1", "S_SunflowerBed1",
                 "S_SquarePillow4", "S_RoundCushion2", "S_RocketBed1", "S_Pumpkin1", "S_Pineapple1", "S_PaperBag1",
                 "S_MouseBox", "S_LotusBed1", "S_GreenAppleHouse1", "S_GlassBowl1", "S_FruitBox1", "S_Coconut2",
                 "S_Coconut1", "S_CircleBallToy", "S_BonsaiTree1", "S_BaseballGlove1", "S_AppleHouse1",
                 "L_Pyramids1", "L_OrnateBed2", "L_OrnateBed1", "L_HeartBed1", "L_BonsaiHouse1", "L_BarrelBed1",
                 "EmptyItem", "CarpetItem", "PaperBall", "FishItem", "TangramItem"}
        self.assertEqual(named - ids, set())
        with_cells = [d for d in registry.ITEMS if d.id != "EmptyItem"]
        self.assertGreaterEqual(len(with_cells), 80)
        for kind in ("S", "L"):
            for act in ("House", "Game", "Bed"):
                self.assertTrue([d for d in with_cells if d.size == kind and d.activity == act], (kind, act))
        for d in registry.ITEMS:
            self.assertEqual(d.id.startswith("L_"), d.size == "L", d.id)
            self.assertIn(d.pack, [""] + ["ShopPack%d" % i for i in range(1, 9)], d.id)

    def test_manifest_points_at_files_and_every_cell_suits_a_gift_visit(self):
        with open(os.path.join(IMAGES, "Items", "art_manifest.json")) as fh:
            manifest = json.load(fh)
        self.assertEqual(len(manifest["items"]), len(registry.ITEMS))
        for it in manifest["items"]:
            with self.subTest(item=it["id"]):
                paths = [it["icon"]]
                for st in it["states"]:
                    paths += [st["backgroundImage"]] + ([st["patchImage"]] if st["patchImage"] else [])
                    paths += st["patchImageAnim"] + st["backgroundAnimatedPatchAnim"]
                    self.assertEqual(st["animated"], bool(st["patchImageAnim"]))
                for p in paths:
                    self.assertTrue(os.path.exists(os.path.join(REPO, "assets", p + ".svg")), p)
                self.assertTrue(it["cells"])
                self.assertEqual(os.path.basename(it["states"][0]["backgroundImage"]), it["id"])
                for cell in it["cells"]:
                    self.assertTrue(set(cell["animations"]) - {"Animation_8", "Animation_10"})
                    self.assertLess(cell["state"], len(it["states"]))
                if it["largeItem"]:
                    self.assertLessEqual(len(it["states"]), 2)


class RoomsTest(unittest.TestCase):
    def test_places_of_every_room(self):
        for r in rooms.load():
            with self.subTest(room=r.scene):
                with open(os.path.join(IMAGES, "Levels", r.scene, "places.json")) as fh:
                    pj = json.load(fh)
                kinds = [p["kind"] for g in pj["groups"] for p in g["places"]]
                self.assertEqual(sorted(g["group"] for g in pj["groups"]), [0, 1])
                self.assertIn("large", kinds)
                self.assertGreaterEqual(kinds.count("small"), 6)
                self.assertGreaterEqual(kinds.count("guest"), 1)
                for g in pj["groups"]:
                    for p in g["places"]:
                        self.assertEqual(p["inExtensionZone"], g["group"] == 1, p["uniqueId"])
                for key, path in pj["pictures"].items():
                    self.assertTrue(os.path.exists(os.path.join(REPO, "assets", path + ".svg")), path)

    def test_layout_check_refuses_a_second_food_place(self):
        r = rooms.Room("TestScene", "TST", "Test")
        r.zone = (0, 400, 1080, 600)
        r.place(0, "food", 100, 1600, "food")
        r.place(0, "food", 300, 1600, "food2")
        r.place(1, "food", 100, 980, "food")
        with self.assertRaises(AssertionError):
            rooms.check_layout(r)


class FreshnessTest(unittest.TestCase):
    def test_committed_pictures_match_the_generator(self):
        """A rebuild writes exactly what is committed (nobody edited a picture by hand)."""
        from pawart import bowls, ui, minigames, photos
        with tempfile.TemporaryDirectory() as tmp:
            w = build.Writer(tmp)
            items_out.write(w)
            bowls.write(w)
            rooms.write(w)
            ui.write(w)
            minigames.write(w)
            photos.write(w)
            self.assertEqual(w.problems, [])
            for path in sorted(w.written):
                rel = os.path.relpath(path, tmp)
                with open(path, encoding="utf-8") as a, open(os.path.join(IMAGES, rel), encoding="utf-8") as b:
                    self.assertTrue(a.read() == b.read(), rel + " differs from a rebuild")
            for section in build.OWNED:
                for dirpath, _, files in os.walk(os.path.join(IMAGES, section)):
                    for fn in files:
                        rel = os.path.relpath(os.path.join(dirpath, fn), IMAGES)
                        self.assertTrue(os.path.exists(os.path.join(tmp, rel)), rel + " is not generated")
        with open(os.path.join(REPO, "docs", "art.md"), encoding="utf-8") as fh:
            text = fh.read()
        self.assertEqual(docs.render(text), text, "docs/art.md tables are stale")


if __name__ == "__main__":
    unittest.main()
