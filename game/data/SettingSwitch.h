#pragma once
// Shows or hides scene objects by a boolean remote setting named in the scene data, so seasonal
// decorations and optional buttons can be switched on and off without a new build.
//
// Scene data fields: "settingName" (the setting's key) and optionally "target" (a node path).
// With a target, the target is shown or hidden. Without one, every image on this node and
// below it (inactive ones too) is collected when the scene opens, made to ignore taps (decor
// must never swallow a tap meant for what lies behind it), and shown or hidden. The setting is
// applied when the scene opens, again after every resume from the background and whenever a
// fetch of the settings ends, also when the switch has hidden its own node.
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Object.h"

namespace pawvilla {

class ComponentRegistry;

class SettingSwitch : public Component {
public:
    SettingSwitch() = default;
    explicit SettingSwitch(std::string settingName, Node* target = nullptr);

    // Registers the component under its scene-data name "SettingSwitch".
    static void registerType(ComponentRegistry& registry);

    const std::string& settingName() const { return settingName_; }
    Node* target() const { return target_.get(); }
    const std::vector<Ref<Image>>& images() const { return images_; }

    void loadFields(FieldReader& fields) override;
    void start() override;
    void onDestroy() override;

    // Reads the setting and shows or hides what this switch controls.
    void apply();

private:
    std::string settingName_;
    Ref<Node> target_;
    std::vector<Ref<Image>> images_;
    // Held by the engine and the settings, not by the node: a hidden node hears no onResume.
    Subscription resumed_;
    Subscription fetched_;
};

}  // namespace pawvilla
