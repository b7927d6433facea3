#pragma once
// A localised text in a dialog template: `{"type": "DialogText", "key": "Dialogs_Ok"}` next to
// a Text shows the active language's text for the key. It is set once, when the dialog is
// made, so code may replace it afterwards (a message set by the feature that shows it).
#include <string>

#include "engine/Component.h"

namespace pawvilla {

class DialogText : public Component {
public:
    DialogText() = default;
    explicit DialogText(std::string key) : key(std::move(key)) {}
    std::string key;

    void loadFields(FieldReader& fields) override;
    void awake() override;
};

// The localised text of `key` in the active language (the key itself without tables).
std::string localizedText(const std::string& key);

}  // namespace pawvilla
