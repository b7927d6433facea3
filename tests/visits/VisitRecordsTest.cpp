// The stored records of visits, gifts and emotions, and GameState's operations on them.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/data/CatVisit.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/data/SavedCatEmotion.h"
#include "game/data/StoredDataError.h"
#include "tests/visits/VisitFixture.h"

namespace pawvilla {
namespace {

using Records = VisitTest;

// Silver that `minutes` of a daytime visit pay with plain payments.
int plainPay(int minutes) {
    // 280 / 4 / 15 gives 4.667 silver an hour, or one for every 12.857 minutes, and a started one
    // counts in full: 20 minutes pay 1.56, so 2, and 60 minutes pay 4.67, so 5.
    return int(std::ceil(float(minutes) / (60.0f / (280.0f / 4 / 15))));
}

std::string storedText(const TestPlatform& tp, const std::string& key) {
    return tp.store->getString(key, "");
}

// --- documents ---

TEST_F(Records, DocumentsAreWrittenCompactlyInFieldOrderAndReadBack) {
    // The exact text is compared, not only the values, so a renamed or reordered field fails here
    // before it can make older saves unreadable.
    const DateTime end = local(2026, 3, 10, 13, 0);
    CatVisitContainer visits{
        {CatVisit(end, 7, "cell_a", 60, "Animation_1", 3, "Animation_9", false, "SantaHat")}};
    const std::string text = visits.toJson();
    EXPECT_EQ(text, "{\"visits\":[{\"visit_end_time\":\"" + GameState::dateTime2String(end) +
                        "\",\"cat_id\":7,\"space_id\":\"cell_a\",\"visit_time_minutes\":60,\"animation\":"
                        "\"Animation_1\",\"imitationCatId\":3,\"imitationAnimation\":\"Animation_9\","
                        "\"caught\":false,\"hat\":\"SantaHat\"}]}");
    const CatVisitContainer back = CatVisitContainer::fromJson(text);
    ASSERT_EQ(back.visits.size(), 1u);
    EXPECT_EQ(back.visits[0], visits.visits[0]);
    EXPECT_EQ(back.visits[0].getVisitEndTime(), end);
    // Writing the copy that was read must give the same text again, so repeated loading and saving
    // does not drift.
    EXPECT_EQ(back.toJson(), text);

    // A gift worth nothing is still written and read back; zero amounts are not dropped from the
    // list.
    GiftContainer gifts{{Gift(7, 5, 0), Gift(1007, 0, 0)}};
    EXPECT_EQ(gifts.toJson(),
              "{\"gifts\":[{\"cat_id\":7,\"money\":5,\"gold\":0},{\"cat_id\":1007,\"money\":0,\"gold\":0}]}");
    EXPECT_EQ(GiftContainer::fromJson(gifts.toJson()).gifts, gifts.gifts);

    // The second emotion covers the empty cases: no name is written as an empty string and the
    // minimum date as "0", not as a formatted date.
    SavedCatEmotionContainer emotions{
        {SavedCatEmotion(7, "Love", end), SavedCatEmotion(8, "", DateTime::minValue())}};
    EXPECT_EQ(emotions.toJson(),
              "{\"savedEmotions\":[{\"catId\":7,\"catEmotion\":\"Love\",\"emotionEndTime\":\"" +
                  GameState::dateTime2String(end) +
                  "\"},{\"catId\":8,\"catEmotion\":\"\",\"emotionEndTime\":\"0\"}]}");
    EXPECT_EQ(SavedCatEmotionContainer::fromJson(emotions.toJson()).savedEmotions, emotions.savedEmotions);
}

TEST_F(Records, TheVisitListIsWrittenExactlyAsTheJsonWriterWouldWriteIt) {
    // The list is written by hand for speed; it must match the JSON writer byte for byte.
    const DateTime end = local(2026, 3, 10, 13, 0);
    // The fields carry what a handwritten writer could get wrong: negative and largest integers,
    // quotes, backslashes, control characters, valid multibyte UTF-8 and one byte that is not
    // UTF-8 at all. The second record holds empty strings and zeros.
    CatVisitContainer doc{{CatVisit(end, -3, "a\"b\\c", 0, std::string("tab\there\nand\x01\x1f\x7f"),
                                    2147483647, "\xc3\xa9t\xc3\xa9 \xe7\x8c\xab", true, "bad \xff byte"),
                           CatVisit(end, 0, "", -5, "", 0, "", false, "")}};
    // The ordered variant keeps insertion order. The library's default object sorts its keys, and
    // the comparison would then fail on order alone.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CatVisit& v : doc.visits) {
        nlohmann::ordered_json e;
        // The assignments below must follow the field order of the stored document, because that
        // order decides the reference text.
        e["visit_end_time"] = v.visit_end_time;
        e["cat_id"] = v.cat_id;
        e["space_id"] = v.space_id;
        e["visit_time_minutes"] = v.visit_time_minutes;
        e["animation"] = v.animation;
        e["imitationCatId"] = v.imitationCatId;
        e["imitationAnimation"] = v.imitationAnimation;
        e["caught"] = v.caught;
        e["hat"] = v.hat;
        list.push_back(e);
    }
    nlohmann::ordered_json reference;
    reference["visits"] = list;
    // An indent of -1 means compact output, and false leaves non-ASCII characters unescaped. The
    // replace handler puts the replacement character where the bad byte was; the default handler
    // would throw.
    EXPECT_EQ(doc.toJson(), reference.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    EXPECT_EQ(CatVisitContainer{}.toJson(), "{\"visits\":[]}");

    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an
    // int literal.
    GiftContainer gifts{{Gift(-4, 2147483647, -2147483647 - 1), Gift(0, 0, 0)}};
    nlohmann::ordered_json giftList = nlohmann::ordered_json::array();
    for (const Gift& g : gifts.gifts)
        giftList.push_back({{"cat_id", g.cat_id}, {"money", g.money}, {"gold", g.gold}});
    nlohmann::ordered_json giftReference;
    giftReference["gifts"] = giftList;
    // Gifts hold only numbers, so the default dump settings are enough for the reference.
    EXPECT_EQ(gifts.toJson(), giftReference.dump());
    EXPECT_EQ(GiftContainer{}.toJson(), "{\"gifts\":[]}");
}

TEST_F(Records, ReadersAcceptWhitespaceMissingMembersAndUnknownOnes) {
    // The record has one known member and one unknown array. The array is skipped, and the members
    // that are absent keep their defaults, checked below.
    const auto visits =
        CatVisitContainer::fromJson(" {\n \"visits\" : [ { \"cat_id\" : 4 , \"extra\": [1] } ] } ");
    ASSERT_EQ(visits.visits.size(), 1u);
    EXPECT_EQ(visits.visits[0].cat_id, 4);
    EXPECT_EQ(visits.visits[0].space_id, "");
    EXPECT_FALSE(visits.visits[0].caught);
    EXPECT_TRUE(CatVisitContainer::fromJson(CatVisitContainer::emptyDocument).visits.empty());
    // An object without the list reads as an empty document, not as an error.
    EXPECT_TRUE(CatVisitContainer::fromJson("{}").visits.empty());
    EXPECT_TRUE(GiftContainer::fromJson(GiftContainer::emptyDocument).gifts.empty());
    const auto gifts = GiftContainer::fromJson("{\"gifts\":[{\"money\":3}]}");
    ASSERT_EQ(gifts.gifts.size(), 1u);
    // Missing numbers read as zero, so only the silver is set.
    EXPECT_EQ(gifts.gifts[0], Gift(0, 3, 0));
    // An emotion without an end reads as ended long ago.
    const auto emotions = SavedCatEmotionContainer::fromJson("{\"savedEmotions\":[{\"catId\":2}]}");
    ASSERT_EQ(emotions.savedEmotions.size(), 1u);
    EXPECT_EQ(emotions.savedEmotions[0].emotionEndTimeDt(), DateTime::minValue());
}

TEST_F(Records, DocumentsOfTheWrongShapeAreRefused) {
    // One fault per text: no JSON, a root that is no object, a list that is no array, an entry
    // that is no object, a string for a number, a number too large, a fraction, a number for a
    // flag and a number for a string. 4294967296 is 2 to the power 32 and would become 0 if it
    // were cut to 32 bits.
    for (const char* text :
         {"not json", "[]", "{\"visits\": {}}", "{\"visits\": [1]}", "{\"visits\": [{\"cat_id\": \"7\"}]}",
          "{\"visits\": [{\"cat_id\": 4294967296}]}", "{\"visits\": [{\"cat_id\": 1.5}]}",
          "{\"visits\": [{\"caught\": 1}]}", "{\"visits\": [{\"space_id\": 3}]}"}) {
        EXPECT_THROW(CatVisitContainer::fromJson(text), StoredDataError) << text;
    }
    // This is one below the smallest 32-bit integer, the lower counterpart of the overflow above.
    EXPECT_THROW(GiftContainer::fromJson("{\"gifts\": [{\"gold\": -2147483649}]}"), StoredDataError);
    // The record has two wrong types at once, so the test pins the refusal and not which member
    // causes it.
    EXPECT_THROW(
        SavedCatEmotionContainer::fromJson("{\"savedEmotions\": [{\"catEmotion\": null, \"catId\": true}]}"),
        StoredDataError);
}

TEST_F(Records, ShowRealCatUnlessAnotherCatsLookIsRecordedAndNotUncovered) {
    const DateTime end = local(2026, 3, 10, 13, 0);
    // The other look shows only when all conditions hold: a borrowed id other than 0 and the cat's
    // own, a borrowed animation, and not yet caught. Each of the first four lines breaks one of
    // them, and the last one breaks none.
    EXPECT_TRUE(CatVisit(end, 1011, "c", 60, "Animation_1", 0, "Animation_1", false, "").showRealCat());
    EXPECT_TRUE(CatVisit(end, 1011, "c", 60, "Animation_1", 3, "", false, "").showRealCat());
    EXPECT_TRUE(CatVisit(end, 1011, "c", 60, "Animation_1", 3, "Animation_9", true, "").showRealCat());
    EXPECT_TRUE(CatVisit(end, 1011, "c", 60, "Animation_1", 1011, "Animation_9", false, "").showRealCat());
    EXPECT_FALSE(CatVisit(end, 1011, "c", 60, "Animation_1", 3, "Animation_9", false, "").showRealCat());
}

// --- closing visits ---

TEST_F(Records, AVisitEndingExactlyNowIsClosedAndPaid) {
    // Without spread, tips or gold the pay depends on the minutes alone, so it can be compared
    // exactly.
    servePlainPayments();
    const DateTime start = now();
    ASSERT_TRUE(GameState::saveCatVisit(cat(1), "cell_a", start.addMinutes(60), start, "Animation_1", 0, "",
                                        true, ""));
    // This visit ends one minute after the time used for the read, so it shows that only visits
    // that are over get closed.
    ASSERT_TRUE(GameState::saveCatVisit(cat(2), "cell_b", start.addMinutes(61), start, "Animation_1", 0, "",
                                        true, ""));

    // The read itself does the closing: it removes the finished visit, pays it and records the
    // leaving time. An end equal to the given time counts as over.
    const auto stillThere = GameState::getAllCatVisits(start.addMinutes(60));
    ASSERT_EQ(stillThere.size(), 1u);
    EXPECT_EQ(stillThere[0].cat_id, 2);
    EXPECT_EQ(GameState::getGifts(), std::vector<Gift>{Gift(1, plainPay(60), 0)});
    EXPECT_EQ(GameState::getLastLeavingTime(), start.addMinutes(60));
    const RecordedEvent* left = tp.analytics->last("c_cat_left");
    ASSERT_NE(left, nullptr);
    // Event parameters are compared as text, so the duration is "60" and not a number.
    EXPECT_EQ(left->params.at("duration"), "60");
    EXPECT_EQ(left->params.at("cell_id"), "cell_a");
    // The list in the save is what the read left.
    EXPECT_EQ(CatVisitContainer::fromJson(storedText(tp, Keys::catVisitList)).visits, stillThere);
}

TEST_F(Records, ClosingAnOlderVisitLeavesTheLatestLeavingTime) {
    const DateTime start = now();
    // The stored time is later than the end of the visit closed below. Closing may only move it
    // forward, so it has to stay.
    GameState::setLastLeavingTime(start.addHours(5));
    GameState::saveCatVisit(cat(1), "cell_a", start.addMinutes(30), start, "Animation_1", 0, "", true, "");
    GameState::getAllCatVisits(start.addHours(1));
    EXPECT_EQ(GameState::getLastLeavingTime(), start.addHours(5));
}

TEST_F(Records, ANewVisitEndsTheCatsOtherVisitAndTheCellsOtherVisitPaidForTheTimeSpent) {
    servePlainPayments();
    const DateTime start = now();
    // Both visits are planned for 60 minutes and get displaced after 20, each for a different
    // reason.
    GameState::saveCatVisit(cat(1), "cell_a", start.addMinutes(60), start, "Animation_1", 0, "", true, "");
    GameState::saveCatVisit(cat(2), "cell_b", start.addMinutes(60), start, "Animation_1", 0, "", true, "");
    const DateTime later = start.addMinutes(20);

    // Cat 1 moves to cell c; cat 3 takes cat 2's cell.
    ASSERT_TRUE(GameState::saveCatVisit(cat(1), "cell_c", later.addMinutes(60), later, "Animation_1", 0, "",
                                        true, ""));
    ASSERT_TRUE(GameState::saveCatVisit(cat(3), "cell_b", later.addMinutes(45), later, "Animation_1", 0, "",
                                        true, ""));

    // The list holds only the two new visits, in the order they were saved.
    const auto visits = GameState::getAllCatVisits(later);
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].cat_id, 1);
    EXPECT_EQ(visits[0].space_id, "cell_c");
    EXPECT_EQ(visits[1].cat_id, 3);
    EXPECT_EQ(visits[1].visit_time_minutes, 45);
    // Each displaced visit is paid for 20 of its 60 minutes, which is 2 silver instead of 5.
    EXPECT_EQ(GameState::getGifts(), (std::vector<Gift>{Gift(1, plainPay(20), 0), Gift(2, plainPay(20), 0)}));
    // The displaced visits pay nothing more when their planned end passes.
    GameState::getAllCatVisits(start.addMinutes(61));
    EXPECT_EQ(GameState::getGifts().size(), 2u);
}

TEST_F(Records, RemoveVisitPaysTheMinutesSpentTruncatingTheRest) {
    servePlainPayments();
    const DateTime start = now();
    GameState::saveCatVisit(cat(1), "cell_a", start.addMinutes(60), start, "Animation_1", 0, "", true, "");
    // 19.5 minutes in: 40.5 minutes remain, 40 whole ones, so 20 are paid.
    GameState::removeVisit("cell_a", start.addSeconds(19 * 60 + 30));
    EXPECT_TRUE(GameState::getAllCatVisits(start.addMinutes(20)).empty());
    // The minutes paid are the planned ones less the whole minutes remaining, 60 - 40 = 20, which
    // gives 2 silver.
    EXPECT_EQ(GameState::getGifts(), std::vector<Gift>{Gift(1, plainPay(20), 0)});
    // Guards the check above: if both lengths paid the same, it could not tell partial pay from
    // full pay.
    EXPECT_LT(plainPay(20), plainPay(60));
}

TEST_F(Records, AVisitEndingBeforeItStartsIsRefusedAndChangesNothing) {
    const DateTime start = now();
    GameState::saveCatVisit(cat(1), "cell_a", start.addMinutes(60), start, "Animation_1", 0, "", true, "");
    // The end lies one second before the start. The refusal has to come before any other step, or
    // the cat's visit in cell_a would be closed and paid for a move that did not happen.
    EXPECT_FALSE(GameState::saveCatVisit(cat(1), "cell_b", start.addSeconds(-1), start, "Animation_1", 0, "",
                                         true, ""));
    EXPECT_EQ(GameState::getVisitsForCat(1), 1);
    EXPECT_EQ(GameState::getCellIdForCat(1, start), "cell_a");
    EXPECT_EQ(GameState::getCounter(Keys::Counters::catVisitsTotal), 1);
    // An empty gift list shows that the running visit was not ended early.
    EXPECT_TRUE(GameState::getGifts().empty());
}

TEST_F(Records, RecordingCountsTheCatAndTheHouse) {
    int ratingRecomputed = 0;
    // The hook replaces the real recomputation, so the test sees only how often it is asked for.
    visitHooks().recomputeVisitorsRating = [&] { ++ratingRecomputed; };
    const DateTime first = now();
    // The maximum date means the cat has not come yet, so any real visit is earlier.
    EXPECT_EQ(GameState::getFirstVisitDate(1), DateTime::maxValue());
    const auto visit = GameState::saveCatVisit(cat(1), "cell_a", first.addMinutes(59.9), first, "Animation_1",
                                               0, "", true, "");
    ASSERT_TRUE(visit);
    // The length is cut to whole minutes, not rounded: 59.9 becomes 59.
    EXPECT_EQ(visit->visit_time_minutes, 59);
    EXPECT_EQ(GameState::getVisitsForCat(1), 1);
    EXPECT_EQ(GameState::getFirstVisitDate(1), first);
    EXPECT_EQ(ratingRecomputed, 1);

    // Two hours later the first visit is long over, so this one is a plain return of the same cat.
    const DateTime second = first.addHours(2);
    GameState::saveCatVisit(cat(1), "cell_b", second.addMinutes(30), second, "Animation_1", 0, "", true, "");
    EXPECT_EQ(GameState::getVisitsForCat(1), 2);
    EXPECT_EQ(GameState::getFirstVisitDate(1), first);
    EXPECT_EQ(GameState::getCatLastVisitDate(1), second);
    EXPECT_EQ(GameState::getTodayCatVisits(1, second), 2);
    // The rating is recomputed for a cat's first visit only; the second one leaves the count at
    // one.
    EXPECT_EQ(ratingRecomputed, 1);
    EXPECT_EQ(GameState::getCounter(Keys::Counters::catVisitsTotal), 2);
    EXPECT_EQ(tp.analytics->count("c_cat_arrived"), 2);
    EXPECT_EQ(tp.analytics->last("c_cat_arrived")->params.at("duration"), "30");
    // Only special guests move the guests' clock.
    EXPECT_EQ(GameState::getEventTime(Keys::Events::lastUniqueCatVisitTime, DateTime::minValue()),
              DateTime::minValue());
    GameState::saveCatVisit(cat(1001), "cell_c", second.addMinutes(30), second, "Animation_1", 0, "", true,
                            "");
    // The guests' clock takes the start of the visit, not its end.
    EXPECT_EQ(GameState::getEventTime(Keys::Events::lastUniqueCatVisitTime, DateTime::minValue()), second);
}

TEST_F(Records, TodayCountsFollowTheCalendarDayOfTheTimePassedIn) {
    // The times sit close to midnight so that minutes, not hours, separate the two days.
    const DateTime lateEvening = local(2026, 3, 10, 23, 50);
    GameState::addCatVisit(1, lateEvening);
    GameState::addCatVisit(1, lateEvening.addMinutes(5));
    EXPECT_EQ(GameState::getTodayCatVisits(1, local(2026, 3, 10, 23, 59, 59)), 2);
    // Only 15 minutes after the last visit, but a new date, so the count reads zero.
    EXPECT_EQ(GameState::getTodayCatVisits(1, local(2026, 3, 11, 0, 10)), 0);
    // The next day's first visit starts the count again.
    GameState::addCatVisit(1, local(2026, 3, 11, 0, 10));
    // The count is 1 and not 3: the first visit on a new date replaces the old total instead of
    // adding to it.
    EXPECT_EQ(GameState::getTodayCatVisits(1, local(2026, 3, 11, 8, 0)), 1);
}

TEST_F(Records, TodayGuestVisitsCountOnlyGuestsAndOnlyTheirCurrentDay) {
    const DateTime today = local(2026, 3, 10, 9, 0);
    GameState::addCatVisit(1, today);     // ordinary
    GameState::addCatVisit(1001, today);  // guest
    GameState::addCatVisit(1002, today);  // guest
    GameState::addCatVisit(1002, today);
    GameState::addCatVisit(1003, today.addDays(-1));  // guest, yesterday
    // One visit by 1001 and two by 1002 make 3. Repeated visits count each time, while the
    // ordinary cat and yesterday's guest add nothing.
    EXPECT_EQ(GameState::getTodayUniqueCatsVisits(today.addHours(3)), 3);
    EXPECT_EQ(GameState::getTodayUniqueCatsVisits(today.addDays(1)), 0);
}

TEST_F(Records, RemovingCatsFromCellsPaysNothingAndMakesTheSulkingGuestDue) {
    const DateTime start = now();
    GameState::saveCatVisit(cat(1), "sofa_left", start.addMinutes(60), start, "Animation_1", 0, "", true, "");
    GameState::saveCatVisit(cat(2), "sofa_right", start.addMinutes(60), start, "Animation_1", 0, "", true,
                            "");
    GameState::saveCatVisit(cat(3), "basket", start.addMinutes(60), start, "Animation_1", 0, "", true, "");
    // Unlike removeVisit, which pays for the time spent, this drops the visits without a gift.
    // Only the listed cells are touched, so the cat in the basket stays.
    GameState::removeCatsFromCells({"sofa_left", "sofa_right"});
    const auto left = GameState::getAllCatVisits(start);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].cat_id, 3);
    EXPECT_TRUE(GameState::getGifts().empty());
    EXPECT_TRUE(GameState::isHintShown(Keys::Hints::needToShowSmokey));

    // The flag is cleared first so that the next check depends on the second call alone.
    GameState::forgetHint(Keys::Hints::needToShowSmokey);
    // The cell is already empty. With nobody sent away, the flag must not be raised again.
    GameState::removeCatsFromCells({"sofa_left"});
    EXPECT_FALSE(GameState::isHintShown(Keys::Hints::needToShowSmokey));
}

TEST_F(Records, SaveCaughtMovesTheCatsFirstVisitToTheEnd) {
    const DateTime start = now();
    // The guest starts out looking like cat 4 and is saved first, so a change of position will
    // show.
    GameState::saveCatVisit(cat(1011), "a", start.addMinutes(60), start, "Animation_1", 4, "Animation_9",
                            false, "");
    GameState::saveCatVisit(cat(2), "b", start.addMinutes(60), start, "Animation_1", 0, "", true, "");
    // Catching sets the flag and puts the visit back at the end of the list, so code that relies
    // on list positions has to read it again.
    GameState::saveCaught(1011);
    const auto visits = GameState::getAllCatVisits(start);
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].cat_id, 2);
    EXPECT_EQ(visits[1].cat_id, 1011);
    EXPECT_TRUE(visits[1].caught);
    EXPECT_TRUE(visits[1].showRealCat());
    const std::string before = storedText(tp, Keys::catVisitList);
    // No cat 99 is visiting, and the stored text must stay the same to the last byte.
    GameState::saveCaught(99);
    EXPECT_EQ(storedText(tp, Keys::catVisitList), before);
}

TEST_F(Records, TheVisitListIsReadFromTheSaveOnceAndSharedAfterwards) {
    const DateTime end = now().addMinutes(30);
    // The document is stored before anything reads the visits; later it would go unnoticed, as the
    // second half shows.
    tp.store->setString(
        Keys::catVisitList,
        CatVisitContainer{{CatVisit(end, 5, "basket", 30, "Animation_1", 0, "", true, "")}}.toJson());
    EXPECT_EQ(GameState::getCellIdForCat(5, now()), "basket");
    // Written behind the game's back after the first read: not seen in this process.
    tp.store->setString(Keys::catVisitList, CatVisitContainer::emptyDocument);
    EXPECT_EQ(GameState::getCellIdForCat(5, now()), "basket");
    // A cat without a visit gives no cell id at all, not an empty string.
    EXPECT_EQ(GameState::getCellIdForCat(6, now()), std::nullopt);
}

// --- gifts ---

TEST_F(Records, AcceptingGiftsCreditsEverythingAtOnceAndEmptiesTheJar) {
    std::vector<int> giftCounts;
    std::vector<int> silverBalances;
    auto s1 = GameState::giftsEvent().subscribe([&](int n) { giftCounts.push_back(n); });
    auto s2 = GameState::moneyEvent().subscribe([&](int v) { silverBalances.push_back(v); });
    // Starting with 10 gold shows that the 3 from the gift are added to the balance and do not
    // replace it.
    GameState::addGold(10);
    const int silverBefore = GameState::getMoney();
    GameState::addGifts({Gift(1, 5, 0), Gift(2, 0, 3)});
    // Adding two gifts together raises one event, which carries the size of the list.
    EXPECT_EQ(giftCounts, std::vector<int>{2});
    GameState::acceptGifts();
    EXPECT_EQ(GameState::getMoney(), silverBefore + 5);
    EXPECT_EQ(GameState::getGold(), 13);
    EXPECT_TRUE(GameState::getGifts().empty());
    // Emptying the jar is announced as well, with a count of zero.
    EXPECT_EQ(giftCounts.back(), 0);
    EXPECT_EQ(silverBalances.back(), silverBefore + 5);
    // This counts acceptances, not gifts: two gifts taken at once add one. It is stored as a long
    // and must be read as one.
    EXPECT_EQ(PrefsCodec::GetLong(Keys::giftsAccepted), 1);
    const RecordedEvent* credited = tp.analytics->last("c_got_money");
    ASSERT_NE(credited, nullptr);
    // An empty jar credits nothing more.
    GameState::acceptGifts();
    EXPECT_EQ(GameState::getMoney(), silverBefore + 5);
    EXPECT_EQ(GameState::getGold(), 13);
}

TEST_F(Records, AGiftListChangedInTheSaveIsReadAgain) {
    // The first read makes the list known to the game, so the change that follows tests whether a
    // stale list is kept. The visit list does keep its first copy; this one must not.
    GameState::addGifts({Gift(1, 5, 0)});
    ASSERT_EQ(GameState::getGifts().size(), 1u);
    // Another writer (a restored cloud save, a designer's edit) replaces the document.
    tp.store->setString(Keys::gifts, GiftContainer{{Gift(2, 7, 1), Gift(3, 1, 0)}}.toJson());
    EXPECT_EQ(GameState::getGifts(), (std::vector<Gift>{Gift(2, 7, 1), Gift(3, 1, 0)}));
    // Adding must start from the replaced document. If it used the earlier list, the gift of cat 1
    // would return and the new ones would be lost.
    GameState::addGift(Gift(4, 2, 0));
    EXPECT_EQ(GameState::getGifts(), (std::vector<Gift>{Gift(2, 7, 1), Gift(3, 1, 0), Gift(4, 2, 0)}));
    // A deleted key reads as an empty list.
    tp.store->deleteKey(Keys::gifts);
    EXPECT_TRUE(GameState::getGifts().empty());
}

TEST_F(Records, GiftStatusesAndTheNextGiftTime) {
    EXPECT_EQ(GameState::getGiftStatus("FishItem"), GameState::GiftStatus::Unknown);
    GameState::setGiftStatus("FishItem", GameState::GiftStatus::Brought);
    EXPECT_EQ(GameState::getGiftStatus("FishItem"), GameState::GiftStatus::Brought);
    // Pins the stored form: the key ends with the item id and Brought is saved as 1, so
    // renumbering the enum would change the meaning of existing saves. The default of -1 shows up
    // if the key is missing.
    EXPECT_EQ(tp.store->getInt("gift_item_status_FishItem", -1), 1);
    // The minimum date stands for a time that was not set.
    EXPECT_EQ(GameState::getNextGiftItemTime(), DateTime::minValue());
    GameState::setNextGiftItemTime(now());
    EXPECT_EQ(GameState::getNextGiftItemTime(), now());
}

// --- emotions ---

TEST_F(Records, EmotionsAreNoneOnAFreshInstallAndEmptyAfterSavingNone) {
    // No stored document and an empty one are different answers. Callers have to test the optional
    // before they use the list.
    EXPECT_EQ(GameState::getCatEmotions(), std::nullopt);
    // Saving nothing still writes a document, so from here on the answer is an empty list.
    GameState::saveCatEmotions(std::nullopt);
    ASSERT_TRUE(GameState::getCatEmotions());
    EXPECT_TRUE(GameState::getCatEmotions()->empty());
    GameState::saveCatEmotions(std::vector<SavedCatEmotion>{SavedCatEmotion(4, "Hungry", now())});
    ASSERT_EQ(GameState::getCatEmotions()->size(), 1u);
    EXPECT_EQ(GameState::getCatEmotions()->front().emotionEndTimeDt(), now());
    EXPECT_TRUE(GameState::getWishList().empty());
    GameState::saveWishList({"S_Basket1", "L_Sofa1"});
    // The wish list keeps the order in which it was saved.
    EXPECT_EQ(GameState::getWishList(), (std::vector<std::string>{"S_Basket1", "L_Sofa1"}));
}

// --- stored data the game cannot read ---

TEST_F(Records, AnUnreadableGiftListReadsEmptyAndIsKeptAsideBeforeItIsReplaced) {
    // The text breaks off in the middle of a record, so it cannot be parsed and none of it is
    // used, not even the readable first gift.
    tp.store->setString(Keys::gifts, "{\"gifts\": [{\"cat_id\": 1, \"money\": 5");
    EXPECT_TRUE(GameState::getGifts().empty());
    // The write is what puts the old text aside; without that step the new list would overwrite
    // the only copy.
    GameState::addGift(Gift(2, 3, 0));
    EXPECT_EQ(GameState::getGifts(), std::vector<Gift>{Gift(2, 3, 0)});
    int kept = 0;
    for (const auto& [key, value] : tp.store->all()) {
        // Only the start of the key is known to the test. Searching backwards from position 0 is a
        // test for a prefix.
        if (key.rfind("gifts_backup_", 0) == 0) {
            ++kept;
            // The copy must match the original exactly, and std::get throws if it was stored as
            // anything but a string.
            EXPECT_EQ(std::get<std::string>(value), "{\"gifts\": [{\"cat_id\": 1, \"money\": 5");
        }
    }
    EXPECT_EQ(kept, 1);
    // Once replaced, the list is the game's own again: nothing more is kept.
    GameState::addGift(Gift(3, 1, 0));
    // The count starts over and all keys are searched again, so the result is a total and must
    // still be one.
    kept = 0;
    for (const auto& [key, value] : tp.store->all()) kept += key.rfind("gifts_backup_", 0) == 0;
    EXPECT_EQ(kept, 1);
}

TEST_F(Records, AnUnreadableVisitListReadsEmptyAndIsKeptAsideWhenRewritten) {
    // This is valid JSON of the wrong shape, so it gets past the parser and fails on the type of
    // the list.
    tp.store->setString(Keys::catVisitList, "{\"visits\": 12}");
    // Reading visits also writes the list back, so this one call both keeps the old text aside and
    // replaces it. The gift list above waits for an addition.
    EXPECT_TRUE(GameState::getAllCatVisits(now()).empty());
    bool kept = false;
    for (const auto& [key, value] : tp.store->all())
        if (key.rfind("cat_visits_backup_", 0) == 0)
            kept = std::get<std::string>(value) == "{\"visits\": 12}";
    EXPECT_TRUE(kept);
    EXPECT_EQ(storedText(tp, Keys::catVisitList), "{\"visits\":[]}");
}

TEST_F(Records, AVisitWhoseEndIsNoDateIsLeftOutAndTheOthersArePaid) {
    servePlainPayments();
    // Both visits ended five minutes ago, so each would be closed and paid if its end could be
    // read.
    const DateTime done = now().addMinutes(-5);
    CatVisitContainer doc{{CatVisit(done, 1, "a", 60, "Animation_1", 0, "", true, ""),
                           CatVisit(done, 2, "b", 60, "Animation_1", 0, "", true, "")}};
    // The field is set directly because the constructor takes a date and could not produce this
    // text.
    doc.visits[1].visit_end_time = "tomorrow";
    const std::string text = doc.toJson();
    // The text is captured after the change and stored before the first read, so it is what the
    // copy kept aside must equal.
    tp.store->setString(Keys::catVisitList, text);

    // A bad date costs only its own record. The document still parses, so the other visit is
    // handled as usual.
    EXPECT_TRUE(GameState::getAllCatVisits(now()).empty());
    // The readable visit is over and paid, once; the unreadable one is gone from the list, and
    // its text was kept aside before the list was written again.
    ASSERT_EQ(GameState::getGifts().size(), 1u);
    EXPECT_EQ(GameState::getGifts()[0].cat_id, 1);
    EXPECT_EQ(storedText(tp, Keys::catVisitList), "{\"visits\":[]}");
    bool kept = false;
    for (const auto& [key, value] : tp.store->all())
        if (key.rfind("cat_visits_backup_", 0) == 0) kept = std::get<std::string>(value) == text;
    EXPECT_TRUE(kept);
    EXPECT_TRUE(GameState::getAllCatVisits(now()).empty());
    // The second read must find nothing left to close; a second gift here would mean the same
    // visit was paid twice.
    EXPECT_EQ(GameState::getGifts().size(), 1u);
}

TEST_F(Records, UnreadableEmotionsReadAsNoneAndAreKeptAsideWhenReplaced) {
    // The id is an array where a number belongs, so the whole document is refused.
    tp.store->setString(Keys::savedCatEmotions, "{\"savedEmotions\": [{\"catId\": []}]}");
    // Unreadable emotions give the same answer as a fresh install, none rather than an empty list.
    EXPECT_EQ(GameState::getCatEmotions(), std::nullopt);
    // Even an empty list replaces the document, so the old text has to be put aside first.
    GameState::saveCatEmotions(std::vector<SavedCatEmotion>{});
    int kept = 0;
    for (const auto& [key, value] : tp.store->all()) kept += key.rfind("saved_cat_emotions_backup_", 0) == 0;
    EXPECT_EQ(kept, 1);
    // After the save the document is readable again, and the answer changes from none to an empty
    // list.
    EXPECT_TRUE(GameState::getCatEmotions()->empty());
}

}  // namespace
}  // namespace pawvilla
