/*
 * Tests the engine's frame loop through scenes: when a requested scene opens, when new components
 * start, what destruction and errors do to the rest of a frame, and what outlives a scene. The
 * fixture registers two scenes whose Controller node carries a Recorder; its hooks write into one
 * shared journal, and the tests compare the order and frame numbers found there. The expected
 * lines follow from the order inside a frame: starts, then updates, then the scene switch at its
 * end, then the end-of-frame callbacks. A scene asked for with loadScene() before frame 1
 * therefore starts in frame 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Singleton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

// Records its hooks into a shared journal as "<label> <hook>".
struct Recorder : Component {
    Recorder(std::string label, std::vector<std::string>* journal)
        : label(std::move(label)), journal(journal) {}
    std::string label;
    std::vector<std::string>* journal;
    void note(const std::string& what) { journal->push_back(label + " " + what); }
    void awake() override { note("awake"); }
    // The frame number shows when a component started and that its first update falls in the same
    // frame, as in "start@2", "update@2".
    void start() override { note("start@" + std::to_string(engine().frameCount())); }
    void update(float) override { note("update@" + std::to_string(engine().frameCount())); }
    void onDestroy() override { note("destroy"); }
    void onPause() override { note("pause"); }
    void onResume() override { note("resume"); }
    void onQuit() override { note("quit"); }
};

bool has(const std::vector<std::string>& j, const std::string& line) {
    return std::find(j.begin(), j.end(), line) != j.end();
}

// A line that is missing gives j.size(), one past the last index, so it counts as later than all
// lines present.
size_t indexOf(const std::vector<std::string>& j, const std::string& line) {
    return size_t(std::find(j.begin(), j.end(), line) - j.begin());
}

struct SceneFixture : ::testing::Test {
    std::vector<std::string> journal;
    std::vector<std::pair<std::string, std::string>> changes;
    TestEngine te;  // after the journal: components write to it while the engine shuts down
    // Declared last and so destroyed first: the subscription goes before the engine whose event it
    // listens to.
    Subscription sub;

    void SetUp() override {
        for (const char* name : {"ShopScene", "GiftsScene"}) {
            // The name is copied into a string that the factory captures by value, as the factory
            // is called after this loop has ended.
            std::string n = name;
            te->registerScene(n, [this, n](Scene& s) {
                s.root().createChild("Controller").addComponent<Recorder>(n, &journal);
            });
        }
        sub = te->sceneChanged.subscribe(
            [this](const std::string& o, const std::string& n) { changes.emplace_back(o, n); });
    }
};

TEST_F(SceneFixture, LoadSceneSwitchesAtTheEndOfTheFrameAndStartsTheNewSceneNextFrame) {
    te->loadScene("ShopScene");
    EXPECT_EQ(te->currentSceneName(), "");
    te->frame(0.1f);  // frame 1: the switch happens at its end
    EXPECT_EQ(te->currentSceneName(), "ShopScene");
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopScene awake"}));
    te->frame(0.1f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"ShopScene awake", "ShopScene start@2", "ShopScene update@2"}));

    // Asked for during an update, the switch still waits for the end of that frame.
    struct Switcher : Component {
        void update(float) override {
            if (engine().frameCount() == 3) engine().loadScene("GiftsScene");
        }
    };
    // Added between frames 2 and 3, so it starts and updates in frame 3 and asks for the switch
    // while that frame's updates are still running.
    te->currentScene()->root().createChild("Switcher").addComponent<Switcher>();
    journal.clear();
    te->frame(0.1f);
    EXPECT_EQ(te->currentSceneName(), "GiftsScene");
    EXPECT_TRUE(has(journal, "ShopScene update@3"));
    EXPECT_LT(indexOf(journal, "ShopScene destroy"), indexOf(journal, "GiftsScene awake"));
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"", "ShopScene"},
                                                                         {"ShopScene", "GiftsScene"}}));
}

TEST_F(SceneFixture, AsyncLoadOpensAFrameLater) {
    SceneLoad load = te->loadSceneAsync("GiftsScene");
    // Frame 1 leaves the scene pending, and the end of frame 2 opens it: one frame later than
    // loadScene() would.
    te->frame(0.1f);
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(te->currentSceneName(), "");
    EXPECT_EQ(te->pendingSceneName(), "GiftsScene");
    te->frame(0.1f);
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(te->currentSceneName(), "GiftsScene");

    // A later request replaces a pending one.
    SceneLoad replaced = te->loadSceneAsync("ShopScene");
    // No frame lies between the two requests, so the first is dropped before it could open. Its
    // handle ends as cancelled and not as done, which lets a waiting caller tell the two apart.
    te->loadScene("GiftsScene");
    te.frames(3);
    EXPECT_TRUE(replaced.isCancelled());
    EXPECT_FALSE(replaced.isDone());
    EXPECT_EQ(te->currentSceneName(), "GiftsScene");
}

TEST_F(SceneFixture, UnknownSceneIsReportedAndChangesNothing) {
    LogCapture logs;
    te->loadScene("ShopScene");
    te->frame(0.1f);
    // The two ways of loading report failure differently: false from one, an already cancelled
    // handle from the other. Each logs once, at the request, hence the count of 2 even after two
    // more frames.
    EXPECT_FALSE(te->loadScene("NoSuchScene"));
    EXPECT_TRUE(te->loadSceneAsync("NoSuchScene").isCancelled());
    te.frames(2);
    EXPECT_EQ(te->currentSceneName(), "ShopScene");
    EXPECT_EQ(logs.count("Scene not found: NoSuchScene"), 2);
}

TEST_F(SceneFixture, FallbackFactoryBuildsScenesByName) {
    std::vector<std::string> built;
    // The first function decides by name whether the fallback applies, the second fills the scene.
    // hasScene() goes by the first one too, so it can say yes to a scene that has not been built.
    te->setFallbackSceneFactory([](const std::string& n) { return n.ends_with("HouseScene"); },
                                [&](Scene& s) { built.push_back(s.name()); });
    EXPECT_TRUE(te->hasScene("TwoStoriedHouseScene"));
    EXPECT_FALSE(te->hasScene("Attic"));
    EXPECT_TRUE(te->hasScene("ShopScene"));  // registered names still come first
    te->loadScene("TwoStoriedHouseScene");
    te->frame(0.1f);
    EXPECT_EQ(built, (std::vector<std::string>{"TwoStoriedHouseScene"}));
    EXPECT_EQ(te->currentSceneName(), "TwoStoriedHouseScene");
}

struct MusicPlayer : SingletonComponent<MusicPlayer> {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void start() override { journal->push_back(label + " start"); }
};

struct PauseListener : SingletonComponent<PauseListener, SingletonScope::Scene> {};

TEST_F(SceneFixture, PersistentSingletonSurvivesAndALaterOneRemovesItself) {
    for (const char* name : {"Level", "Album"}) {
        std::string n = name;
        te->registerScene(n, [this, n](Scene& s) {
            // The Album player is surplus but still gets its fields set here, so it has to stay
            // alive until the factory is done with it; its removal comes later.
            auto& player = s.root().createChild("Music " + n).addComponent<MusicPlayer>();
            player.journal = &journal;
            player.label = n;
            s.root().createChild("Listener " + n).addComponent<PauseListener>();
        });
    }
    te->loadScene("Level");
    te.frames(2);
    MusicPlayer* first = MusicPlayer::instance();
    ASSERT_NE(first, nullptr);
    Ref<PauseListener> levelListener = PauseListener::instance();
    ASSERT_TRUE(levelListener);
    // The node was created under the scene's root, so the singleton has moved itself to the
    // persistent root, out of reach of the scene's destruction.
    EXPECT_EQ(first->node().parent(), &te->persistentRoot());

    te->loadScene("Album");
    te.frames(2);
    EXPECT_EQ(MusicPlayer::instance(), first);
    EXPECT_EQ(te->find("Music Album", true), nullptr);  // the second player removed itself
    EXPECT_NE(te->find("Music Level"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"Level start"}));
    // A scene-wide singleton is replaced by the next scene's.
    ASSERT_NE(PauseListener::instance(), nullptr);
    EXPECT_FALSE(levelListener);  // gone with its scene (a new one may take its address)
    EXPECT_EQ(PauseListener::instance()->node().name(), "Listener Album");
}

TEST_F(SceneFixture, DontDestroyOnLoadKeepsNodeAndItsScreenPosition) {
    te->loadScene("ShopScene");
    te->frame(0.1f);
    Node& panel = te->currentScene()->root().createChild("Panel");
    panel.setPosition({120, 40});
    Node& host = panel.createChild("DialogHost");
    // The host's place on screen includes the panel's offset of (120, 40). Moving it to another
    // parent with its local (5, 5) unchanged would make it jump, so the local position has to be
    // worked out anew.
    host.setPosition({5, 5});
    Vec2 before = host.worldPosition();
    te->dontDestroyOnLoad(host);
    te->loadScene("GiftsScene");
    te->frame(0.1f);
    Node* kept = te->find("DialogHost");
    ASSERT_EQ(kept, &host);
    EXPECT_EQ(kept->worldPosition(), before);
    EXPECT_EQ(te->find("Panel"), nullptr);
}

TEST_F(SceneFixture, AppHooksReachActiveComponentsAndBackKeyLastsOneFrame) {
    te->loadScene("ShopScene");
    te.frames(2);
    Node& hidden = te->currentScene()->root().createChild("Hidden");
    hidden.addComponent<Recorder>("hidden", &journal);
    hidden.setActive(false);
    // Cleared after the set-up, so that the awake lines are gone and a line from the inactive
    // component could only come from the app hooks below.
    journal.clear();
    int pausedEvents = 0;
    Subscription s = te->paused.subscribe([&] { ++pausedEvents; });
    te->pause();
    te->pause();  // already paused: nothing more
    te->resume();
    te->quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopScene pause", "ShopScene resume", "ShopScene quit"}));
    EXPECT_EQ(pausedEvents, 1);
    EXPECT_TRUE(te->quitRequested());

    std::vector<bool> seen;
    struct BackWatcher : Component {
        std::vector<bool>* seen;
        void update(float) override { seen->push_back(engine().backKeyDown()); }
    };
    te->currentScene()->root().createChild("Back").addComponent<BackWatcher>().seen = &seen;
    te->frame(0.1f);  // starts it
    // Pressed between frames, so the next frame's update sees the key and the one after it no
    // longer does. Frames still run although quit() was called above: it calls the hooks and
    // records the request, but does not stop the loop.
    te->backKey();
    te.frames(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(SceneFixture, DestroyIsDeferredToTheEndOfTheFrame) {
    te->loadScene("ShopScene");
    te.frames(2);
    Node& root = te->currentScene()->root();
    struct Destroyer : Component {
        Ref<Node> target;
        bool sawIt = false;
        void update(float) override {
            if (Node* t = target.get()) {
                t->destroy();
                sawIt = engine().find("Victim", true) != nullptr;
            }
        }
    };
    auto& d = root.createChild("Destroyer").addComponent<Destroyer>();
    Node& victim = root.createChild("Victim");  // after the destroyer in tree order
    victim.addComponent<Recorder>("victim", &journal);
    Ref<Node> ref(victim);
    d.target = ref;
    // Frame 3: both new components start, then the destroyer's update marks the victim, whose own
    // update is skipped, and the end of the frame removes it.
    te->frame(0.1f);
    EXPECT_TRUE(d.sawIt);  // still there right after destroy()
    EXPECT_FALSE(ref);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "victim destroy"), 1);
    // Once marked it is skipped: it started this frame but never updated.
    EXPECT_TRUE(has(journal, "victim start@3"));
    EXPECT_FALSE(has(journal, "victim update@3"));
}

TEST_F(SceneFixture, ComponentMadeDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    te->loadScene("ShopScene");
    te.frames(2);
    struct Spawner : Component {
        std::vector<std::string>* journal;
        void update(float) override {
            if (engine().frameCount() == 3)
                node().createChild("Child").addComponent<Recorder>("child", journal);
        }
    };
    te->currentScene()->root().createChild("Spawner").addComponent<Spawner>().journal = &journal;
    journal.clear();
    te.frames(3);
    // Pending starts run before the first update of a frame, so "child start@4" comes ahead of
    // "ShopScene update@4" although the controller is earlier in the tree.
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopScene update@3", "child awake", "child start@4",
                                                 "ShopScene update@4", "child update@4", "ShopScene update@5",
                                                 "child update@5"}));
}

// The engine keeps its list of live components between frames: whatever a hook removes, switches
// off or deletes outright is left out of the rest of the same pass, and what it leaves alone is
// still reached, in every pass of every frame.
TEST_F(SceneFixture, WhatAHookRemovesOrSwitchesOffIsLeftOutOfTheSamePass) {
    te->loadScene("ShopScene");
    te.frames(2);
    Node& root = te->currentScene()->root();
    struct Mutator : Component {
        Ref<Node> deleted, switchedOff;
        Ref<Component> disabled;
        void update(float) override {
            if (engine().frameCount() != 4) return;
            if (Node* n = deleted.get()) n->detach();  // gone at once, not at the end of the frame
            if (Node* n = switchedOff.get()) n->setActive(false);
            if (Component* c = disabled.get()) c->setEnabled(false);
        }
    };
    // Watches the pass that follows update() in the same frame: it has to come through the changes
    // too.
    struct Late : Component {
        std::vector<int64_t> frames;
        void lateUpdate(float) override { frames.push_back(engine().frameCount()); }
    };
    // First in the tree, so its update in frame 4 runs before those of its targets. Placed after
    // them it would come too late, and their "update@4" lines would already be written.
    auto& mutator = root.createChild("Mutator").addComponent<Mutator>();
    Node& deleted = root.createChild("Deleted");
    deleted.addComponent<Recorder>("deleted", &journal);
    Node& off = root.createChild("Off");
    off.addComponent<Recorder>("off", &journal);
    auto& disabled = root.createChild("Disabled").addComponent<Recorder>("disabled", &journal);
    root.createChild("Kept").addComponent<Recorder>("kept", &journal);
    auto& late = root.createChild("Late").addComponent<Late>();
    mutator.deleted = &deleted;
    mutator.switchedOff = &off;
    mutator.disabled = &disabled;
    te.frames(3);  // 3: start and update; 4: the changes; 5: after them
    for (const char* label : {"deleted", "off", "disabled"}) {
        // Proves that each target was updated before the change; without it, the two checks below
        // would also hold for a component that never ran.
        EXPECT_TRUE(has(journal, std::string(label) + " update@3")) << label;
        EXPECT_FALSE(has(journal, std::string(label) + " update@4")) << label;
        EXPECT_FALSE(has(journal, std::string(label) + " update@5")) << label;
    }
    for (const char* line : {"kept update@3", "kept update@4", "kept update@5"})
        EXPECT_TRUE(has(journal, line)) << line;
    EXPECT_EQ(late.frames, (std::vector<int64_t>{3, 4, 5}));
}

// A closing scene's components get onDestroy and nothing else: hooks run meanwhile (a pause, a
// search for components) reach only what stays.
TEST_F(SceneFixture, AClosingScenesComponentsAreOutOfReachOfHooksRunWhileItCloses) {
    struct PausesWhenClosing : Component {
        std::vector<std::string>* journal;
        void onDestroy() override {
            for (Recorder* r : engine().findObjectsOfType<Recorder>(true))
                journal->push_back("found " + r->label);
            // Both hooks go out while the scene is half closed. Resuming at once also leaves the
            // engine unpaused for whatever follows.
            engine().pause();
            engine().resume();
        }
    };
    te->registerScene("Level", [this](Scene& s) {
        s.root().createChild("Closer").addComponent<PausesWhenClosing>().journal = &journal;
        s.root().createChild("Resident").addComponent<Recorder>("level", &journal);
    });
    te->loadScene("Level");
    te.frames(2);
    Node& kept = te->currentScene()->root().createChild("Kept");
    kept.addComponent<Recorder>("persistent", &journal);
    te->dontDestroyOnLoad(kept);
    te.frames(2);
    journal.clear();
    te->loadScene("ShopScene");
    te->frame(0.1f);
    EXPECT_TRUE(has(journal, "found persistent"));
    EXPECT_FALSE(has(journal, "found level"));
    EXPECT_TRUE(has(journal, "persistent pause"));
    EXPECT_TRUE(has(journal, "persistent resume"));
    EXPECT_FALSE(has(journal, "level pause"));
    EXPECT_FALSE(has(journal, "level resume"));
    EXPECT_TRUE(has(journal, "level destroy"));
}

TEST_F(SceneFixture, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture logs;
    te->loadScene("ShopScene");
    te.frames(2);
    struct Faulty : Component {
        int calls = 0;
        void update(float) override {
            ++calls;
            throw std::runtime_error("no bowl");
        }
    };
    Node& root = te->currentScene()->root();
    auto& faulty = root.createChild("Broken").addComponent<Faulty>();
    root.createChild("After").addComponent<Recorder>("after", &journal);
    // Frames 3 and 4. A failing component is not switched off: it is called, and its error logged,
    // once in each.
    te.frames(2);
    EXPECT_EQ(faulty.calls, 2);
    EXPECT_TRUE(has(journal, "after update@4"));
    EXPECT_EQ(logs.count("update failed on ShopScene/Broken: no bowl"), 2);
}

TEST_F(SceneFixture, EndOfFrameCallbacksRunAfterTheSceneSwitch) {
    std::vector<std::string> seen;
    // The callback reads the current scene name, so "ShopScene" in frame 1 proves that the switch
    // was already made. Without the reset() below, the second frame would add another entry.
    Subscription s = te->atEndOfFrame([&] { seen.push_back(te->currentSceneName()); });
    te->loadScene("ShopScene");
    te->frame(0.1f);
    s.reset();
    te->frame(0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"ShopScene"}));
}

}  // namespace
}  // namespace pawvilla
