/*
 * Records a play session as a sequence of tagged records, and replays it by driving a live engine
 * from them while checking that the save develops the same way. During recording, wrapped clocks
 * and settings and the engine's observer calls report to SessionRecorder, which writes things down
 * in the order they happen. SessionReplayer::next() walks the records up to the next frame, but
 * the engine's clock reads, activations and in-frame input take records from the same reader.
 * Clock values, frame steps and checkpoints are stored as differences, so both sides must update
 * their last values alike. Attach the engine before playing.
 */
#include "replay/Session.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <variant>

#include "base/DateTime.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "platform/remote/RemoteSettingsBase.h"
#include "platform/store/StoreDocument.h"

namespace pawvilla::replay {

namespace {

constexpr int kFormat = 1;

// Bits 0-1 hold the phase, bits 2-3 the type and bit 4 the in-frame mark, so phase and type must
// each stay below 4. Phase 1, type 2, in-frame gives 1 | 8 | 0x10 = 0x19. playPointer() takes it
// apart with the same masks.
uint8_t packPointer(InputPhase phase, PointerEventType type, bool inFrame) {
    return uint8_t(uint8_t(phase) | (uint8_t(type) << 2) | (inFrame ? 0x10 : 0));
}

}  // namespace

// ---------------------------------------------------------------- header

SessionHeader SessionHeader::describing(const AppInfo& app, const std::string& scene) {
    // Screen size and save are not filled in here; SessionRecorder::attach() takes the save from
    // the store when there is one.
    SessionHeader h;
    h.gameVersion = app.version();
    h.timeZone = currentTimeZone();
    h.scene = scene;
    h.language = app.systemLanguage();
    h.platformName = app.platformName();
    h.sessionCount = app.sessionCount();
    return h;
}

std::string SessionHeader::toJson() const {
    nlohmann::json j;
    j["format"] = kFormat;
    j["game_version"] = gameVersion;
    j["time_zone"] = timeZone;
    j["scene"] = scene;
    j["language"] = language;
    j["platform"] = platformName;
    j["session_count"] = sessionCount;
    j["screen"] = {screenWidth, screenHeight};
    // The save is stored as a JSON string holding its own JSON text, not as a nested object.
    // fromJson() hands that string to storeFromJson().
    j["save"] = storeToJson(save).text;
    return j.dump();
}

// Fields are assigned one by one, so after a failure out may be partly filled. Use it only when
// nullopt comes back.
std::optional<std::string> SessionHeader::fromJson(const std::string& text, SessionHeader& out) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object() test below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("format") || !j["format"].is_number_integer())
        return std::string("its header is not readable");
    // Checked before the other fields, so a recording in another format is reported as such and
    // not as one that lacks fields.
    if (j["format"].get<int>() != kFormat)
        return "it is in recording format " + std::to_string(j["format"].get<int>()) +
               ", this game reads format " + std::to_string(kFormat);
    try {
        out.gameVersion = j.at("game_version").get<std::string>();
        out.timeZone = j.at("time_zone").get<std::string>();
        out.scene = j.at("scene").get<std::string>();
        out.language = j.at("language").get<std::string>();
        out.platformName = j.at("platform").get<std::string>();
        out.sessionCount = j.at("session_count").get<int64_t>();
        out.screenWidth = j.at("screen").at(0).get<float>();
        out.screenHeight = j.at("screen").at(1).get<float>();
        StoreDocument doc = storeFromJson(j.at("save").get<std::string>());
        if (!doc.errors.empty()) return "its starting save is damaged (" + doc.errors.front() + ")";
        out.save = std::move(doc.values);
    } catch (const nlohmann::json::exception&) {
        return std::string("its header lacks a field or has one of the wrong kind");
    }
    return std::nullopt;
}

// TZ wins when it is set and not empty, without a leading colon: ":Europe/Paris" gives
// "Europe/Paris". Otherwise the name is what follows "zoneinfo/" in the target of /etc/localtime.
// The result is empty when that is not a link or its target lacks the marker.
std::string currentTimeZone() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) return tz[0] == ':' ? tz + 1 : tz;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (ec) return {};
    const std::string s = target.string();
    const std::string marker = "zoneinfo/";
    const auto at = s.find(marker);
    return at == std::string::npos ? std::string() : s.substr(at + marker.size());
}

// Rounds a step to whole microseconds and then to float, so the microsecond count alone is enough
// to rebuild the same float. 1/60 s becomes 16667 microseconds, which is float(0.016667).
// frameStarting() and next() both rely on this exact rounding, so changing it would change the
// steps that existing recordings replay.
float recordableStep(double seconds) {
    return float(double(std::llround(seconds * 1e6)) / 1e6);
}

// The type index is hashed ahead of the value, since an int32 0 and a float 0.0 have the same four
// bytes and would otherwise look equal. Floats are hashed by their bits, so 0.0 and -0.0 count as
// different.
SaveHashes hashSave(const KeyValueStore& store) {
    SaveHashes out;
    for (const auto& [key, value] : store.all()) {
        const uint8_t type = uint8_t(value.index());
        uint64_t h = fnv1a(&type, 1);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            h = fnv1a(i, sizeof *i, h);
        } else if (const auto* f = std::get_if<float>(&value)) {
            h = fnv1a(f, sizeof *f, h);
        } else {
            const auto& s = std::get<std::string>(value);
            h = fnv1a(s.data(), s.size(), h);
        }
        out.emplace(key, h);
    }
    return out;
}

// Each step feeds the next, so the result depends on the order in which the hashes are walked.
// Keys are mixed in along with their values, so moving a value to another key shows.
uint64_t combinedHash(const SaveHashes& hashes) {
    uint64_t h = fnv1a("save", 4);
    for (const auto& [key, value] : hashes) {
        h = fnv1a(key.data(), key.size(), h);
        h = fnv1a(&value, sizeof value, h);
    }
    return h;
}

// ---------------------------------------------------------------- recorder's stand-ins

namespace {

// Passes readings through and reports those made on the game's thread. Readings on other threads
// have no fixed place among the frames, so they are not recorded. The weak pointer lets the clock
// go on working after the recorder is gone.
class RecordingClock : public Clock {
public:
    Clock& inner() const { return *inner_; }
    RecordingClock(std::shared_ptr<Clock> inner, std::weak_ptr<SessionRecorder> recorder, bool wholeMillis)
        : inner_(std::move(inner)), recorder_(std::move(recorder)), wholeMillis_(wholeMillis) {}
    DateTime now() const override {
        DateTime t = inner_->now();
        // Rounded before it is reported and returned, so the game acts on the same value the
        // recording holds. Whole milliseconds also let clockRead() use its shorter record.
        if (wholeMillis_)
            t = DateTime::fromTicks(t.ticks() - t.ticks() % TimeSpan::TicksPerMillisecond, t.kind());
        if (auto r = recorder_.lock(); r && r->onGameThread()) r->clockRead(true, t.ticks());
        return t;
    }
    int64_t uptimeMillis() const override {
        const int64_t u = inner_->uptimeMillis();
        if (auto r = recorder_.lock(); r && r->onGameThread()) r->clockRead(false, u);
        return u;
    }

private:
    std::shared_ptr<Clock> inner_;
    std::weak_ptr<SessionRecorder> recorder_;
    bool wholeMillis_;
};

// Hands finished fetches to the game's thread at the start of a frame, in the order they
// finished, so the moment the game sees new settings is part of the recording.
class RecordingSettings : public RemoteSettings {
public:
    RecordingSettings(std::shared_ptr<RemoteSettings> inner, std::weak_ptr<SessionRecorder> recorder)
        : inner_(std::move(inner)), recorder_(std::move(recorder)) {}
    void setDefaults(const std::map<std::string, std::string>& defaults) override {
        inner_->setDefaults(defaults);
    }
    void setValueCheck(SettingValueCheck check) override { inner_->setValueCheck(std::move(check)); }
    void fetch(std::function<void(FetchStatus)> done) override {
        std::weak_ptr<SessionRecorder> weak = recorder_;
        // Captures the weak pointer and the callback but not this, so the wrapper may be gone when
        // the fetch ends. With a living recorder the callback is queued for deliverFetches();
        // without one it runs at once, on whichever thread the inner settings report from.
        inner_->fetch([weak, done](FetchStatus status) {
            if (auto r = weak.lock())
                r->fetchFinished(status, done);
            else
                done(status);
        });
    }
    FetchStatus lastFetchStatus() const override { return inner_->lastFetchStatus(); }
    bool activate() override {
        const bool changed = inner_->activate();
        // Reported after the inner activation, so the values written are the ones now in force.
        // They can be read only from a RemoteSettingsBase; other implementations are recorded with
        // an empty set.
        if (auto r = recorder_.lock()) {
            std::map<std::string, std::string> active;
            if (auto* base = dynamic_cast<RemoteSettingsBase*>(inner_.get())) active = base->activeValues();
            r->settingsActivated(changed, active);
        }
        return changed;
    }
    std::optional<std::string> getString(const std::string& key) const override {
        return inner_->getString(key);
    }

private:
    std::shared_ptr<RemoteSettings> inner_;
    std::weak_ptr<SessionRecorder> recorder_;
};

}  // namespace

// Takes off one recording layer. Readings made through the result go past the recorder and leave
// no record. The reference belongs to the wrapper, so it must not outlive it.
Clock& unwrapClock(Clock& clock) {
    if (auto* r = dynamic_cast<RecordingClock*>(&clock)) return r->inner();
    return clock;
}

// ---------------------------------------------------------------- recorder

std::shared_ptr<SessionRecorder> SessionRecorder::start(const std::string& path, const SessionHeader& header,
                                                        std::string& error) {
    // The recorder has to live in a shared_ptr, because wrapClock() and wrapSettings() call
    // weak_from_this(). Until attach() the file holds nothing but the magic line.
    std::shared_ptr<SessionRecorder> r(new SessionRecorder());
    if (auto why = r->writer_.open(path)) {
        error = *why;
        return nullptr;
    }
    // open() reports success even if the magic line could not be written, so that failure is
    // picked up here.
    if (!r->writer_.problem().empty()) {
        error = "cannot write the recording " + path + ": " + r->writer_.problem();
        return nullptr;
    }
    r->header_ = header;
    return r;
}

// The engine may be gone by now (it is made after its recorder): a recorder still watching
// is detached by finish().
SessionRecorder::~SessionRecorder() = default;

std::shared_ptr<Clock> SessionRecorder::wrapClock(std::shared_ptr<Clock> inner, bool wholeMillis) {
    return std::make_shared<RecordingClock>(std::move(inner), weak_from_this(), wholeMillis);
}

std::shared_ptr<RemoteSettings> SessionRecorder::wrapSettings(std::shared_ptr<RemoteSettings> inner) {
    return std::make_shared<RecordingSettings>(std::move(inner), weak_from_this());
}

// Writes the header as the first record: the other events are ignored until engine_ is set, and
// the observer is installed last. The immediate flush means that even a crash in the first frames
// leaves a readable header. The hashes taken here are the base for the first checkpoint's changes.
// Without a store the header keeps the save given to start(), and no checkpoints are written.
void SessionRecorder::attach(Engine& engine, std::shared_ptr<KeyValueStore> store) {
    engine_ = &engine;
    store_ = std::move(store);
    // The save as the game finds it when it starts (the host may have set it up after opening
    // the recording), then everything that happens to it.
    if (store_) {
        header_.save = store_->all();
        lastHashes_ = hashSave(*store_);
    }
    RecordBuffer& out = writer_.out();
    out.byte(uint8_t(Tag::Header));
    out.string(header_.toJson());
    writer_.flush();
    engine.setObserver(this);
}

void SessionRecorder::clockRead(bool wall, int64_t value) {
    if (finished_ || !engine_ || !writer_.isOpen()) return;
    RecordBuffer& out = writer_.out();
    int64_t& last = wall ? lastWall_ : lastUptime_;
    // Subtracting as unsigned keeps extreme values from overflowing a signed type; readClock()
    // adds in the same way. An uptime of 1016 after 1000 is stored as 16, and a clock set back
    // gives a negative difference, which zigzag keeps short.
    const int64_t delta = int64_t(uint64_t(value) - uint64_t(last));
    last = value;
    // Wall readings that lie whole milliseconds apart are stored in milliseconds, which takes
    // fewer bytes, and the replay multiplies them back. One odd tick in the difference selects the
    // exact Now record instead.
    if (wall && delta % TimeSpan::TicksPerMillisecond == 0) {
        out.byte(uint8_t(Tag::NowMillis));
        out.zigzag(delta / TimeSpan::TicksPerMillisecond);
        return;
    }
    out.byte(uint8_t(wall ? Tag::Now : Tag::Uptime));
    out.zigzag(delta);
}

// May run on the thread that finished the fetch, so it does no more than queue under the lock; the
// writer is left alone.
void SessionRecorder::fetchFinished(FetchStatus status, std::function<void(FetchStatus)> done) {
    std::lock_guard lock(fetchMutex_);
    fetched_.emplace_back(status, std::move(done));
}

// The lock covers taking one entry but not running its callback, because the callback may start a
// fetch that ends at once and comes back to fetchFinished() for the same lock. Such a late entry
// is delivered in this same pass.
void SessionRecorder::deliverFetches() {
    while (true) {
        std::pair<FetchStatus, std::function<void(FetchStatus)>> next;
        {
            std::lock_guard lock(fetchMutex_);
            if (fetched_.empty()) return;
            next = std::move(fetched_.front());
            fetched_.pop_front();
        }
        // The record goes in ahead of the callback, so clock reads or activations the callback
        // makes follow it, as the replay will meet them. The callback runs whether or not a record
        // was written.
        if (!finished_ && engine_ && writer_.isOpen()) {
            writer_.out().byte(uint8_t(Tag::Settings));
            writer_.out().byte(uint8_t(next.first));
        }
        next.second(next.first);
    }
}

void SessionRecorder::settingsActivated(bool changed, const std::map<std::string, std::string>& active) {
    if (finished_ || !engine_ || !writer_.isOpen() || !onGameThread()) return;
    // The values that became active follow their fetch's record: a replay makes them active
    // when the game asks for activation at the same moment.
    RecordBuffer& out = writer_.out();
    out.byte(uint8_t(Tag::Settings));
    // The high bit tells an activation from a fetch's end, whose byte is the bare status, and bit
    // 0 says whether anything changed. takeActivation() and next() both sort records by that high
    // bit.
    out.byte(changed ? 0x81 : 0x80);
    out.string(nlohmann::json(active).dump());
}

// Stores a hash of the whole save, then just the keys that differ from the last checkpoint. If
// "coins" changed and "level" was removed since then, two entries follow: "coins" with 1 and its
// new hash, "level" with 0 and a zero hash. The whole hash decides whether a replay matches; the
// entries let it name the key that does not.
void SessionRecorder::checkpoint() {
    if (!store_) return;
    SaveHashes now = hashSave(*store_);
    RecordBuffer& out = writer_.out();
    out.byte(uint8_t(Tag::Checkpoint));
    out.varint(uint64_t(frames_));
    out.u64(combinedHash(now));
    std::vector<std::pair<std::string, std::optional<uint64_t>>> changed;
    for (const auto& [key, h] : now) {
        auto it = lastHashes_.find(key);
        if (it == lastHashes_.end() || it->second != h) changed.emplace_back(key, h);
    }
    for (const auto& [key, h] : lastHashes_)
        if (!now.count(key)) changed.emplace_back(key, std::nullopt);
    out.varint(changed.size());
    for (const auto& [key, h] : changed) {
        out.string(key);
        out.byte(h ? 1 : 0);
        // A removed key still gets its eight bytes, so the reader can treat the entries alike.
        out.u64(h.value_or(0));
    }
    lastHashes_ = std::move(now);
    framesSinceCheckpoint_ = 0;
}

// Fetch ends and a due checkpoint are written ahead of the frame's own record, because the replay
// runs the engine's frame as soon as it reads that one. The checkpoint therefore describes the
// save before this frame, with the effects of the fetch callbacks included.
void SessionRecorder::frameStarting(float dt) {
    if (finished_ || !engine_ || !writer_.isOpen()) return;
    deliverFetches();
    if (framesSinceCheckpoint_ >= kCheckpointFrames) checkpoint();
    uint32_t bits;
    std::memcpy(&bits, &dt, sizeof bits);
    RecordBuffer& out = writer_.out();
    const int64_t micros = std::llround(double(dt) * 1e6);
    // Compares bits, not floats, so a repeated step is one whose replay is bit for bit the same.
    // It costs a single byte.
    if (lastDt_ && *lastDt_ == bits) {
        out.byte(uint8_t(Tag::FrameSameDt));
    } else if (recordableStep(double(micros) / 1e6) == dt) {
        // Used only when the microsecond count gives back exactly this float; other steps fall
        // through to their raw bits. Going from 16667 to 16683 microseconds stores 16, two bytes
        // with the tag against five for a Frame record. lastMicros_ moves only with this kind of
        // record, in the replay too.
        out.byte(uint8_t(Tag::FrameMicros));
        out.zigzag(micros - lastMicros_);
        lastMicros_ = micros;
        lastDt_ = bits;
    } else {
        out.byte(uint8_t(Tag::Frame));
        out.u32(bits);
        lastDt_ = bits;
    }
    ++frames_;
    ++framesSinceCheckpoint_;
    // Limits what a crash can lose to the frames since the last flush, at some cost in
    // compression.
    if (++framesSinceFlush_ >= kFlushFrames) {
        framesSinceFlush_ = 0;
        writer_.flush();
    }
}

void SessionRecorder::pointer(InputPhase phase, const PointerEvent& e, bool inFrame) {
    if (finished_ || !engine_ || !writer_.isOpen()) return;
    RecordBuffer& out = writer_.out();
    out.byte(uint8_t(Tag::Pointer));
    out.byte(packPointer(phase, e.type, inFrame));
    // A cancel has no position, and wheel deltas follow only for wheel events. Records carry no
    // length, so playPointer() must read by these same conditions or every later record would be
    // misread.
    if (phase == InputPhase::Cancel) return;
    out.f32(e.position.x);
    out.f32(e.position.y);
    if (e.type == PointerEventType::Wheel) {
        out.f32(e.wheelDelta.x);
        out.f32(e.wheelDelta.y);
    }
}

void SessionRecorder::lifecycle(EngineLifecycle what) {
    if (finished_ || !engine_ || !writer_.isOpen()) return;
    writer_.out().byte(uint8_t(Tag::Lifecycle));
    writer_.out().byte(uint8_t(what));
    // A game sent to the background may never come back: what it did so far is kept.
    if (what != EngineLifecycle::BackKey) writer_.flush();
}

// Call this while the engine is still alive, as it reaches through engine_. Waiting fetches are
// delivered before finished_ is set, so they are still recorded and their effect on the save is in
// the final checkpoint. End comes last, and its absence is how a replay knows that a session was
// cut short. Later calls do nothing.
void SessionRecorder::finish() {
    if (finished_) return;
    if (writer_.isOpen() && !engine_) writer_.close();  // never attached: nothing was played
    if (writer_.isOpen()) {
        deliverFetches();
        checkpoint();
        writer_.out().byte(uint8_t(Tag::End));
        writer_.close();
    }
    finished_ = true;
    // Another observer may have taken over by now, and that one must stay.
    if (engine_ && engine_->observer() == this) engine_->setObserver(nullptr);
}

// ---------------------------------------------------------------- replayer's stand-ins

namespace {

// Gives out recorded readings in place of real time. It holds a plain reference, so although
// clock() returns a shared_ptr, the replayer must outlive its users.
class ReplayClock : public Clock {
public:
    explicit ReplayClock(SessionReplayer& r) : r_(r) {}
    DateTime now() const override { return DateTime::fromTicks(r_.readClock(true), DateTimeKind::Local); }
    int64_t uptimeMillis() const override { return r_.readClock(false); }

private:
    SessionReplayer& r_;
};

// Contacts no settings service: a fetch is parked with the replayer until next() meets the record
// of its end, and activate() answers from the record that stands next. Like the clock, it must not
// outlive the replayer.
class ReplaySettings : public RemoteSettingsBase {
public:
    explicit ReplaySettings(SessionReplayer& r) : r_(r) {}
    void fetch(std::function<void(FetchStatus)> done) override {
        beginFetch();
        r_.registerFetch(std::move(done));
    }
    bool activate() override {
        auto recorded = r_.takeActivation();
        if (!recorded) return false;
        if (!recorded->first) return false;
        // Hands over the recorded values as if a fetch had just brought them, then lets the base
        // class make them active in its usual way.
        fetchSucceeded(recorded->second);
        return RemoteSettingsBase::activate();
    }
    // The fetch ended as recorded; its values arrive when the game activates them.
    void setStatus(FetchStatus status) {
        if (status == FetchStatus::Success)
            fetchSucceeded({});
        else
            fetchFailed();
    }

private:
    SessionReplayer& r_;
};

}  // namespace

// ---------------------------------------------------------------- replayer

SessionReplayer::SessionReplayer() = default;

float SessionReplayer::lastStep() const {
    float dt;
    std::memcpy(&dt, &lastDt_, sizeof dt);
    return dt;
}

// The engine may be gone by now (it is made after its replayer); hosts drop the engine first.
SessionReplayer::~SessionReplayer() = default;

// The clock and settings are created last, so ask for them only after this has succeeded. The
// version must match exactly, because a replay depends on the same rules being applied. An empty
// stream has no tag to peek at and gets the missing header message.
std::optional<std::string> SessionReplayer::open(const std::string& path, const std::string& gameVersion) {
    if (auto why = reader_.open(path)) return why;
    if (reader_.peek() != Tag::Header)
        return path + " has no session header: not a recording this game wrote";
    reader_.byte();
    const std::string text = reader_.string();
    if (reader_.bad()) return path + " stops inside its header: nothing to replay";
    if (auto why = SessionHeader::fromJson(text, header_)) return path + ": " + *why;
    if (header_.gameVersion != gameVersion)
        return path + " was recorded by Pawvilla " + header_.gameVersion + "; this is " + gameVersion +
               ", whose rules may differ (replay it with that version, or record it again)";
    clock_ = std::make_shared<ReplayClock>(*this);
    settings_ = std::make_shared<ReplaySettings>(*this);
    return std::nullopt;
}

std::shared_ptr<Clock> SessionReplayer::clock() {
    return clock_;
}

std::shared_ptr<RemoteSettings> SessionReplayer::settings() {
    return settings_;
}

// The store must already hold the header's save: the hashes taken here are the base for the first
// checkpoint, and a different starting save would be reported as a divergence.
void SessionReplayer::attach(Engine& engine, std::shared_ptr<KeyValueStore> store) {
    engine_ = &engine;
    store_ = std::move(store);
    if (store_) lastHashes_ = hashSave(*store_);
    engine.setObserver(this);
}

// A reading is answered from the recording only if the next record is one of the same clock.
// Otherwise the last value is repeated and the read is counted: after recorded uptimes of 1000 and
// 1016, a third read with no record gives 1016 again. Nothing is consumed once the replay has
// stopped, though the engine may go on asking.
int64_t SessionReplayer::readClock(bool wall) {
    int64_t& last = wall ? lastWall_ : lastUptime_;
    const std::optional<Tag> next = stopped_ ? std::nullopt : reader_.peek();
    const bool millis = wall && next == Tag::NowMillis;
    if (next == (wall ? Tag::Now : Tag::Uptime) || millis) {
        const size_t at = reader_.position();
        reader_.byte();
        const int64_t delta = reader_.zigzag() * (millis ? TimeSpan::TicksPerMillisecond : 1);
        if (reader_.bad()) {
            // Puts a record cut short back instead of dropping it; next() will meet it and cut the
            // data there.
            reader_.rewind(at);
        } else {
            last = int64_t(uint64_t(last) + uint64_t(delta));
            return last;
        }
    }
    ++unmatchedReads_;
    return last;
}

// Kept in the order in which the replayed game started them; next() ends the oldest first.
void SessionReplayer::registerFetch(std::function<void(FetchStatus)> done) {
    fetches_.push_back(std::move(done));
}

// Finds an activation only if its record stands next when the game asks. With nullopt, activate()
// returns false and whatever record is there stays for next().
std::optional<std::pair<bool, std::map<std::string, std::string>>> SessionReplayer::takeActivation() {
    if (stopped_ || reader_.peek() != Tag::Settings) return std::nullopt;
    const size_t at = reader_.position();
    reader_.byte();
    const uint8_t kind = reader_.byte();
    // A missing kind byte reads as 0 and takes this path too; rewind() clears the bad mark and
    // next() cuts the record off.
    if (!(kind & 0x80)) {  // a fetch's end, not an activation
        reader_.rewind(at);
        return std::nullopt;
    }
    const nlohmann::json values = nlohmann::json::parse(reader_.string(), nullptr, false);
    if (reader_.bad() || !values.is_object()) {
        fail(Step::Damaged, "a settings record at frame " + std::to_string(frames_) + " is damaged");
        return std::nullopt;
    }
    std::map<std::string, std::string> active;
    for (const auto& [k, v] : values.items())
        if (v.is_string()) active.emplace(k, v.get<std::string>());
    return std::make_pair((kind & 1) != 0, std::move(active));
}

// The first reason is kept, since later failures may merely follow from it.
void SessionReplayer::fail(Step kind, std::string why) {
    if (stopped_) return;
    stopped_ = kind;
    divergence_ = std::move(why);
}

// Returns false when the event was not played, either because it belongs outside the frame or
// because it is cut short. Its parts are read in full before the engine sees them, so half an
// event is never played.
bool SessionReplayer::playPointer(bool onlyInFrame) {
    const size_t at = reader_.position();
    reader_.byte();
    const uint8_t packed = reader_.byte();
    const auto phase = InputPhase(packed & 3);
    const auto type = PointerEventType((packed >> 2) & 3);
    const bool inFrame = (packed & 0x10) != 0;
    if (onlyInFrame && !inFrame) {
        // Left in place for next(), which plays it between frames.
        reader_.rewind(at);
        return false;
    }
    PointerEvent e;
    e.type = type;
    if (phase != InputPhase::Cancel) {
        e.position.x = reader_.f32();
        e.position.y = reader_.f32();
        if (type == PointerEventType::Wheel) {
            e.wheelDelta.x = reader_.f32();
            e.wheelDelta.y = reader_.f32();
        }
    }
    if (reader_.bad()) {
        // Drops the partial record, so the data now ends here and next() reports a truncated
        // recording.
        reader_.cutAt(at);
        return false;
    }
    switch (phase) {
        case InputPhase::Queued:
            switch (type) {
                case PointerEventType::Down:
                    engine_->pointerDown(e.position);
                    break;
                case PointerEventType::Move:
                    engine_->pointerMove(e.position);
                    break;
                case PointerEventType::Up:
                    engine_->pointerUp(e.position);
                    break;
                case PointerEventType::Wheel:
                    engine_->wheel(e.position, e.wheelDelta);
                    break;
            }
            break;
        case InputPhase::Direct:
            engine_->handlePointerNow(e);
            break;
        case InputPhase::Cancel:
            engine_->cancelPointer();
            break;
    }
    return true;
}

// Takes pointer records until one is not marked in-frame. The tag is looked at afresh for each,
// since handling an event may read the clock and use up records of its own.
void SessionReplayer::queuedInputHandled(Engine&) {
    // Scripted holds and drags were handled here, after the frame's queued events.
    while (!stopped_ && reader_.peek() == Tag::Pointer)
        if (!playPointer(true)) break;
}

// Returns true when the saves agree or there is no store to compare. False means that the record
// was cut short and dropped, or that fail() has stopped the replay.
bool SessionReplayer::compareCheckpoint(bool final) {
    const size_t at = reader_.position();
    reader_.byte();
    const uint64_t frame = reader_.varint();
    const uint64_t hash = reader_.u64();
    const uint64_t n = reader_.varint();
    std::map<std::string, std::optional<uint64_t>> recorded;
    // Stopping at bad() keeps a damaged count from running the loop long after the data has ended.
    for (uint64_t i = 0; i < n && !reader_.bad(); ++i) {
        std::string key = reader_.string();
        const bool present = reader_.byte() != 0;
        const uint64_t h = reader_.u64();
        recorded.emplace(std::move(key), present ? std::optional<uint64_t>(h) : std::nullopt);
    }
    if (reader_.bad()) {
        reader_.cutAt(at);
        return false;
    }
    if (!store_) return true;
    SaveHashes now = hashSave(*store_);
    if (combinedHash(now) != hash) {
        // What each key holds now, by the recording (its changes over the last checkpoint's
        // save, which the replay matched) and by the replay: the first key (by name) on which
        // they disagree is where the replay took another turn.
        auto recordedValue = [&](const std::string& key) -> std::pair<bool, uint64_t> {
            // A key in this record has its new state there; for the rest the last checkpoint still
            // holds. With "coins" = A and "level" = B before and a record of "coins" = C, the
            // recorded save is C and B. If the replay has C and D, "level" is named.
            if (auto it = recorded.find(key); it != recorded.end())
                return {it->second.has_value(), it->second.value_or(0)};
            if (auto it = lastHashes_.find(key); it != lastHashes_.end()) return {true, it->second};
            return {false, 0};
        };
        auto replayedValue = [&](const std::string& key) -> std::pair<bool, uint64_t> {
            if (auto it = now.find(key); it != now.end()) return {true, it->second};
            return {false, 0};
        };
        // Gathers the names from all three sets, so a key that only one side has is compared too,
        // and the map puts them in name order. If no key differs although the whole hashes do, the
        // message goes without a name.
        std::map<std::string, bool> keys;
        for (const auto& entry : recorded) keys[entry.first] = true;
        for (const auto& entry : now) keys[entry.first] = true;
        for (const auto& entry : lastHashes_) keys[entry.first] = true;
        std::string first;
        for (const auto& entry : keys)
            if (recordedValue(entry.first) != replayedValue(entry.first)) {
                first = entry.first;
                break;
            }
        fail(Step::Diverged,
             std::string(final ? "at the end of the session" : "at frame " + std::to_string(frame)) +
                 " the replayed save differs from the recorded one" +
                 (first.empty() ? std::string() : ", first at the stored key \"" + first + "\""));
        return false;
    }
    // The base moves on only after a match, so the next record's changes apply to a save that both
    // sides had.
    lastHashes_ = std::move(now);
    return true;
}

// Handles records until one frame has run or the replay stops. Needs an attached engine. Once
// stopped, it returns the same reason on each call.
SessionReplayer::Step SessionReplayer::next() {
    while (true) {
        if (stopped_) return *stopped_;
        const std::optional<Tag> tag = reader_.peek();
        if (!tag) {
            // No end record: the session was cut short (a crash, or a copy of a file in use).
            fail(Step::Truncated, "the recording stops after frame " + std::to_string(frames_) +
                                      " without the session's end (it was cut short)");
            return *stopped_;
        }
        const size_t at = reader_.position();
        switch (*tag) {
            case Tag::Frame:
            case Tag::FrameSameDt:
            case Tag::FrameMicros: {
                reader_.byte();
                // Frame brings new bits and FrameMicros a difference from the last microsecond
                // step; FrameSameDt leaves lastDt_ as it was. After 16667, a stored 16 means 16683
                // microseconds, turned into a float by the same recordableStep() the recorder
                // checked against.
                if (*tag == Tag::Frame) lastDt_ = reader_.u32();
                if (*tag == Tag::FrameMicros) {
                    const int64_t micros = lastMicros_ + reader_.zigzag();
                    const float step = recordableStep(double(micros) / 1e6);
                    std::memcpy(&lastDt_, &step, sizeof lastDt_);
                    if (!reader_.bad()) lastMicros_ = micros;
                }
                if (reader_.bad()) {
                    // With the partial record gone, the next turn of the loop finds the end of the
                    // data and reports Truncated.
                    reader_.cutAt(at);
                    continue;
                }
                float dt;
                std::memcpy(&dt, &lastDt_, sizeof dt);
                // Counted before the engine runs, so a failure raised during the frame names this
                // frame.
                ++frames_;
                elapsed_ += dt;
                engine_->frame(dt);
                // Returned even if something inside the frame stopped the replay; the next call
                // then gives the reason.
                return Step::Frame;
            }
            case Tag::Now:
            case Tag::NowMillis:
            case Tag::Uptime: {
                // A reading the host made between frames: keep its value for the next reads.
                reader_.byte();
                const int64_t delta =
                    reader_.zigzag() * (*tag == Tag::NowMillis ? TimeSpan::TicksPerMillisecond : 1);
                if (reader_.bad()) {
                    reader_.cutAt(at);
                    continue;
                }
                // Applied although nobody asked for the reading, because the following records of
                // this clock are differences from it.
                int64_t& last = *tag == Tag::Uptime ? lastUptime_ : lastWall_;
                last = int64_t(uint64_t(last) + uint64_t(delta));
                break;
            }
            case Tag::Pointer:
                // The result can be ignored: a record cut short has been removed from the data,
                // which the next turn notices. In-frame events that the engine did not take during
                // its frame are played here as well.
                playPointer(false);
                break;
            case Tag::Lifecycle: {
                reader_.byte();
                const auto what = EngineLifecycle(reader_.byte());
                if (reader_.bad()) {
                    reader_.cutAt(at);
                    continue;
                }
                switch (what) {
                    case EngineLifecycle::Pause:
                        engine_->pause();
                        break;
                    case EngineLifecycle::Resume:
                        engine_->resume();
                        break;
                    case EngineLifecycle::Quit:
                        engine_->quit();
                        break;
                    case EngineLifecycle::BackKey:
                        engine_->backKey();
                        break;
                    // The byte is cast unchecked, so a damaged file can produce a value that names
                    // no event.
                    default:
                        fail(Step::Damaged, "an unknown event at frame " + std::to_string(frames_));
                }
                break;
            }
            case Tag::Settings: {
                reader_.byte();
                const uint8_t kind = reader_.byte();
                if (reader_.bad()) {
                    reader_.cutAt(at);
                    continue;
                }
                if (kind & 0x80) {
                    // An activation the game did not ask for here: it took another turn.
                    fail(Step::Diverged,
                         "at frame " + std::to_string(frames_) +
                             " the recorded game made new settings active and the replay did not");
                    break;
                }
                if (fetches_.empty()) {
                    fail(Step::Diverged, "at frame " + std::to_string(frames_) +
                                             " a settings fetch ended that the replayed game never started");
                    break;
                }
                // Taken off the queue before it runs, as the callback may register a new fetch.
                auto done = std::move(fetches_.front());
                fetches_.pop_front();
                // The status is set before the callback, so a game that asks for it there sees
                // this fetch's result. The cast holds because open() makes settings_ a
                // ReplaySettings.
                static_cast<ReplaySettings&>(*settings_).setStatus(FetchStatus(kind));
                done(FetchStatus(kind));
                break;
            }
            case Tag::Checkpoint:
                compareCheckpoint(false);
                break;
            case Tag::End:
                reader_.byte();
                // End has to be the last byte of the data; anything after it counts as damage, not
                // as a second session.
                if (!reader_.atEnd())
                    fail(Step::Damaged, "the recording goes on after the session's end: it is damaged");
                else if (!stopped_)
                    stopped_ = Step::Ended;
                break;
            default:
                // Records carry no length, so there is no way to step over an unknown one and go
                // on. A second header ends up here too.
                fail(Step::Damaged, "an unknown record at frame " + std::to_string(frames_) +
                                        ": the file is damaged or from a newer game");
        }
    }
}

}  // namespace pawvilla::replay
