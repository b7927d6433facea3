/*
 * Reads and parses the file inside fetch() itself, on the calling thread, and hands the outcome to
 * the base class, where values wait for activate(). An unreadable file and a refused document both
 * end as a failed fetch.
 */
#include "platform/remote/FileRemoteSettings.h"

#include "base/Log.h"
#include "platform/remote/SettingsDocument.h"

namespace pawvilla {

FileRemoteSettings::FileRemoteSettings(std::string path) : path_(std::move(path)) {}

void FileRemoteSettings::fetch(std::function<void(FetchStatus)> done) {
    beginFetch();
    FetchStatus status = FetchStatus::Failure;
    const std::string where = "Remote settings file \"" + path_ + "\"";
    if (const auto text = readSettingsFileText(path_); !text) {
        log::warning(where + " could not be read; nothing was activated");
        status = fetchFailed();
    } else if (SettingsDocument doc = readSettingsDocument(*text); !doc.ok) {
        log::warning(where + " was refused (" + doc.error + "); nothing was activated");
        status = fetchFailed();
    } else {
        for (const auto& key : doc.skipped) {
            log::warning(where + ": \"" + key + "\" is not a text, number or boolean; left out");
        }
        log::info("Read " + std::to_string(doc.values.size()) + " remote settings from \"" + path_ + "\"");
        status = fetchSucceeded(std::move(doc.values));
    }
    // The status is already stored in the base class here, so `done` may call activate() directly.
    if (done) done(status);
}

}  // namespace pawvilla
