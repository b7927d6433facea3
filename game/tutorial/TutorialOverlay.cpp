// Builds the tutorial's overlay from the step list in the assets ("Tutorial/Steps.json"):
//
//   {"guideCat": picture, "arrowSpeed": n, "maxArrowDeviation": n,
//    "steps": [{"kind": "ShopCondition", "message": key | "target": node name, "arrow": "top",
//               "arrowFix": [x, y], "autobuying": bool, "autoplacing": bool,
//               "waitingTimeSec": n, "silverReward": n, "goldReward": n}, ...]}
//
// A list with an unknown kind or key is reported with its file and step and shows no tutorial.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/data/GameState.h"
#include "game/tutorial/StepConditions.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {

using namespace kit;

namespace {

// An unknown name yields none with ok set to false, so the caller can report it and go on reading
// the step.
ArrowPosition arrowNamed(const std::string& name, bool& ok) {
    ok = true;
    if (name == "left") return ArrowPosition::left;
    if (name == "right") return ArrowPosition::right;
    if (name == "top") return ArrowPosition::top;
    if (name == "none") return ArrowPosition::none;
    ok = false;
    return ArrowPosition::none;
}

// Has to be kept in step with the keys readTutorialSteps() reads: a key missing here counts as an
// error, and a single error keeps the whole tutorial from showing.
bool knownKey(const std::string& key) {
    constexpr const char* kKeys[] = {"kind",         "message",    "target",      "arrow",
                                     "arrowFix",     "autobuying", "autoplacing", "waitingTimeSec",
                                     "silverReward", "goldReward", "messageAtTop"};
    for (const char* k : kKeys)
        if (key == k) return true;
    return false;
}

}  // namespace

// Gathers as many problems as it can in one pass instead of stopping at the first bad step. The
// result may therefore hold faulty steps, and callers must look at the errors before building from
// it.
TutorialStepList readTutorialSteps(const std::string& text, const std::string& file) {
    TutorialStepList list;
    auto fail = [&](const std::string& what) { list.errors.push_back(file + ": " + what); };
    // Parsing without exceptions: broken text gives a discarded value, which is not an object and
    // so is reported just below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        fail("not a JSON object");
        return list;
    }
    // Keys left out keep the defaults of the list structure.
    list.guideCat = doc.value("guideCat", list.guideCat);
    list.arrowSpeed = doc.value("arrowSpeed", list.arrowSpeed);
    list.maxArrowDeviation = doc.value("maxArrowDeviation", list.maxArrowDeviation);
    const auto steps = doc.find("steps");
    if (steps == doc.end() || !steps->is_array() || steps->empty()) {
        fail("\"steps\" must be a list of steps");
        return list;
    }
    for (size_t i = 0; i < steps->size(); ++i) {
        const nlohmann::json& s = (*steps)[i];
        // Steps are counted from 0, like currentStep and the node names "TutorialStep_0",
        // "TutorialStep_1" of the overlay.
        const std::string where = "step " + std::to_string(i) + ": ";
        if (!s.is_object()) {
            fail(where + "not an object");
            continue;
        }
        for (const auto& [key, value] : s.items())
            if (!knownKey(key)) fail(where + "unknown key \"" + key + "\"");
        TutorialStepData d;
        // A key that is absent gives its default, but a key with a value of the wrong type throws.
        // One such value drops the step, and reading goes on with the next.
        try {
            d.kind = s.value("kind", std::string());
            d.message = s.value("message", std::string());
            d.target = s.value("target", std::string());
            bool ok = true;
            d.arrow = arrowNamed(s.value("arrow", std::string("none")), ok);
            if (!ok) fail(where + "\"arrow\" is one of left, right, top, none");
            if (s.contains("arrowFix")) {
                const auto& fix = s.at("arrowFix");
                if (!fix.is_array() || fix.size() != 2)
                    fail(where + "\"arrowFix\" is [x, y]");
                else
                    d.arrowFix = {fix[0].get<float>(), fix[1].get<float>()};
            }
            d.messageAtTop = s.value("messageAtTop", false);
            d.autobuying = s.value("autobuying", false);
            d.autoplacing = s.value("autoplacing", false);
            d.waitingTimeSec = s.value("waitingTimeSec", d.waitingTimeSec);
            d.silverReward = s.value("silverReward", d.silverReward);
            d.goldReward = s.value("goldReward", d.goldReward);
        } catch (const nlohmann::json::exception&) {
            fail(where + "a value has the wrong type");
            continue;
        }
        // A throwaway node to try the kind on. This way addTutorialStep() stays the only place
        // that knows the names of the kinds.
        Node probe("probe");
        if (!addTutorialStep(probe, d.kind)) fail(where + "unknown kind \"" + d.kind + "\"");
        // The two sides are equal when both texts are missing or both are given, and each of these
        // is an error. showStep() relies on this, as it chooses the form of the step by the target
        // alone.
        if (d.message.empty() == d.target.empty())
            fail(where + "a step has either a \"message\" or a \"target\"");
        list.steps.push_back(std::move(d));
    }
    return list;
}

// Builds the node tree and fills in the references that Tutorial works with. It is a friend of
// Tutorial because it also sets the private resting place of the guide. Siblings made later lie in
// front of earlier ones, so the shadow has to come first and the arrow last.
struct TutorialBuilder {
    static void build(Scene& scene, const TutorialStepList& list) {
        Node& overlay = area(scene.root(), "Tutorial", {0, 0}, {1, 1});
        // The overlay takes every tap on the screen; the picture itself is never seen.
        Image& catcher = overlay.addComponent<Image>();
        catcher.setColor({0, 0, 0, 0});
        catcher.setRaycastTarget(true);
        // Sits on the same node as the tap-catching picture, so taps on the overlay reach onTap().
        Tutorial& t = overlay.addComponent<Tutorial>();
        t.arrowSpeed = list.arrowSpeed;
        t.maxArrowDeviation = list.maxArrowDeviation;

        Node& shadowNode = area(overlay, "Shadow", {0, 0}, {1, 1});
        Image& shadow = shadowNode.addComponent<Image>();
        // Starts fully transparent; fadeShadow() darkens it for message steps.
        shadow.setColor({0.16f, 0.09f, 0.07f, 0});
        t.shadow = &shadow;

        Node& steps = area(overlay, "Steps", {0, 0}, {1, 1});
        for (size_t i = 0; i < list.steps.size(); ++i) {
            const TutorialStepData& d = list.steps[i];
            Node& stepNode = area(steps, "TutorialStep_" + std::to_string(i), {0, 0}, {1, 1});
            TutorialStep* step = addTutorialStep(stepNode, d.kind);
            // A kind that is not known leaves an empty node behind but no entry in the tutorial's
            // steps.
            if (!step) continue;
            step->targetName = d.target;
            step->arrowPosition = d.arrow;
            step->arrowPositionFix = d.arrowFix;
            step->messageAtTop = d.messageAtTop;
            // The cast also matches StorageCondition, which derives from ShopCondition, so both
            // flags work for storage steps as well.
            if (auto* shop = dynamic_cast<ShopCondition*>(step)) {
                shop->autobuying = d.autobuying;
                shop->autoplacing = d.autoplacing;
            }
            if (auto* waiting = dynamic_cast<LevelConditionWithWaiting*>(step))
                waiting->waitingTimeSec = d.waitingTimeSec;
            if (auto* last = dynamic_cast<TutorialFinishedCondition*>(step)) {
                last->silverReward = d.silverReward;
                last->goldReward = d.goldReward;
            }
            // Steps with a target get no bubble and their group stays null, which is why
            // showStep() checks the group before using it.
            if (!d.message.empty()) buildMessage(stepNode, *step, d.message);
            // Hidden until showStep() activates it, so that only the current step is seen.
            stepNode.setActive(false);
            t.steps.push_back(step);
        }

        // The guide cat sits at the lower left, beside its speech bubble.
        Node& cat = area(overlay, "Alfy", Tutorial::kGuideMin, Tutorial::kGuideMax);
        picture(cat, list.guideCat, peach).setPreserveAspect(true);
        t.alfyGroup = &cat.addComponent<CanvasGroup>();
        t.alfy = &cat;
        // Read once the anchors are set; entrance() slides the guide to this position and puts it
        // back there before fading it in.
        t.restPosition_ = cat.position();
        cat.setActive(false);

        Node& highlight = overlay.createChild("TargetRT");
        // Both anchors in one corner detach the size from the overlay's, and the centred pivot
        // makes setWorldPosition() place the middle. moveTargetAndArrow() depends on both when it
        // copies the size and centre of a control.
        highlight.setAnchors({0, 0}, {0, 0});
        highlight.setPivot({0.5f, 0.5f});
        Image& tapArea = highlight.addComponent<Image>();
        tapArea.setColor({1, 1, 1, 0});
        tapArea.setRaycastTarget(true);
        // What the player sees of the highlight: a warm glow a little larger than the control.
        Node& glow = area(highlight, "Glow", {-0.08f, -0.08f}, {1.08f, 1.08f});
        // The glow reaches 8 percent past each edge, so a control 100 wide gets a glow 116 wide,
        // while the area that accepts taps stays as large as the control.
        picture(glow, "Images/Tutorial/highlight", Color{1, 0.85f, 0.3f, 1});
        highlight.setActive(false);
        t.targetRT = &highlight;

        Node& arrow = overlay.createChild("Arrow");
        // The same setup as the highlight, because the arrow is also placed by its centre.
        arrow.setAnchors({0, 0}, {0, 0});
        arrow.setPivot({0.5f, 0.5f});
        arrow.setSize({130, 160});
        picture(arrow, "Images/Tutorial/arrow", Color{0.96f, 0.6f, 0.24f, 1});
        arrow.setActive(false);
        t.arrow = &arrow;
    }

    static void buildMessage(Node& stepNode, TutorialStep& step, const std::string& key) {
        // The bubble spans 0.16 to 0.42 of the height at the bottom and 0.66 to 0.92 at the top.
        // That difference of 0.5 equals Tutorial::kGuideTopShift, so the guide keeps its place
        // beside the bubble; change the two together.
        const float y = step.messageAtTop ? 0.66f : 0.16f;
        Node& group = area(stepNode, "Group", {0.27f, y}, {0.97f, y + 0.26f});
        // The group covers the bubble with its name, text and button, so one alpha fades them all.
        step.group = &group.addComponent<CanvasGroup>();
        picture(group, "Images/Tutorial/bubble", cream);
        Node& name = area(group, "Name", {0.06f, 0.80f}, {0.46f, 0.97f});
        picture(name, "Images/Service/ribbon", rose);
        label(name, "Text", "CatNames_1000", {0.1f, 0.12f}, {0.9f, 0.88f}, 0.022f, white, FontStyle::Bold);
        label(group, "Message", key, {0.08f, 0.30f}, {0.92f, 0.78f}, 0.025f, cocoa);
        // showStep() finds this button by its type, not its name, so a second button in the bubble
        // could be picked instead.
        button(group, "TutorialNextButton", "Tutorial_Next", {0.58f, 0.06f}, {0.92f, 0.27f},
               "Images/Service/button_green", leaf, 0.026f);
    }
};

void Tutorial::addToScene(Scene& scene) {
    // A finished tutorial costs nothing: no overlay is built at all.
    if (GameState::isTutorialFinished()) return;
    // Without an engine there are no assets to read, so the scene is left as it is.
    Engine* e = Engine::instance();
    if (!e) return;
    Resources& resources = e->resources();
    const std::optional<std::string> text = resources.text(kStepsFile);
    if (!text) {
        log::error(resources.root().string() + "/" + kStepsFile +
                   ".json: the tutorial's step list is missing");
        return;
    }
    const TutorialStepList list =
        readTutorialSteps(*text, resources.root().string() + "/" + kStepsFile + ".json");
    // One error is enough to refuse the list, but each is logged so that they can be corrected
    // together.
    if (!list.errors.empty()) {
        for (const auto& err : list.errors) log::error(err);
        return;
    }
    TutorialBuilder::build(scene, list);
}

void Tutorial::addToScene(Scene& scene, const TutorialStepList& list) {
    // Checked here too, because callers with their own list do not pass through the other
    // overload.
    if (GameState::isTutorialFinished()) return;
    TutorialBuilder::build(scene, list);
}

}  // namespace pawvilla
