/*
 * Decides which piece fills which slot and carries the pieces to their slots at the end. The
 * slots' accepted pictures and turns are loaded from the template, and awake() collects the slots
 * below the model. setActiveFigures then ties each entry to a live piece, which has to happen
 * before checkState can succeed. checkState remembers the piece it found, moveFigureToTarget sets
 * its speed, and update() moves it frame by frame.
 */
#include "game/minigames/tangram/TangramModel.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/minigames/tangram/Figure.h"

namespace pawvilla {

// The old link is dropped first, and the first piece whose sprite name equals detailName wins.
// Without a match the link stays empty and the entry is passed over in checks.
void CorrectFigure::setActiveFigures(const std::vector<Figure*>& all) {
    figure.reset();
    for (Figure* f : all)
        if (f && f->img && f->img->sprite() && f->img->sprite()->name == detailName) {
            figure = f;
            return;
        }
}

bool CorrectFigure::hasRightAngle() const {
    const Figure* f = figure.get();
    if (!f) return false;
    for (float a : angles)
        if (anglesMatch(f->angle(), a)) return true;
    return false;
}

void Target::loadFields(FieldReader& fields) {
    if (fields.has("dependency")) dependency = fields.component<Target>("dependency");
    const nlohmann::json* list = fields.raw("figures");
    if (!list) return;
    if (!list->is_array()) {
        fields.error("field \"figures\": a list of {\"detailName\", \"angles\"}");
        return;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.contains("detailName") || !entry["detailName"].is_string() ||
            !entry.contains("angles") || !entry["angles"].is_array()) {
            // A faulty entry is reported and skipped while the rest still load. Angles that are
            // not numbers are left out without a report.
            fields.error("field \"figures\": every entry has a \"detailName\" and \"angles\"");
            continue;
        }
        CorrectFigure c;
        c.detailName = entry["detailName"].get<std::string>();
        for (const auto& a : entry["angles"])
            if (a.is_number()) c.angles.push_back(a.get<float>());
        figures.push_back(std::move(c));
    }
}

void Target::setActiveFigures(const std::vector<Figure*>& all) {
    for (CorrectFigure& c : figures) c.setActiveFigures(all);
}

bool Target::checkState(bool askFromDependency) {
    const Vec2 slot = Engine::centreOf(node());
    for (CorrectFigure& c : figures) {
        Figure* f = c.getFigure();
        if (!f) continue;
        // The distance must be below 50; exactly 50 does not count.
        if ((Engine::centreOf(f->node()) - slot).length() >= checkRadius) continue;
        if (!c.hasRightAngle()) continue;
        // Stored before the dependency is asked, and not cleared on failure, so a set figure alone
        // does not mean that the slot is filled.
        figure = f;
        // The question goes one step deep: a slot asked as a dependency answers for itself alone.
        // Two slots that depend on each other therefore don't call each other without end.
        if (askFromDependency || !dependency) return true;
        if (dependency->checkState(true)) return true;
    }
    return false;
}

std::set<Figure*> Target::getFiguresWithRightAngles() const {
    std::set<Figure*> out;
    for (const CorrectFigure& c : figures)
        if (c.hasRightAngle()) out.insert(c.getFigure());
    return out;
}

void Target::moveFigureToTarget(float timeToMoveSec) {
    Figure* f = figure.get();
    if (!f) return;
    targetInTermsOfFigure = Engine::centreOf(node());
    const float distance = (targetInTermsOfFigure - Engine::centreOf(f->node())).length();
    // A way of 300 units in 1 second gives a speed of 300. With no time given, the huge speed
    // stands in for a jump and avoids a division by zero.
    movingSpeed = timeToMoveSec > 0 ? distance / timeToMoveSec : 1e6f;
    f->forceMoving = true;
    needToMove = true;
}

void Target::update(float dt) {
    if (!needToMove) return;
    Figure* f = figure.get();
    if (!f) {
        needToMove = false;
        return;
    }
    const Vec2 at = Engine::centreOf(f->node());
    const Vec2 left = targetInTermsOfFigure - at;
    // The last bit is closed exactly. Leaving here also keeps the division below away from a
    // length of zero.
    if (left.length() < 1) {
        f->node().setWorldPosition(f->node().worldPosition() + left);
        needToMove = false;
        return;
    }
    // At the speed set for the whole way, it arrives when the end sequence's time is over.
    const float share = std::min(1.0f, std::max(0.0f, movingSpeed * dt / left.length()));
    // With 300 units left, speed 300 and a frame of 0.1 seconds, the share is 0.1 and the piece
    // moves 30. The cap at 1 stops a long frame from overshooting.
    f->node().setWorldPosition(f->node().worldPosition() + left * share);
}

void TangramModel::loadFields(FieldReader& fields) {
    if (fields.has("img")) img = fields.sprite("img");
    yReflect = fields.boolean("yReflect", false);
}

void TangramModel::awake() {
    targets.clear();
    for (Target* t : node().getComponentsInChildren<Target>(true)) targets.emplace_back(t);
}

std::vector<Target*> TangramModel::getTargets() const {
    std::vector<Target*> out;
    for (const auto& t : targets)
        if (t) out.push_back(t.get());
    return out;
}

void TangramModel::setActiveFigures(const std::vector<Figure*>& figures) {
    for (Target* t : getTargets()) t->setActiveFigures(figures);
}

}  // namespace pawvilla
