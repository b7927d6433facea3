/*
 * Keeps the active state of a target node, or of the collected images' nodes, equal to a boolean
 * setting. start() settles which of the two is controlled and subscribes before its first apply();
 * each later resume or finished fetch calls apply() again, which reads the setting anew.
 */
#include "game/data/SettingSwitch.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "game/data/CloudSettings.h"

namespace pawvilla {

SettingSwitch::SettingSwitch(std::string settingName, Node* target)
    : settingName_(std::move(settingName)), target_(target) {}

void SettingSwitch::registerType(ComponentRegistry& registry) {
    registry.add<SettingSwitch>("SettingSwitch");
}

void SettingSwitch::loadFields(FieldReader& fields) {
    settingName_ = fields.string("settingName");
    if (settingName_.empty()) fields.error("SettingSwitch needs a \"settingName\"");
    if (fields.has("target")) target_ = fields.node("target");
}

void SettingSwitch::start() {
    if (!target_) {
        images_.clear();
        for (Image* image : node().getComponentsInChildren<Image>(/*includeInactive=*/true)) {
            image->setRaycastTarget(false);
            images_.emplace_back(image);
        }
    }
    if (Engine* e = Engine::instance()) resumed_ = e->resumed.subscribe([this] { apply(); });
    fetched_ = CloudSettings::fetchFinished().subscribe([this] { apply(); });
    apply();
}

void SettingSwitch::onDestroy() {
    // Both callbacks capture this, so the subscriptions must end before the component goes.
    resumed_.reset();
    fetched_.reset();
}

void SettingSwitch::apply() {
    const bool on = CloudSettings::getBool(settingName_);
    if (Node* target = target_.get()) {
        target->setActive(on);
        return;
    }
    // A Ref may have come to hold nothing since start(), so each is checked.
    for (const Ref<Image>& image : images_) {
        if (Image* i = image.get()) i->node().setActive(on);
    }
}

}  // namespace pawvilla
