#pragma once
// The interface of a level: the balances along the top, the round buttons along the bottom
// (shop, storage, rooms, gifts, album), and the placing bar with its cancel button that takes
// their place while a goods waits for a place.
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/goods/SceneType.h"

namespace pawvilla {

class Node;
class Text;

// Opens the goods list as the shop or as the storage.
class GoodsListButton : public Component {
public:
    SceneType type = SceneType::Shop;
    void awake() override;

private:
    Subscription click_;
};

// Bobs its node up and down (the arrows over the places that accept the goods being placed).
class Bob : public Component {
public:
    float amplitude = 14;
    float period = 1.1f;
    void start() override;
    void update(float dt) override;

private:
    float base_ = 0;
    float time_ = 0;
};

// Breathes: its node's scale swells and settles (the rings of the places that accept the goods).
class Pulse : public Component {
public:
    float amount = 0.06f;
    float period = 1.1f;
    void update(float dt) override;

private:
    float time_ = 0;
};

namespace LevelInterface {

// The balances and the toolbar, under one node tagged "UI"; returns it.
Node& buildRegular(Node& root);
// The placing bar (hint and cancel button), hidden until a goods waits for a place; returns it.
Node& buildPlacing(Node& root);

}  // namespace LevelInterface
}  // namespace pawvilla
