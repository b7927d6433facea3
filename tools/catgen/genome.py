"""The traits that make one cat look like itself in every pose."""

from colour import EYES


class Genome:
    def __init__(self, cid, visual_type, coat, R=46.0, hw=1.08, hh=1.0, cheeks=1.0, fluff=0.0, ears="pointy",
                 ear_size=1.0, eye_size=1.0, eye_gap=1.0, eyes="amber", eyes2=None, lashes=False, mouth="w",
                 chub=1.0, tail="long", tail_w=1.0, leg=1.0, accessories=(), seed=None, eye_shape="round"):
        self.id = cid
        self.visual_type = visual_type
        self.coat = coat
        self.R = R
        self.hw = hw
        self.hh = hh
        self.cheeks = cheeks
        self.fluff = fluff
        self.ears = ears
        self.ear_size = ear_size
        self.eye_size = eye_size
        self.eye_gap = eye_gap
        self.eyes = eyes
        self.eyes2 = eyes2
        self.eye_shape = eye_shape  # round, almond or button
        self.tail_side = 1          # which side the tail rises on when sitting (1 right, -1 left)
        self.lashes = lashes
        self.mouth = mouth
        self.chub = chub
        self.tail = tail
        self.tail_w = tail_w
        self.leg = leg
        self.accessories = list(accessories)
        self.seed = seed if seed is not None else cid * 7919

    def eye_cols(self):
        a = EYES.get(self.eyes, self.eyes)
        b = EYES.get(self.eyes2, self.eyes2) if self.eyes2 else a
        return a, b

    def has(self, name):
        return any(a == name or a.startswith(name + ":") for a in self.accessories)

    def acc(self, name, default=None):
        for a in self.accessories:
            if a == name:
                return default
            if a.startswith(name + ":"):
                return a.split(":", 1)[1]
        return None
