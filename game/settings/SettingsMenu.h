#pragma once
// The settings panel: a dialog over the current screen with one section per feature (sound and
// music first; signing in and the advertising preference add theirs). Each section lives in its
// own file of this folder and is listed once in SettingsRegistration.cpp:
//
//   addSettingsSection({"Sound", 10, buildSoundSection});
//
// A section builds its rows with addRow() when the panel opens; the panel grows to fit them.
// Escape, the close button or a tap beside the panel close it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Node;
class SettingsMenu;

struct SettingsSection {
    std::string name;  // names the section's node ("Sound")
    int order = 0;     // sections are shown lowest first
    std::function<void(SettingsMenu& menu)> build;
};

// Adds (or, under the same name, replaces) a section of every panel opened from now on.
void addSettingsSection(SettingsSection section);
const std::vector<SettingsSection>& settingsSections();

class SettingsMenu : public Component {
public:
    // Height of one row as a fraction of the screen height.
    static constexpr float kRowHeight = 0.078f;

    // Opens the panel over the current scene at once; the open one when it is already up. Null
    // when the scene has no place for dialogs.
    static SettingsMenu* open();
    // The panel on screen, or null.
    static SettingsMenu* current();

    // A new row at the bottom of the list, as wide as the panel, `rows` rows high. Only while
    // sections are being built.
    Node& addRow(const std::string& name, float rows = 1);
    // The section being built now (rows go under it).
    Node* sectionNode() const { return section_.get(); }

    // Keeps a section's subscription for as long as the panel is open.
    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    void close();
    void onDestroy() override;

private:
    static std::unique_ptr<Node> build();
    void beginSection(const std::string& name);
    void finishLayout();

    Ref<Node> panel_;
    Ref<Node> list_;
    Ref<Node> section_;
    float usedRows_ = 0;
    std::vector<Subscription> subscriptions_;
};

}  // namespace pawvilla
