#pragma once
// The hints that offer rewarded videos and what follows a video that paid: the silver-for-video
// offer (with its last offer and its end), the coins hint with its video button, the daily
// wheel with its button, the offer of gold for another video. The videos themselves and the
// wheel's play belong to the advertising and the wheel; they are reached through hintsHooks().
// No reward is ever paid here without a video that paid out.
#include <string>

#include "base/Event.h"
#include "base/Random.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/hints/IHint.h"

namespace pawvilla {

class Button;
class ComponentRegistry;
class Text;

namespace rewards {
// "silver_chance_reward": the silver promised for the video being shown; taking it clears it.
// A negative mark means the video is not the cycle's (the room's own video button pays it).
int takeRewardSilver();
void saveRewardSilver(int silver);
// "salesmane_video_last_session".
int64_t getSalesmanVideoLastSession();
void setSalesmanVideoLastSession(int64_t session);
bool videosOffered();
bool videoLoaded();
void showVideo();
}  // namespace rewards

// Asks for a video once between two pauses when none is loaded; true when one is.
class VideoWanted {
public:
    bool loadedOrAsk();
    void forget() { asked_ = false; }

private:
    bool asked_ = false;
};

// Silver for watching a video, offered now and then (its idle time is "RewardedOfferDelay").
class HintRVForSilver1 : public IHint {
public:
    bool specialCurrentCondition() override;
    float getDelay() override;
    bool currentCondition(double m) override;
    DateTime getCurrentNextFireDT(double m) override;
    void postProcessDialog() override;
    void onPause() override { video_.forget(); }

private:
    bool sessionNeedMet() const;
    VideoWanted video_;
};

// The silver offer's dialog: yes shows a video that pays the offered silver; no may bring the
// last, larger offer (about half of the time) or else the end.
class HintRVForSilver : public Component {
public:
    static constexpr char kFinalOffer[] = "Templates/Hints/SilverOfferFinal";
    static constexpr char kEnd[] = "Templates/Hints/SilverOfferEnd";
    bool finalOffer = false;
    int rewardValue = 0;
    Ref<Text> rewardText;
    Ref<Button> yesButton;
    Ref<Button> noButton;

    void yes();
    void no();

    void loadFields(FieldReader& fields) override;
    void start() override;

private:
    Subscription yes_, no_;
    Random random_;
};

// Once a day a free spin of the wheel, when the silver offer cannot come now.
class DailyWheelOfFortuneHint : public IHint {
public:
    // The tag of the scene's silver-for-video hint.
    std::string mainWoFHint = "HintRVForSilver1";
    DateTime getCurrentNextFireDT(double m) override;

protected:
    void readFields(FieldReader& fields) override;
};

// The daily wheel dialog's button: the wheel, then the offer of gold for a video.
class DailyWoFButton : public Component {
public:
    static constexpr char kCycleMessage[] = "Hint_38";
    void start() override;

private:
    Subscription click_;
};

// Coins for a video when the shop has nothing the player can afford.
class HintRewardedVideo : public IHint {
public:
    static constexpr int kItemsEnough = 30;
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
    void postProcessDialog() override;
    void onPause() override { video_.forget(); }

private:
    VideoWanted video_;
};

class HintRewardedVideoButton : public Component {
public:
    void start() override;

private:
    Subscription click_;
};

// After a video paid: gold for one more video, or the thanks.
class HintMoreGoldPurrgemsWF : public Component {
public:
    Ref<Button> yesButton;
    Ref<Button> noButton;

    void loadFields(FieldReader& fields) override;
    void start() override;
    void onDestroy() override;

private:
    bool answered_ = false;
    Subscription yes_, no_;
};

void registerRewardCycle(ComponentRegistry& registry);

}  // namespace pawvilla
