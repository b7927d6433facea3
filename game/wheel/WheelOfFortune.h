#pragma once
// The wheel of fortune: a dialog in which the player spins once and wins 1 to 5 gold. The win
// is drawn first (small wins likely, tuned by "WheelProbabilityAspect"), then the wheel spins
// so that it comes to rest on a sector of that value, a little off its centre line. A paw at
// the top flicks as the sectors' edges pass it.
//
// The spin follows one fixed curve of time (speed up to the top speed, hold, brake over the last
// stretch), so it stops on the same point at any frame rate and after a stalled frame.
//
//   showWheelOfFortune([](int gold) { ... the wheel has closed, `gold` was credited ... });
#include <functional>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Button;
class ComponentRegistry;
class Node;
class Random;
class Text;

// One face of the wheel: its sector pictures, each a child turned about the hub.
class WheelOfFortuneUI : public Component {
public:
    Ref<Node> five, four, three, two;
    std::vector<Ref<Node>> one;

    int getSectorsCount() const { return int(one.size()) + 4; }
    float getSectorWidth() const { return 360.0f / float(getSectorsCount()); }
    // The sector worth `value`; for 1, one of the `one` sectors drawn uniformly.
    Node* sectorFor(int value, Random& random) const;
    // The value of the sector under the paw when the wheel stands at its node's rotation.
    int valueAtTop() const;

    void loadFields(FieldReader& fields) override;
};

class WheelOfFortune : public Component {
public:
    static constexpr char kDialogTemplate[] = "Templates/Dialogs/WheelOfFortune";
    // How far the paw swings back, and the band of each sector (from its edge) that lifts it.
    static constexpr float kPawSwing = 20;
    static constexpr float kPawBand = 10;

    float maxSpeedDegreesPerSec = 180;
    float timeToReachMaxSpeedSec = 4;
    int totalRotations = 6;
    float pawReturnTime = 0.1f;
    Ref<WheelOfFortuneUI> eightSectors, fiveSectors;
    Ref<Button> spinButton, acceptButton, close;
    Ref<Node> catsPaw;
    Ref<Node> winEffect;
    // "Spin the wheel" until it stops, then the win.
    Ref<Text> resultText;
    int reward = 0;

    // The spin's state.
    float acceleration = 0;
    float currentSpeed = 0;
    bool rotationActivated = false;
    float totalRotationsDegrees = 0;
    float currentRotationsDegrees = 0;
    float degreesToSlowdown = 0;
    float startDegrees = 0;
    float pawReturnSpeed = 0;
    Ref<Node> target;
    bool firstPawTouch = true;

    // Raised once when the dialog closes.
    Event<> closed;
    // Called once when the dialog closes, with the gold it credited.
    std::function<void(int gold)> onClosed;

    // The win for aspect A: k in 1..5 with chance a / A^(k-1). An aspect the formula cannot use
    // (not above 0, not a number, so large the chances stop adding up) is replaced by the
    // default 2, with a log line.
    static int generateResult(float aspect, Random& random);
    static std::vector<double> probabilities(float aspect);
    int generateResult();

    // The face on screen.
    WheelOfFortuneUI* wheel() const { return active_.get(); }
    bool isStopped() const { return spun_ && !rotationActivated; }
    bool isPaid() const { return paid_; }
    // The angle of the target's centre line from the paw when the wheel stopped (degrees).
    float stopOffsetFromCentre() const;

    void rotate();
    void accept();

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    void pay();
    void finishClose();
    void spinStep(float dt);
    void pawStep(float dt);
    float wheelAngle() const;
    // Where the spin stands after `t` seconds of it, on the fixed speed curve.
    float coveredAt(double t) const;

    Ref<WheelOfFortuneUI> active_;
    bool spun_ = false;
    bool paid_ = false;
    bool closedRaised_ = false;
    double spinTime_ = 0;
    double accelTime_ = 0, cruiseTime_ = 0, brakeTime_ = 0, peakSpeed_ = 0;
    float pawAngle_ = 0;
    float targetOffset_ = 0;
    std::vector<Subscription> clicks_;
};

// Shows the wheel (at once by default, else through the dialog queue) and returns it, or null
// when no dialog could be made. `onClosed` hears the gold credited when it closes.
WheelOfFortune* showWheelOfFortune(std::function<void(int gold)> onClosed = {}, bool ignoreQueue = true);

void registerWheelComponents(ComponentRegistry& registry);

}  // namespace pawvilla
