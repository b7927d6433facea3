// Recording a session and playing it back, on a room of one counter: what the player did comes
// back exactly, a changed rule is caught at the first checkpoint after it bites and named by its
// key, and files that are no whole recording are told apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "replay/Session.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

using replay::SessionRecorder;
using replay::SessionReplayer;
using Step = SessionReplayer::Step;

constexpr char kVersion[] = "9.9.9";
const Vec2 kCounter{500, 500};

// How the room's one rule plays: each tap adds `step` to "taps", and from `changeAtFrame` on it
// adds `laterStep` instead (a rule someone changed).
struct Rule {
    int step = 1;
    int laterStep = 1;
    int64_t changeAtFrame = 0;
};

struct Counter : Component, TapHandler {
    KeyValueStore* store = nullptr;
    const Rule* rule = nullptr;
    void onTap(const PointerEventData&) override {
        const bool later = rule->changeAtFrame > 0 && engine().frameCount() >= rule->changeAtFrame;
        store->setInt("taps", store->getInt("taps") + (later ? rule->laterStep : rule->step));
        // The time of the tap, as the game's rules read it from the clock.
        store->setString("last_tap", std::to_string(engine().wallNow().ticks()));
    }
};

std::unique_ptr<Engine> roomEngine(std::shared_ptr<Clock> clock, KeyValueStore& store, const Rule& rule) {
    EngineConfig config;
    config.screenSize = {1000, 1000};
    config.clock = std::move(clock);
    auto engine = std::make_unique<Engine>(config);
    engine->registerScene("Room", [&store, &rule](Scene& s) {
        Node& n = s.root().createChild("Counter");
        n.setAnchors({0, 0}, {0, 0});
        n.setPosition(kCounter);
        n.setSizeDelta({200, 200});
        n.addComponent<Image>();
        Counter& c = n.addComponent<Counter>();
        c.store = &store;
        c.rule = &rule;
    });
    engine->loadScene("Room");
    return engine;
}

class SessionReplay : public ::testing::Test {
protected:
    // Plays 900 frames with a tap at frames 100, 400 and 700 (a real press and release, and a
    // scripted tap), records it and returns the save it ended with.
    std::map<std::string, StoredValue> record() {
        replay::SessionHeader header;
        header.gameVersion = kVersion;
        header.save = {{"taps", int32_t(0)}};
        auto store = std::make_shared<MemoryKeyValueStore>(header.save);
        auto clock = std::make_shared<FakeClock>();
        std::string why;
        auto recorder = SessionRecorder::start(file, header, why);
        EXPECT_TRUE(recorder) << why;
        Rule rule;
        auto engine = roomEngine(recorder->wrapClock(clock), *store, rule);
        recorder->attach(*engine, store);
        for (int frame = 1; frame <= 900; ++frame) {
            if (frame == 100 || frame == 700) {
                engine->pointerDown(kCounter);
                engine->pointerUp(kCounter);
            }
            if (frame == 400) engine->tapAt(kCounter);
            clock->advanceSeconds(1.0 / 60);
            engine->frame(1.0f / 60);
        }
        engine->quit();
        recorder->finish();
        return store->all();
    }

    struct Played {
        Step step;
        std::string why;
        int64_t frames;
        std::map<std::string, StoredValue> save;
    };
    Played replay(const Rule& rule) {
        SessionReplayer r;
        if (auto why = r.open(file, kVersion)) return {Step::Damaged, *why, 0, {}};
        auto store = std::make_shared<MemoryKeyValueStore>(r.header().save);
        auto engine = roomEngine(r.clock(), *store, rule);
        r.attach(*engine, store);
        Step step;
        while ((step = r.next()) == Step::Frame) {
        }
        return {step, r.divergence(), r.frames(), store->all()};
    }

    TempDir dir;
    std::string file = dir.file("session.rec");
};

TEST_F(SessionReplay, PlaysBackToTheSameSave) {
    const auto recorded = record();
    ASSERT_EQ(std::get<int32_t>(recorded.at("taps")), 3);
    const Played played = replay(Rule{});
    EXPECT_EQ(played.step, Step::Ended) << played.why;
    EXPECT_EQ(played.frames, 900);
    EXPECT_EQ(played.save, recorded) << "the taps and the clock readings came back as they were";
}

TEST_F(SessionReplay, AChangedRuleIsCaughtAtTheFirstCheckpointAfterItAndNamed) {
    record();
    // The second tap (frame 400) counts double now; checkpoints fall every 300 frames.
    const Played played = replay(Rule{1, 2, 350});
    EXPECT_EQ(played.step, Step::Diverged);
    EXPECT_NE(played.why.find("at frame 600"), std::string::npos) << played.why;
    EXPECT_NE(played.why.find("\"taps\""), std::string::npos) << played.why;
    EXPECT_EQ(played.frames, 600) << "it stops where it noticed";
}

TEST_F(SessionReplay, FilesThatAreNoWholeRecording) {
    record();
    std::ifstream in(file, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return dir.file(name);
    };
    {  // cut short, as a crash leaves it: played up to its last whole frame
        file = write("cut.rec", whole.substr(0, whole.size() / 2));
        const Played played = replay(Rule{});
        EXPECT_EQ(played.step, Step::Truncated) << played.why;
        EXPECT_GT(played.frames, 0);
        EXPECT_LT(played.frames, 900);
        EXPECT_NE(played.why.find("cut short"), std::string::npos) << played.why;
    }
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"notes.txt", "3 tap AcceptButton\n", "is not a Pawvilla recording"},
        {"empty.rec", "", "is not a Pawvilla recording"},
        {"magic-only.rec", std::string(replay::kMagic, replay::kMagicSize), "no session header"},
        {"garbage.rec", std::string(replay::kMagic, replay::kMagicSize) + "not zlib at all", "damaged"},
    };
    for (const Case& c : cases) {
        file = write(c.name, c.bytes);
        const Played played = replay(Rule{});
        EXPECT_NE(played.step, Step::Ended) << c.name;
        EXPECT_NE(played.why.find(c.says), std::string::npos) << c.name << ": " << played.why;
    }
    {  // recorded by another version of the game
        file = write("other.rec", whole);
        SessionReplayer r;
        auto why = r.open(file, "1.0.0");
        ASSERT_TRUE(why);
        EXPECT_NE(why->find("recorded by Pawvilla 9.9.9"), std::string::npos) << *why;
    }
}

TEST(SessionRecording, AFolderThatCannotBeWrittenIsSaidOnce) {
    std::string why;
    auto recorder = SessionRecorder::start("/proc/no-such-folder/session.rec", {}, why);
    EXPECT_FALSE(recorder);
    EXPECT_NE(why.find("cannot create the recording"), std::string::npos) << why;
}

}  // namespace
}  // namespace pawvilla
