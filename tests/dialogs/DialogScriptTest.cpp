// Dialogs in scripted runs: the steps, and a run that shows a message and a question in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/dialogs/DialogScript.h"
#include "tests/dialogs/DialogFixture.h"

namespace pawvilla {
namespace {

class DialogScriptTest : public DialogTest {};

TEST_F(DialogScriptTest, StepsAreReadOrRefusedWithAReason) {
    // Accepted and refused lines share one table. For a refused line, kind is not compared and
    // keyOrError is a part of the expected error, not the whole text.
    struct Case {
        const char* words;
        bool ok;
        DialogStep::Kind kind;
        const char* keyOrError;
    };
    const Case cases[] = {
        {"message General_16", true, DialogStep::Kind::Message, "General_16"},
        {"  confirm   Dialogs_Yes ", true, DialogStep::Kind::Confirm, "Dialogs_Yes"},
        {"message", false, {}, "the text's key is missing"},
        {"shout General_16", false, {}, "not 'shout'"},
        {"", false, {}, "expected 'message <key>' or 'confirm <key>'"},
        {"confirm A B", false, {}, "unexpected 'B'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        std::string error;
        auto step = parseDialogStep(c.words, &error);
        // Must stop the test on a mismatch, since step is dereferenced below and may be empty.
        ASSERT_EQ(step.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(step->kind, c.kind);
            EXPECT_EQ(step->key, c.keyOrError);
        } else {
            EXPECT_NE(error.find(c.keyOrError), std::string::npos) << error;
        }
    }
}

TEST_F(DialogScriptTest, AScriptedRunShowsAQueuedMessageAndAQuestionInOrder) {
    // Declared before the subscription, so the reporting ends before the lines are destroyed.
    std::vector<std::string> lines;
    Subscription report = reportDialogs([&](const std::string& line) { lines.push_back(line); });

    std::string error;
    // Without a host the step fails at once with a reason; it does not wait for a scene to open.
    EXPECT_FALSE(performDialogStep({DialogStep::Kind::Message, "General_16"}, &error))
        << "no host before a scene";
    EXPECT_NE(error.find("no dialog host"), std::string::npos);

    open("Level");
    ASSERT_TRUE(performDialogStep(*parseDialogStep("message General_16"), &error)) << error;
    ASSERT_TRUE(performDialogStep(*parseDialogStep("confirm Dialogs_RatingTitle"), &error)) << error;
    // The message stays open, so after a second the question is still queued and has reported
    // nothing.
    run(1);
    EXPECT_EQ(lines, std::vector<std::string>{"dialog shown message General_16"});

    tap("OkButton");
    // Covers the one-second spacing and the question's appearance, so the Yes button is ready for
    // the tap.
    run(2);
    tap("YesButton");
    frame();
    // The message must be reported closed before the question is reported shown. The question ends
    // with its answer and has no closed line of its own.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "dialog shown message General_16",
                         "dialog closed message General_16",
                         "dialog shown confirm Dialogs_RatingTitle",
                         "dialog answer Dialogs_RatingTitle yes",
                     }));
}

TEST_F(DialogScriptTest, AQueuedMessageNeverShownIsNeverReportedClosed) {
    std::vector<std::string> lines;
    Subscription report = reportDialogs([&](const std::string& line) { lines.push_back(line); });
    open("Level");
    ASSERT_TRUE(performDialogStep(*parseDialogStep("message General_16")));
    ASSERT_TRUE(performDialogStep(*parseDialogStep("message Dialogs_RatingTitle")));
    // Shows the first message only. It is never tapped, so the second is still queued when the
    // scene changes.
    run(1);
    // The scene changes while the second waits its turn: it goes unseen, and unreported.
    open("Shop");
    run(1);
    // Looks for the key in every line, so a shown report would fail the test as well as a closed
    // one.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Dialogs_RatingTitle"), std::string::npos) << line;
    // Guards the call to front() below, and keeps the loop above from passing merely because
    // nothing was reported.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "dialog shown message General_16");
}

}  // namespace
}  // namespace pawvilla
