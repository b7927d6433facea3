#pragma once
// A tangram picture: its outline (the model's own picture), the finished picture shown once it
// is solved, and its slots. Each slot (`Target`) names the pieces that may fill it, by picture,
// with the turns it accepts; a slot may depend on another, and then counts only while that one
// is filled too. A piece fills a slot when its middle is within `checkRadius` of the slot's and
// its turn is within 2 degrees of an accepted one.
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Figure;

struct CorrectFigure {
    std::string detailName;
    Ref<Figure> figure;
    std::vector<float> angles;

    Figure* getFigure() const { return figure.get(); }
    void setActiveFigures(const std::vector<Figure*>& figures);
    // The piece's turn matches one of `angles`.
    bool hasRightAngle() const;
};

class Target : public Component {
public:
    static constexpr float checkRadius = 50;

    Ref<Target> dependency;
    std::vector<CorrectFigure> figures;
    Ref<Figure> figure;  // the piece last recognised here
    bool needToMove = false;
    float movingSpeed = 0;
    Vec2 targetInTermsOfFigure;

    bool checkState(bool askFromDependency);
    std::set<Figure*> getFiguresWithRightAngles() const;
    void moveFigureToTarget(float timeToMoveSec);
    void setActiveFigures(const std::vector<Figure*>& figures);

    void loadFields(FieldReader& fields) override;
    void update(float dt) override;
};

class TangramModel : public Component {
public:
    SpriteRef img;
    bool yReflect = false;
    std::vector<Ref<Target>> targets;

    std::vector<Target*> getTargets() const;
    void setActiveFigures(const std::vector<Figure*>& figures);

    void loadFields(FieldReader& fields) override;
    void awake() override;
};

}  // namespace pawvilla
