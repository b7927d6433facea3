// Yes/no dialogs give whoever asked exactly one answer, however the dialog goes away.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/PointerHandlers.h"
#include "engine/Text.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/DialogManager.h"
#include "tests/dialogs/DialogFixture.h"

namespace pawvilla {
namespace {

struct Answer {
    bool result;
    std::string tag;
};

// Collects the dialogs' answers in the order they arrive, so a test can check both how many there
// were and what each one said.
class ConfirmationDialogTest : public DialogTest {
protected:
    // With ignoreQueue the dialog is on screen when this returns; without it the dialog waits in
    // the host's queue. The tag goes in as a std::string because the callback casts it back to
    // exactly that type, and std::any_cast throws on any other, a string literal's const char*
    // included.
    ConfirmationDialog* ask(bool ignoreQueue = true, bool withNo = true) {
        auto callback = [this](bool result, const std::any& tag) {
            answers.push_back({result, std::any_cast<std::string>(tag)});
        };
        return withNo ? host().showConfirmationDialog("Buy the sofa?", std::string("sofa"), callback,
                                                      "BuyingConfirmation", ignoreQueue)
                      : host().showConfirmationDialogWONo("Buy the sofa?", std::string("sofa"), callback,
                                                          "BuyingConfirmation", ignoreQueue);
    }
    // Destroyed before the base fixture resets the engine, so answers have to arrive while the
    // test body runs.
    std::vector<Answer> answers;
};

TEST_F(ConfirmationDialogTest, EveryWayOfClosingGivesExactlyOneAnswer) {
    struct Case {
        const char* name;
        std::function<void(ConfirmationDialogTest&)> close;
        bool expected;
        const char* buttonType;  // analytics, or null
    };
    const Case cases[] = {
        {"yes", [](ConfirmationDialogTest& t) { t.tap("YesButton"); }, true, "Yes"},
        {"no", [](ConfirmationDialogTest& t) { t.tap("NoButton"); }, false, "No"},
        {"tap outside", [](ConfirmationDialogTest& t) { t.engine->tapAt(kOutside); }, false, "Empty"},
        {"close button", [](ConfirmationDialogTest& t) { t.tap("CloseButton"); }, false, "Close"},
        {"scene change", [](ConfirmationDialogTest& t) { t.open("Shop"); }, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from a fresh Level, and the records are cleared only after the scene
        // change, so nothing the previous pass left behind is counted.
        open("Level");
        answers.clear();
        tp.analytics->clear();
        ConfirmationDialog* dialog = ask();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->message->text(), "Buy the sofa?");
        // Taps outside are ignored until the appearance is over, so the wait has to outlast it. It
        // also shows that no answer comes unasked.
        run(0.5);
        ASSERT_TRUE(answers.empty());

        c.close(*this);
        // Long enough for the removal to finish, so a second answer given by the destruction would
        // be counted below.
        run(0.2);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].result, c.expected);
        EXPECT_EQ(answers[0].tag, "sofa");
        EXPECT_EQ(engine->find("YesButton"), nullptr) << "the dialog is gone";
        if (c.buttonType) {
            const RecordedEvent* e = tp.analytics->last("c_closed_pop_up");
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->params.at("button_type"), c.buttonType);
            EXPECT_EQ(e->params.at("pop_up"), "BuyingConfirmation");
        }
    }
}

TEST_F(ConfirmationDialogTest, AButtonPressPlaysTheClickAndIsNotRepeatedByTheDestruction) {
    open("Level");
    ask();
    run(0.5);
    // Only sounds played from here on count towards the single click expected below.
    audio->clearRecord();
    // Two taps on the live button within one frame: the dialog is only marked for removal after
    // the first, and the button is still there for the second.
    Node* yesNode = find("YesButton");
    ASSERT_NE(yesNode, nullptr);
    Button* yes = yesNode->getComponent<Button>();
    ASSERT_NE(yes, nullptr);
    ASSERT_TRUE(yes->isInteractable());
    // The handler is called directly with a hand-made press at the button's centre, so no engine
    // frame runs between the two taps.
    const PointerEventData press{Engine::centreOf(*yesNode), Engine::centreOf(*yesNode), {}, yesNode, 0};
    yes->onTap(press);
    ASSERT_NE(find("YesButton"), nullptr);  // still in the tree during this frame
    yes->onTap(press);
    run(0.2);
    // Neither the second tap nor the later destruction may add an answer, and the click must not
    // sound twice either.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].result);
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].path, "Sounds/click");
    EXPECT_FLOAT_EQ(audio->plays()[0].volume, 0.6f);
}

TEST_F(ConfirmationDialogTest, TheYesOnlyDialogHasNoNoButton) {
    open("Level");
    ask(true, false);
    run(0.5);
    EXPECT_EQ(engine->find("NoButton"), nullptr);
    tap("YesButton");
    frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].result);
}

// The first question is on screen and the second still queued when the scene changes. Both must be
// answered no, though the second was never seen.
TEST_F(ConfirmationDialogTest, AQuestionDroppedFromTheQueueIsAnsweredNo) {
    open("Level");
    ask(true);
    ask(false);  // waits behind the first
    ASSERT_EQ(host().queuedCount(), 1u);
    open("Shop");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].result);
    EXPECT_FALSE(answers[1].result);
}

}  // namespace
}  // namespace pawvilla
