/*
 * Runs a prize wheel dialog that draws a reward from 1 to 5, turns the wheel until a sector of
 * that value stands at the top, and credits the reward once. rotate() draws the result first and
 * plans a spin that ends on it, so the motion never decides the prize. update() then moves the
 * wheel and the paw frame by frame. accept() pays and closes after the stop, while onDestroy()
 * pays what is still unpaid; both go through pay(), whose flag prevents a second credit.
 */
#include "game/wheel/WheelOfFortune.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr float kDefaultAspect = 2.0f;
constexpr float kTickVolume = 0.3f;

// An angle in [0, 360).
double positive(double degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
    double a = std::fmod(degrees, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// An angle in (-180, 180].
double signedAngle(double degrees) {
    double a = positive(degrees);
    // 350 becomes -10, which lets callers compare the distance from the top with a plain absolute
    // value.
    return a > 180.0 ? a - 360.0 : a;
}

MainMusic* music() {
    return MainMusic::instance();
}

}  // namespace

// --- one face ---

void WheelOfFortuneUI::loadFields(FieldReader& fields) {
    five = fields.node("five");
    four = fields.node("four");
    three = fields.node("three");
    two = fields.node("two");
    for (Node* n : fields.nodes("one")) one.emplace_back(n);
}

// Only the value 1 has several sectors, so only that case uses up a random draw. Null means the
// face has no such sector.
Node* WheelOfFortuneUI::sectorFor(int value, Random& random) const {
    switch (value) {
        case 5:
            return five.get();
        case 4:
            return four.get();
        case 3:
            return three.get();
        case 2:
            return two.get();
        default:
            if (one.empty()) return nullptr;
            return one[size_t(random.range(0, int(one.size())))].get();
    }
}

// A sector's angle on screen is the wheel's rotation plus its own, and 0 is the top. On a shared
// border the higher value wins because it is tested first; 0 means no sector is there.
int WheelOfFortuneUI::valueAtTop() const {
    const double half = getSectorWidth() / 2.0;
    auto atTop = [&](const Ref<Node>& sector) {
        return sector && std::abs(signedAngle(node().rotation() + sector->rotation())) <= half;
    };
    if (atTop(five)) return 5;
    if (atTop(four)) return 4;
    if (atTop(three)) return 3;
    if (atTop(two)) return 2;
    for (const auto& s : one)
        if (atTop(s)) return 1;
    return 0;
}

// --- the result ---

std::vector<double> WheelOfFortune::probabilities(float aspect) {
    // Each reward is `a` times less likely than the one before. With an aspect of 2 the weights 1,
    // 1/2, 1/4, 1/8 and 1/16 add up to 1.9375, giving about 0.516, 0.258, 0.129, 0.065 and 0.032.
    // An aspect below 1 favours the high rewards instead.
    auto forAspect = [](double a) {
        std::vector<double> p(5);
        double sum = 0;
        for (int k = 0; k < 5; ++k) sum += 1.0 / std::pow(a, k);
        for (int k = 0; k < 5; ++k) p[size_t(k)] = (1.0 / sum) / std::pow(a, k);
        return p;
    };
    const double a = double(aspect);
    bool usable = std::isfinite(a) && a > 0;
    std::vector<double> p;
    if (usable) {
        p = forAspect(a);
        double total = 0;
        for (double v : p) {
            if (!std::isfinite(v) || v < 0) usable = false;
            total += v;
        }
        if (std::abs(total - 1.0) > 1e-6) usable = false;
    }
    if (!usable) {
        log::warning("wheel of fortune: WheelProbabilityAspect " + std::to_string(aspect) +
                     " gives no chances that add up; using " + std::to_string(kDefaultAspect));
        p = forAspect(kDefaultAspect);
    }
    return p;
}

int WheelOfFortune::generateResult(float aspect, Random& random) {
    const std::vector<double> p = probabilities(aspect);
    const double u = random.value();
    double before = 0;
    // The chances are laid end to end and the draw picks the stretch it falls in. With an aspect
    // of 2, a draw of 0.6 lies between 0.516 and 0.774 and gives 2.
    for (int k = 1; k <= 5; ++k) {
        const double after = before + p[size_t(k - 1)];
        if (u >= before && u < after) return k;
        before = after;
    }
    // Reached when rounding leaves the sum of the chances just below 1 and the draw lands above
    // it.
    return 1;
}

int WheelOfFortune::generateResult() {
    return generateResult(CloudSettings::getWheelProbabilityAspect(), Random::shared());
}

// --- the dialog ---

void WheelOfFortune::loadFields(FieldReader& fields) {
    maxSpeedDegreesPerSec = fields.number("maxSpeedDegreesPerSec", maxSpeedDegreesPerSec);
    timeToReachMaxSpeedSec = fields.number("timeToReachMaxSpeedSec", timeToReachMaxSpeedSec);
    totalRotations = fields.integer("totalRotations", totalRotations);
    pawReturnTime = fields.number("pawReturnTime", pawReturnTime);
    eightSectors = fields.component<WheelOfFortuneUI>("eightSectors");
    fiveSectors = fields.component<WheelOfFortuneUI>("fiveSectors");
    spinButton = fields.component<Button>("spinButton");
    acceptButton = fields.component<Button>("acceptButton");
    close = fields.component<Button>("close");
    catsPaw = fields.node("catsPaw");
    // These two parts are optional, so every use of them tests for null.
    if (fields.has("winEffect")) winEffect = fields.node("winEffect");
    if (fields.has("resultText")) resultText = fields.component<Text>("resultText");
}

void WheelOfFortune::start() {
    // Designers' values the curve cannot use fall back to the built-in ones.
    if (!(maxSpeedDegreesPerSec > 0) || !std::isfinite(maxSpeedDegreesPerSec)) maxSpeedDegreesPerSec = 180;
    if (!(timeToReachMaxSpeedSec > 0) || !std::isfinite(timeToReachMaxSpeedSec)) timeToReachMaxSpeedSec = 4;
    if (!(pawReturnTime > 0) || !std::isfinite(pawReturnTime)) pawReturnTime = 0.1f;
    totalRotations = std::max(0, totalRotations);

    const bool five = CloudSettings::getWheelOfFortune5Sectors();
    if (WheelOfFortuneUI* f = fiveSectors.get()) f->node().setActive(five);
    if (WheelOfFortuneUI* e = eightSectors.get()) e->node().setActive(!five);
    active_ = five ? fiveSectors : eightSectors;
    if (!active_) active_ = five ? eightSectors : fiveSectors;

    if (Button* b = spinButton.get()) {
        clicks_.push_back(b->onClick.subscribe([this] { rotate(); }));
        b->node().setActive(true);
    }
    if (Button* b = acceptButton.get()) {
        clicks_.push_back(b->onClick.subscribe([this] { accept(); }));
        b->node().setActive(false);
    }
    if (Button* b = close.get()) {
        // Closing does the same as accepting, so the win is collected either way. Both buttons
        // stay hidden until the wheel has stopped.
        clicks_.push_back(b->onClick.subscribe([this] { accept(); }));
        b->node().setActive(false);
    }
    if (Node* w = winEffect.get()) w->setActive(false);

    acceleration = maxSpeedDegreesPerSec / timeToReachMaxSpeedSec;
    pawReturnSpeed = kPawSwing / pawReturnTime;
    if (WheelOfFortuneUI* w = active_.get()) {
        // A whole number of sector widths: a width of 45 and a draw of 3 start the wheel at 135
        // degrees.
        startDegrees = w->getSectorWidth() * float(Random::shared().range(0, w->getSectorsCount()));
        w->node().setRotation(startDegrees);
    }
    // No time passes here; this only sets the paw to match the starting angle.
    pawStep(0);
}

float WheelOfFortune::wheelAngle() const {
    WheelOfFortuneUI* w = active_.get();
    return w ? w->node().rotation() : 0.0f;
}

// Works once per dialog. It fixes the reward, the target and the whole speed curve up front, and
// spinStep only plays them back.
void WheelOfFortune::rotate() {
    if (spun_) return;
    WheelOfFortuneUI* w = active_.get();
    if (!w) return;
    if (MainMusic* m = music()) m->playClickButton(0.6f);
    if (Button* b = spinButton.get()) {
        b->setInteractable(false);
        // Faded while the wheel turns, so it reads as used.
        for (Image* image : b->node().getComponentsInChildren<Image>(true)) image->setColor({1, 1, 1, 0.5f});
        for (Text* label : b->node().getComponentsInChildren<Text>(true))
            label->setAlpha(label->alpha() * 0.5f);
    }
    if (Text* text = resultText.get()) text->setText(localizedText("WheelOfFortune_Spinning"));
    spun_ = true;
    reward = generateResult();

    Random& random = Random::shared();
    Node* sector = w->sectorFor(reward, random);
    target = sector;
    const float width = w->getSectorWidth();
    // Keeps the stop at least 2.5 degrees inside the sector's edges: a width of 45 allows an
    // offset of up to 20 degrees either way. Sectors of 5 degrees or less are hit in the centre.
    const float spread = std::max(0.0f, (width - 5) / 2);
    targetOffset_ = random.range(-spread, spread);
    startDegrees = w->node().rotation();
    // The wheel turns towards smaller angles, so turning by start plus sector angle brings the
    // sector to the top. Start 90, sector 225, offset 10 and 4 turns make 315 + 10 + 1440 = 1765;
    // the wheel ends at 125, and 125 + 225 = 350 is 10 degrees off the top. Without a sector the
    // wheel still turns and the reward stands.
    const double sectorAngle = sector ? positive(double(startDegrees) + sector->rotation()) : 0.0;
    totalRotationsDegrees = float(sectorAngle + targetOffset_ + double(totalRotations) * 360.0);
    // Possible with no full turns: a sector angle of 0 and an offset of -10 would mean turning
    // backwards, so 350 is used.
    if (totalRotationsDegrees < 0) totalRotationsDegrees += 360;

    // The curve: speed up for the set time (or less when the spin is short), hold the top speed,
    // brake at the same rate so that the wheel stops exactly at the total.
    const double a = acceleration;
    const double vmax = maxSpeedDegreesPerSec;
    const double total = totalRotationsDegrees;
    // The distance needed to reach top speed, and again to brake from it. At 180 degrees per
    // second and an acceleration of 45 it is 360 degrees, so a total of 1765 leaves 1045 to cover
    // at top speed, about 5.8 seconds.
    const double rampDistance = vmax * vmax / (2 * a);
    if (total >= 2 * rampDistance) {
        peakSpeed_ = vmax;
        accelTime_ = vmax / a;
        cruiseTime_ = (total - 2 * rampDistance) / vmax;
    } else {
        // Too short for top speed: half the way speeds up and half brakes. A total of 180 at an
        // acceleration of 45 peaks at 90 degrees per second after 2 seconds.
        peakSpeed_ = std::sqrt(a * total);
        accelTime_ = peakSpeed_ / a;
        cruiseTime_ = 0;
    }
    brakeTime_ = accelTime_;
    degreesToSlowdown = float(total - peakSpeed_ * peakSpeed_ / (2 * a));
    currentRotationsDegrees = 0;
    currentSpeed = 0;
    spinTime_ = 0;
    rotationActivated = true;
}

// Computes the turned angle directly from the elapsed time instead of adding up steps, so the
// frame rate cannot shift where the wheel stops. Past the end it returns the exact total, free of
// rounding from the three phases.
float WheelOfFortune::coveredAt(double t) const {
    const double a = acceleration;
    if (t <= 0) return 0;
    if (t < accelTime_) return float(0.5 * a * t * t);
    const double ramp = 0.5 * a * accelTime_ * accelTime_;
    if (t < accelTime_ + cruiseTime_) return float(ramp + peakSpeed_ * (t - accelTime_));
    const double u = t - accelTime_ - cruiseTime_;
    if (u < brakeTime_) return float(ramp + peakSpeed_ * cruiseTime_ + peakSpeed_ * u - 0.5 * a * u * u);
    return totalRotationsDegrees;
}

void WheelOfFortune::spinStep(float dt) {
    if (!rotationActivated) return;
    spinTime_ += std::max(0.0, double(dt));
    const double end = accelTime_ + cruiseTime_ + brakeTime_;
    // A long last frame is cut to the end of the curve, so the wheel cannot overshoot its target.
    const double t = std::min(spinTime_, end);
    currentRotationsDegrees = coveredAt(t);
    if (t < accelTime_) {
        currentSpeed = float(acceleration * t);
    } else if (t < accelTime_ + cruiseTime_) {
        currentSpeed = float(peakSpeed_);
    } else {
        currentSpeed = float(std::max(0.0, peakSpeed_ - acceleration * (t - accelTime_ - cruiseTime_)));
    }
    // Clockwise: the engine turns counter-clockwise for positive angles.
    if (WheelOfFortuneUI* w = active_.get())
        w->node().setRotation(float(positive(double(startDegrees) - double(currentRotationsDegrees))));
    if (spinTime_ < end) return;

    // Cleared on the finishing frame, so the steps below run once per spin.
    rotationActivated = false;
    currentSpeed = 0;
    if (Node* effect = winEffect.get()) effect->setActive(true);
    if (Button* b = spinButton.get()) b->node().setActive(false);
    if (Button* b = acceptButton.get()) b->node().setActive(true);
    if (Button* b = close.get()) b->node().setActive(true);
    if (Text* text = resultText.get()) {
        std::string line = localizedText(reward == 1 ? "WheelOfFortune_WonOne" : "WheelOfFortune_Won");
        // A text without the placeholder is shown unchanged.
        if (const auto at = line.find("{0}"); at != std::string::npos)
            line.replace(at, 3, std::to_string(reward));
        text->setText(line);
    }
    if (MainMusic* m = music()) m->playMinigameWin(0.5f);
}

// After the stop this is the drawn offset with its sign reversed: in the example at rotate(), an
// offset of 10 reads as -10.
float WheelOfFortune::stopOffsetFromCentre() const {
    Node* t = target.get();
    if (!t) return 0;
    return float(signedAngle(double(wheelAngle()) + t->rotation()));
}

void WheelOfFortune::pawStep(float dt) {
    WheelOfFortuneUI* w = active_.get();
    if (!w) return;
    // How far the wheel is into the current sector width. It falls while the wheel turns, then
    // jumps back up to nearly a full width as the next border passes.
    const double phi = std::fmod(positive(wheelAngle()), double(w->getSectorWidth()));
    if (phi >= 0 && phi <= kPawBand) {
        // Within the band the paw follows the wheel, from 0 at the band's far edge to twice the
        // band at the border itself. Beyond the border it swings back at its own speed.
        pawAngle_ = float((kPawBand - phi) * 2);
        // One tick per pass: the flag is set again only once the paw is outside the band. A wheel
        // at rest makes no sound.
        if (firstPawTouch && rotationActivated)
            if (MainMusic* m = music()) m->playWheelOfFortuneTick(kTickVolume);
        firstPawTouch = false;
    } else {
        pawAngle_ = std::max(0.0f, pawAngle_ - pawReturnSpeed * std::max(0.0f, dt));
        firstPawTouch = true;
    }
    if (Node* paw = catsPaw.get()) paw->setRotation(pawAngle_);
}

void WheelOfFortune::update(float dt) {
    // The wheel moves first, because the paw reads its angle from this frame.
    spinStep(dt);
    pawStep(dt);
}

void WheelOfFortune::pay() {
    if (paid_) return;
    // Set before the credit, so no later call can pay the same win again.
    paid_ = true;
    if (reward > 0) GameState::addPurrgems(0, reward, std::string("WheelOfFortune"));
}

void WheelOfFortune::accept() {
    if (!isStopped() || paid_) return;
    if (MainMusic* m = music()) m->playClickButton(0.6f);
    // Paid before the dialog goes away, so onDestroy finds nothing left to credit.
    pay();
    if (MainMusic* m = music()) m->playTakePurrgems();
    if (HideDialogScript* hide = node().getComponent<HideDialogScript>()) {
        hide->close();
    } else {
        node().destroy();
    }
}

void WheelOfFortune::finishClose() {
    if (closedRaised_) return;
    // Set before anyone is told, so a listener that leads back here does not cause a second
    // notice.
    closedRaised_ = true;
    closed();
    // The callback is moved out before the call and gets the amount paid, or 0 when nothing was.
    if (auto done = std::move(onClosed)) done(paid_ ? reward : 0);
}

// However the dialog goes (a scene change, the back key), the spin the player was given is not
// lost: a win drawn and not yet collected is credited, and so is one never spun.
void WheelOfFortune::onDestroy() {
    if (!paid_) {
        // A wheel still turning already has its reward from rotate(); only an unspun one draws
        // here.
        if (!spun_) reward = generateResult();
        log::info("wheel of fortune: closed before its win was collected; crediting " +
                  std::to_string(reward));
        pay();
    }
    // Comes after the payment so that the callback reports the credited amount.
    finishClose();
}

// Returns null, without calling `onClosed`, when the dialog cannot be made. The returned pointer
// does not own the wheel, as the dialog manager is handed the node.
WheelOfFortune* showWheelOfFortune(std::function<void(int gold)> onClosed, bool ignoreQueue) {
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return nullptr;
    std::unique_ptr<Node> dialog = dialogs->createDialog(WheelOfFortune::kDialogTemplate);
    if (!dialog) return nullptr;
    WheelOfFortune* wheel = dialog->getComponent<WheelOfFortune>();
    if (!wheel) {
        log::error(std::string(WheelOfFortune::kDialogTemplate) + ": no WheelOfFortune component");
        return nullptr;
    }
    // Set before showing, so the callback is in place however soon the dialog closes.
    wheel->onClosed = std::move(onClosed);
    dialogs->showCustomDialog(std::move(dialog), ignoreQueue);
    return wheel;
}

void registerWheelComponents(ComponentRegistry& registry) {
    registry.add<WheelOfFortune>("WheelOfFortune");
    registry.add<WheelOfFortuneUI>("WheelOfFortuneUI");
}

}  // namespace pawvilla
