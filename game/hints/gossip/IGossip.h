#pragma once
// One line of cat gossip, authored under the gossip hint of the level's hint list: news about a
// cat that has not come yet, a word about an item the player has not set up, a remark about a
// room. It fits while its cats, room and items say so; its text is the localised `gossipCode`,
// and how often it was heard is counted under that same key.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace pawvilla {

class IGossip : public Component {
public:
    // Fits only while at least one of these cats has never visited (none: no such test).
    std::vector<int> catIds;
    std::string levelRequired;
    bool isLevelShouldBeBought = false;
    bool isLevelShouldBeNotUsed = false;
    std::vector<std::string> itemsRequired;
    int correctItemsCount = 1;
    std::string gossipCode;
    // How often the line was heard, as read when the scene opened.
    int64_t impressions = 0;

    bool isItPossibleToShow();
    virtual bool checkCurrentCondition() { return true; }
    // Problems with the authored fields: unknown cats, items, room or text.
    std::vector<std::string> checkAuthoredData() const;
    void readImpressions();

    void loadFields(FieldReader& fields) override;
};

// Smokey's line: more than one room, and two days since the second one was bought.
class SmokeyGossip : public IGossip {
public:
    bool checkCurrentCondition() override;
};

// Stan's line: until the player has first uncovered a cat in disguise.
class StanGossip : public IGossip {
public:
    bool checkCurrentCondition() override;
};

}  // namespace pawvilla
