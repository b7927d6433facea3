/*
 * Strict readers for the members of stored JSON documents. A caller parses the text with
 * parseObject, fetches a list with arrayMember, then calls the read overload that matches each
 * field's type. Absent and null members are treated alike and leave the target as it was, so
 * defaults come from the caller. Other mismatches throw StoredDataError.
 */
#include "game/data/RecordJson.h"

#include <limits>

#include "game/data/StoredDataError.h"

namespace pawvilla::record_json {
namespace {

[[noreturn]] void fail(const char* key, const Json& value) {
    // Replacing invalid UTF-8 keeps dump from throwing its own exception in place of this one.
    throw StoredDataError(std::string("stored member \"") + key + "\" is not what the game writes: " +
                          value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The pointer refers into `object`, so it must not outlive that document.
const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

Json parseObject(std::string_view text, const char* what) {
    if (isBlank(text)) return Json::object();
    Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) throw StoredDataError(std::string("stored ") + what + " is not JSON");
    if (!doc.is_object()) throw StoredDataError(std::string("stored ") + what + " is not a JSON object");
    return doc;
}

const Json* arrayMember(const Json& doc, const char* key, const char* what) {
    const Json* list = member(doc, key);
    if (list && !list->is_array())
        throw StoredDataError(std::string("stored ") + what + ": \"" + key + "\" is not a list");
    return list;
}

void read(const Json& object, const char* key, std::string& out) {
    if (const Json* v = member(object, key)) {
        if (!v->is_string()) fail(key, *v);
        out = v->get<std::string>();
    }
}

void read(const Json& object, const char* key, int32_t& out) {
    if (const Json* v = member(object, key)) {
        // Unsigned must be tested first, because is_number_integer is also true for unsigned
        // values. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range
        // check below; here it exceeds 2147483647 and fails.
        if (v->is_number_unsigned()) {
            const uint64_t n = v->get<uint64_t>();
            if (n > uint64_t(std::numeric_limits<int32_t>::max())) fail(key, *v);
            out = int32_t(n);
        } else if (v->is_number_integer()) {
            const int64_t n = v->get<int64_t>();
            if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
                fail(key, *v);
            out = int32_t(n);
        } else {
            // Floating-point numbers land here too, so even 1.0 is refused.
            fail(key, *v);
        }
    }
}

void read(const Json& object, const char* key, bool& out) {
    if (const Json* v = member(object, key)) {
        if (!v->is_boolean()) fail(key, *v);
        out = v->get<bool>();
    }
}

}  // namespace pawvilla::record_json
