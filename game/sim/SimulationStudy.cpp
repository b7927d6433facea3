/*
 * Supports studies made of many simulated runs: it parses the player mix and the swept setting,
 * spreads seeds over kinds of player, condenses runs into bands and stores a run as JSON. A mix
 * passes through parsePlayerMix, then assignSeeds, and only then can kindOfSeed tell which kind a
 * run index belongs to. The banded functions collect one value per run and hand them to bandOf,
 * which relies on percentile. runToJson and runFromJson share a layout that is partly positional,
 * so they must change together.
 */
#include "game/sim/SimulationStudy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pawvilla {
namespace {

using Json = nlohmann::ordered_json;

// Strips spaces and tabs only; a text made of nothing else becomes empty.
std::string trimmed(const std::string& text) {
    const size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const size_t b = text.find_last_not_of(" \t");
    return text.substr(a, b - a + 1);
}

// Empty parts are kept, so "a,,b" gives three parts and an empty text gives one. parseSweep
// depends on this to notice an empty list value and to count the colons.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(by, from);
        parts.push_back(trimmed(text.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// The whole text must be consumed, so "3x" is refused, and so are "inf" and "nan", which strtod
// itself would accept.
std::optional<double> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Counts the characters after the point: "0.25" gives 2 and "10" gives 0.
int decimalsOf(const std::string& text) {
    const size_t dot = text.find('.');
    return dot == std::string::npos ? 0 : int(text.size() - dot - 1);
}

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // A small negative can round to a zero that keeps its sign: -0.04 with one decimal prints as
    // "-0.0" and becomes "0.0" here.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// The kind is stored beside the ticks so that dateFrom can rebuild the time with both. A brace
// list made only of pairs that start with a string becomes a JSON object.
Json dateJson(const DateTime& t) {
    return {{"ticks", t.ticks()}, {"kind", int(t.kind())}};
}

DateTime dateFrom(const Json& j) {
    return DateTime::fromTicks(j.at("ticks").get<int64_t>(), DateTimeKind(j.at("kind").get<int>()));
}

}  // namespace

// Interpolates between the two nearest sorted values. For 10, 20, 30, 40 and p = 0.5 the rank is
// 1.5, so the result lies halfway between 20 and 30, at 25. The values are taken by copy because
// they get sorted.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::clamp(p, 0.0, 1.0) * double(values.size() - 1);
    const size_t below = size_t(std::floor(rank));
    // At p = 1 the rank is already the last index, and the min keeps the upper neighbour inside
    // the vector.
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - double(below));
}

// Filled by position as median, 5th percentile, 95th percentile and mean, so the order here must
// follow the fields of Band. No values give a band of zeros.
Band bandOf(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return Band{percentile(values, 0.5), percentile(values, 0.05), percentile(values, 0.95),
                values.empty() ? 0.0 : sum / double(values.size())};
}

// Each run becomes a variant of its own holding just that run, while the study's days and first
// seed are taken from the first run.
SimulationStudy studyOf(const std::vector<SimulationRun>& runs) {
    SimulationStudy s;
    s.versus = runs.size() > 1;
    if (!runs.empty()) {
        s.days = runs.front().days;
        s.firstSeed = runs.front().seed;
    }
    for (const SimulationRun& run : runs)
        s.variants.push_back({run.label, run.settingsSource, run.settingsValues, "", {run}});
    return s;
}

// Seeds are consecutive: a first seed of 7 gives 9 at index 2.
uint64_t seedAt(uint64_t firstSeed, int index) {
    return firstSeed + uint64_t(index);
}

// Shares are weights and need not add up to 1: "casual=1, engaged=3" ends as 0.25 and 0.75. After
// an error the mix may still hold the kinds read before it, so look at the error first.
PlayerMixResult parsePlayerMix(const std::string& text) {
    PlayerMixResult r;
    double total = 0;
    for (const std::string& part : split(text, ',')) {
        const size_t eq = part.find('=');
        // Without an equals sign eq is npos and the name is the whole part; the check below
        // refuses that before the share is read.
        const std::string name = trimmed(part.substr(0, eq));
        const std::optional<PlayerKind> kind = playerKindNamed(name);
        if (eq == std::string::npos || !kind) {
            r.error = "\"" + part +
                      "\" is not a kind of player and its share, such as engaged=0.3 (kinds: casual, " +
                      "engaged, idle)";
            return r;
        }
        const std::optional<double> share = number(trimmed(part.substr(eq + 1)));
        if (!share || *share < 0) {
            r.error = "\"" + part + "\": the share must be a number of 0 or more";
            return r;
        }
        for (const PlayerShare& s : r.mix) {
            if (s.kind == *kind) {
                r.error = "\"" + name + "\" is named twice";
                return r;
            }
        }
        // A share of 0 is valid input but leaves the kind out of the mix, so assignSeeds does not
        // demand a seed for it.
        if (*share > 0) r.mix.push_back({*kind, *share, 0});
        total += *share;
    }
    // This also guards the division by the total below.
    if (r.mix.empty() || !(total > 0)) {
        r.error = "no kind of player has a share above 0";
        r.mix.clear();
        return r;
    }
    for (PlayerShare& s : r.mix) s.share /= total;
    return r;
}

// Each kind gets the whole part of its exact count, and the seeds left over go to the largest
// remainders. Shares 0.5, 0.3 and 0.2 of 7 seeds are 3.5, 2.1 and 1.4: the whole parts 3, 2 and 1
// leave one seed, which goes to the first kind, giving 4, 2 and 1. The shares are expected to add
// up to 1, as parsePlayerMix leaves them.
std::optional<std::string> assignSeeds(std::vector<PlayerShare>& mix, int seeds) {
    if (mix.empty()) return std::string("no kind of player to assign the seeds to");
    int given = 0;
    std::vector<std::pair<double, size_t>> remainders;
    for (size_t i = 0; i < mix.size(); ++i) {
        const double exact = mix[i].share * seeds;
        // The small addition rescues products that land just below a whole number: 0.29 * 100 is
        // slightly under 29 in floating point and would otherwise lose a seed.
        mix[i].seeds = int(std::floor(exact + 1e-9));
        given += mix[i].seeds;
        remainders.emplace_back(exact - mix[i].seeds, i);
    }
    // Largest remainders first; ties go to the kind named first.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; given < seeds; ++k, ++given) ++mix[remainders[k % remainders.size()].second].seeds;
    // A kind can still end with nothing: shares 0.9 and 0.1 of 3 seeds give 3 and 0. That is
    // reported, since the kind was asked for but would never be played.
    for (const PlayerShare& s : mix) {
        if (s.seeds == 0)
            return playerProfile(s.kind).name + " players get no seed of " + std::to_string(seeds) +
                   "; run more seeds (--seeds) or give them a larger share";
    }
    return std::nullopt;
}

// Each kind owns a block of consecutive indexes in mix order. With counts 4, 2 and 1, index 5
// becomes 1 after the first block and falls in the second. An index beyond all the blocks gets the
// last kind.
PlayerKind kindOfSeed(const std::vector<PlayerShare>& mix, int index) {
    for (const PlayerShare& s : mix) {
        if (index < s.seeds) return s.kind;
        index -= s.seeds;
    }
    return mix.empty() ? PlayerKind::Engaged : mix.back().kind;
}

// Reads either a range or a list of values for one key. The key only has to be present; whether
// the game knows such a setting is not checked here.
SweepResult parseSweep(const std::string& text) {
    SweepResult r;
    const size_t eq = text.find('=');
    r.key = trimmed(text.substr(0, eq));
    if (eq == std::string::npos || r.key.empty() || trimmed(text.substr(eq + 1)).empty()) {
        r.error = "write KEY=FROM:TO:STEP or KEY=v1,v2,v3";
        return r;
    }
    const std::string rest = text.substr(eq + 1);
    // The number of colon-separated parts picks the form: three are a range, one is a list, and
    // any other number is refused further down.
    const std::vector<std::string> range = split(rest, ':');
    if (range.size() == 3) {
        const auto from = number(range[0]), to = number(range[1]), step = number(range[2]);
        if (!from || !to || !step) {
            r.error = "FROM, TO and STEP must be numbers";
            return r;
        }
        if (*step == 0) {
            r.error = "the step must not be 0";
            return r;
        }
        // A negative product means the step points away from TO. Equal ends give 0 and pass,
        // producing a single value.
        if ((*to - *from) * *step < 0) {
            r.error = "a step of " + range[2] + " never goes from " + range[0] + " to " + range[1];
            return r;
        }
        // Both ends count, hence the + 1. From 0 to 0.3 by 0.1 the division gives slightly less
        // than 3, and the small addition keeps the fourth value. The count stays a double until
        // the limit is checked, because converting a huge one to int would be undefined.
        const double count = std::floor((*to - *from) / *step + 1e-9) + 1;
        if (count > kMaxSweepValues) {
            r.error = fixed(count, 0) + " values; a sweep takes at most " + std::to_string(kMaxSweepValues);
            return r;
        }
        // The most precise of the three texts sets the decimals, so 0.5:1:0.25 yields "0.50",
        // "0.75" and "1.00". Rounding to them also hides floating-point noise.
        const int decimals = std::max({decimalsOf(range[0]), decimalsOf(range[1]), decimalsOf(range[2])});
        // Multiplying the step by i, instead of adding it again and again, keeps rounding errors
        // from building up.
        for (int i = 0; i < int(count); ++i) r.values.push_back(fixed(*from + *step * i, decimals));
        return r;
    }
    if (range.size() != 1) {
        r.error = "write KEY=FROM:TO:STEP or KEY=v1,v2,v3";
        return r;
    }
    for (const std::string& v : split(rest, ',')) {
        if (v.empty()) {
            r.error = "an empty value in the list";
            return r;
        }
        // List values stay as typed and are compared as text, so "1" and "1.0" count as two
        // different values.
        if (std::find(r.values.begin(), r.values.end(), v) != r.values.end()) {
            r.error = "the value " + v + " is given twice";
            return r;
        }
        r.values.push_back(v);
    }
    if (int(r.values.size()) > kMaxSweepValues) {
        r.error = std::to_string(r.values.size()) + " values; a sweep takes at most " +
                  std::to_string(kMaxSweepValues);
        r.values.clear();
    }
    return r;
}

// The pointers refer into the variant's own runs: the variant must outlive them, and its run list
// must not change meanwhile.
std::vector<const SimulationRun*> runsOf(const SimulationVariant& variant) {
    std::vector<const SimulationRun*> runs;
    for (const SimulationRun& r : variant.runs) runs.push_back(&r);
    return runs;
}

std::vector<const SimulationRun*> runsOf(const SimulationVariant& variant, const std::string& player) {
    std::vector<const SimulationRun*> runs;
    for (const SimulationRun& r : variant.runs)
        if (r.player == player) runs.push_back(&r);
    return runs;
}

// Position i means the same figure in each run, because keyFigures builds its rows in a fixed
// order. Name, unit and decimals come from the first run, and the value is replaced by the median
// over the runs.
std::vector<BandedFigure> bandedKeyFigures(const std::vector<const SimulationRun*>& runs) {
    std::vector<BandedFigure> out;
    std::vector<std::vector<KeyFigure>> all;
    for (const SimulationRun* run : runs) all.push_back(keyFigures(*run));
    if (all.empty()) return out;
    for (size_t i = 0; i < all.front().size(); ++i) {
        std::vector<double> values, intents;
        for (const auto& figures : all) {
            values.push_back(figures[i].value);
            intents.push_back(figures[i].intent);
        }
        BandedFigure b{all.front()[i], bandOf(values)};
        b.figure.value = b.band.median;
        // The intent is the settings': the same for every seed of one variant.
        b.figure.intent = percentile(intents, 0.5);
        out.push_back(b);
    }
    return out;
}

// A run shorter than the longest one adds nothing to the days it did not reach, rather than
// counting as zero. With runs of 30 and 20 days, the bands of days 21 to 30 rest on the first run
// alone.
std::vector<Band> bandedDays(const std::vector<const SimulationRun*>& runs,
                             const std::function<double(const DayFigures&)>& field) {
    size_t days = 0;
    for (const SimulationRun* run : runs) days = std::max(days, run->dayFigures.size());
    std::vector<Band> out;
    for (size_t d = 0; d < days; ++d) {
        std::vector<double> values;
        for (const SimulationRun* run : runs)
            if (d < run->dayFigures.size()) values.push_back(field(run->dayFigures[d]));
        out.push_back(bandOf(values));
    }
    return out;
}

// Intent, days and cats are written as plain arrays whose positions carry the meaning, while
// sessions use named keys. A field added to or moved in one of the arrays needs the same change in
// runFromJson.
std::string runToJson(const SimulationRun& run) {
    Json r;
    r["label"] = run.label;
    r["settingsSource"] = run.settingsSource;
    r["settingsValues"] = run.settingsValues;
    r["player"] = run.player;
    r["playerDescription"] = run.playerDescription;
    r["seed"] = run.seed;
    r["firstLaunch"] = dateJson(run.firstLaunch);
    r["level"] = run.level;
    const SettingsIntent& in = run.intent;
    r["intent"] = {in.dailySilverCoins, in.dailySessions,     in.sessionCats,     in.probabilityGold,
                   in.coinsPerVisit,    in.visitMinutesByDay, in.paymentDeviation};
    Json days = Json::array();
    for (const DayFigures& d : run.dayFigures)
        days.push_back({d.day, d.sessions, d.visits, d.visitsCutShort, d.silverEarned, d.goldEarned,
                        d.silverCollected, d.goldCollected, d.foodUsed, d.refills, d.itemsOwned,
                        d.itemsPlaced, d.catsMet, d.roomsOwned, d.silverBalance, d.goldBalance});
    r["days"] = days;
    // The key "days" already holds the array of daily figures, so the configured number of days
    // gets a key of its own.
    r["dayCount"] = run.days;
    Json sessions = Json::array();
    for (const SessionFigures& s : run.sessionFigures)
        sessions.push_back({{"index", s.index},
                            {"day", s.day},
                            {"start", dateJson(s.start)},
                            {"minutes", s.minutes},
                            {"visits", s.visits},
                            {"silverCollected", s.silverCollected},
                            {"goldCollected", s.goldCollected},
                            {"refills", s.refills},
                            {"purchases", s.purchases}});
    r["sessions"] = sessions;
    Json cats = Json::array();
    for (const CatFigures& c : run.cats) cats.push_back({c.id, c.name, c.visits});
    r["cats"] = cats;
    r["itemsOwned"] = run.itemsOwned;
    r["roomsOwned"] = run.roomsOwned;
    r["notes"] = run.notes;
    return r.dump();
}

// Reads with at(), which throws when a key or position is absent, so an incomplete run is refused
// instead of being filled with defaults.
SimulationRun runFromJson(const std::string& text) {
    try {
        const Json r = Json::parse(text);
        SimulationRun run;
        run.label = r.at("label").get<std::string>();
        run.settingsSource = r.at("settingsSource").get<std::string>();
        run.settingsValues = r.at("settingsValues").get<std::map<std::string, std::string>>();
        run.player = r.at("player").get<std::string>();
        run.playerDescription = r.at("playerDescription").get<std::string>();
        run.seed = r.at("seed").get<uint64_t>();
        run.days = r.at("dayCount").get<int>();
        run.firstLaunch = dateFrom(r.at("firstLaunch"));
        run.level = r.at("level").get<std::string>();
        const Json& in = r.at("intent");
        // Positions follow the order in which runToJson writes the intent, which is also the field
        // order of SettingsIntent.
        run.intent = {in.at(0).get<int>(),   in.at(1).get<int>(),   in.at(2).get<int>(),
                      in.at(3).get<float>(), in.at(4).get<float>(), in.at(5).get<float>(),
                      in.at(6).get<float>()};
        for (const Json& d : r.at("days")) {
            DayFigures f;
            f.day = d.at(0).get<int>();
            f.sessions = d.at(1).get<int>();
            f.visits = d.at(2).get<int>();
            f.visitsCutShort = d.at(3).get<int>();
            f.silverEarned = d.at(4).get<int>();
            f.goldEarned = d.at(5).get<int>();
            f.silverCollected = d.at(6).get<int>();
            f.goldCollected = d.at(7).get<int>();
            f.foodUsed = d.at(8).get<double>();
            f.refills = d.at(9).get<int>();
            f.itemsOwned = d.at(10).get<int>();
            f.itemsPlaced = d.at(11).get<int>();
            f.catsMet = d.at(12).get<int>();
            f.roomsOwned = d.at(13).get<int>();
            f.silverBalance = d.at(14).get<int>();
            f.goldBalance = d.at(15).get<int>();
            run.dayFigures.push_back(f);
        }
        for (const Json& s : r.at("sessions")) {
            SessionFigures f;
            f.index = s.at("index").get<int>();
            f.day = s.at("day").get<int>();
            f.start = dateFrom(s.at("start"));
            f.minutes = s.at("minutes").get<double>();
            f.visits = s.at("visits").get<int>();
            f.silverCollected = s.at("silverCollected").get<int>();
            f.goldCollected = s.at("goldCollected").get<int>();
            f.refills = s.at("refills").get<int>();
            f.purchases = s.at("purchases").get<std::vector<std::string>>();
            run.sessionFigures.push_back(f);
        }
        for (const Json& c : r.at("cats"))
            run.cats.push_back({c.at(0).get<int32_t>(), c.at(1).get<std::string>(), c.at(2).get<int>()});
        run.itemsOwned = r.at("itemsOwned").get<std::vector<std::string>>();
        run.roomsOwned = r.at("roomsOwned").get<std::vector<std::string>>();
        run.notes = r.at("notes").get<std::vector<std::string>>();
        return run;
    } catch (const nlohmann::json::exception& e) {
        // Parse errors, absent keys and wrong types all leave as one exception type, so callers
        // need not know the JSON library.
        throw std::runtime_error(std::string("not a simulated run: ") + e.what());
    }
}

}  // namespace pawvilla
