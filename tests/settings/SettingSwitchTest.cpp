/*
 * Runs a SettingSwitch in a test engine and checks how a served boolean setting turns nodes on and
 * off. Values are served with activate(), before or after open() builds the scene, and the checks
 * then read the nodes' own active flags and their images' tap flags. A value served after open()
 * takes effect on resume, so those tests call activate(), pause() and resume() in that order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/Image.h"
#include "game/data/SettingSwitch.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

class SettingSwitchTest : public SettingsTest {
protected:
    // Opens a scene and runs the frame in which its components start.
    void open(std::function<void(Scene&)> build) {
        te.openScene(std::move(build));
        te.frames(1);
    }
    // As a member of the derived class, the engine is created after the SettingsTest constructor
    // has installed the fakes, and destroyed before that base resets the game context.
    TestEngine te;
};

TEST_F(SettingSwitchTest, HidesEveryImageBelowItAndMakesThemIgnoreTaps) {
    Node* garland = nullptr;
    Node* snow = nullptr;
    Node* hiddenStar = nullptr;
    Node* plain = nullptr;
    open([&](Scene& s) {
        Node& decor = s.root().createChild("Decor");
        decor.addComponent<SettingSwitch>("ChristmasDecoration");
        garland = &decor.createChild("Garland");
        garland->addComponent<Image>();
        snow = &garland->createChild("Snow");
        snow->addComponent<Image>();
        hiddenStar = &decor.createChild("Star");
        hiddenStar->addComponent<Image>();
        // Authored inactive, so that the check after resume shows the switch turning it on rather
        // than putting back the state it had before.
        hiddenStar->setActive(false);
        // Has no Image, so it stays active whether the setting is off or on, although it sits
        // under the same switch.
        plain = &decor.createChild("NoPicture");
    });
    // The setting is false by default.
    EXPECT_FALSE(garland->activeSelf());
    // activeSelf() is the node's own flag, so this shows that the nested image was switched itself
    // and not merely hidden along with its parent.
    EXPECT_FALSE(snow->activeSelf());
    EXPECT_FALSE(hiddenStar->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    for (Node* n : {garland, snow, hiddenStar})
        EXPECT_FALSE(n->getComponent<Image>()->raycastTarget()) << n->name();

    // Served true while the game was in the background: shown on resume, inactive ones too.
    activate({{"ChristmasDecoration", "true"}});
    // Pausing alone must change nothing; the check between the two calls pins the update to the
    // resume.
    te->pause();
    EXPECT_FALSE(garland->activeSelf());
    te->resume();
    EXPECT_TRUE(garland->activeSelf());
    EXPECT_TRUE(snow->activeSelf());
    EXPECT_TRUE(hiddenStar->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
}

TEST_F(SettingSwitchTest, WithATargetOnlyTheTargetIsSwitched) {
    Node* button = nullptr;
    Node* own = nullptr;
    activate({{"LevelExtensionAbility", "false"}});
    open([&](Scene& s) {
        own = &s.root().createChild("Switch");
        own->addComponent<Image>();
        button = &s.root().createChild("ExtendButton");
        button->addComponent<Image>();
        own->addComponent<SettingSwitch>("LevelExtensionAbility", button);
    });
    EXPECT_FALSE(button->activeSelf());
    // With a target only the active flag changes: the image still takes taps, unlike the images
    // below a switch without a target.
    EXPECT_TRUE(button->getComponent<Image>()->raycastTarget());
    EXPECT_TRUE(own->activeSelf());
    EXPECT_TRUE(own->getComponent<Image>()->raycastTarget());

    activate({{"LevelExtensionAbility", "true"}});
    te->pause();
    te->resume();
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(SettingSwitchTest, ASwitchThatHidItsOwnNodeStillComesBack) {
    // Its node goes when the setting is off, and with it the node's own updates: the switch
    // still hears the next resume and shows it again.
    Node* garland = nullptr;
    open([&](Scene& s) {
        garland = &s.root().createChild("Garland");
        garland->addComponent<Image>();
        garland->addComponent<SettingSwitch>("ChristmasDecoration", garland);
    });
    EXPECT_FALSE(garland->activeSelf());
    activate({{"ChristmasDecoration", "true"}});
    te->pause();
    te->resume();
    EXPECT_TRUE(garland->activeSelf());
    // A second round in the other direction: the switch still listens after it has been hidden and
    // shown again.
    activate({{"ChristmasDecoration", "false"}});
    te->pause();
    te->resume();
    EXPECT_FALSE(garland->activeSelf());
}

TEST_F(SettingSwitchTest, IsBuiltFromSceneData) {
    // The type has to be registered before fromJson() meets its name in the document.
    SettingSwitch::registerType(te->componentRegistry());
    // Upper case counts as true as well: Flakes is authored inactive and ends up active.
    activate({{"InteriorSnow", "TRUE"}});
    const auto doc = nlohmann::json::parse(R"({
        "name": "Room",
        "children": [
            {"name": "Flakes", "active": false},
            {"name": "Switch", "components": [{"type": "SettingSwitch", "settingName": "InteriorSnow", "target": "Flakes"}]}
        ]})");
    auto built = te->templates().fromJson(doc, "room.json");
    ASSERT_NE(built.node, nullptr) << (built.errors.empty() ? "" : built.errors.front());
    // Taken before the node is moved into the scene, because built.node no longer holds it
    // afterwards.
    Node* room = built.node.get();
    open([&](Scene& s) { s.root().addChild(std::move(built.node)); });
    auto* sw = room->findDescendant("Switch")->getComponent<SettingSwitch>();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->settingName(), "InteriorSnow");
    EXPECT_EQ(sw->target(), room->findDescendant("Flakes"));
    EXPECT_TRUE(room->findDescendant("Flakes")->activeSelf());

    // Without a settingName the document yields no node at all, rather than a node lacking its
    // switch.
    const auto missing = nlohmann::json::parse(R"({"components": [{"type": "SettingSwitch"}]})");
    EXPECT_EQ(te->templates().fromJson(missing, "broken.json").node, nullptr);
}

TEST_F(SettingSwitchTest, AnUnreadableServedValueLeavesTheSceneRunning) {
    // Neither true nor false. Reading it as false would hide the leaf, since its Image lies below
    // the switch.
    activate({{"InteriorLeaf", "maybe"}});
    Node* leaf = nullptr;
    open([&](Scene& s) {
        Node& n = s.root().createChild("Leaves");
        n.addComponent<SettingSwitch>("InteriorLeaf");
        leaf = &n.createChild("Leaf");
        leaf->addComponent<Image>();
    });
    te.frames(2);
    EXPECT_TRUE(leaf->activeSelf());  // left as authored
}

}  // namespace
}  // namespace pawvilla
