#pragma once
// The sessions a machine holds with the cloud service, kept in a file only its user can read
// (mode 0600): the account's token, which lets the game reach the player's cloud save, and the
// anonymous id the game reports to analytics. Never the password.
#include <optional>
#include <string>

namespace pawvilla {

struct CloudSessionEntry {
    std::string userId;
    std::string token;
};

struct CloudSessionFile {
    std::string server;  // the service these sessions belong to
    std::optional<CloudSessionEntry> account;
    std::optional<CloudSessionEntry> anonymous;
};

// What the file holds; empty when it is missing, unreadable or of another service.
CloudSessionFile readCloudSession(const std::string& path, const std::string& server);
// Replaces the file (made 0600 before anything is written into it). False when it cannot.
bool writeCloudSession(const std::string& path, const CloudSessionFile& session);

}  // namespace pawvilla
