/*
 * Builds a cat's animations from resources and decides how long each frame stays. build() creates
 * the object through a registry of names, so that special animations get their subclass, and fills
 * it with either one still picture or a sheet split into still pose, back frames and patch frames.
 * prepare() belongs after that filling: the subclasses that reorder frames do so once and count it
 * as done even if there were no frames yet.
 */
#include "game/cats/CatAnimation.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "engine/Resources.h"
#include "game/cats/Cat.h"

namespace pawvilla {
namespace {

constexpr double kFrameDelay = 0.15;
constexpr double kLongFrameDelay = 0.45;

using Factory = std::function<std::unique_ptr<CatAnimation>()>;

template <typename T>
Factory make() {
    return [] { return std::make_unique<T>(); };
}

// Built on first use, so registerClass works even when called during the static initialisation of
// another file.
std::map<std::string, Factory>& registry() {
    static std::map<std::string, Factory> classes = {
        {"Animation_104", make<Animation_104>()},         {"Animation_106", make<Animation_106>()},
        {"Animation_107", make<Animation_107>()},         {"Animation_Disco_1", make<Animation_Disco_1>()},
        {"Animation_Kissy_1", make<Animation_Kissy_1>()},
    };
    return classes;
}

bool contains(const std::string& s, std::string_view part) {
    return s.find(part) != std::string::npos;
}

// A name cut at its first underscore; the second part as a number when it is one.
struct FrameKey {
    std::string_view head;
    std::string_view tail;
    std::optional<long long> number;
};

// The key holds views into `name` and must not outlive it. "Back_10" gives "Back", "10" and the
// number 10; "Back_2b" has no number, because the whole tail must be digits for one; "Back" has
// neither tail nor number.
FrameKey keyOf(const std::string& name) {
    FrameKey k;
    const size_t cut = name.find('_');
    k.head = std::string_view(name).substr(0, cut);
    if (cut == std::string::npos) return k;
    k.tail = std::string_view(name).substr(cut + 1);
    long long n = 0;
    auto [ptr, ec] = std::from_chars(k.tail.data(), k.tail.data() + k.tail.size(), n);
    if (ec == std::errc() && ptr == k.tail.data() + k.tail.size()) k.number = n;
    return k;
}

bool frameBefore(const SpriteRef& a, const SpriteRef& b) {
    // Both pointers are dereferenced, so the list being sorted must hold no null. Comparing
    // numbers puts "Back_2" before "Back_10", which text order would reverse.
    const FrameKey ka = keyOf(a->name), kb = keyOf(b->name);
    if (ka.head != kb.head) return ka.head < kb.head;
    // Numbers in frame order; a part that is not a number (never drawn so) keeps a fixed place
    // after them, by its text.
    if (ka.number && kb.number) return *ka.number < *kb.number;
    // Two numbers were settled above, so the optionals differ here only when exactly one side has
    // a number.
    if (ka.number != kb.number) return ka.number.has_value();
    return ka.tail < kb.tail;
}

}  // namespace

double CatAnimation::getSecondsDelayBetweenFrames(int) const {
    return kFrameDelay;
}

int CatAnimation::getFramesCount() const {
    // The back layer decides whenever it has frames: 4 back and 6 patch frames count as 4.
    return int(framesBack.empty() ? framesPatch.size() : framesBack.size());
}

std::unique_ptr<CatAnimation> CatAnimation::create(const std::string& animationName) {
    auto it = registry().find(animationName);
    std::unique_ptr<CatAnimation> animation =
        it != registry().end() ? it->second() : std::make_unique<CatAnimation>();
    // Set here so that registered factories need not know the name they were found under.
    animation->animationName = animationName;
    return animation;
}

bool CatAnimation::hasOwnClass(const std::string& animationName) {
    return registry().count(animationName) > 0;
}

void CatAnimation::registerClass(const std::string& animationName, Factory make) {
    // Replaces a class already registered under the name; animations created before keep theirs.
    registry()[animationName] = std::move(make);
}

void CatAnimation::orderFrames(std::vector<SpriteRef>& pictures) {
    std::stable_sort(pictures.begin(), pictures.end(), frameBefore);
}

// Appends to the frame lists without clearing them, so it is meant for a fresh animation. Null
// pictures are dropped because the sort reads their names.
void CatAnimation::takeSheet(const std::vector<SpriteRef>& pictures) {
    std::vector<SpriteRef> frames;
    for (const SpriteRef& p : pictures) {
        if (!p) continue;
        // Only the first "Static" picture becomes the pose. A later one is treated as a frame and
        // stays only if its name also contains "Back" or "Patch".
        if (!staticSprite && contains(p->name, "Static")) {
            staticSprite = p;
        } else {
            frames.push_back(p);
        }
    }
    // Sorting before the split gives both layers their order in one go.
    orderFrames(frames);
    for (const SpriteRef& f : frames) {
        if (contains(f->name, "Back")) framesBack.push_back(f);
        if (contains(f->name, "Patch")) framesPatch.push_back(f);
    }
}

std::unique_ptr<CatAnimation> CatAnimation::build(Resources& resources, const std::string& visualType,
                                                  const std::string& animation) {
    std::unique_ptr<CatAnimation> result = create(animation);
    const std::string path = std::string(Cat::kPicturesRoot) + "/" + visualType + "/" + animation;
    if (SpriteRef still = resources.findSprite(path)) {
        result->staticSprite = std::move(still);
        return result;
    }
    result->takeSheet(resources.sheet(path));
    return result;
}

double Animation_104::getSecondsDelayBetweenFrames(int frame) const {
    // A pass over eight frames lasts 6 * 0.15 + 2 * 0.45 = 1.8 seconds.
    return frame == 1 || frame == 6 ? kLongFrameDelay : kFrameDelay;
}

double Animation_106::getSecondsDelayBetweenFrames(int frame) const {
    return frame == 3 ? kLongFrameDelay : kFrameDelay;
}

void Animation_107::prepare() {
    if (prepared_) return;
    // Without this mark, each new showing would append the frame again.
    prepared_ = true;
    // Five back frames 0 1 2 3 4 become 0 1 2 3 4 2; with fewer than three there is no third frame
    // to repeat.
    if (framesBack.size() > 2) {
        SpriteRef third = framesBack[2];
        framesBack.push_back(std::move(third));
    }
}

double Animation_107::getSecondsDelayBetweenFrames(int) const {
    return 0.2;
}

double Animation_Disco_1::getSecondsDelayBetweenFrames(int) const {
    return 0.1;
}

void Animation_Kissy_1::prepare() {
    if (prepared_) return;
    prepared_ = true;
    // Copies first: appending may move the list.
    std::vector<SpriteRef> tail;
    // Five patch frames become 0 1 2 3 4 3 2 1. The bounds test skips what a short list lacks:
    // three frames become 0 1 2 2 1.
    for (size_t i : {size_t(3), size_t(2), size_t(1)})
        if (i < framesPatch.size()) tail.push_back(framesPatch[i]);
    framesPatch.insert(framesPatch.end(), tail.begin(), tail.end());
}

}  // namespace pawvilla
