#pragma once
// Sign-in and cloud saves on the game's own cloud service (pawvilla-cloud): one object serves
// both ports. Requests run one after another on a worker thread of its own, and completions are
// called there; the sessions are kept in a file beside the save (CloudSession.h).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/CloudDatabase.h"
#include "platform/SignIn.h"
#include "platform/cloud/CloudHttp.h"
#include "platform/cloud/CloudSession.h"

namespace pawvilla {

class ServiceCloud : public SignIn, public CloudDatabase {
public:
    struct Options {
        std::string server;       // "https://..." or "http://127.0.0.1:PORT"
        std::string sessionFile;  // where the sessions are kept
        std::string caFile;       // extra certificates to trust (a self-signed service); optional
    };
    explicit ServiceCloud(Options options);
    // Waits for the request in flight (at most a few seconds); queued ones are dropped.
    ~ServiceCloud() override;
    ServiceCloud(const ServiceCloud&) = delete;
    ServiceCloud& operator=(const ServiceCloud&) = delete;

    void signInAnonymously(std::function<void(SignInResult)> done) override;
    void signInWithAccount(const AccountCredentials& credentials,
                           std::function<void(SignInResult)> done) override;
    std::optional<std::string> currentUserId() const override;

    void read(const CloudPath& path, std::function<void(CloudReadResult)> done) override;
    void write(const CloudPath& path, const std::string& json, std::int64_t expectedVersion,
               std::function<void(CloudWriteOutcome)> done) override;

private:
    void post(std::function<void()> job);
    void work();
    std::optional<std::string> accountToken() const;
    void keep(const CloudSessionFile& session);

    CloudHttp http_;
    std::string sessionFile_;
    mutable std::mutex sessionMutex_;
    CloudSessionFile session_;

    std::mutex jobsMutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace pawvilla
