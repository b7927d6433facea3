/*
 * Tests how JSON templates turn into node trees: layout, widgets, references by path, nested
 * templates and the reporting of bad content. The fixture points an engine at a temporary
 * directory; a test writes template files there, then loads them by path without the extension.
 * Fields and references are filled in before awake() is called, so a component can rely on them
 * there. Content errors give a null node and messages that name the file, and no hook runs.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// A game-side component with fields: a text, a number and references to other nodes.
struct HintDialog : Component {
    std::string kind;
    float delay = 0;
    Button* closeButton = nullptr;
    Node* panel = nullptr;
    bool fieldsSetBeforeAwake = false;
    void loadFields(FieldReader& f) override {
        kind = f.string("kind");
        // The second argument is used when the file leaves the field out, as Hint.json does.
        delay = f.number("delay", 1.5f);
        closeButton = f.component<Button>("closeButton");
        panel = f.node("panel");
    }
    // Both values are empty by default and filled by loadFields() alone, so the flag records
    // whether the fields came before this hook.
    void awake() override { fieldsSetBeforeAwake = closeButton != nullptr && !kind.empty(); }
};

struct TemplateFixture : ::testing::Test {
    // Comes first because root is initialised from it, and so that the directory is the last to
    // go, after the engine that uses it.
    TempDir dir;
    fs::path root{dir.path()};
    std::unique_ptr<TestEngine> te;

    void SetUp() override {
        writePngHeaderFile(root / "Images/Service/panel.png", 400, 300);
        te = std::make_unique<TestEngine>(root);
        (*te)->componentRegistry().add<HintDialog>("HintDialog");
    }
    void write(const std::string& path, const std::string& json) { writeTextFile(root / path, json); }
};

TEST_F(TemplateFixture, InstantiatesTreeWithLayoutWidgetsAndResolvedReferences) {
    write("Templates/Dialogs/Hint.json", R"({
        "name": "HintDialog", "tag": "UI",
        "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
        "components": [{"type": "HintDialog", "kind": "GiftHint", "closeButton": "Panel/Close", "panel": "Panel"}],
        "children": [
            {"name": "Panel", "position": [0, 50], "size": [400, 300], "pivot": [0.5, 0.5],
             "components": [{"type": "Image", "sprite": "Images/Service/panel", "color": [1, 0.5, 0.5, 0.8]},
                            {"type": "CanvasGroup", "alpha": 0.5}],
             "children": [
                {"name": "Close", "anchorMin": [1, 1], "anchorMax": [1, 1], "size": [60, 60], "rotation": 90, "scale": 2,
                 "components": [{"type": "Image", "alphaHitThreshold": 0.2}, {"type": "Button"}]},
                {"name": "Message", "active": false,
                 "components": [{"type": "Text", "text": "Hello", "fontSize": 28, "alignH": "Left", "bestFit": true}]}
             ]}
        ]})");
    Scene& scene = te->openScene();
    Node* dialog = (*te)->templates().instantiate("Templates/Dialogs/Hint", scene.root());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->tag(), "UI");
    EXPECT_EQ(dialog->size(), (Vec2{1000, 1000}));  // stretched over the screen
    auto* hint = dialog->getComponent<HintDialog>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->kind, "GiftHint");
    EXPECT_EQ(hint->delay, 1.5f);
    EXPECT_TRUE(hint->fieldsSetBeforeAwake);
    Node* panel = dialog->findChild("Panel");
    EXPECT_EQ(hint->panel, panel);
    EXPECT_EQ(hint->closeButton, dialog->findPath("Panel/Close")->getComponent<Button>());
    // The panel's position (0, 50) counts from the centre of the 1000 by 1000 parent, which puts
    // its pivot at (500, 550). Half of 400 by 300 taken off gives the corner (300, 400).
    EXPECT_EQ(panel->worldRect(), (Rect{{300, 400}, {400, 300}}));
    auto* img = panel->getComponent<Image>();
    ASSERT_TRUE(img->hasSprite());
    EXPECT_EQ(img->sprite()->width(), 400);
    EXPECT_EQ(img->color(), (Color{1, 0.5f, 0.5f, 0.8f}));
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(*dialog->findPath("Panel/Close")), 0.5f);
    Node* close = dialog->findPath("Panel/Close");
    EXPECT_EQ(close->rotation(), 90);
    EXPECT_EQ(close->scale(), (Vec2{2, 2}));
    EXPECT_EQ(close->worldPosition(), (Vec2{700, 700}));  // the panel's top-right corner
    Node* message = dialog->findPath("Panel/Message");
    EXPECT_FALSE(message->activeSelf());
    EXPECT_EQ(message->getComponent<Text>()->text(), "Hello");
    EXPECT_EQ(message->getComponent<Text>()->hAlign(), HAlign::Left);

    // Each instantiation is a fresh copy.
    Node* second = (*te)->templates().instantiate("Templates/Dialogs/Hint", scene.root());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, dialog);
    // Paths are resolved anew within each copy, so the second dialog points to its own panel and
    // not to the first one's.
    EXPECT_EQ(second->getComponent<HintDialog>()->panel, second->findChild("Panel"));
}

TEST_F(TemplateFixture, NestedTemplateIsIncludedWithOverrides) {
    write("Templates/Common/CloseButton.json", R"({"name": "CloseButton", "size": [60, 60],
        "components": [{"type": "Image"}, {"type": "Button"}]})");
    write("Templates/Dialogs/Message.json", R"({"name": "Message", "children": [
        {"template": "Templates/Common/CloseButton", "name": "Close", "position": [10, 20]}]})");
    auto node = (*te)->templates().instantiate("Templates/Dialogs/Message");
    ASSERT_NE(node, nullptr);
    Node* close = node->findChild("Close");
    ASSERT_NE(close, nullptr);
    // The including file's position is used and the included file's size stays: values given at
    // the place of inclusion win, the rest comes through, components too.
    EXPECT_EQ(close->position(), (Vec2{10, 20}));
    EXPECT_EQ(close->sizeDelta(), (Vec2{60, 60}));
    EXPECT_NE(close->getComponent<Button>(), nullptr);
}

struct BadCase {
    const char* name;
    const char* json;
    const char* message;  // part of the reported error
};

TEST_F(TemplateFixture, BadContentFailsTheLoadWithTheFileNamed) {
    // Each file holds one mistake. In the path case B exists but has no child Nope; in the last
    // case the file names itself as a child, so the load has to notice the loop instead of
    // following it without end.
    const BadCase cases[] = {
        {"unknown node field", R"({"name": "A", "colour": [1, 1, 1]})",
         "node \"A\": unknown field \"colour\""},
        {"unknown component type", R"({"name": "A", "components": [{"type": "Sparkles"}]})",
         "unknown component type \"Sparkles\""},
        {"unknown component field", R"({"name": "A", "components": [{"type": "Image", "spirte": "x"}]})",
         "component Image: unknown field \"spirte\""},
        {"field of the wrong type", R"({"name": "A", "components": [{"type": "Text", "fontSize": "big"}]})",
         "field \"fontSize\": expected a whole number"},
        {"path naming no node",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Button"}]}],
             "components": [{"type": "HintDialog", "closeButton": "B/Nope"}]})",
         "no node at \"B/Nope\""},
        {"missing picture", R"({"name": "A", "components": [{"type": "Image", "sprite": "Images/none"}]})",
         "picture not found: Images/none"},
        {"bad rectangle", R"({"name": "A", "children": [{"name": "B", "position": [1]}]})",
         "node \"A/B\": field \"position\": expected [x, y]"},
        {"not JSON", R"({"name": )", "not valid JSON"},
        {"includes itself", R"({"name": "A", "children": [{"template": "Templates/Bad"}]})",
         "includes itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (*te)->templates().clearCache();
        (*te)->resources().clearCache();
        // The same path is rewritten for each case, so both caches are emptied first; otherwise a
        // load could answer with the content of the case before.
        write("Templates/Bad.json", c.json);
        LogCapture logs;
        auto result = (*te)->templates().load("Templates/Bad");
        EXPECT_EQ(result.node, nullptr);
        ASSERT_FALSE(result.errors.empty());
        bool found = false;
        for (auto& e : result.errors) {
            if (e.find(c.message) != std::string::npos) found = true;
            // rfind() with position 0 can match only at the start, so this demands that every
            // message begins with the file name.
            EXPECT_EQ(e.rfind("Templates/Bad.json: ", 0), 0u) << e;
        }
        EXPECT_TRUE(found) << result.errors.front();
        EXPECT_TRUE(logs.contains(c.message));
    }
    EXPECT_EQ((*te)->templates().validate("Templates/Missing"),
              (std::vector<std::string>{"Templates/Missing: template not found"}));
}

struct Counter : Component {
    // Shared by all instances and not reset, so a Counter woken elsewhere in the same program run
    // would spoil the check for 0.
    static inline int awakes = 0;
    void awake() override { ++awakes; }
};

TEST_F(TemplateFixture, FailedTemplateRunsNoHooks) {
    (*te)->componentRegistry().add<Counter>("Counter");
    // The Counter is valid and stands ahead of the faulty Image, so its awake() would have run if
    // hooks were called while components are still being created.
    write("Templates/Half.json",
          R"({"name": "A", "components": [{"type": "Counter"}, {"type": "Image", "x": 1}]})");
    EXPECT_EQ((*te)->templates().instantiate("Templates/Half"), nullptr);
    EXPECT_EQ(Counter::awakes, 0);
}

}  // namespace
}  // namespace pawvilla
