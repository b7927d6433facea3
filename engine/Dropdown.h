#pragma once
// A choice among option texts. A tap opens a list of the options under the drop-down (a child
// node "Dropdown List" with one button "Item <i>" per option); tapping an option selects it
// and closes the list. `value` is the index of the chosen option.
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Text;

class Dropdown : public Component, public TapHandler {
public:
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);  // keeps the value when still in range
    void addOption(std::string option);
    void clearOptions();

    int value() const { return value_; }
    // Clamped to the options there are; raises onValueChanged when the value changes.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    // The text of the chosen option ("" when there are none).
    std::string selectedText() const;
    // Index of the option with this text, or -1.
    int indexOf(const std::string& option) const;

    // Shows the chosen option's text.
    Text* captionText() const { return caption_.get(); }
    void setCaptionText(Text* t);

    bool interactable() const { return interactable_; }
    void setInteractable(bool i) { interactable_ = i; }

    bool isExpanded() const;
    void show();
    void hide();
    // Height of one option row of the list.
    float itemHeight() const { return itemHeight_; }
    void setItemHeight(float h) { itemHeight_ = h; }

    void onTap(const PointerEventData& e) override;
    void onDestroy() override;
    void loadFields(FieldReader& f) override;

private:
    void refreshCaption();
    void choose(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    bool interactable_ = true;
    float itemHeight_ = 80;
    Ref<Text> caption_;
    Ref<Node> list_;
    std::vector<Subscription> itemSubs_;
};

}  // namespace pawvilla
