#pragma once
// Facts about this installation on a desktop machine. The count of application starts lives in
// its own small file in the data folder, not in the save: erasing the save must not reset it.
#include <cstdint>
#include <string>

#include "platform/AppInfo.h"

// Code built with the game's version defined gets it by default.
#ifdef PAWVILLA_VERSION_STRING
#define PAWVILLA_DEFAULT_APP_VERSION PAWVILLA_VERSION_STRING
#else
#define PAWVILLA_DEFAULT_APP_VERSION ""
#endif

namespace pawvilla {

// "ru_RU.UTF-8" -> "ru"; "C", "POSIX", empty or unreadable -> "en".
std::string languageFromLocale(const std::string& locale);
// The language of LC_ALL, else LC_MESSAGES, else LANG (the first one set).
std::string systemLanguageFromEnvironment();

class DesktopAppInfo : public AppInfo {
public:
    explicit DesktopAppInfo(std::string dataFolder, std::string version = PAWVILLA_DEFAULT_APP_VERSION);

    // Counts this start of the application; hosts call it once per process, at start.
    void recordStart();

    std::string version() const override { return version_; }
    int64_t sessionCount() const override { return sessions_; }
    std::string systemLanguage() const override { return systemLanguageFromEnvironment(); }
    std::string platformName() const override { return "Linux"; }
    std::string dataFolder() const override { return dataFolder_; }

    const std::string& countFile() const { return countFile_; }

private:
    std::string version_;
    std::string dataFolder_;
    std::string countFile_;
    int64_t sessions_ = 0;
};

}  // namespace pawvilla
