#pragma once
// Installation facts set by the test; records what the game asked of the system.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/AppInfo.h"

namespace pawvilla {

class FakeAppInfo : public AppInfo {
public:
    std::string versionText = "1.6.0";
    int64_t sessions = 1;
    std::string language = "en";
    std::string platform = "Linux";
    std::string folder;  // the data folder; empty: none

    int moveToBackgroundCalls = 0;
    std::optional<int> targetFrameRate;

    std::string version() const override { return versionText; }
    int64_t sessionCount() const override { return sessions; }
    std::string systemLanguage() const override { return language; }
    std::string platformName() const override { return platform; }
    std::string dataFolder() const override { return folder; }
    void moveToBackground() override { ++moveToBackgroundCalls; }
    void setTargetFrameRate(int fps) override { targetFrameRate = fps; }
};

}  // namespace pawvilla
