// `pawvilla-cli notifications list|plan`: what the game has planned to call the player back,
// and what a return at a given time would plan. Neither changes the save nor delivers anything.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>

#include "game/data/CloudSettings.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/menus/LevelLoader.h"
#include "hosts/cli/Commands.h"
#include "platform/Platform.h"
#include "platform/SteppedClock.h"
#include "platform/real/DataFolder.h"
#include "platform/real/JsonLocalization.h"
#include "platform/real/SystemClock.h"
#include "platform/remote/RemoteSettingsSource.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace pawvilla {
namespace {

struct NotificationsOptions {
    std::string save;
    std::string language;
    std::string assets;
    std::string settings;
    std::string at;
};

// Planning looks the service up for what it still holds: here that is what the save planned
// for later than the moment looked at. Nothing is ever delivered.
class DryRunNotifications : public LocalNotifications {
public:
    // The clock has to be the one installed on the platform, so that status() judges by the same
    // moment as the planner.
    DryRunNotifications(std::map<int32_t, DateTime> planned, std::shared_ptr<Clock> clock)
        : planned_(std::move(planned)), clock_(std::move(clock)) {}
    // Permission is granted at once, inside the call, so planning is not held up by a question
    // nobody would answer.
    void requestPermission(std::function<void(bool)> done) override {
        if (done) done(true);
    }
    void registerChannel(const NotificationChannel&) override {}
    // New ids count up from -1000000 (then -999999 and so on), so they stay below zero for a
    // million calls. print() relies on that sign to tell them from the save's own ids.
    int32_t schedule(const LocalNotification& n) override {
        const int32_t id = nextId_++;
        planned_[id] = n.fireTime;
        return id;
    }
    // Reusing an id replaces its earlier time, so each id has one fire time.
    void scheduleWithId(int32_t id, const LocalNotification& n) override { planned_[id] = n.fireTime; }
    void cancel(int32_t id) override { planned_.erase(id); }
    // With the clock at 12:00, an id planned for 12:30 is Scheduled, while one for 11:00 or for
    // exactly 12:00 is Delivered. Cancelled ids are erased, so they are Unknown, like ids that
    // were never planned.
    NotificationStatus status(int32_t id) const override {
        auto it = planned_.find(id);
        if (it == planned_.end()) return NotificationStatus::Unknown;
        return it->second > clock_->now() ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
    }
    std::optional<OpenedNotification> openedFrom() const override { return std::nullopt; }

private:
    std::map<int32_t, DateTime> planned_;
    std::shared_ptr<Clock> clock_;
    int32_t nextId_ = -1000000;  // plainly not a real id: printed as "new"
};

// The save, copied into memory: whatever planning writes stays there.
std::shared_ptr<MemoryKeyValueStore> loadSave(const NotificationsOptions& o) {
    const std::string path = o.save.empty() ? defaultSavePath() : o.save;
    SaveOpenOptions options;
    // The file is opened read-only, and the planner is later given the copy rather than this
    // store.
    options.readOnly = true;
    auto r = SqliteKeyValueStore::open(path, options);
    if (!r.store) throw CommandFailure(r.status.message);
    auto copy = std::make_shared<MemoryKeyValueStore>();
    for (const auto& [key, value] : r.store->all()) {
        // Each value keeps its stored type in the copy. The last branch takes whatever is neither
        // int nor float to be a string; std::get would throw for a further type, so adding one to
        // the store needs a branch here.
        if (const auto* i = std::get_if<int32_t>(&value))
            copy->setInt(key, *i);
        else if (const auto* f = std::get_if<float>(&value))
            copy->setFloat(key, *f);
        else
            copy->setString(key, std::get<std::string>(value));
    }
    return copy;
}

void install(const NotificationsOptions& o, std::shared_ptr<KeyValueStore> store,
             std::shared_ptr<Clock> clock) {
    Platform p;
    p.store = std::move(store);
    p.clock = clock;
    auto texts = std::make_shared<JsonLocalization>();
    texts->load((findAssetsFolder(o.assets) / "Localization").string());
    const char* lang = std::getenv("LANG");
    // An explicit --language is used as given; otherwise the language is derived from LANG, or
    // from "en" when that is unset.
    texts->setLanguage(o.language.empty() ? LevelLoader::languageFor(lang ? lang : "en") : o.language);
    p.localization = texts;
    auto settings = createRemoteSettings(o.settings);
    if (!o.settings.empty()) {
        // Read the designer's values as a fetch would bring them.
        settings->fetch([](FetchStatus) {});
        settings->activate();
    }
    p.remoteSettings = settings;
    std::map<int32_t, DateTime> planned;
    // This reads p.store because `store` was moved from above, and it has to happen before p
    // itself is moved into installPlatform. Delivered entries are left out, so the service answers
    // Unknown for their ids.
    for (const auto& n :
         SavedNotificationsContainer::fromJson(
             p.store->getString("saved_notifications", SavedNotificationsContainer::emptyDocument))
             .notifications)
        if (!n.delivered) planned[n.id] = n.scheduledTime();
    p.notifications = std::make_shared<DryRunNotifications>(std::move(planned), clock);
    installPlatform(std::move(p));
    CloudSettings::reset();
}

// Joins the names of the set flags with commas, for example "reschedulable,night", and gives "-"
// when none is set so that the column is never blank.
std::string flags(const UNotification& n) {
    std::string out;
    auto add = [&](bool on, const char* name) {
        if (on) out += (out.empty() ? "" : ",") + std::string(name);
    };
    add(n.reschedulable, "reschedulable");
    add(n.flexible, "flexible");
    add(n.allowAtNight, "night");
    add(n.delivered, "delivered");
    return out.empty() ? "-" : out;
}

void print(const std::vector<UNotification>& list) {
    if (list.empty()) {
        std::cout << "no notifications planned\n";
        return;
    }
    for (const auto& n : list) {
        const DateTime t = n.scheduledTime();
        char when[32];
        // The fields are padded with zeros, so 5 March at 9:07 prints as "03-05 09:07" after the
        // year and the columns line up.
        std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", t.year(), t.month(), t.day(), t.hour(),
                      t.minute());
        std::cout << notificationTypeName(n.type) << "  " << when << "  priority " << n.priority << "  "
                  << flags(n) << "  id " << (n.id < 0 ? std::string("new") : std::to_string(n.id)) << "  \""
                  << platform().localization->text(n.text) << "\"\n";
    }
}

// The options keep references to o's fields, so o has to outlive parsing; the caller ensures this
// by capturing its shared pointer in the callbacks.
void addCommon(CLI::App* c, NotificationsOptions& o) {
    c->add_option("--save", o.save, "The save file (default: the game's own, " + defaultSavePath() + ")");
    c->add_option("--language", o.language, "EN, RU or JP (default: the system's language)");
    c->add_option("--assets", o.assets, "The game's assets (default: found as the game finds them)");
}

}  // namespace

void addNotificationsCommands(CLI::App& app) {
    auto* family =
        app.add_subcommand("notifications", "The notifications the game plans to call the player back");
    family->require_subcommand(1);
    // Both subcommands write into this one object, which works because require_subcommand(1) lets
    // exactly one of them be chosen per run.
    auto o = std::make_shared<NotificationsOptions>();

    auto* list = family->add_subcommand("list",
                                        "Print the planned notifications: kind, local fire time, "
                                        "priority, flags and text");
    addCommon(list, *o);
    list->callback([o] {
        // --settings and --at belong to `plan` alone, so here o->settings is empty and install()
        // skips the fetch.
        install(*o, loadSave(*o), std::make_shared<SystemClock>());
        print(NotificationPlanner::getSavedNotifications());
    });

    auto* plan = family->add_subcommand("plan",
                                        "Show what a return to the game at a given time would plan "
                                        "(nothing is delivered and the save is not changed)");
    addCommon(plan, *o);
    plan->add_option("--at", o->at, "The local time of the return: YYYY-MM-DDTHH:MM[:SS]")->required();
    plan->add_option("--settings", o->settings, "Tuning from a settings server or a JSON file");
    plan->callback([o] {
        const auto at = DateTime::parseIso(o->at);
        // A time that cannot be parsed ends the command before the save is opened.
        if (!at) throw CommandFailure("--at: \"" + o->at + "\" is not a time (YYYY-MM-DDTHH:MM[:SS])", 2);
        install(*o, loadSave(*o), std::make_shared<SteppedClock>(*at));
        // The check has to run between install() and print(): earlier it would not see this save
        // and clock, and without it the output would be the same plan that `list` shows.
        NotificationPlanner::checkNotifications();
        print(NotificationPlanner::getSavedNotifications());
    });
}

}  // namespace pawvilla
