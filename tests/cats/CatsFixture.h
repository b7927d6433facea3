#pragma once
// What the cat tests share: fresh fakes, a forgotten roster, and a small resource folder with a
// roster and a catalogue written by the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/cats/CatRoster.h"
#include "game/data/GameContext.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {

// One <cat> with the given inner elements.
inline std::string catXml(const std::string& inner) {
    return "<cat>" + inner + "</cat>";
}
inline std::string rosterXml(const std::string& cats) {
    return "<?xml version=\"1.0\"?>\n<CatCollection>\n<cats>\n" + cats + "\n</cats>\n</CatCollection>\n";
}
inline std::string simpleCat(int id, const std::string& visualType, const std::string& more = "") {
    return catXml("<id>" + std::to_string(id) + "</id><visual_type>" + visualType + "</visual_type>" + more);
}

class CatsTest : public ::testing::Test {
protected:
    CatsTest() { gameContext().reset(); }
    ~CatsTest() override { gameContext().reset(); }

    // Writes cats.xml and Images/Cats/cats.json under the temporary resource root (an empty
    // text leaves that file out) and starts an engine on it.
    void useData(const std::string& roster, const std::string& catalogue) {
        if (!roster.empty()) writeTextFile(assets.file("cats.xml"), roster);
        if (!catalogue.empty()) writeTextFile(assets.file("Images/Cats/cats.json"), catalogue);
        engine = std::make_unique<TestEngine>(assets.path());
    }

    TestPlatform tp;
    TempDir assets;
    std::unique_ptr<TestEngine> engine;
};

}  // namespace pawvilla
