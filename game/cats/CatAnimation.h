#pragma once
// One animation of one picture set: a still pose and the frames of the cat's two layers (the
// back layer drawn behind an item's front, the front "patch" layer drawn over it). A few
// animations have their own timing or frame order; they are subclasses found by the animation's
// name, and every other name plays with the base timing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace pawvilla {

class Resources;

class CatAnimation {
public:
    virtual ~CatAnimation() = default;

    std::string animationName;
    SpriteRef staticSprite;
    std::vector<SpriteRef> framesBack;
    std::vector<SpriteRef> framesPatch;

    // Called before the frames play, possibly more than once for one animation (a view that
    // shows it again); subclasses change the frame order here, once.
    virtual void prepare() {}
    // Seconds frame `frame` (0-based) stays on screen.
    virtual double getSecondsDelayBetweenFrames(int frame) const;

    bool isEmpty() const { return !staticSprite && framesBack.empty() && framesPatch.empty(); }
    bool hasBackAnimation() const { return !framesBack.empty(); }
    bool hasPatchAnimation() const { return !framesPatch.empty(); }
    bool hasAnimation() const { return hasBackAnimation() || hasPatchAnimation(); }
    int getFramesCount() const;

    // A fresh animation of the class registered under `animationName` (the base class for any
    // other name), with its name set and no pictures.
    static std::unique_ptr<CatAnimation> create(const std::string& animationName);
    // Whether a class of its own is registered under the name.
    static bool hasOwnClass(const std::string& animationName);
    // Lets later code give an animation its own class.
    static void registerClass(const std::string& animationName,
                              std::function<std::unique_ptr<CatAnimation>()> make);

    // Builds `animation` of the picture set `visualType` from Images/Cats/<set>/<animation>:
    // a single picture there is a still pose without frames; otherwise the folder is a picture
    // sheet whose first picture named "...Static..." is the still pose and whose other pictures,
    // in frame order (orderFrames), are back frames ("Back") and front frames ("Patch").
    static std::unique_ptr<CatAnimation> build(Resources& resources, const std::string& visualType,
                                               const std::string& animation);
    // Fills still pose and frames from the pictures of a sheet.
    void takeSheet(const std::vector<SpriteRef>& pictures);
    // Frame order: a name splits at its first underscore ("Back_10" is "Back" and 10); first
    // parts compare as text, equal first parts by the number after the underscore. Stable.
    static void orderFrames(std::vector<SpriteRef>& pictures);

protected:
    // Set by the first prepare() of a subclass that reorders frames.
    bool prepared_ = false;
};

// Scratching post: a long pause on the second and the seventh frame.
class Animation_104 : public CatAnimation {
public:
    double getSecondsDelayBetweenFrames(int frame) const override;
};

// Batting a toy: the swat holds.
class Animation_106 : public CatAnimation {
public:
    double getSecondsDelayBetweenFrames(int frame) const override;
};

// Bunny kicks: the third back frame plays once more at the end.
class Animation_107 : public CatAnimation {
public:
    void prepare() override;
    double getSecondsDelayBetweenFrames(int frame) const override;
};

// Dancing, a little quicker than the rest.
class Animation_Disco_1 : public CatAnimation {
public:
    double getSecondsDelayBetweenFrames(int frame) const override;
};

// A blown kiss that plays forward and then back: front frames 3, 2, 1 follow the last one.
class Animation_Kissy_1 : public CatAnimation {
public:
    void prepare() override;
};

}  // namespace pawvilla
