"""Every cat the generator draws: ordinary cats 1..59 and the special guests 1000..1021.

Each entry gives the picture set name (the folder under Images/Cats), a proposed English name,
a temperament suggestion, a short coat description, the animations its set has, and the traits.
"""

from coats import Coat
from genome import Genome

# ---- colours --------------------------------------------------------------------------------
GINGER, GINGER_S, GINGER_L = "#f2a65a", "#d9783a", "#fbd9ae"
RED_GINGER = "#e58a48"
CREAM, CREAM_S, CREAM_L = "#f6dcb3", "#e3b47c", "#fff1dc"
BLACK = "#4a4250"
WHITEFUR = "#fbf6ef"
GREY, GREY_S, GREY_L = "#a9adb8", "#7f8493", "#e2e4ea"
SILVER, SILVER_S = "#d6d8de", "#7c808c"
BROWN_T, BROWN_S, BROWN_L = "#b98a5e", "#6e4a34", "#ecd3b4"
CHOC = "#8f644e"
LILAC = "#c7b4c2"
CARAMEL = "#d9a46c"
PEACH = "#f4b993"
GOLDEN = "#eebc5c"
SEAL, BLUEPT, FLAMEPT, LILACPT = "#6b4c3f", "#8c93a6", "#e59a5c", "#b59aa8"
POINT_BASE = "#f6ead8"

# temperaments and the animations that suit them (every set can sit: Animation_1)
CHOLERIC = ["Animation_1", "Animation_5", "Animation_9", "Animation_103", "Animation_104", "Animation_105",
            "Animation_106", "Animation_107", "Animation_6"]
SANGUINE = ["Animation_1", "Animation_2", "Animation_4", "Animation_5", "Animation_8", "Animation_9",
            "Animation_103", "Animation_105"]
PHLEGMATIC = ["Animation_1", "Animation_2", "Animation_3", "Animation_4", "Animation_5", "Animation_6",
              "Animation_7", "Animation_10"]
MELANCHOLIC = ["Animation_1", "Animation_2", "Animation_3", "Animation_6", "Animation_7", "Animation_8",
               "Animation_10", "Animation_106"]
BY_TEMPERAMENT = {"Choleric": CHOLERIC, "Sanguine": SANGUINE, "Phlegmatic": PHLEGMATIC, "Melancholic": MELANCHOLIC}


class Entry:
    def __init__(self, cid, name, temperament, describe, coat, animations=None, gift=None, **traits):
        self.id = cid
        self.name = name
        self.temperament = temperament
        self.describe = describe
        self.unique = cid >= 1000
        self.visual_type = ("Cat%02d" % cid) if not self.unique else name
        self.animations = list(animations or BY_TEMPERAMENT[temperament])
        self.gift = gift
        self.genome = Genome(cid, self.visual_type, coat, **traits)


def C(*a, **k):
    return Coat(*a, **k)


ORDINARY = [
    Entry(1, "Biscuit", "Sanguine", "ginger tabby with a cream muzzle", C("ginger tabby", GINGER, "tabby", stripe=GINGER_S, light=GINGER_L), eyes="amber"),
    Entry(2, "Pepper", "Melancholic", "sleek black, slim, long thin tail", C("black", BLACK), eyes="gold", chub=0.88, tail_w=0.85, ears="big", ear_size=0.9, hw=1.02),
    Entry(3, "Snowball", "Phlegmatic", "very fluffy white, round face, blue eyes", C("white", WHITEFUR, light=None), eyes="blue", fluff=1.6, ears="small", chub=1.15, hw=1.14, tail="fluffy", mouth="smile"),
    Entry(4, "Patches", "Sanguine", "calico: white with ginger and black patches", C("calico", WHITEFUR, "calico", patches=[GINGER, BLACK]), eyes="green"),
    Entry(5, "Tux", "Choleric", "tuxedo: black with white chest, muzzle and paws", C("tuxedo", BLACK, "tuxedo", white=("chest", "muzzle", "paws", "belly")), eyes="amber", accessories=["collar:red"]),
    Entry(6, "Mochi", "Phlegmatic", "chubby cream with a pale chest, short tail", C("cream", CREAM, light=CREAM_L), eyes="copper", chub=1.28, ears="round", tail="short", hw=1.14, cheeks=1.6),
    Entry(7, "Luna", "Melancholic", "seal-point Siamese, slim, big ears", C("seal point", POINT_BASE, "points", points=SEAL), eyes="blue", chub=0.88, ears="big", hw=1.0, lashes=True),
    Entry(8, "Smudge", "Choleric", "grey tabby", C("grey tabby", GREY, "tabby", stripe=GREY_S, light=GREY_L), eyes="green"),
    Entry(9, "Pumpkin", "Sanguine", "orange with a white chest and white paws, chubby", C("orange bicolour", RED_GINGER, "bicolor", white=("chest", "paws", "muzzle")), eyes="gold", chub=1.2, mouth="smile"),
    Entry(10, "Shadow", "Phlegmatic", "blue-grey with folded ears, round and chubby", C("blue", GREY, light=GREY_L), eyes="copper", ears="folded", chub=1.3, hw=1.16, cheeks=1.8),
    Entry(11, "Marble", "Choleric", "tortoiseshell: black mottled with ginger", C("tortie", "#5a4a4e", "tortie", patches=["#e39a55", "#c87a45"]), eyes="amber"),
    Entry(12, "Cocoa", "Melancholic", "chocolate brown, green eyes", C("chocolate", CHOC, light="#c49a80"), eyes="green", ears="round"),
    Entry(13, "Whiskers", "Sanguine", "silver tabby, big fluffy coat, lynx tufts", C("silver tabby", SILVER, "tabby", stripe=SILVER_S, light="#f3f4f6"), eyes="green", fluff=1.2, ears="tufted", tail="plume", chub=1.12, R=48),
    Entry(14, "Bean", "Choleric", "black kitten with a white muzzle and socks", C("black and white", BLACK, "bicolor", white=("muzzle", "socks", "chest")), eyes="gold", eye_size=1.15, R=44, ears="big"),
    Entry(15, "Honey", "Sanguine", "cream tabby", C("cream tabby", CREAM, "tabby", stripe=CREAM_S, light=CREAM_L), eyes="amber"),
    Entry(16, "Misty", "Phlegmatic", "soft lilac grey", C("lilac", LILAC, light="#ebe1e8"), eyes="gold", ears="round", chub=1.1),
    Entry(17, "Oreo", "Choleric", "white with a black cap and black tail", C("van black", WHITEFUR, "van", patches=[BLACK]), eyes="amber"),
    Entry(18, "Toffee", "Choleric", "caramel with dark spots", C("spotted caramel", CARAMEL, "spotted", stripe="#9b6436", light="#f3dcc0"), eyes="green", chub=0.92, ears="big"),
    Entry(19, "Socks", "Sanguine", "brown tabby with white socks", C("brown tabby socks", BROWN_T, "tabby", stripe=BROWN_S, light=BROWN_L, white=("socks",)), eyes="hazel"),
    Entry(20, "Duchess", "Melancholic", "fluffy white with a pink bow", C("white", WHITEFUR), eyes="blue", fluff=1.4, lashes=True, accessories=["bow:pink"], tail="fluffy", ears="small"),
    Entry(21, "Rusty", "Choleric", "deep ginger with lynx tufts and a bobtail", C("red", RED_GINGER, light=GINGER_L), eyes="green", ears="tufted", tail="short", chub=1.05),
    Entry(22, "Olive", "Phlegmatic", "grey tabby with white chest and paws", C("grey tabby white", GREY, "tabby", stripe=GREY_S, white=("chest", "paws")), eyes="green"),
    Entry(23, "Pudding", "Phlegmatic", "white with a ginger cap and ginger tail, chubby", C("van ginger", WHITEFUR, "van", patches=[GINGER]), eyes="copper", chub=1.25, cheeks=1.6),
    Entry(24, "Nutmeg", "Choleric", "slim brown mackerel tabby", C("brown tabby", BROWN_T, "tabby", stripe=BROWN_S, light=BROWN_L), eyes="hazel", chub=0.86, ears="big", tail_w=0.85),
    Entry(25, "Clover", "Sanguine", "dilute calico: white with grey and cream patches", C("dilute calico", WHITEFUR, "calico", patches=["#c7c2cc", "#f3cf9f"]), eyes="green", lashes=True),
    Entry(26, "Sprout", "Sanguine", "blue-point Siamese", C("blue point", POINT_BASE, "points", points=BLUEPT), eyes="sky"),
    Entry(27, "Inky", "Melancholic", "fluffy black smoke", C("black smoke", "#5b5362", "smoke", light=None), eyes="gold", fluff=1.3, tail="fluffy"),
    Entry(28, "Peaches", "Sanguine", "peach with a pale chest, round ears", C("peach", PEACH, light="#fde2cf"), eyes="amber", ears="round", mouth="smile"),
    Entry(29, "Maple", "Choleric", "flame-point Siamese", C("flame point", "#fbeee0", "points", points=FLAMEPT), eyes="blue", ears="big"),
    Entry(30, "Bamboo", "Phlegmatic", "brown tabby with white chest, muzzle and paws", C("brown tabby white", BROWN_T, "tabby", stripe=BROWN_S, white=("chest", "muzzle", "paws")), eyes="green", chub=1.1),
    Entry(31, "Waffles", "Phlegmatic", "ginger and white, very round", C("ginger white", GINGER, "bicolor", white=("chest", "muzzle", "paws", "belly")), eyes="amber", chub=1.35, hw=1.16, cheeks=1.8, tail="short"),
    Entry(32, "Pixel", "Choleric", "black with a white blaze, odd eyes", C("black blaze", BLACK, "tuxedo", white=("chest", "muzzle", "blaze", "paws")), eyes="blue", eyes2="amber"),
    Entry(33, "Cinnamon", "Choleric", "red-brown with leopard spots, slim, big ears", C("spotted red", "#c98250", "spotted", stripe="#7e4628", light="#f1d2b4"), eyes="green", chub=0.86, ears="big", ear_size=1.05),
    Entry(34, "Dumpling", "Phlegmatic", "grey and white, very chubby", C("grey white", GREY, "bicolor", white=("chest", "muzzle", "paws", "belly")), eyes="gold", chub=1.38, ears="round", hw=1.18, cheeks=1.8),
    Entry(35, "Willow", "Melancholic", "fluffy silver shaded", C("silver shaded", "#dfe0e6", "smoke", light="#ffffff"), eyes="green", fluff=1.5, tail="fluffy", lashes=True),
    Entry(36, "Fig", "Melancholic", "lilac-point Siamese", C("lilac point", "#f8efe9", "points", points=LILACPT), eyes="blue", chub=0.9),
    Entry(37, "Juniper", "Melancholic", "blue-cream: grey mottled with cream", C("blue cream", "#9ea3b0", "tortie", patches=["#eccfa8", "#d9b88e"]), eyes="copper", ears="round"),
    Entry(38, "Button", "Sanguine", "tiny cream-and-white kitten with huge eyes", C("cream white", CREAM, "bicolor", white=("chest", "muzzle", "paws")), eyes="blue", eye_size=1.2, R=43, ears="small", chub=0.92),
    Entry(39, "Tiger", "Choleric", "bold orange tabby with a blue collar", C("orange tabby", RED_GINGER, "tabby", stripe="#b85b2a", light=GINGER_L), eyes="green", chub=1.1, accessories=["collar:blue"]),
    Entry(40, "Sesame", "Sanguine", "white with black cow spots", C("cow", WHITEFUR, "calico", patches=[BLACK]), eyes="amber"),
    Entry(41, "Hazel", "Phlegmatic", "warm brown with hazel eyes", C("brown", "#a67556", light="#d9b49a"), eyes="hazel", chub=1.1),
    Entry(42, "Coco", "Melancholic", "fluffy seal-point with white mittens", C("mitted point", POINT_BASE, "points", points=SEAL, white=("paws",)), eyes="blue", fluff=1.3, tail="fluffy"),
    Entry(43, "Marshmallow", "Phlegmatic", "super fluffy white, very round", C("white", WHITEFUR), eyes="copper", fluff=2.0, chub=1.3, tail="fluffy", ears="small", hw=1.16),
    Entry(44, "Ziggy", "Choleric", "white with a ginger tabby cap and ringed tail", C("van ginger tabby", WHITEFUR, "van", patches=[GINGER]), eyes="green", ears="big", tail_w=0.9),
    Entry(45, "Pebble", "Sanguine", "slim grey kitten with big ears", C("grey", GREY, light=GREY_L), eyes="amber", R=43, eye_size=1.12, ears="big", ear_size=1.1, chub=0.86),
    Entry(46, "Saffron", "Choleric", "golden ticked, copper eyes, big ears", C("golden", GOLDEN, light="#fbe6bd", spots=True, stripe="#c98b3a"), eyes="copper", ears="big", chub=0.9),
    Entry(47, "Truffle", "Melancholic", "dark brown tabby, fluffy", C("dark tabby", "#946b4e", "tabby", stripe="#5a3a28", light="#d8b898"), eyes="green", fluff=1.0, tail="fluffy"),
    Entry(48, "Noodle", "Choleric", "long and slim cream tabby with a long tail", C("cream tabby", CREAM, "tabby", stripe=CREAM_S), eyes="blue", chub=0.84, tail_w=0.85, hw=1.0),
    Entry(49, "Blossom", "Sanguine", "calico with a flower behind the ear", C("calico", WHITEFUR, "calico", patches=[GINGER, BLACK]), eyes="amber", lashes=True, accessories=["flower:pink"]),
    Entry(50, "Midnight", "Melancholic", "fluffy black with lynx tufts, green eyes", C("black", BLACK), eyes="green", fluff=1.0, ears="tufted", tail="fluffy"),
    Entry(51, "Butterscotch", "Sanguine", "ginger tabby and white", C("ginger tabby white", GINGER, "tabby", stripe=GINGER_S, white=("chest", "muzzle", "paws")), eyes="gold"),
    Entry(52, "Frosty", "Phlegmatic", "silver tabby with a white chest, blue eyes", C("silver tabby white", SILVER, "tabby", stripe=SILVER_S, white=("chest", "muzzle")), eyes="sky", fluff=0.6),
    Entry(53, "Caramel", "Phlegmatic", "caramel with folded ears", C("caramel", CARAMEL, light="#f3dcc0"), eyes="amber", ears="folded", chub=1.15, hw=1.14),
    Entry(54, "Domino", "Choleric", "white with a black cap, a black patch and black tail", C("harlequin", WHITEFUR, "van", patches=[BLACK], spots=True, stripe=BLACK), eyes="blue"),
    Entry(55, "Tofu", "Phlegmatic", "white with a grey cap and grey tail", C("van grey", WHITEFUR, "van", patches=[GREY]), eyes="gold", chub=1.12, ears="round"),
    Entry(56, "Gingerbread", "Sanguine", "cinnamon tabby in a green bandana", C("cinnamon tabby", "#c98a55", "tabby", stripe="#8a5530", light="#f0d2b0"), eyes="green", accessories=["bandana:green"]),
    Entry(57, "Rosie", "Sanguine", "tortoiseshell with a pink collar", C("tortie", "#5a4a4e", "tortie", patches=["#e39a55", "#f0b46c"]), eyes="gold", lashes=True, accessories=["collar:pink"]),
    Entry(58, "Bubbles", "Choleric", "blue tabby kitten who sticks its tongue out", C("blue tabby", GREY, "tabby", stripe=GREY_S, light=GREY_L), eyes="amber", R=43, eye_size=1.15, mouth="tongue"),
    Entry(59, "Sir Fluff", "Phlegmatic", "grand fluffy grey-and-white with blue eyes and a little crown", C("grey white", "#b8bcc8", "bicolor", white=("chest", "muzzle", "paws", "belly")), eyes="blue", fluff=1.7, chub=1.25, tail="fluffy", R=48, accessories=["crown"]),
]

BASE_GUEST = ["Animation_1", "Animation_3", "Animation_5"]

GUESTS = [
    Entry(1000, "Alfy", "Sanguine", "the guide: ginger with a white chest and a teal bandana", C("ginger white", GINGER, "tabby", stripe=GINGER_S, white=("chest", "muzzle")), animations=["Animation_Alfy_1"] + BASE_GUEST, eyes="green", accessories=["bandana:teal"]),
    Entry(1001, "Pato", "Sanguine", "cream with a yellow duck swim ring", C("cream", CREAM, light=CREAM_L), animations=["Animation_Pato_1"] + BASE_GUEST, eyes="blue", ears="round", chub=1.15),
    Entry(1002, "Roxy", "Choleric", "black rock star with pink star glasses", C("black", BLACK), animations=["Animation_Roxy_1"] + BASE_GUEST, eyes="green", ears="tufted", accessories=["starshades", "collar:purple"]),
    Entry(1003, "Captain", "Phlegmatic", "grey-and-white sailor in a captain's hat", C("grey white", GREY, "bicolor", white=("chest", "muzzle", "paws")), animations=["Animation_Captain_1"] + BASE_GUEST, eyes="amber", chub=1.2, accessories=["captain", "bandana:navy"], gift="FishItem"),
    Entry(1004, "Jojo", "Phlegmatic", "ginger-and-white onsen lover with a towel", C("ginger white", RED_GINGER, "bicolor", white=("chest", "muzzle", "paws")), animations=["Animation_Jojo_1"] + BASE_GUEST, eyes="gold", chub=1.15, accessories=["towel"]),
    Entry(1005, "CataClaus", "Sanguine", "white-ruffed red cat in a santa hat", C("red", "#d96a5a", light="#f6c3b5"), animations=["Animation_1", "Animation_9", "Animation_3"], eyes="blue", chub=1.25, accessories=["santa", "ruff"]),
    Entry(1006, "Catch", "Choleric", "brown tabby sports fan in a baseball cap", C("brown tabby", BROWN_T, "tabby", stripe=BROWN_S, light=BROWN_L), animations=["Animation_Catch_1"] + BASE_GUEST, eyes="green", accessories=["cap:blue"], gift="PaperBall"),
    Entry(1007, "Smokey", "Melancholic", "fluffy smoke-grey sulker", C("grey smoke", "#8d8896", "smoke", light=None), animations=["Animation_Smokey_1"], eyes="copper", fluff=1.4, tail="fluffy", chub=1.1),
    Entry(1008, "Yvette", "Melancholic", "elegant white with a big pink bow", C("white", WHITEFUR), animations=["Animation_Yvette_1"] + BASE_GUEST, eyes="violet", lashes=True, fluff=0.8, accessories=["bow:rose"], gift="CarpetItem"),
    Entry(1009, "Meowmoto", "Phlegmatic", "calm calico in a red headband", C("calico", WHITEFUR, "calico", patches=[GINGER, BLACK]), animations=["Animation_Meowmoto_1"] + BASE_GUEST, eyes="amber", ears="round", accessories=["headband:red"], gift="FujiPicture"),
    Entry(1010, "Sorbet", "Sanguine", "strawberry-cream with a mint bow", C("strawberry cream", "#f7cfc8", light="#fff0ea"), animations=["Animation_Sorbet_1"] + BASE_GUEST, eyes="mint", lashes=True, accessories=["bow:mint"], gift="Bowl5"),
    Entry(1011, "Stan", "Sanguine", "the actor: tabby in a beret with a curly moustache", C("grey tabby", "#9fa3ae", "tabby", stripe="#6b6f7d", light=GREY_L), animations=["Animation_Stan_1"] + BASE_GUEST, eyes="amber", accessories=["beret", "moustache"]),
    Entry(1012, "Mana", "Phlegmatic", "lilac mystic with a crescent mark", C("lilac", "#cdb7d6", light="#efe4f2"), animations=["Animation_Mana_1"] + BASE_GUEST, eyes="violet", fluff=0.8, tail="fluffy", accessories=["crescent"]),
    Entry(1013, "MorningCat", "Phlegmatic", "sleepy cream tabby in a starry nightcap", C("cream tabby", CREAM, "tabby", stripe=CREAM_S, light=CREAM_L), animations=["Animation_MorningCat_1"] + BASE_GUEST, eyes="gold", chub=1.15, accessories=["nightcap"]),
    Entry(1014, "Eve", "Melancholic", "black beauty in pearls with a flower", C("black", BLACK), animations=["Animation_Eve_1"] + BASE_GUEST, eyes="green", lashes=True, accessories=["pearls", "flower:rose"]),
    Entry(1015, "Mei", "Sanguine", "puzzle-loving Siamese in round glasses", C("seal point", POINT_BASE, "points", points=SEAL), animations=["Animation_Mei_1"] + BASE_GUEST, eyes="blue", accessories=["glasses", "bow:red"], gift="TangramItem"),
    Entry(1016, "MrChance", "Choleric", "tuxedo gent in a top hat and monocle", C("tuxedo", BLACK, "tuxedo", white=("chest", "muzzle", "paws")), animations=["Animation_MrChance_1"] + BASE_GUEST, eyes="gold", accessories=["tophat", "monocle", "bowtie:red"]),
    Entry(1017, "Felicia", "Sanguine", "silver space explorer in a bubble helmet (floats)", C("silver tabby", SILVER, "tabby", stripe=SILVER_S, light="#f3f4f6"), animations=["Animation_Felicia_1"] + BASE_GUEST, eyes="sky", accessories=["helmet"]),
    Entry(1018, "Flipper", "Choleric", "ginger twin with a snorkel mask", C("ginger", GINGER, "tabby", stripe=GINGER_S, light=GINGER_L), animations=["Animation_Flipper_1"] + BASE_GUEST, eyes="blue", R=44, accessories=["divemask"]),
    Entry(1019, "Dipper", "Choleric", "ginger twin in a flowery swim cap and goggles", C("ginger", GINGER, "tabby", stripe=GINGER_S, light=GINGER_L), animations=["Animation_Dipper_1"] + BASE_GUEST, eyes="green", R=44, accessories=["swimcap:pink", "goggles"]),
    Entry(1020, "Kissy", "Sanguine", "rosy cream with lashes and a heart bow", C("rosy cream", "#f6d4c4", light="#fff0e8"), animations=["Animation_Kissy_1"] + BASE_GUEST, eyes="violet", lashes=True, accessories=["bow:rose"]),
    Entry(1021, "Disco", "Choleric", "golden dancer in star glasses and a gold chain", C("golden", GOLDEN, "tabby", stripe="#c98b3a", light="#fbe6bd"), animations=["Animation_Disco_1"] + BASE_GUEST, eyes="amber", accessories=["starshades", "goldchain"]),
]

ALL = ORDINARY + GUESTS

# eye shapes give faces their own look: narrow almond eyes for the sleek ones, little dot eyes
# for the round and sleepy ones, big round eyes for everybody else
_ALMOND = {2, 7, 18, 24, 26, 29, 33, 36, 46, 48, 50, 1014}
_BUTTON = {6, 10, 16, 23, 31, 34, 41, 43, 53, 55, 1001}
for _e in ALL:
    if _e.id in _ALMOND:
        _e.genome.eye_shape = "almond"
    elif _e.id in _BUTTON:
        _e.genome.eye_shape = "button"

# some cats carry the tail on the other side when they sit
_TAIL_LEFT = {2, 4, 8, 12, 15, 19, 22, 27, 30, 33, 37, 41, 45, 47, 52, 56}
for _e in ALL:
    _e.genome.tail_side = -1 if _e.id in _TAIL_LEFT else 1
