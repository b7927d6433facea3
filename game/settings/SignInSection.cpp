// The sign-in section of the settings panel: while nobody is signed in, what signing in is for,
// the account name and password fields and the sign-in button; once signed in, a line saying so.
// A sign-in shows a spinner until the answer comes, or for seven seconds at most: an answer
// that takes longer counts as failed here (a late success still signs in and merges).
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "game/audio/MainMusic.h"
#include "game/auth/AuthController.h"
#include "game/settings/SettingsMenu.h"
#include "game/settings/SettingsSections.h"
#include "game/ui/ScreenKit.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

using namespace kit;

constexpr float kSignInTimeout = 7.0f;

// Turns a height fraction into a font size on a base of 1920, cut to a whole number: 0.024 gives
// 46 and 0.018 gives 34.
Text& fieldText(Node& node, float height) {
    Text& t = node.addComponent<Text>("");
    t.setFontSize(int(1920 * height));
    t.setColor(cocoa);
    t.setAlignment(HAlign::Left, VAlign::Middle);
    t.setBestFit(true);
    return t;
}

// Runs a sign-in and decides which parts of the section are visible. It sits on the status row,
// which it never hides itself; it switches that row's two children and the other rows' parts, so
// update() can go on counting.
class SignInSection : public Component {
public:
    Ref<Node> notSignedIn;  // the two texts of a player not signed in
    Ref<Node> signedIn;
    Ref<Node> nameRow;
    Ref<Node> passwordRow;
    Ref<Node> signInButton;
    Ref<Node> spinner;
    Text* error = nullptr;
    TextField* name = nullptr;
    TextField* password = nullptr;
    SettingsMenu* menu = nullptr;

    void start() override {
        // Hidden before showState(), which keeps the button away while the spinner is active.
        if (spinner) spinner->setActive(false);
        showState();
    }

    void update(float dt) override {
        // An active spinner is the mark of a sign-in in progress, so no time is counted without
        // one.
        if (!spinner || !spinner->activeSelf()) return;
        waited_ += dt;
        if (waited_ >= kSignInTimeout) finish(false, "The cloud service did not answer in time.");
    }

    void signIn() {
        AuthController* auth = AuthController::instance();
        if (!auth || !name || !password) return;
        if (name->text().empty() || password->text().empty()) {
            if (error) error->setText(localized("SignIn_Missing"));
            return;
        }
        if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
        spinner->setActive(true);
        waited_ = 0;
        signInButton->setActive(false);
        if (error) error->setText("");
        // Subscribed before the request goes out, so an answer given during the call itself is not
        // missed.
        result_ = auth->onAuthResult().subscribe([this](bool ok) {
            AuthController* a = AuthController::instance();
            finish(ok, ok || !a ? "" : a->lastError());
        });
        auth->authWithAccount({name->text(), password->text()});
        // The password is not kept on screen or in memory longer than the sign-in needs it.
        password->setText("");
        password->blur();
    }

private:
    // Ends a sign-in, whether by an answer or by the time limit. Dropping the subscription first
    // means an answer after the limit no longer reaches this section, and the spinner must be off
    // before showState() or the button would stay hidden.
    void finish(bool ok, const std::string& why) {
        result_.reset();
        if (spinner) spinner->setActive(false);
        if (error)
            error->setText(ok            ? ""
                           : why.empty() ? localized("SignIn_Failed")
                                         : localized("SignIn_Failed") + " " + why);
        showState();
    }

    // An empty user id means nobody is signed in. Then the explanation and both fields show, with
    // the button only while no sign-in runs; with an id they all give way to the signed-in line.
    void showState() {
        const bool in = !AuthController::getUserId().empty();
        for (Node* n : {notSignedIn.get(), nameRow.get(), passwordRow.get()})
            if (n) n->setActive(!in);
        if (signInButton) signInButton->setActive(!in && !(spinner && spinner->activeSelf()));
        if (signedIn) signedIn->setActive(in);
    }

    static std::string localized(const std::string& key) { return platform().localization->text(key); }

    float waited_ = 0;
    Subscription result_;
};

// Builds a box with a text field in the row and hands the field back through `field`, which fills
// the section's own pointer.
Node& inputField(Node& row, const std::string& name, const std::string& placeholderKey, TextField*& field) {
    Node& box = area(row, name, {0.08f, 0.12f}, {0.92f, 0.88f});
    picture(box, "Images/Service/panel", white, true);
    Node& inner = area(box, "Text", {0.05f, 0}, {0.95f, 1});
    fieldText(inner, 0.024f);
    // The field sits on the box, so a tap anywhere on it focuses it.
    TextField& f = box.addComponent<TextField>();
    f.setMaxLength(64);
    f.setPlaceholder(platform().localization->text(placeholderKey));
    field = &f;
    return box;
}

}  // namespace

// Builds four rows of 1.6 + 1 + 1 + 1.4 = 5 row heights, or 0.39 of the screen height at
// kRowHeight, and gives the section its parts. signIn() relies on the spinner and the button being
// set here.
void buildSignInSection(SettingsMenu& menu) {
    Node& status = menu.addRow("SignInStatusRow", 1.6f);
    SignInSection& section = status.addComponent<SignInSection>();
    section.menu = &menu;

    Node& out = area(status, "NotSignedIn", {0, 0}, {1, 1});
    label(out, "NotSignedInTitle", "SignIn_NotSignedIn", {0.06f, 0.55f}, {0.94f, 0.95f}, 0.026f, cocoa,
          FontStyle::Bold);
    label(out, "NotSignedInWhy", "SignIn_Why", {0.06f, 0.05f}, {0.94f, 0.55f}, 0.02f);
    section.notSignedIn = out;
    Node& in = area(status, "SignedIn", {0, 0}, {1, 1});
    label(in, "SignedInText", "SignIn_SignedIn", {0.06f, 0.1f}, {0.94f, 0.9f}, 0.024f);
    section.signedIn = in;

    Node& nameRow = menu.addRow("SignInNameRow");
    inputField(nameRow, "AccountNameField", "SignIn_Name", section.name);
    section.nameRow = nameRow;
    Node& passwordRow = menu.addRow("SignInPasswordRow");
    inputField(passwordRow, "PasswordField", "SignIn_Password", section.password);
    section.password->setPassword(true);
    section.passwordRow = passwordRow;

    Node& buttonRow = menu.addRow("SignInButtonRow", 1.4f);
    Button& button = kit::button(buttonRow, "SignInButton", "SignIn_Button", {0.25f, 0.45f}, {0.75f, 0.95f},
                                 "Images/Service/button_green", leaf, 0.024f);
    section.signInButton = &button.node();
    SignInSection* s = &section;
    // Both handlers hold a plain pointer to the section, so they may not outlive its row; keep()
    // ties the tap's subscription to the open panel.
    menu.keep(button.onClick.subscribe([s] { s->signIn(); }));
    section.password->onSubmit = [s](const std::string&) { s->signIn(); };
    // The centre is that of the button, (0.25 + 0.75) / 2 = 0.5 and (0.45 + 0.95) / 2 = 0.7, so
    // the spinner takes the hidden button's place.
    Node& spinner = square(buttonRow, "SignInSpinner", {0.5f, 0.7f}, 0.07f);
    picture(spinner, "Images/Service/loader_spinner", Color::clear()).setPreserveAspect(true);
    spinner.addComponent<Spin>();
    section.spinner = spinner;
    Node& error = area(buttonRow, "SignInError", {0.05f, 0}, {0.95f, 0.42f});
    Text& errorText = fieldText(error, 0.018f);
    errorText.setColor(rose);
    errorText.setAlignment(HAlign::Center, VAlign::Middle);
    section.error = &errorText;
}

}  // namespace pawvilla
