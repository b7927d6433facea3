#pragma once
// A bowl carried from the room the player leaves into the next one, with its food.
#include <memory>

namespace pawvilla {

class Bowl;

struct BowlCarrier {
    std::shared_ptr<Bowl> bowl;
    float value = 0;
};

}  // namespace pawvilla
