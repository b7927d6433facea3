#pragma once
// Diagnostic log. Lines go to a sink (stderr by default); tests install a capturing sink.
// Debug lines can be switched off as a whole, the way the game does in normal play.
#include <functional>
#include <string>

namespace pawvilla {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

namespace log {
void setSink(LogSink sink);          // an empty function restores stderr
void setDebugEnabled(bool enabled);  // debug lines are dropped while disabled
bool debugEnabled();
void setMinimumLevel(LogLevel level);  // lines below it are dropped (default: Info)
void write(LogLevel level, const std::string& line);
// Whether a line at `level` would reach anyone now, so that costly lines need not be built.
bool willWrite(LogLevel level);
inline void debug(const std::string& line) {
    write(LogLevel::Debug, line);
}
inline void info(const std::string& line) {
    write(LogLevel::Info, line);
}
inline void warning(const std::string& line) {
    write(LogLevel::Warning, line);
}
inline void error(const std::string& line) {
    write(LogLevel::Error, line);
}
}  // namespace log

}  // namespace pawvilla
