// The visit, gift and emotion documents come from the save, which a crash, a cloud copy or a hand
// edit may have mangled. Whatever the text, each reader either refuses it or yields records that
// write back to a document reading as the same records; and the game's operations on a save
// holding that text either end with a stored-data error, changing nothing, or leave documents the
// game can read again, never losing the old text without a copy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "game/data/SavedCatEmotion.h"
#include "game/data/StoredDataError.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace {

using namespace pawvilla;

class FixedClock : public Clock {
public:
    DateTime now() const override { return DateTime::fromYmd(2026, 3, 10, 12, 0, 0, DateTimeKind::Local); }
    int64_t uptimeMillis() const override { return 3'600'000; }
};

std::shared_ptr<MemoryKeyValueStore> installOnce() {
    static std::shared_ptr<MemoryKeyValueStore> store = [] {
        auto s = std::make_shared<MemoryKeyValueStore>();
        HeadlessPlatformOptions headless;
        headless.store = s;
        Platform p = makeHeadlessPlatform(headless).platform;
        p.clock = std::make_shared<FixedClock>();
        installPlatform(std::move(p));
        return s;
    }();
    return store;
}

template <typename Container, typename Same>
void roundTrip(std::string_view text, Same same) {
    Container first;
    try {
        first = Container::fromJson(text);
    } catch (const StoredDataError&) {
        return;
    }
    const std::string written = first.toJson();
    Container second;
    try {
        second = Container::fromJson(written);
    } catch (const StoredDataError&) {
        std::abort();  // the game cannot read what it wrote
    }
    if (!same(first, second) || second.toJson() != written) std::abort();
}

bool backupHolds(const KeyValueStore& store, const std::string& key, const std::string& text) {
    for (const auto& [k, v] : store.all())
        if (k.rfind(key + "_backup_", 0) == 0 && std::get<std::string>(v) == text) return true;
    return false;
}

bool readable(const std::string& text) {
    try {
        CatVisitContainer::fromJson(text);
        return true;
    } catch (const StoredDataError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    roundTrip<CatVisitContainer>(text, [](const auto& a, const auto& b) { return a.visits == b.visits; });
    roundTrip<GiftContainer>(text, [](const auto& a, const auto& b) { return a.gifts == b.gifts; });
    roundTrip<SavedCatEmotionContainer>(
        text, [](const auto& a, const auto& b) { return a.savedEmotions == b.savedEmotions; });

    auto store = installOnce();
    store->deleteAll();
    store->commit();
    GameState::resetContext();
    store->setString(Keys::catVisitList, text);
    store->setString(Keys::gifts, text);
    store->setString(Keys::savedCatEmotions, text);
    const DateTime now = platform().clock->now();

    try {
        for (const CatVisit& v : GameState::getAllCatVisits(now))
            if (!(v.getVisitEndTime() > now)) std::abort();  // a finished visit was kept
        const std::string after = store->getString(Keys::catVisitList, "");
        if (!readable(after)) std::abort();
        if (!readable(text) && !backupHolds(*store, Keys::catVisitList, text)) std::abort();
    } catch (const StoredDataError&) {
        if (store->getString(Keys::catVisitList, "") != text) std::abort();  // refused, yet changed
    }

    GameState::addGift(Gift(1, 2, 0));
    const auto gifts = GameState::getGifts();
    if (gifts.empty() || !(gifts.back() == Gift(1, 2, 0))) std::abort();
    try {
        GiftContainer::fromJson(text);
    } catch (const StoredDataError&) {
        if (!backupHolds(*store, Keys::gifts, text)) std::abort();
    }

    (void)GameState::getCatEmotions();
    GameState::saveCatEmotions(std::nullopt);
    const auto emotions = GameState::getCatEmotions();
    if (!emotions || !emotions->empty()) std::abort();
    return 0;
}
