// The two drop-downs of the goods list: which option stands for what, what a choice raises, and
// that selecting from code raises nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/shop/GoodsFilter.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

struct DropdownScene {
    // Declared before the engine, so the platform exists when the engine is built and outlives it.
    TestPlatform tp;
    TestEngine te;
    Node* node = nullptr;
    Dropdown* dropdown = nullptr;

    DropdownScene() {
        // Only these two keys get a text that differs from the key, which lets the tests tell an
        // option's key from the caption the player sees.
        tp.localization->set("EN", "Bowls", "Food");
        tp.localization->set("EN", "Inventory", "Storage");
        Node& root = te.openScene().root();
        node = &root.createChild("Filter");
        node->setAnchors({0, 0}, {0, 0});
        node->setPosition({500, 800});
        node->setSizeDelta({300, 80});
        node->addComponent<Image>();
        // Left without options here: the GoodsFilter or SceneTypeSelector that a test adds to the
        // node fills the list.
        dropdown = &node->addComponent<Dropdown>();
        dropdown->setCaptionText(&node->createChild("Caption").addComponent<Text>());
    }
    // Opens the list and taps option `index`.
    void choose(int index) {
        // The first tap opens the list and the second hits the entry, named by its zero-based
        // index. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(te->tapNode("Filter"), Engine::TapResult::Delivered);
        ASSERT_EQ(te->tapNode("Item " + std::to_string(index)), Engine::TapResult::Delivered);
        te->frame(0.1f);
    }
};

TEST(GoodsFilterTest, OptionTextsStandForKinds) {
    struct Case {
        const char* text;
        GoodsType kind;
    };
    // Listed in the order of the drop-down, so a position here is also the drop-down's value:
    // Exchange is 2.
    const Case cases[] = {{"Goods", GoodsType::item},
                          {"Bowls", GoodsType::food},
                          {"Exchange", GoodsType::exchange},
                          {"Interior", GoodsType::interior},
                          {"All", GoodsType::all}};
    // Has to stop the test on a mismatch, because the loop indexes optionTexts() by the size of
    // this table.
    ASSERT_EQ(GoodsFilter::optionTexts().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(GoodsFilter::optionTexts()[i].first, cases[i].text);
        EXPECT_EQ(GoodsFilter::kindOf(cases[i].text), cases[i].kind) << cases[i].text;
    }
    EXPECT_FALSE(GoodsFilter::kindOf("Food").has_value()) << "captions are not option texts";

    EXPECT_EQ(SceneTypeSelector::sceneTypeOf("Shop"), SceneType::Shop);
    EXPECT_EQ(SceneTypeSelector::sceneTypeOf("Inventory"), SceneType::Storage);
    // "Storage" is the caption shown for the key "Inventory", and only the key is looked up.
    EXPECT_FALSE(SceneTypeSelector::sceneTypeOf("Storage").has_value());
}

TEST(GoodsFilterTest, ChoosingAnOptionRaisesItsKindAndCodeSelectsQuietly) {
    DropdownScene s;
    GoodsFilter& filter = s.node->addComponent<GoodsFilter>();
    // The captions are the player's language; unknown keys show as themselves.
    EXPECT_EQ(s.dropdown->options(),
              (std::vector<std::string>{"Goods", "Food", "Exchange", "Interior", "All"}));

    // Declared before the subscription, so it outlives the handler that writes to it.
    std::vector<GoodsType> raised;
    Subscription sub = filter.onFilterChanged.subscribe([&](GoodsType k) { raised.push_back(k); });
    // Entry 1 is Bowls and entry 4 is All, hence food followed by all.
    s.choose(1);
    s.choose(4);
    EXPECT_EQ(raised, (std::vector<GoodsType>{GoodsType::food, GoodsType::all}));
    EXPECT_EQ(filter.selectedType(), GoodsType::all);

    // Each kind differs from the one selected before it, starting from all, so every call is a
    // real change and an event raised by mistake would show up in the count.
    const GoodsType kinds[] = {GoodsType::exchange, GoodsType::item, GoodsType::interior, GoodsType::food};
    for (GoodsType k : kinds) {
        filter.setSelectedType(k);
        EXPECT_EQ(filter.selectedType(), k);
        // Goes the whole way back from the drop-down: for exchange the value is 2, whose key
        // "Exchange" maps to exchange again.
        EXPECT_EQ(GoodsFilter::kindOf(GoodsFilter::optionTexts()[size_t(s.dropdown->value())].first), k);
    }
    // The last kind set was food, so the caption follows a selection made from code too, in its
    // translated form.
    EXPECT_EQ(s.dropdown->captionText()->text(), "Food");
    EXPECT_EQ(raised.size(), 2u) << "selecting from code is not a choice of the player";
}

TEST(GoodsFilterTest, SceneTypeSelectorRaisesTheSceneType) {
    DropdownScene s;
    SceneTypeSelector& selector = s.node->addComponent<SceneTypeSelector>();
    EXPECT_EQ(s.dropdown->options(), (std::vector<std::string>{"Shop", "Storage"}));
    std::vector<SceneType> raised;
    Subscription sub = selector.onSceneChanged.subscribe([&](SceneType t) { raised.push_back(t); });
    // Entry 1 is Inventory, which stands for Storage, and entry 0 is Shop; the events must come in
    // that order.
    s.choose(1);
    s.choose(0);
    EXPECT_EQ(raised, (std::vector<SceneType>{SceneType::Storage, SceneType::Shop}));

    // The last tap left Shop selected, so this is a real change, and it still must not raise an
    // event.
    selector.setSelectedType(SceneType::Storage);
    EXPECT_EQ(selector.selectedType(), SceneType::Storage);
    // Types the list never shows leave the choice as it is.
    selector.setSelectedType(SceneType::RefillDialog);
    EXPECT_EQ(selector.selectedType(), SceneType::Storage);
    // Still just the two taps: neither the accepted selection from code nor the ignored one raised
    // anything.
    EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
}  // namespace pawvilla
