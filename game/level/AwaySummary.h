#pragma once
// "While you were away": after an absence of more than an hour whose replay brought visits, a
// small card tells the player, when the room opens, how long they were gone, which cats came
// (new ones marked) and what waits in the gift jar. It pays nothing (the gifts are collected
// as ever) and a tap anywhere closes it.
#include <set>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace pawvilla {

class Node;

class AwaySummary : public Component {
public:
    static constexpr double kMinimumAwayMinutes = 60;

    // Put into every room as it is built, before the time away is replayed.
    static void attachTo(Node& root);
    // True: no room sums up an absence (the economy simulator's player reads no cards).
    static bool& leftOut();

    void awake() override;
    void start() override;

private:
    Routine showOnceCaughtUp();

    bool armed_ = false;
    DateTime leftAt_;
    TimeSpan away_;
    std::size_t giftsBefore_ = 0;
    std::set<std::pair<int, std::string>> visitsBefore_;  // cat id, end time text
};

}  // namespace pawvilla
