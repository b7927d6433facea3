#pragma once
// The save as a readable JSON document, for people and tools:
//   {"key": {"type": "int" | "float" | "string", "value": ...}, ...}
// Keys come sorted, one per line. Floats are written with the fewest digits that read back as the
// same 32-bit value; the ones JSON has no number for are texts: "NaN", "Infinity", "-Infinity", or
// "NaN:0x7fc00001" for a NaN with other bits. A string that is not UTF-8 text is written as
// {"type": "string", "encoding": "base64", "value": "..."}. Reading accepts exactly this.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"

namespace pawvilla {

struct StoreDump {
    std::string text;
    // Keys that could not be written (a key JSON cannot hold: not UTF-8 text).
    std::vector<std::string> problems;
};

StoreDump storeToJson(const std::map<std::string, StoredValue>& values);
// One entry, as it appears in a document: {"type": "int", "value": 3}
std::string storeEntryToJson(const StoredValue& value);

struct StoreDocument {
    std::map<std::string, StoredValue> values;
    // Every fault found, each naming its key; the values are to be used only when this is empty.
    std::vector<std::string> errors;
};

// Limits of what an import takes: far beyond any save the game writes, and small enough that a
// save made from a document can always be read and dumped again.
inline constexpr size_t kMaxStoreDocumentBytes = 16u << 20;
inline constexpr size_t kMaxStoredValueBytes = 1u << 20;

// A document beyond kMaxStoreDocumentBytes, and every key or string value beyond
// kMaxStoredValueBytes, is an error.
StoreDocument storeFromJson(const std::string& text);

std::string floatToText(float f);
std::optional<float> floatFromText(const std::string& text);

}  // namespace pawvilla
