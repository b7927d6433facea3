/*
 * Checks single-line text fields and the script step that types into them. FieldSetup builds two
 * fields in an open scene, one with a placeholder and one in password mode, and the tests compare
 * the value a field holds with what its Text shows. Focus is read through one static call, so
 * focusing one field takes it from the other. Input reaches a field by tap and insert, as a
 * composition, or through performTypeStep, which finds the field by node name.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "game/scenes/HostSteps.h"
#include "game/scenes/RunScript.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

struct FieldSetup {
    TestEngine te;
    TextField* name = nullptr;
    TextField* password = nullptr;
    Text* nameText = nullptr;
    Text* passwordText = nullptr;

    FieldSetup() {
        Node& root = te.openScene().root();
        auto field = [&](const char* id, float y, TextField*& f, Text*& t) {
            Node& n = root.createChild(id);
            n.setAnchors({0, 0}, {0, 0});
            n.setPosition({500, y});
            n.setSizeDelta({600, 100});
            n.addComponent<Image>();  // takes the tap
            t = &n.addComponent<Text>("");
            f = &n.addComponent<TextField>();
        };
        field("NameField", 700, name, nameText);
        field("PasswordField", 400, password, passwordText);
        name->setPlaceholder("Account name");
        password->setPassword(true);
        // The tests start from a scene that has run a frame, so the placeholder is already
        // showing.
        te.frames(1);
    }
};

TEST(TextField, ATapFocusesOneFieldAndTypedTextShowsWithTheCaret) {
    FieldSetup s;
    EXPECT_EQ(s.nameText->text(), "Account name");
    EXPECT_EQ(s.te->tapNode("NameField"), Engine::TapResult::Delivered);
    s.te.frames(1);
    EXPECT_EQ(TextField::focused(), s.name);
    s.name->insert("mika\n\t");  // a line break has no place in one line
    EXPECT_EQ(s.name->text(), "mika");
    EXPECT_EQ(s.nameText->text(), "mika|");

    s.te->tapNode("PasswordField");
    s.te.frames(1);
    EXPECT_EQ(TextField::focused(), s.password);
    EXPECT_EQ(s.nameText->text(), "mika");
    // The mask counts characters, not bytes: one bullet for each of the four, while text() keeps
    // the real value.
    s.password->insert("p\xc3\xa4ss");  // four characters, five bytes
    EXPECT_EQ(s.passwordText->text(), "\u2022\u2022\u2022\u2022|");
    EXPECT_EQ(s.password->text(), "p\xc3\xa4ss");

    std::string submitted;
    s.password->onSubmit = [&](const std::string& t) { submitted = t; };
    // Submitting hands the value to onSubmit and also drops the focus.
    s.password->submit();
    EXPECT_EQ(submitted, "p\xc3\xa4ss");
    EXPECT_EQ(TextField::focused(), nullptr);
}

TEST(TextField, ACompositionShowsInPlaceUntilCommittedAndBackspaceTakesWholeCharacters) {
    FieldSetup s;
    s.name->focus();
    s.name->insert("ねこ");
    s.name->setComposition("かわいい");  // the reading before the player picks the word
    EXPECT_EQ(s.nameText->text(), "ねこかわいい|");
    s.name->backspace();  // the input method edits its own composition
    EXPECT_EQ(s.name->text(), "ねこ");
    s.name->insert("可愛い");
    EXPECT_EQ(s.name->composition(), "");
    EXPECT_EQ(s.name->text(), "ねこ可愛い");
    // Two calls remove two characters of three bytes each.
    s.name->backspace();
    s.name->backspace();
    EXPECT_EQ(s.name->text(), "ねこ可");
    // The limit counts characters: three are there already, so only the A of "ABC" fits.
    s.name->setMaxLength(4);
    s.name->insert("ABC");
    EXPECT_EQ(s.name->text(), "ねこ可A");
}

TEST(TextField, TheTypeStepFillsAFieldByName) {
    const RunScript script = parseRunScript("1 type NameField mika the cat\n2 type NameField\n");
    ASSERT_TRUE(script.error);  // the second line has no text
    const RunScript ok = parseRunScript("1 type NameField mika the cat\n");
    ASSERT_FALSE(ok.error) << *ok.error;
    ASSERT_EQ(ok.steps.size(), 1u);
    EXPECT_EQ(ok.steps[0].action, ScriptAction::Type);
    EXPECT_EQ(ok.steps[0].node, "NameField");
    EXPECT_EQ(ok.steps[0].text, "mika the cat");

    FieldSetup s;
    EXPECT_EQ(performTypeStep(*s.te, ok.steps[0]), Engine::TapResult::Delivered);
    EXPECT_EQ(s.name->text(), "mika the cat");
    ScriptStep missing = ok.steps[0];
    // An unknown node name is reported through the result, as with a tap.
    missing.node = "NoSuchField";
    EXPECT_EQ(performTypeStep(*s.te, missing), Engine::TapResult::NotFound);
}

}  // namespace
}  // namespace pawvilla
