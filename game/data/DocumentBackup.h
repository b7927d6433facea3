#pragma once
// A stored document the game can no longer read is never replaced silently: its text is first
// copied under a backup key of its own, so that the player's data can still be recovered by hand.
// The backup keys have the same form as those of the placement documents.
#include <string>

namespace pawvilla {

// Copies the text under `key` to key + "_backup_" + the current time (with "_2", "_3"... added
// when that key is taken; no earlier copy is ever overwritten) and returns the key used. Empty
// when there is nothing under `key`.
std::string keepDocumentAside(const std::string& key);

}  // namespace pawvilla
