/*
 * Turns passwords and tokens into the forms the storage keeps, and checks account names and
 * passwords against fixed rules. Tokens and user ids share one path: random bytes from libsodium,
 * then hex text. Passwords get a slow salted hash that is compared through verifyPassword, while
 * tokens get a fast repeatable one that a database can look up by equality.
 */
#include "hosts/cloud/Credentials.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace pawvilla::cloud {
namespace {

std::string hex(const unsigned char* bytes, size_t n) {
    // sodium_bin2hex also writes a closing NUL, so 16 bytes need 33 characters; pop_back then
    // leaves 32.
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, n);
    out.pop_back();
    return out;
}

std::string randomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    randombytes_buf(buffer.data(), buffer.size());
    return hex(buffer.data(), buffer.size());
}

}  // namespace

PasswordCost PasswordCost::interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::minimal() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

bool initCredentials() {
    // sodium_init gives 0 the first time, 1 when already started and -1 on failure, so a repeated
    // call still succeeds.
    return sodium_init() >= 0;
}

// A fresh salt goes into every result, so hashing the same password twice gives different strings
// and comparing them proves nothing.
std::string hashPassword(const std::string& password, const PasswordCost& cost) {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost.opsLimit, cost.memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return out;
}

bool verifyPassword(const std::string& hash, const std::string& password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string newToken() {
    return randomHex(32);
}

// No key and no salt: the same token must give the same 64 hex digits each time, or its session
// could not be found again.
std::string hashToken(const std::string& token) {
    unsigned char out[32];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return hex(out, sizeof out);
}

std::string newUserId() {
    return randomHex(16);
}

std::optional<std::string> normaliseAccountName(const std::string& name, std::string* why) {
    if (name.size() < 3 || name.size() > 64) {
        if (why) *why = "an account name has 3 to 64 characters";
        return std::nullopt;
    }
    std::string out;
    for (char c : name) {
        // Folding comes before the check, so "Mia.Cat" passes and is returned as "mia.cat".
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-' || c == '@';
        if (!ok) {
            if (why) *why = "an account name has only letters a-z, digits and . _ - @";
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

bool acceptablePassword(const std::string& password, std::string* why) {
    if (password.size() < 8 || password.size() > 1024) {
        if (why) *why = "a password has 8 to 1024 characters";
        return false;
    }
    return true;
}

std::string saveOwnerSegment(const std::string& userId) {
    return std::string(kUserIdPrefix) + userId;
}

}  // namespace pawvilla::cloud
