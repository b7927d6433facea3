#pragma once
// The yes/no dialog (or yes only). Whoever asked gets exactly one answer: the button pressed,
// or no when the dialog goes away without a choice (closed by its frame, dropped from the
// queue, or taken down with its scene).
//
// The answer may come while a scene is being torn down: handlers should hold Refs, not raw
// pointers, to the objects they touch.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Button;
class Text;

class ConfirmationDialog : public Component {
public:
    using ResultHandler = std::function<void(bool result, const std::any& tag)>;

    Ref<Button> ok;
    Ref<Button> cancel;  // absent in the yes-only dialog
    Ref<Text> message;
    // The object that asked, handed back with the answer.
    std::any tag;
    // The dialog's name in analytics ("BuyingConfirmation", "NoMoney", ...).
    std::string type;

    // (result, tag); raised once, then cleared.
    Event<bool, const std::any&> dialogResultEvent;

    void setMessage(const std::string& text, std::any tag, const std::string& type);
    // Subscribes a handler that lives as long as the dialog.
    void addResultHandler(ResultHandler handler);
    // Whether the answer is still to be given.
    bool isWaitingForAnswer() const { return !answered_; }

    void loadFields(FieldReader& fields) override;
    void start() override;
    void onDestroy() override;

private:
    void onClick(bool result);
    void answer(bool result);

    bool answered_ = false;
    std::vector<Subscription> subscriptions_;
};

}  // namespace pawvilla
