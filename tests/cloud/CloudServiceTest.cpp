// The cloud service's contract, run against both storages: SQLite in a temporary file, and
// PostgreSQL in a cluster this program starts for itself.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "hosts/cloud/CloudService.h"
#include "hosts/cloud/PostgresCloudStorage.h"
#include "hosts/cloud/SqliteCloudStorage.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/TempDir.h"

namespace pawvilla::cloud {
namespace {

using nlohmann::json;

// One cluster for the whole program: starting one takes a second or two.
PostgresCluster* sharedCluster(std::string* why) {
    // Both statics are set up once, on the first call, so a failed start is remembered too: later
    // calls do not try again but return null with the same reason. The string comes first because
    // the start writes into it.
    static std::string failure;
    static std::unique_ptr<PostgresCluster> cluster = PostgresCluster::start(&failure);
    if (!cluster && why) *why = failure;
    return cluster.get();
}

std::string freshDatabaseName() {
    // The tests share one cluster, so each backend takes its own database name, contract_0, then
    // contract_1, and finds no accounts or saves of an earlier test.
    static std::atomic<int> next{0};
    return "contract_" + std::to_string(next++);
}

// One running service with its own storage, clock and HTTP client. Requests go over a real
// loopback connection, so headers, status codes and path decoding are tested along with the logic.
// If PostgreSQL cannot start, only skipReason is set and the service and client stay null, so it
// must be checked before any request.
class Backend {
public:
    explicit Backend(const std::string& kind) {
        // Any kind other than "sqlite" means PostgreSQL.
        if (kind == "sqlite") {
            storage = std::make_shared<SqliteCloudStorage>(dir.file("cloud.db"));
        } else {
            std::string why;
            PostgresCluster* cluster = sharedCluster(&why);
            if (!cluster) {
                skipReason = why;
                return;
            }
            storage = std::make_shared<PostgresCloudStorage>(cluster->conninfo(freshDatabaseName()));
        }
        ServiceOptions options;
        // Password hashing is slow by design, and the table test alone signs in 48 accounts per
        // storage, so the tests ask for the lowest cost.
        options.passwordCost = PasswordCost::minimal();
        // The service reads time from the test's clock, which lets a test pass 60 days in one
        // addition. The lambda holds this object's address, so the object must stay in place while
        // the service lives.
        options.now = [this] { return clock.load(); };
        // Set here because the sign-in limit test counts on exactly five attempts before the
        // refusal.
        options.attemptsPerAccount = 5;
        service = std::make_unique<CloudService>(storage, options);
        std::string why;
        // A service that cannot start throws and so fails the test; only a missing cluster leads
        // to a skip.
        if (!service->start("127.0.0.1", 0, &why)) throw std::runtime_error(why);
        client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
    }

    struct Session {
        std::string token, saveId;
    };
    // Makes the account on first use and signs in to it afterwards. Anything but 200 throws, so
    // tests that expect a refusal post the request themselves.
    Session signIn(const std::string& name, const std::string& password = "correct horse") {
        auto r = client->Post("/v1/signin/account", json{{"name", name}, {"password", password}}.dump(),
                              "application/json");
        if (!r || r->status != 200) throw std::runtime_error("sign-in of " + name + " failed");
        const json body = json::parse(r->body);
        return {body["token"], body["save_id"]};
    }
    httplib::Result get(const std::string& path, const std::string& token) {
        httplib::Headers h;
        // An empty token sends no Authorization header at all, which is how the table tests a
        // request without one.
        if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
        return client->Get(path.c_str(), h);
    }
    httplib::Result put(const std::string& path, const std::string& token, const std::string& body,
                        const std::string& ifMatch) {
        httplib::Headers h;
        if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
        // The value is sent as given, quotes included, so a test can send "1" quoted, bare or
        // malformed. Empty leaves the header out, the case answered with 428.
        if (!ifMatch.empty()) h.emplace("If-Match", ifMatch);
        return client->Put(path.c_str(), h, body, "application/json");
    }

    // Members are destroyed from the last to the first: the client, then the service, and only
    // then the storage, the clock it reads and the folder holding the database.
    TempDir dir;
    // Unix seconds from a fixed start, moved only by the tests. It is atomic because the service
    // answers on another thread than the one that advances it.
    std::atomic<std::int64_t> clock{1'800'000'000};
    std::shared_ptr<CloudStorage> storage;
    std::unique_ptr<CloudService> service;
    std::unique_ptr<httplib::Client> client;
    std::string skipReason;
};

// Runs each test once per storage named by the parameter. Every test builds a new Backend, so
// accounts, counted attempts and the clock do not carry over.
class CloudContract : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // Comes before the backend, since sign-ins depend on the credential functions being ready.
        ASSERT_TRUE(initCredentials());
        backend = std::make_unique<Backend>(GetParam());
        if (!backend->skipReason.empty()) GTEST_SKIP() << "PostgreSQL tests skipped: " << backend->skipReason;
    }
    std::unique_ptr<Backend> backend;
};

// Who sends the request, and which save it names.
enum class Token { None, Own, Forged };
// The last three are paths outside the plain form: another folder, a climb through "..", and an
// empty segment between two slashes.
enum class Target { Own, OtherUser, NobodysId, OtherFolder, DotDot, Empty };

// One request and the status it must get. The name appears in failure messages through
// SCOPED_TRACE; ifMatch and body are used by PUT only.
struct Case {
    const char* name;
    const char* method;
    Token token;
    Target target;
    std::string ifMatch;
    std::string body;
    int status;
};

std::string pathOf(Target t, const std::string& own, const std::string& other) {
    switch (t) {
        case Target::Own:
            return "/v1/data/users_saves/" + own;
        case Target::OtherUser:
            return "/v1/data/users_saves/" + other;
        case Target::NobodysId:
            // Has the form of a real save id but belongs to no one. It must get the same 403 as
            // another user's save, so the answer does not tell which ids exist.
            return "/v1/data/users_saves/Pawvilla_00000000000000000000000000000000";
        case Target::OtherFolder:
            return "/v1/data/settings/" + own;
        case Target::DotDot:
            // The dots are percent-encoded so that they travel as part of the path. Resolved, the
            // path would name the other user's save, yet the service must answer 400 instead of
            // following it.
            return "/v1/data/users_saves/%2E%2E/users_saves/" + other;
        case Target::Empty:
            return "/v1/data/users_saves//" + own;
    }
    return "";
}

TEST_P(CloudContract, EveryRequestGetsItsStatusAndOnlyGoodWritesAreStored) {
    const std::string saved = R"({"UserIID":"x","items":["A"],"levels":[],"expanded_levels":[]})";
    // Well-formed JSON of only 200 bytes, nested 100 deep, so the 400 it gets is for depth and not
    // for syntax or size.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The statuses also fix the order of the checks. Another user's save without a valid token
    // gives 401, not 403, so the token is judged before the ownership. The oversized body is a
    // valid JSON string of 71,682 bytes, so its 413 comes from size alone.
    const Case cases[] = {
        {"read own", "GET", Token::Own, Target::Own, "", "", 200},
        {"read own, no token", "GET", Token::None, Target::Own, "", "", 401},
        {"read own, forged token", "GET", Token::Forged, Target::Own, "", "", 401},
        {"read another user's", "GET", Token::Own, Target::OtherUser, "", "", 403},
        {"read an id nobody has", "GET", Token::Own, Target::NobodysId, "", "", 403},
        {"read another user's, no token", "GET", Token::None, Target::OtherUser, "", "", 401},
        {"read outside the saves", "GET", Token::Own, Target::OtherFolder, "", "", 403},
        {"read through ..", "GET", Token::Own, Target::DotDot, "", "", 400},
        {"read an empty segment", "GET", Token::Own, Target::Empty, "", "", 400},
        {"write own", "PUT", Token::Own, Target::Own, "\"1\"", R"({"items":["A","B"]})", 200},
        {"write own, bare version", "PUT", Token::Own, Target::Own, "1", R"({"items":["A","B"]})", 200},
        {"write own, stale version", "PUT", Token::Own, Target::Own, "\"0\"", R"({"items":[]})", 412},
        {"write own, future version", "PUT", Token::Own, Target::Own, "\"7\"", R"({"items":[]})", 412},
        {"write own, no version", "PUT", Token::Own, Target::Own, "", R"({"items":[]})", 428},
        {"write own, unreadable version", "PUT", Token::Own, Target::Own, "\"one\"", R"({"items":[]})", 400},
        {"write own, not JSON", "PUT", Token::Own, Target::Own, "\"1\"", "{items: nope", 400},
        {"write own, empty body", "PUT", Token::Own, Target::Own, "\"1\"", "", 400},
        {"write own, too deep", "PUT", Token::Own, Target::Own, "\"1\"", deep, 400},
        {"write own, too large", "PUT", Token::Own, Target::Own, "\"1\"",
         "\"" + std::string(70 * 1024, 'a') + "\"", 413},
        {"write own, no token", "PUT", Token::None, Target::Own, "\"1\"", "{}", 401},
        {"write another user's", "PUT", Token::Own, Target::OtherUser, "\"1\"", "{}", 403},
        {"write another user's, no token", "PUT", Token::None, Target::OtherUser, "\"1\"", "{}", 401},
        {"write another user's, forged token", "PUT", Token::Forged, Target::OtherUser, "\"1\"", "{}", 401},
        {"write through ..", "PUT", Token::Own, Target::DotDot, "\"1\"", "{}", 400},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two new accounts per case, alice0 and bob0, then alice1 and bob1, so a write in one case
        // cannot shift the versions the next one expects.
        const std::string suffix = std::to_string(n++);
        const auto me = backend->signIn("alice" + suffix);
        const auto other = backend->signIn("bob" + suffix);
        const std::string mine = "/v1/data/users_saves/" + me.saveId;
        const std::string theirs = "/v1/data/users_saves/" + other.saveId;
        // A save never written has version 0, so the first write must name "0". Both saves then
        // stand at version 1, which the table's If-Match values are built on.
        ASSERT_EQ(backend->put(mine, me.token, saved, "\"0\"")->status, 200);
        ASSERT_EQ(backend->put(theirs, other.token, saved, "\"0\"")->status, 200);

        const std::string token = c.token == Token::Own      ? me.token
                                  : c.token == Token::Forged ? std::string(64, 'f')
                                                             : std::string();
        const std::string path = pathOf(c.target, me.saveId, other.saveId);
        auto r = std::string(c.method) == "GET" ? backend->get(path, token)
                                                : backend->put(path, token, c.body, c.ifMatch);
        // A result without a response converts to false, and reading its status would then be
        // invalid, so the case stops here.
        ASSERT_TRUE(r) << "no answer";
        EXPECT_EQ(r->status, c.status) << r->body;
        // Every answer is JSON, errors included, so clients can show the reason.
        EXPECT_FALSE(json::parse(r->body, nullptr, false).is_discarded()) << r->body;

        // Only a good write of one's own save changes anything.
        const json mineNow = json::parse(backend->get(mine, me.token)->body);
        const json theirsNow = json::parse(backend->get(theirs, other.token)->body);
        // Checked after every case, reads included: whatever the request was, the other user's
        // save keeps its version and content.
        EXPECT_EQ(theirsNow["version"], 1);
        EXPECT_EQ(theirsNow["value"], json::parse(saved));
        const bool wroteOwn = std::string(c.method) == "PUT" && c.status == 200;
        // A good write takes version 1 to 2 and stores its body; after a refusal or a read both
        // the version and the first content must be unchanged.
        EXPECT_EQ(mineNow["version"], wroteOwn ? 2 : 1);
        EXPECT_EQ(mineNow["value"], json::parse(wroteOwn ? c.body : saved));
        if (std::string(c.method) == "GET" && c.status == 200) {
            EXPECT_EQ(json::parse(r->body), mineNow);
            // The ETag is the version in quotes, the same form that a following write can send
            // back as If-Match.
            EXPECT_EQ(r->get_header_value("ETag"), "\"1\"");
        }
    }
}

TEST_P(CloudContract, AccountsAreMadeOnFirstUseAndKeepTheirPassword) {
    auto signIn = [&](const json& body) {
        return backend->client->Post("/v1/signin/account", body.dump(), "application/json");
    };
    auto first = signIn({{"name", "Mika"}, {"password", "purr-purr-9"}});
    ASSERT_EQ(first->status, 200);
    const json made = json::parse(first->body);
    EXPECT_TRUE(made["created"].get<bool>());
    // The save id is derived from the user id, so a client can find its save from either.
    EXPECT_EQ(made["save_id"], "Pawvilla_" + made["user_id"].get<std::string>());
    EXPECT_GE(made["token"].get<std::string>().size(), 32u);  // at least 128 random bits

    // Names compare without case; the same user comes back with a new session.
    auto again = signIn({{"name", "mika"}, {"password", "purr-purr-9"}});
    ASSERT_EQ(again->status, 200);
    EXPECT_FALSE(json::parse(again->body)["created"].get<bool>());
    EXPECT_EQ(json::parse(again->body)["user_id"], made["user_id"]);
    EXPECT_NE(json::parse(again->body)["token"], made["token"]);

    // This is mika's third attempt at most, so the limit of five cannot turn the expected 401 into
    // a 429.
    EXPECT_EQ(signIn({{"name", "mika"}, {"password", "purr-purr-8"}})->status, 401);
    // Malformed requests get 400 and not 401: a name too short or with characters not allowed, a
    // password too short or absent, a body that is not JSON.
    EXPECT_EQ(signIn({{"name", "mi"}, {"password", "purr-purr-9"}})->status, 400);
    EXPECT_EQ(signIn({{"name", "mika; DROP TABLE accounts"}, {"password", "purr-purr-9"}})->status, 400);
    EXPECT_EQ(signIn({{"name", "nyan"}, {"password", "short"}})->status, 400);
    EXPECT_EQ(signIn({{"name", "nyan"}})->status, 400);
    EXPECT_EQ(backend->client->Post("/v1/signin/account", "not json", "application/json")->status, 400);

    // A new account's save is empty until it is written.
    auto empty = backend->get("/v1/data/users_saves/" + made["save_id"].get<std::string>(),
                              json::parse(again->body)["token"]);
    ASSERT_EQ(empty->status, 200);
    EXPECT_EQ(json::parse(empty->body), json::parse(R"({"version":0,"value":null})"));

    // Needs no body and makes a user of its own, not linked to the named account.
    auto anonymous = backend->client->Post("/v1/signin/anonymous", "", "application/json");
    ASSERT_EQ(anonymous->status, 200);
    EXPECT_NE(json::parse(anonymous->body)["user_id"], made["user_id"]);
}

TEST_P(CloudContract, SessionsExpireUnlessUsedAndSignInsAreLimited) {
    const auto s = backend->signIn("tama");
    const std::string path = "/v1/data/users_saves/" + s.saveId;
    // The clock counts seconds, so a day is 86,400.
    const std::int64_t day = 24 * 3600;
    // In use, a session is renewed once half of its 90 days have gone...
    backend->clock += 60 * day;
    EXPECT_EQ(backend->get(path, s.token)->status, 200);
    backend->clock += 60 * day;
    // Day 120 is past the first 90 days, so this succeeds only because the use on day 60 renewed
    // the session, to day 150. This use renews it again, to day 210, and the next check on day 211
    // finds it expired.
    EXPECT_EQ(backend->get(path, s.token)->status, 200);
    // ...and left alone, it expires.
    backend->clock += 91 * day;
    EXPECT_EQ(backend->get(path, s.token)->status, 401);
    EXPECT_EQ(backend->get("/v1/session", s.token)->status, 401);

    // Five attempts per account in a window of fifteen minutes, right or wrong.
    auto attempt = [&](const char* password) {
        return backend->client
            ->Post("/v1/signin/account", json{{"name", "tama"}, {"password", password}}.dump(),
                   "application/json")
            ->status;
    };
    // Wrong and right passwords alternate: 401, 200, 401, 200, 401. A success neither resets the
    // count nor goes uncounted, so the sixth attempt is refused even with the right password.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(attempt(i % 2 ? "correct horse" : "wrong horse!"), i % 2 ? 200 : 401);
    auto limited = backend->client->Post("/v1/signin/account",
                                         json{{"name", "tama"}, {"password", "correct horse"}}.dump(),
                                         "application/json");
    EXPECT_EQ(limited->status, 429);
    EXPECT_FALSE(limited->get_header_value("Retry-After").empty());
    // Another account is not held up by it; the window passes.
    EXPECT_NO_THROW(backend->signIn("sora"));
    // Sixteen minutes is just past the window. signIn throws on any status but 200, so not
    // throwing proves the account is open again.
    backend->clock += 16 * 60;
    EXPECT_NO_THROW(backend->signIn("tama"));
}

TEST_P(CloudContract, StaleWritesAreRefusedSoTwoWritersNeverOverwriteEachOther) {
    const auto s = backend->signIn("kuro");
    const std::string path = "/v1/data/users_saves/" + s.saveId;
    ASSERT_EQ(backend->put(path, s.token, R"({"items":["A"]})", "\"0\"")->status, 200);
    // Both read version 1; the first write wins, the second learns the version it missed.
    ASSERT_EQ(backend->put(path, s.token, R"({"items":["A","B"]})", "\"1\"")->status, 200);
    auto stale = backend->put(path, s.token, R"({"items":["A","C"]})", "\"1\"");
    EXPECT_EQ(stale->status, 412);
    // The refusal carries the current version, 2, and the read below shows that the first writer's
    // items stayed.
    EXPECT_EQ(stale->get_header_value("ETag"), "\"2\"");
    EXPECT_EQ(json::parse(backend->get(path, s.token)->body)["value"]["items"], json::parse(R"(["A","B"])"));
}

// The parameter itself becomes the end of each test's name, so a failure shows which storage it
// came from. Such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Storage, CloudContract, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

// Uses SQLite alone, because it searches the raw bytes of the database files. It stands outside
// the fixture and so prepares the credentials itself.
TEST(CloudSecrets, PasswordsAndTokensAreNeverStoredInTheClear) {
    ASSERT_TRUE(initCredentials());
    TempDir dir;
    {
        Backend b("sqlite");
        auto r = b.client->Post("/v1/signin/account", R"({"name":"hana","password":"hunter2-hunter2"})",
                                "application/json");
        ASSERT_EQ(r->status, 200);
        const std::string token = json::parse(r->body)["token"];
        const auto account = b.storage->findAccount("hana");
        ASSERT_TRUE(account);
        // rfind with position 0 can match only at the start, so this is a prefix check: the stored
        // value must be an Argon2id hash string.
        EXPECT_EQ(account->passwordHash.rfind("$argon2id$", 0), 0u);
        EXPECT_TRUE(verifyPassword(account->passwordHash, "hunter2-hunter2"));
        // The storage knows a session by the token's hash. Looking up the token itself finds
        // nothing, so someone holding the stored value does not hold the token.
        EXPECT_FALSE(b.storage->findSession(token, b.clock));
        EXPECT_TRUE(b.storage->findSession(hashToken(token), b.clock));
        b.service->stop();
        // In write-ahead mode recent changes may still be in the -wal file and not in the main
        // one, so both are searched.
        const std::string file = readFile(b.dir.file("cloud.db")) + readFile(b.dir.file("cloud.db-wal"));
        EXPECT_EQ(file.find("hunter2-hunter2"), std::string::npos);
        EXPECT_EQ(file.find(token), std::string::npos);
    }
}

}  // namespace
}  // namespace pawvilla::cloud
