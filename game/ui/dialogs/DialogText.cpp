/*
 * Looks a key up in the platform's localization tables once, in awake, and writes the result into
 * the Text on the same node.
 */
#include "game/ui/dialogs/DialogText.h"

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "platform/Platform.h"

namespace pawvilla {

std::string localizedText(const std::string& key) {
    auto& tables = platform().localization;
    return tables ? tables->text(key) : key;
}

void DialogText::loadFields(FieldReader& fields) {
    key = fields.string("key", key);
}

void DialogText::awake() {
    // An empty key leaves the Text as it is and logs no warning.
    if (key.empty()) return;
    Text* text = node().getComponent<Text>();
    if (!text) {
        log::warning("DialogText without a Text on " + node().path());
        return;
    }
    text->setText(localizedText(key));
}

}  // namespace pawvilla
