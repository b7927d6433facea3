#include "game/settings/SettingsMenu.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/data/GameContext.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogSupport.h"
#include "game/ui/dialogs/HideDialogScript.h"

namespace pawvilla {
namespace {

using namespace kit;

// Heights as fractions of the screen height.
constexpr float kHeader = 0.085f;
constexpr float kFooter = 0.06f;  // clears the panel's bottom border

struct SettingsMemory {
    std::vector<SettingsSection> sections;
    Ref<SettingsMenu> open;
};

SettingsMemory& memory() {
    return gameContext().get<SettingsMemory>();
}

float screenHeight() {
    Engine* e = Engine::instance();
    return e ? e->screenSize().y : 1920.0f;
}

}  // namespace

void addSettingsSection(SettingsSection section) {
    auto& sections = memory().sections;
    std::erase_if(sections, [&](const SettingsSection& s) { return s.name == section.name; });
    sections.push_back(std::move(section));
    std::stable_sort(sections.begin(), sections.end(),
                     [](const SettingsSection& a, const SettingsSection& b) { return a.order < b.order; });
}

const std::vector<SettingsSection>& settingsSections() {
    return memory().sections;
}

SettingsMenu* SettingsMenu::current() {
    SettingsMenu* menu = memory().open.get();
    return menu && !menu->node().isDestroying() ? menu : nullptr;
}

SettingsMenu* SettingsMenu::open() {
    if (SettingsMenu* shown = current()) return shown;
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return nullptr;
    std::unique_ptr<Node> root = build();
    SettingsMenu* menu = root->getComponent<SettingsMenu>();
    if (!dialogs->showCustomDialog(std::move(root), true)) return nullptr;
    memory().open = menu;
    return menu;
}

std::unique_ptr<Node> SettingsMenu::build() {
    auto root = std::make_unique<Node>("SettingsMenu");
    root->setAnchors({0, 0}, {1, 1});
    root->setSizeDelta({0, 0});
    Image& shadow = picture(area(*root, "Shadow", {0, 0}, {1, 1}), "", Color{0, 0, 0, 0.55f}, true);
    shadow.setColor({0, 0, 0, 0.55f});

    Node& panel = area(*root, "Panel", {0.07f, 0.5f}, {0.93f, 0.5f});
    picture(panel, "Images/Service/panel", cream, true);
    Node& ribbon = panel.createChild("Ribbon");
    ribbon.setAnchors({0.08f, 1}, {0.92f, 1});
    ribbon.setPivot({0.5f, 0.5f});
    ribbon.setSizeDelta({0, screenHeight() * 0.075f});
    ribbon.setPosition({0, -screenHeight() * 0.012f});
    picture(ribbon, "Images/Service/ribbon", rose);
    label(ribbon, "Title", "Settings_Title", {0.14f, 0.22f}, {0.86f, 0.8f}, 0.03f, white, FontStyle::Bold);

    Node& rows = area(panel, "Rows", {0.04f, 0}, {0.96f, 1});

    Button& closeButton =
        iconButton(panel, "CloseButton", "", {0.97f, 0.99f}, 0.12f, "Images/Service/btn_close", rose);

    HideDialogScript& frame = root->addComponent<HideDialogScript>();
    frame.container = &panel;

    SettingsMenu& menu = root->addComponent<SettingsMenu>();
    menu.panel_ = &panel;
    menu.list_ = &rows;
    for (const SettingsSection& section : settingsSections()) {
        if (!section.build) continue;
        menu.beginSection(section.name);
        section.build(menu);
    }
    menu.section_.reset();
    menu.finishLayout();

    // The close button of the panel itself: a dialog frame would move it onto the screen's
    // menu button, and the room has none.
    menu.keep(closeButton.onClick.subscribe([&menu] {
        dialogs::playClick();
        dialogs::reportClosed("Close", "SettingsMenu");
        menu.close();
    }));
    return root;
}

void SettingsMenu::beginSection(const std::string& name) {
    Node* rows = list_.get();
    if (!rows) return;
    Node& section = rows->createChild(name);
    section.setAnchors({0, 0}, {1, 1});
    section.setSizeDelta({0, 0});
    section_ = &section;
}

Node& SettingsMenu::addRow(const std::string& name, float rows) {
    Node* parent = section_ ? section_.get() : list_.get();
    if (!parent) parent = &node();
    const float h = screenHeight();
    Node& row = parent->createChild(name);
    row.setAnchors({0, 1}, {1, 1});
    row.setPivot({0.5f, 1});
    row.setSizeDelta({0, rows * kRowHeight * h});
    row.setPosition({0, -(kHeader + usedRows_ * kRowHeight) * h});
    usedRows_ += rows;
    return row;
}

void SettingsMenu::finishLayout() {
    if (Node* panel = panel_.get())
        panel->setSizeDelta(
            {0, (kHeader + std::max(usedRows_, 1.0f) * kRowHeight + kFooter) * screenHeight()});
}

void SettingsMenu::close() {
    if (node().isDestroying()) return;
    if (HideDialogScript* frame = node().getComponent<HideDialogScript>()) {
        frame->close();
        return;
    }
    node().destroy();
}

void SettingsMenu::onDestroy() {
    subscriptions_.clear();
    if (memory().open.get() == this) memory().open.reset();
}

}  // namespace pawvilla
