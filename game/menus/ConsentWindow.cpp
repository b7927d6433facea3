/*
 * Connects the consent screen's buttons to their actions and, on acceptance, records the consent
 * and opens the current level. awake fills in the button references left empty, then subscribes to
 * the clicks; the subscriptions are kept as members of the window. The two link buttons ask
 * pageLink for their address at each tap, so they follow the setting as it is then.
 */
#include "game/menus/ConsentWindow.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/menus/BundledPages.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr float kClickVolume = 0.6f;

Button* findButton(Node& under, const char* name) {
    Node* n = under.findDescendant(name);
    return n ? n->getComponent<Button>() : nullptr;
}

void openLink(const std::string& url) {
    // A link that fails to open is only logged; the screen stays as it was.
    if (!platform().links->open(url)) log::warning("Could not open " + url);
}

}  // namespace

void ConsentWindow::awake() {
    platform().analytics->logEvent("c_opened_scene", {{"scene", SceneNames::consent}});

    if (!termsButton) termsButton = findButton(node(), "TermsButton");
    if (!privacyButton) privacyButton = findButton(node(), "PrivacyButton");
    if (!acceptButton) acceptButton = findButton(node(), "AcceptButton");

    if (Button* b = termsButton.get()) terms_ = b->onClick.subscribe([this] { openTerms(); });
    if (Button* b = privacyButton.get()) privacy_ = b->onClick.subscribe([this] { openPrivacyPolicy(); });
    if (Button* b = acceptButton.get()) {
        accept_ = b->onClick.subscribe([this] { accept(); });
    } else {
        log::error("ConsentWindow: no accept button; the player cannot get past this screen");
    }
}

void ConsentWindow::openTerms() {
    openLink(pageLink(CloudSettings::getTermsOfUseLink(), "terms"));
}

void ConsentWindow::openPrivacyPolicy() {
    openLink(pageLink(CloudSettings::getPrivacyPolicyLink(), "privacy"));
}

void ConsentWindow::accept() {
    // A second tap before the level opens must not count the consent twice.
    if (accepted_) return;
    // Raised before the other steps and not lowered again, so one window accepts once.
    accepted_ = true;
    if (MainMusic* music = MainMusic::instance()) music->playClickButton(kClickVolume);
    // Recorded before the scene change, so the level opens with the terms already accepted.
    GameState::acceptTermsOfUse();
    platform().analytics->logEvent("c_accepted_consent");
    GameState::showScene(GameState::getLevel(), false, false);
}

}  // namespace pawvilla
