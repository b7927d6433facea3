#pragma once
// Reading the visit, gift and emotion documents of the save. Readers accept any whitespace,
// missing members (left at 0, false or empty) and members they do not know; a member of the
// wrong kind, or a number that does not fit its field, means the document is not what the game
// wrote, and is reported as StoredDataError so that the operation that read it ends.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace pawvilla::record_json {

using Json = nlohmann::ordered_json;

// The document under `what` parsed as an object; blank text reads as an empty object.
Json parseObject(std::string_view text, const char* what);
// The array member `key` of a document; a missing or null member reads as empty.
const Json* arrayMember(const Json& doc, const char* key, const char* what);

void read(const Json& object, const char* key, std::string& out);
void read(const Json& object, const char* key, int32_t& out);
void read(const Json& object, const char* key, bool& out);

}  // namespace pawvilla::record_json
