#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/items/UniqueId.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

TEST(UniqueId, ASecondLiveObjectWithTheSameIdIsRefusedUntilTheFirstGoes) {
    TestPlatform tp;
    TestEngine te;
    LogCapture logs;
    UniqueId* first = nullptr;
    UniqueId* second = nullptr;
    te.openScene([&](Scene& s) {
        first = &s.root().createChild("Sofa").addComponent<UniqueId>("place_1");
        second = &s.root().createChild("Copy").addComponent<UniqueId>("place_1");
        s.root().createChild("Other").addComponent<UniqueId>("place_2");
    });
    te.frames(1);  // ids are taken when the objects start
    EXPECT_TRUE(first->isRegistered());
    EXPECT_FALSE(second->isRegistered());
    EXPECT_EQ(UniqueId::find("place_1"), first);
    EXPECT_EQ(UniqueId::registeredCount(), 2u);
    EXPECT_TRUE(logs.contains("\"place_1\" of Test/Copy is already used by Test/Sofa"));

    // A copy that is never shown (not in a scene) does not take the id.
    auto detached = std::make_unique<Node>("Catalogue");
    detached->addComponent<UniqueId>("place_2");
    EXPECT_NE(UniqueId::find("place_2"), nullptr);
    EXPECT_NE(UniqueId::find("place_2")->node().name(), "Catalogue");

    first->node().destroy();
    te.frames(1);
    EXPECT_EQ(UniqueId::find("place_1"), nullptr);
    UniqueId* later = &te->currentScene()->root().createChild("Later").addComponent<UniqueId>("place_1");
    te.frames(1);
    EXPECT_TRUE(later->isRegistered());
    EXPECT_EQ(UniqueId::find("place_1"), later);

    // Opening the scene again frees the old scene's ids first: the new "Sofa" takes its own back.
    te->loadScene("Test");
    te.frames(2);
    ASSERT_NE(UniqueId::find("place_1"), nullptr);
    EXPECT_EQ(UniqueId::find("place_1")->node().name(), "Sofa");
    EXPECT_EQ(UniqueId::registeredCount(), 2u);
}

}  // namespace
}  // namespace pawvilla

namespace pawvilla {
namespace {

TEST(UniqueId, ACopyShownInPlaceOfOneOnItsWayOutTakesItsId) {
    TestPlatform tp;
    TestEngine te;
    LogCapture logs;
    UniqueId* old = nullptr;
    te.openScene([&](Scene& s) { old = &s.root().createChild("Old").addComponent<UniqueId>("cell_1"); });
    te.frames(1);
    ASSERT_TRUE(old->isRegistered());
    // Between frames: the old copy goes at the end of the next frame, the new one starts first.
    old->node().destroy();
    UniqueId& fresh = te->currentScene()->root().createChild("New").addComponent<UniqueId>("cell_1");
    te.frames(1);
    EXPECT_TRUE(fresh.isRegistered());
    EXPECT_EQ(UniqueId::find("cell_1"), &fresh);
    EXPECT_FALSE(logs.contains("already used"));
}

}  // namespace
}  // namespace pawvilla
