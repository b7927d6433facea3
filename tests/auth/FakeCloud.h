/*
 * Answers calls at once on the caller's thread, apart from reads held back by a flag. Reads hand
 * out a document's version, and a write must name that version or it is refused as stale, which
 * lets tests play two devices against each other. Tests set the public fields directly, and an
 * edit to the documents counts as neither a read nor a write.
 */
#pragma once
// A scriptable sign-in service and cloud database in memory: documents with versions, reads
// that fail or are held until released, and a count of every access.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/CloudDatabase.h"
#include "platform/SignIn.h"

namespace pawvilla {

class FakeCloud : public SignIn, public CloudDatabase {
public:
    struct Document {
        std::string json;
        std::int64_t version = 0;
    };
    std::map<std::string, Document> documents;  // by "a/b"
    int reads = 0;
    int writes = 0;
    bool failReads = false;
    bool holdReads = false;  // completions wait in `held` until released
    std::deque<std::function<void()>> held;

    std::optional<std::string> signedInAs;  // what currentUserId answers
    SignInResult nextSignIn{SignInResult::Outcome::SignedIn, "acct-1", ""};
    std::string anonymousId = "anon-7";
    std::optional<AccountCredentials> lastCredentials;

    // Joins the parts with slashes: "users_saves" and "Pawvilla_acct1" give
    // "users_saves/Pawvilla_acct1".
    static std::string key(const CloudPath& p) {
        std::string k;
        for (const auto& s : p) k += (k.empty() ? "" : "/") + s;
        return k;
    }

    void signInAnonymously(std::function<void(SignInResult)> done) override {
        // An account already signed in stays the current user.
        if (!signedInAs) signedInAs = anonymousId;
        done({SignInResult::Outcome::SignedIn, anonymousId, ""});
    }
    void signInWithAccount(const AccountCredentials& c, std::function<void(SignInResult)> done) override {
        lastCredentials = c;
        // A failed sign-in leaves the current user unchanged, though the credentials are recorded
        // either way.
        if (nextSignIn.outcome == SignInResult::Outcome::SignedIn) signedInAs = nextSignIn.userId;
        done(nextSignIn);
    }
    std::optional<std::string> currentUserId() const override { return signedInAs; }

    void read(const CloudPath& path, std::function<void(CloudReadResult)> done) override {
        ++reads;
        // The failure flag and the document are looked at when this runs, not when the read was
        // asked for. A held read therefore sees whatever is stored at its release.
        auto complete = [this, path, done] {
            if (failReads) return done({CloudReadResult::Outcome::Failed, std::nullopt, "offline", 0});
            auto it = documents.find(key(path));
            // A missing document is a successful read with no value and version 0. Writing with an
            // expected version of 0 then creates it as version 1.
            if (it == documents.end()) return done({CloudReadResult::Outcome::Ok, std::nullopt, "", 0});
            done({CloudReadResult::Outcome::Ok, it->second.json, "", it->second.version});
        };
        if (holdReads)
            held.push_back(complete);
        else
            complete();
    }
    void write(const CloudPath& path, const std::string& json, std::int64_t expected,
               std::function<void(CloudWriteOutcome)> done) override {
        // Refused writes are counted too.
        ++writes;
        Document& d = documents[key(path)];
        if (d.version != expected) {
            if (done) done(CloudWriteOutcome::Stale);
            return;
        }
        d = {json, expected + 1};
        if (done) done(CloudWriteOutcome::Written);
    }
    void releaseHeld() {
        while (!held.empty()) {
            auto f = std::move(held.front());
            // Removed before it runs, because a completion may ask for another read and add to the
            // queue. Such a read is completed in the same call.
            held.pop_front();
            f();
        }
    }
};

}  // namespace pawvilla
