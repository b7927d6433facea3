/*
 * Passes each log line that clears the level checks to the installed sink, or to stderr when there
 * is none, with one mutex guarding the settings that all threads share.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>

namespace pawvilla::log {
namespace {
std::mutex gMutex;
LogSink gSink;
bool gDebug = true;
LogLevel gMinimum = LogLevel::Info;

const char* prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void setSink(LogSink sink) {
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}
void setDebugEnabled(bool enabled) {
    std::lock_guard lock(gMutex);
    gDebug = enabled;
}
bool debugEnabled() {
    std::lock_guard lock(gMutex);
    return gDebug;
}
void setMinimumLevel(LogLevel level) {
    std::lock_guard lock(gMutex);
    gMinimum = level;
}

bool willWrite(LogLevel level) {
    std::lock_guard lock(gMutex);
    if (level == LogLevel::Debug && !gDebug) return false;
    // The minimum level applies only without a sink: by default a debug line reaches an installed
    // sink but not stderr, since Debug ranks below Info.
    return gSink || level >= gMinimum;
}

void write(LogLevel level, const std::string& line) {
    LogSink sink;
    {
        std::lock_guard lock(gMutex);
        if (level == LogLevel::Debug && !gDebug) return;
        // Copied so the call runs after the lock is released; a sink that itself logs would
        // otherwise lock this non-recursive mutex twice.
        sink = gSink;
        if (!sink && level < gMinimum) return;
    }
    if (sink) {
        sink(level, line);
    } else {
        std::fprintf(stderr, "pawvilla %s: %s\n", prefix(level), line.c_str());
    }
}

}  // namespace pawvilla::log
