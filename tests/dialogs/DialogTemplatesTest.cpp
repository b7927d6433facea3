// The shipped dialog templates load, and carry the parts the code and scripts rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Button.h"
#include "engine/Node.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/DialogAnimations.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/dialogs/DialogFixture.h"

namespace pawvilla {
namespace {

class DialogTemplatesTest : public DialogTest {};

// Walks the folder instead of a list, so a template added later, even in a subfolder, is checked
// without touching this test.
TEST_F(DialogTemplatesTest, EveryDialogTemplateLoadsWithoutErrors) {
    const std::filesystem::path folder = std::filesystem::path(PAWVILLA_ASSETS_DIR) / "Templates/Dialogs";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Templates are named relative to the assets folder, without extension and with forward
        // slashes on every platform: PopUpMessage.json in this folder becomes
        // "Templates/Dialogs/PopUpMessage".
        const std::string path =
            std::filesystem::relative(entry.path(), PAWVILLA_ASSETS_DIR).replace_extension().generic_string();
        SCOPED_TRACE(path);
        EXPECT_EQ(engine->templates().validate(path), std::vector<std::string>{});
        ++checked;
    }
    // Without this, a folder holding no templates would pass, since the loop would have nothing to
    // check.
    EXPECT_GT(checked, 0);
}

TEST_F(DialogTemplatesTest, DialogsHaveTheirFrameAnimationAndNamedButtons) {
    // A false flag is checked too: the dialog must then lack that component. The noButton flag is
    // looked at only for confirmation dialogs, so the rating dialog's row has all three off and
    // just its frame and animation are tested.
    struct Case {
        const char* path;
        bool message;
        bool confirmation;
        bool noButton;
    };
    const Case cases[] = {
        {"Templates/Dialogs/PopUpMessage", true, false, false},
        {"Templates/Dialogs/MorningCatMessage", true, false, false},
        {"Templates/Dialogs/SaveGameHint", true, false, false},
        {"Templates/Dialogs/ConfirmationDialog", false, true, true},
        {"Templates/Dialogs/ConfirmationDialogWONo", false, true, false},
        {"Templates/Dialogs/PawvillaRatingDialog", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // No scene is opened and no frame runs, so this sees the references exactly as the
        // template wires them.
        auto dialog = engine->templates().instantiate(c.path);
        ASSERT_NE(dialog, nullptr);
        // This local hides the fixture's frame() method for the rest of the loop body.
        auto* frame = dialog->getComponent<HideDialogScript>();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->container);
        ASSERT_TRUE(frame->closeButton);
        // Tests tap buttons by node name, so renaming a node in a template breaks them even if the
        // reference still holds.
        EXPECT_EQ(frame->closeButton->node().name(), "CloseButton");
        auto* anim = dialog->getComponent<DialogAnimations>();
        ASSERT_NE(anim, nullptr);
        EXPECT_TRUE(anim->cat && anim->shadow && anim->message);
        // The animation must point at the frame of its own dialog, not merely at some frame.
        EXPECT_EQ(anim->hideDialog.get(), frame);

        auto* message = dialog->getComponent<PopUpMessage>();
        EXPECT_EQ(message != nullptr, c.message);
        if (message) {
            EXPECT_TRUE(message->messageText && message->catImage && message->imageContainer);
            ASSERT_TRUE(message->closeButton);
            EXPECT_EQ(message->closeButton->node().name(), "OkButton");
        }
        auto* confirmation = dialog->getComponent<ConfirmationDialog>();
        EXPECT_EQ(confirmation != nullptr, c.confirmation);
        if (confirmation) {
            EXPECT_TRUE(confirmation->message);
            ASSERT_TRUE(confirmation->ok);
            EXPECT_EQ(confirmation->ok->node().name(), "YesButton");
            // In the yes-only template the reference itself must be empty; a button that is merely
            // hidden would fail here.
            EXPECT_EQ(bool(confirmation->cancel), c.noButton);
            if (confirmation->cancel) {
                EXPECT_EQ(confirmation->cancel->node().name(), "NoButton");
            }
        }
    }
}

}  // namespace
}  // namespace pawvilla
