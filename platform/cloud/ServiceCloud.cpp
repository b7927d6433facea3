/*
 * Turns each sign-in, read and write into a closure that post queues and the loop in work takes in
 * order of arrival. The closure talks to http_, checks the answer and reports through done when
 * one was given. Two locks split the shared state: jobsMutex_ guards the queue and stopping_,
 * sessionMutex_ guards session_, and neither is held during a request or a completion. Reads and
 * writes need an account token, from a sign-in in this run or from the session file.
 */
#include "platform/cloud/ServiceCloud.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace pawvilla {
namespace {

using nlohmann::json;

// The user id and token of a sign-in answer; none when the answer is not one.
std::optional<CloudSessionEntry> sessionOf(const CloudHttpReply& r) {
    if (r.status != 200) return std::nullopt;
    // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
    // is_object test below. The contains tests must come before the lookups, because indexing a
    // const object with a missing key is undefined.
    const json body = json::parse(r.body, nullptr, false);
    if (!body.is_object() || !body.contains("user_id") || !body["user_id"].is_string() ||
        !body.contains("token") || !body["token"].is_string() || body["user_id"].get<std::string>().empty())
        return std::nullopt;
    return CloudSessionEntry{body["user_id"], body["token"]};
}

SignInResult failure(const CloudHttpReply& r) {
    std::string why = r.error;
    // A 200 gets here only when sessionOf refused the body, so the message speaks of the answer
    // instead of a transport error.
    if (r.status == 200) why = "the cloud service sent an answer that is not a sign-in";
    return {SignInResult::Outcome::Failed, "", why.empty() ? "the sign-in failed" : why};
}

}  // namespace

// Members are built in the order the class declares them: http_ and sessionFile_ must stay ahead
// of session_, whose initializer reads both.
ServiceCloud::ServiceCloud(Options options)
    : http_(options.server, options.caFile),
      sessionFile_(std::move(options.sessionFile)),
      session_(readCloudSession(sessionFile_, http_.baseUrl())) {
    // Started in the body, once the locks, the queue and stopping_ exist, since work uses them at
    // once.
    worker_ = std::thread([this] { work(); });
}

ServiceCloud::~ServiceCloud() {
    {
        std::lock_guard lock(jobsMutex_);
        // Set under the lock so that the worker cannot miss it between testing its wait condition
        // and falling asleep.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // The members the running job uses are destroyed after this, so the thread must have ended
    // first. A completion runs on that thread and so must not destroy this object, as a thread
    // cannot join itself.
    if (worker_.joinable()) worker_.join();
}

void ServiceCloud::post(std::function<void()> job) {
    {
        std::lock_guard lock(jobsMutex_);
        // A job refused here is dropped without its completion being called, as are those the
        // destructor clears.
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ServiceCloud::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(jobsMutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            // Tested before the queue, so stopping wins over jobs still waiting.
            if (stopping_) return;
            // The job is moved out and the lock released before it runs, so a completion may post
            // another request without deadlock.
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            job();
        } catch (const std::exception& e) {
            // An exception that left the thread function would end the whole process; here it
            // costs one job and the loop goes on.
            log::error(std::string("A cloud request failed: ") + e.what());
        }
    }
}

std::optional<std::string> ServiceCloud::accountToken() const {
    std::lock_guard lock(sessionMutex_);
    if (!session_.account) return std::nullopt;
    return session_.account->token;
}

// Called from jobs on the worker only, so the copy, change and keep sequence in the sign-ins
// cannot lose another sign-in's update. The file is written after the lock is released, so
// currentUserId does not wait for the disk. If writing fails, the session still holds in memory
// for this run.
void ServiceCloud::keep(const CloudSessionFile& session) {
    {
        std::lock_guard lock(sessionMutex_);
        session_ = session;
    }
    if (!sessionFile_.empty() && !writeCloudSession(sessionFile_, session))
        log::warning("The cloud session could not be kept in " + sessionFile_ +
                     "; the next start signs in again");
}

void ServiceCloud::signInAnonymously(std::function<void(SignInResult)> done) {
    post([this, done = std::move(done)] {
        CloudSessionFile session;
        {
            // Looked up when the job runs, not when it is queued: of two calls made in a row, the
            // second finds the id the first obtained and sends nothing.
            std::lock_guard lock(sessionMutex_);
            session = session_;
        }
        // This machine keeps its anonymous id from one start to the next.
        if (session.anonymous) {
            if (done) done({SignInResult::Outcome::SignedIn, session.anonymous->userId, ""});
            return;
        }
        const CloudHttpReply r = http_.post("/v1/signin/anonymous", "{}");
        const auto entry = sessionOf(r);
        if (!entry) {
            if (done) done(failure(r));
            return;
        }
        session.anonymous = entry;
        keep(session);
        if (done) done({SignInResult::Outcome::SignedIn, entry->userId, ""});
    });
}

void ServiceCloud::signInWithAccount(const AccountCredentials& credentials,
                                     std::function<void(SignInResult)> done) {
    // The body is built before queueing, so the job does not depend on the caller's credentials
    // staying alive.
    post([this, body = json{{"name", credentials.name}, {"password", credentials.password}}.dump(),
          done = std::move(done)]() mutable {
        const CloudHttpReply r = http_.post("/v1/signin/account", body);
        std::fill(body.begin(), body.end(), '\0');
        const auto entry = sessionOf(r);
        if (!entry) {
            if (done) done(failure(r));
            return;
        }
        CloudSessionFile session;
        {
            std::lock_guard lock(sessionMutex_);
            // Copied so that setting the account leaves the anonymous entry as it was.
            session = session_;
        }
        session.account = entry;
        keep(session);
        if (done) done({SignInResult::Outcome::SignedIn, entry->userId, ""});
    });
}

// The account wins over the anonymous id when both are held.
std::optional<std::string> ServiceCloud::currentUserId() const {
    std::lock_guard lock(sessionMutex_);
    if (session_.account) return session_.account->userId;
    if (session_.anonymous) return session_.anonymous->userId;
    return std::nullopt;
}

void ServiceCloud::read(const CloudPath& path, std::function<void(CloudReadResult)> done) {
    post([this, path, done = std::move(done)] {
        auto fail = [&](std::string why) {
            if (done) done({CloudReadResult::Outcome::Failed, std::nullopt, std::move(why), 0});
        };
        const auto target = cloudDataPath(path);
        if (!target) return fail("a cloud path segment holds characters the service does not take");
        const auto token = accountToken();
        // An anonymous session is not enough here: accountToken looks at the account alone.
        if (!token) return fail("not signed in to the cloud service");
        const CloudHttpReply r = http_.get(*target, *token);
        if (r.status != 200) return fail(r.error);
        const json body = json::parse(r.body, nullptr, false);
        if (!body.is_object() || !body.contains("version") || !body["version"].is_number_integer() ||
            !body.contains("value"))
            return fail("the cloud service sent an answer that is not a stored value");
        CloudReadResult out;
        out.outcome = CloudReadResult::Outcome::Ok;
        out.version = body["version"].get<std::int64_t>();
        // A null value is a successful read of nothing stored: {"version": 3, "value": null} gives
        // Ok, version 3 and no json.
        if (!body["value"].is_null()) out.json = body["value"].dump();
        if (done) done(std::move(out));
    });
}

// The parameter json is the text to store and hides the JSON type of the same name inside this
// method.
void ServiceCloud::write(const CloudPath& path, const std::string& json, std::int64_t expectedVersion,
                         std::function<void(CloudWriteOutcome)> done) {
    post([this, path, json, expectedVersion, done = std::move(done)] {
        CloudWriteOutcome outcome = CloudWriteOutcome::Failed;
        const auto target = cloudDataPath(path);
        const auto token = accountToken();
        if (target && token) {
            // The version goes out inside double quotes, so 7 is sent as "7" with its quotes. The
            // service answers 412 or 409 when it refuses the write over a conflict, which becomes
            // Stale and stays distinct from Failed.
            const CloudHttpReply r =
                http_.put(*target, json, *token, "\"" + std::to_string(expectedVersion) + "\"");
            if (r.status == 200)
                outcome = CloudWriteOutcome::Written;
            else if (r.status == 412 || r.status == 409)
                outcome = CloudWriteOutcome::Stale;
            else
                log::warning("The cloud save was not written: " + r.error);
        }
        if (done) done(outcome);
    });
}

}  // namespace pawvilla
