#pragma once
// Passwords, session tokens and user ids of the cloud service (libsodium).
#include <cstddef>
#include <optional>
#include <string>

namespace pawvilla::cloud {

// Argon2id work per password: libsodium's interactive level by default. Tests and benchmarks
// may lower it; the stored hash carries its own parameters, so any level verifies.
struct PasswordCost {
    unsigned long long opsLimit;
    size_t memLimit;
    static PasswordCost interactive();
    static PasswordCost minimal();  // the least libsodium accepts: tests only
};

// Call once before anything below; false when libsodium cannot start.
bool initCredentials();

std::string hashPassword(const std::string& password, const PasswordCost& cost);
bool verifyPassword(const std::string& hash, const std::string& password);

// 256 random bits as hex, handed to the client once and stored only as its hash.
std::string newToken();
std::string hashToken(const std::string& token);
// 128 random bits as hex.
std::string newUserId();

// Account names are 3 to 64 characters of a-z, 0-9, '.', '_', '-' and '@', compared without
// case (stored in lower case). None, with the reason in `why`, for anything else.
std::optional<std::string> normaliseAccountName(const std::string& name, std::string* why);
// Passwords are 8 to 1024 bytes.
bool acceptablePassword(const std::string& password, std::string* why);

// The game keeps a player's save under "users_saves/<provider prefix><user id>"; this is the
// segment a user's token may reach.
inline constexpr char kUserIdPrefix[] = "Pawvilla_";
std::string saveOwnerSegment(const std::string& userId);

}  // namespace pawvilla::cloud
