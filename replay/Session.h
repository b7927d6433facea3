#pragma once
// Recording a play session and playing it again.
//
// Everything the game's outcome depends on goes into the recording as it happens: the starting
// save and what the installation reports, then, in order, every frame's time step, every reading
// of the clock and the uptime made by the game's thread, every pointer event, the back key,
// pause, resume and quit, and each finished settings fetch with the values it made active. The
// game's random sources are seeded from clock readings, so those are covered too. Every few
// seconds a hash of the save goes in, with the keys that changed since the last one, so a replay
// that takes another turn stops at the first checkpoint that differs and names the key.
//
// A recorder wraps the clock and the settings service the host installs and watches the engine;
// a replayer stands in for the same three and feeds the recorded session back.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineObserver.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/RemoteSettings.h"
#include "replay/RecordingFile.h"

namespace pawvilla {
class Engine;
}

namespace pawvilla::replay {

// What a recording says about the session it holds, beyond the records.
struct SessionHeader {
    std::string gameVersion;
    std::string timeZone;  // the TZ name the session ran in ("" when unknown)
    std::string scene;     // the scene asked for on the command line ("" for none)
    std::string language;  // what the installation reported
    std::string platformName;
    int64_t sessionCount = 0;
    float screenWidth = 1080;
    float screenHeight = 1920;
    std::map<std::string, StoredValue> save;  // the save when the session started

    // What this installation reports, for a session starting now (the save is taken when the
    // recorder is attached).
    static SessionHeader describing(const AppInfo& app, const std::string& scene);

    std::string toJson() const;
    // The reason when the text is not a header of this format.
    static std::optional<std::string> fromJson(const std::string& text, SessionHeader& out);
};

// The clock a recording clock reads from (the clock itself when it records nothing), for hosts
// that move their own clock by hand.
Clock& unwrapClock(Clock& clock);

// The time zone this process runs in, as a TZ name: $TZ, else /etc/localtime's zone.
std::string currentTimeZone();

// One checkpoint's view of the save: every key with a hash of its type and value.
using SaveHashes = std::map<std::string, uint64_t>;
SaveHashes hashSave(const KeyValueStore& store);
uint64_t combinedHash(const SaveHashes& hashes);

// A frame step as a host that records hands it over: whole microseconds, which a recording
// keeps in two or three bytes.
float recordableStep(double seconds);

// Frames between two checkpoints.
inline constexpr int kCheckpointFrames = 300;
// Frames between two flushes of the file (and at every pause, resume and quit).
inline constexpr int kFlushFrames = 60;

class SessionRecorder : public EngineObserver, public std::enable_shared_from_this<SessionRecorder> {
public:
    // Opens the file; null with the reason in `error` when it cannot. The header is written when
    // the recorder is attached, with the save as it is then.
    static std::shared_ptr<SessionRecorder> start(const std::string& path, const SessionHeader& header,
                                                  std::string& error);
    ~SessionRecorder() override;

    // The clock and settings service to install instead of the given ones.
    // `wholeMillis`: the game sees the wall clock in whole milliseconds (a machine's clock has
    // more digits than any rule needs, and fewer make a recording several times smaller).
    std::shared_ptr<Clock> wrapClock(std::shared_ptr<Clock> inner, bool wholeMillis = false);
    std::shared_ptr<RemoteSettings> wrapSettings(std::shared_ptr<RemoteSettings> inner);
    // Starts watching the engine (and checkpointing the store). Call on the game's thread.
    void attach(Engine& engine, std::shared_ptr<KeyValueStore> store);
    // Writes a last checkpoint and closes the file; later events are not recorded.
    void finish();

    bool recording() const { return writer_.isOpen(); }
    uint64_t fileBytes() const { return writer_.fileBytes(); }
    int64_t frames() const { return frames_; }
    // A write that failed: recording stopped there (the game plays on).
    const std::string& problem() const { return writer_.problem(); }

    // EngineObserver
    void frameStarting(float dt) override;
    void pointer(InputPhase phase, const PointerEvent& e, bool inFrame) override;
    void lifecycle(EngineLifecycle what) override;

    // Used by the wrappers.
    bool onGameThread() const { return std::this_thread::get_id() == gameThread_; }
    void clockRead(bool wall, int64_t value);
    void fetchFinished(FetchStatus status, std::function<void(FetchStatus)> done);
    void settingsActivated(bool changed, const std::map<std::string, std::string>& active);

private:
    SessionRecorder() = default;
    void deliverFetches();
    void checkpoint();

    RecordingWriter writer_;
    SessionHeader header_;
    std::thread::id gameThread_ = std::this_thread::get_id();
    Engine* engine_ = nullptr;
    std::shared_ptr<KeyValueStore> store_;
    SaveHashes lastHashes_;
    int64_t frames_ = 0;
    int64_t framesSinceCheckpoint_ = 0;
    int64_t framesSinceFlush_ = 0;
    std::optional<uint32_t> lastDt_;
    int64_t lastMicros_ = 0;
    int64_t lastWall_ = 0;
    int64_t lastUptime_ = 0;
    bool finished_ = false;

    std::mutex fetchMutex_;
    std::deque<std::pair<FetchStatus, std::function<void(FetchStatus)>>> fetched_;
};

class SessionReplayer : public EngineObserver {
public:
    SessionReplayer();
    ~SessionReplayer() override;
    // The reason when the file is no recording this game can play.
    std::optional<std::string> open(const std::string& path, const std::string& gameVersion);
    const SessionHeader& header() const { return header_; }

    std::shared_ptr<Clock> clock();
    std::shared_ptr<RemoteSettings> settings();
    void attach(Engine& engine, std::shared_ptr<KeyValueStore> store);

    enum class Step {
        Frame,      // one recorded frame was played
        Ended,      // the session's end was reached and matched
        Truncated,  // the recording stops early; everything up to its last whole frame was played
        Diverged,   // the game took another turn: see divergence()
        Damaged,    // a record that makes no sense: see divergence()
    };
    // Plays the recorded events up to and including the next frame.
    Step next();
    int64_t frames() const { return frames_; }
    // Seconds of frame time played.
    double elapsed() const { return elapsed_; }
    const std::string& divergence() const { return divergence_; }
    // Clock readings the game asked for where the recording had none (a sign of another turn).
    int64_t unmatchedReads() const { return unmatchedReads_; }
    // The step of the frame played last, in seconds.
    float lastStep() const;

    // EngineObserver
    void queuedInputHandled(Engine& engine) override;

    // Used by the stand-ins.
    int64_t readClock(bool wall);
    void registerFetch(std::function<void(FetchStatus)> done);
    std::optional<std::pair<bool, std::map<std::string, std::string>>> takeActivation();

private:
    bool playPointer(bool onlyInFrame);
    bool compareCheckpoint(bool final);
    void fail(Step kind, std::string why);

    RecordingReader reader_;
    SessionHeader header_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<RemoteSettings> settings_;
    Engine* engine_ = nullptr;
    std::shared_ptr<KeyValueStore> store_;
    SaveHashes lastHashes_;
    std::deque<std::function<void(FetchStatus)>> fetches_;
    int64_t frames_ = 0;
    double elapsed_ = 0;
    uint32_t lastDt_ = 0;
    int64_t lastMicros_ = 0;
    int64_t lastWall_ = 0;
    int64_t lastUptime_ = 0;
    int64_t unmatchedReads_ = 0;
    std::string divergence_;
    std::optional<Step> stopped_;
};

}  // namespace pawvilla::replay
