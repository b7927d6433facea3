#pragma once
// Cat gossip: a repeatable hint in which an ordinary cat visiting the room says one short line.
// It waits a while after the first launch, says at most "GossipDailyCap" lines a day and keeps
// "NextGossipDelay" seconds between two; the speaker is drawn among the visiting ordinary cats
// and the line is the one heard least often among those that fit (the first authored on a tie).
#include <vector>

#include "base/Random.h"
#include "engine/Object.h"
#include "game/hints/IHint.h"

namespace pawvilla {

class IGossip;

class HintGossipCommon : public IHint {
public:
    static constexpr char kAnalyticsName[] = "HintGossip";
    static constexpr double kRetryMinutes = 5;

    std::vector<Ref<IGossip>> gossips;
    Ref<IGossip> selectedHint;

    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
    void preProcessDialog(Node& dialog) override;
    void postProcessDialog() override;
    std::vector<std::string> checkAuthoredData() const override;
    void dropUnknownEntries(const std::string& file) override;

    // The lines that fit now, in authored order.
    std::vector<IGossip*> fittingLines();

    void start() override;

private:
    void collectLines();
    bool collected_ = false;
    Random random_;
};

class ComponentRegistry;
void registerGossipComponents(ComponentRegistry& registry);

}  // namespace pawvilla
