#pragma once
// A clean process for each visit test: fresh fakes on a fixed day, the shipped cat roster, the
// built-in settings (a test serves others with `serve`), no hooks, and a seeded random source.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "base/Random.h"
#include "engine/Resources.h"
#include "game/cats/CatRoster.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/goods/GoodsHooks.h"
#include "game/visits/VisitHooks.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

inline DateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::fromYmd(y, mo, d, h, mi, s, DateTimeKind::Local);
}

class VisitTest : public ::testing::Test {
protected:
    VisitTest() {
        cleanProcess();
        remote = std::make_shared<MemoryRemoteSettings>();
        tp.remoteSettings = remote;
        tp.install();
        Random::shared().seed(20261222);
        tp.clock->setNow(local(2026, 3, 10, 12, 0));
        Resources shipped(PAWVILLA_ASSETS_DIR);
        CatRoster::load(shipped);
    }
    ~VisitTest() override { cleanProcess(); }

    static void cleanProcess() {
        GameState::resetContext();
        CloudSettings::reset();
        CatRoster::reset();
        resetVisitHooks();
        resetGoodsHooks();
    }

    // These values replace the built-in ones until the test ends.
    void serve(std::map<std::string, std::string> values) { remote->activateValues(std::move(values)); }
    // Payments without spread, tips or gold: a visit of m minutes by day pays ceil(m / 12.857).
    void servePlainPayments() {
        serve({{"PaymentDeviation", "0"}, {"ProbabilityToGetGold", "0"}, {"ProbabilityToGetTip", "0"}});
    }

    DateTime now() const { return tp.clock->now(); }
    void setNow(const DateTime& t) { tp.clock->setNow(t); }

    const Cat& cat(int id) {
        auto c = GameState::getCatById(id);
        if (!c) throw std::runtime_error("the shipped roster has no cat " + std::to_string(id));
        return *c;
    }

    // The total silver and gold waiting in the money jar.
    std::pair<int, int> pending() const {
        int silver = 0, gold = 0;
        for (const Gift& g : GameState::getGifts()) {
            silver += g.money;
            gold += g.gold;
        }
        return {silver, gold};
    }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
};

}  // namespace pawvilla
