/*
 * Turns the text of the two cat data files into lists of cats and picture sets, and collects
 * problems as messages. Both readers go on past a bad entry so that one run can report several
 * problems, and empty their list at the end if there were any; a parse failure or a wrong outer
 * structure ends the reading early. The roster is read through a table that ties element names to
 * setters, the catalogue by walking the JSON members. The cross check needs both finished lists: a
 * catalogue that failed to load is empty, and then it would complain about each cat.
 */
#include "game/cats/CatRosterReader.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

namespace pawvilla {
namespace {

// Counts the newlines before `offset`, with lines starting at 1: in "a\nb\nc" offset 3 has one
// newline before it and gives "2". A negative offset means the position is unknown and gives an
// empty string, which at() leaves out of the message; one past the end is clamped to the text.
std::string lineAt(std::string_view text, ptrdiff_t offset) {
    if (offset < 0) return {};
    const size_t end = std::min(text.size(), size_t(offset));
    return std::to_string(1 + std::count(text.begin(), text.begin() + ptrdiff_t(end), '\n'));
}

// "file:line: message", or "file: message" when the line is not known.
std::string at(const std::string& file, const std::string& line, const std::string& message) {
    return file + (line.empty() ? "" : ":" + line) + ": " + message;
}

// The result is a view into the caller's text, so it must not outlive it. Text of blanks alone
// gives an empty view.
std::string_view trimmed(std::string_view s) {
    const char* ws = " \t\r\n";
    const size_t first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

// std::from_chars takes no leading '+', so one is removed by hand. The whole text must be used up:
// " +12 " gives 12, while "12a" fails because parsing stops at the 'a', and 3000000000 fails as
// out of range. A refused "12a" has already stored 12, which does not matter here because the
// reported error empties the roster.
bool parseInt32(std::string_view text, int32_t& out) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// How each field element is stored into a cat; false when its text does not fit the field.
using FieldSetter = std::function<bool(Cat&, std::string_view)>;

// The setter captures which member to write, not a cat, so one setter serves the whole roster.
FieldSetter intField(int32_t Cat::*member) {
    return [member](Cat& c, std::string_view t) { return parseInt32(t, c.*member); };
}

// Text is stored as it stands, surrounding blanks included, unlike numbers and enumeration names,
// which are trimmed first.
FieldSetter textField(std::string Cat::*member) {
    return [member](Cat& c, std::string_view t) {
        c.*member = std::string(t);
        return true;
    };
}

// An element without a row here is reported as unknown, so a new field in the file needs a row.
// The table is built on the first call and then stays in place, which keeps the pointers handed
// out by findField valid. The two enumeration setters leave the cat's default alone when the name
// is not recognised.
const std::vector<std::pair<std::string, FieldSetter>>& catFields() {
    static const std::vector<std::pair<std::string, FieldSetter>> fields = {
        {"id", intField(&Cat::id)},
        {"name", textField(&Cat::name)},
        {"type",
         [](Cat& c, std::string_view t) {
             auto v = parseCatType(trimmed(t));
             if (v) c.type = *v;
             return v.has_value();
         }},
        {"sociability", intField(&Cat::sociability)},
        {"temperament",
         [](Cat& c, std::string_view t) {
             auto v = parseTemperament(trimmed(t));
             if (v) c.temperament = *v;
             return v.has_value();
         }},
        {"visual_type", textField(&Cat::visual_type)},
        {"delay_day", intField(&Cat::delay_day)},
        {"delay_session", intField(&Cat::delay_session)},
        {"gift", textField(&Cat::gift)},
        {"gift_minigame", textField(&Cat::gift_minigame)},
        {"gift_story_start", textField(&Cat::gift_story_start)},
        {"gift_story_end", textField(&Cat::gift_story_end)},
        {"gift_cat_animation", textField(&Cat::gift_cat_animation)},
    };
    return fields;
}

const FieldSetter* findField(std::string_view name) {
    for (const auto& [field, setter] : catFields())
        if (field == name) return &setter;
    return nullptr;
}

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

RosterReadResult readRoster(std::string_view xml, const std::string& fileName) {
    RosterReadResult result;
    auto fail = [&](const pugi::xml_node& node, const std::string& message) {
        result.errors.push_back(at(fileName, lineAt(xml, node.offset_debug()), message));
    };

    // load_buffer parses a copy of its own, so `xml` still has its newlines when lineAt counts
    // them for the messages.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        result.errors.push_back(
            at(fileName, lineAt(xml, parsed.offset), std::string("malformed XML: ") + parsed.description()));
        return result;
    }

    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "CatCollection") {
        result.errors.push_back(
            at(fileName, lineAt(xml, root.offset_debug()),
               "the root element must be <CatCollection>, found <" + std::string(root.name()) + ">"));
        return result;
    }

    pugi::xml_node list;
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "cats") {
            fail(child, "unknown element <" + std::string(child.name()) + "> in <CatCollection>");
        } else if (list) {
            fail(child, "a second <cats> element");
        } else {
            // The first <cats> is the one that is read; later ones are reported and their cats
            // ignored.
            list = child;
        }
    }
    if (!list) {
        // Stays quiet when something was already reported: a misspelt list element has given an
        // "unknown element" message, and a second one would only repeat the cause.
        if (result.errors.empty()) fail(root, "no <cats> element in <CatCollection>");
        return result;
    }

    std::map<int32_t, std::string> lineOfId;  // where each id was first used
    for (pugi::xml_node node : list.children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::string_view(node.name()) != "cat") {
            fail(node, "unknown element <" + std::string(node.name()) + "> in <cats>");
            continue;
        }
        auto cat = std::make_shared<Cat>();
        std::set<std::string> seen;
        for (pugi::xml_node field : node.children()) {
            if (field.type() != pugi::node_element) continue;
            const std::string name = field.name();
            const FieldSetter* setter = findField(name);
            if (!setter) {
                fail(field, "unknown element <" + name + "> in <cat>");
                continue;
            }
            // The value given first stays in the cat; the repeat is reported without being stored.
            if (!seen.insert(name).second) {
                fail(field, "<" + name + "> given twice in one <cat>");
                continue;
            }
            // text() looks only at text directly inside the element, so without this check
            // <name><b>Tom</b></name> would pass as an empty name.
            if (field.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; })) {
                fail(field, "<" + name + "> holds elements instead of a value");
                continue;
            }
            // An empty element gives "" here, which a text field accepts and a number field
            // refuses.
            const std::string_view text = field.text().get();
            if (!(*setter)(*cat, text)) fail(field, "<" + name + "> cannot be " + inQuotes(text));
        }
        const std::string line = lineAt(xml, node.offset_debug());
        if (auto [it, added] = lineOfId.emplace(cat->id, line); !added) {
            fail(node,
                 "cat id " + std::to_string(cat->id) + " is used twice (first at line " + it->second + ")");
        }
        result.cats.push_back(std::move(cat));
    }
    if (result.cats.empty() && result.errors.empty()) fail(list, "the roster holds no <cat>");
    if (!result.errors.empty()) result.cats.clear();
    return result;
}

// Only a parse error brings a position in the text, so the other messages have no line and name
// the entry by its index from 0, or by its picture set once that is known.
CatalogueReadResult readAnimationCatalogue(std::string_view text, const std::string& fileName) {
    using nlohmann::json;
    CatalogueReadResult result;
    auto fail = [&](const std::string& message) { result.errors.push_back(at(fileName, "", message)); };

    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // nlohmann counts bytes from 1 and lineAt from 0, hence the minus one. A byte of 0 becomes
        // -1 and the line is left out.
        result.errors.push_back(
            at(fileName, lineAt(text, ptrdiff_t(e.byte) - 1), std::string("malformed JSON: ") + e.what()));
        return result;
    }
    if (!doc.is_object()) {
        fail("the document must be an object with an \"animations\" array");
        return result;
    }
    for (const auto& [key, value] : doc.items())
        if (key != "animations") fail("unknown member " + inQuotes(key));
    const auto list = doc.find("animations");
    if (list == doc.end() || !list->is_array()) {
        fail("no \"animations\" array");
        return result;
    }

    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string where = "entry " + std::to_string(i);
        if (!entry.is_object()) {
            fail(where + " is not an object");
            continue;
        }
        JsonAnimations set;
        bool good = true;
        // Members come sorted by key, so "animations" is read before "name"; that is why messages
        // in this loop use the index.
        for (const auto& [key, value] : entry.items()) {
            if (key == "name" && value.is_string()) {
                set.name = value.get<std::string>();
            } else if (key == "animations" && value.is_array()) {
                for (const json& a : value) {
                    // The type must be tested first, because get<std::string>() throws on a value
                    // that is not a string and nothing here would catch it.
                    if (!a.is_string() || a.get<std::string>().empty()) {
                        fail(where + " lists an animation that is not a name: " + a.dump());
                        good = false;
                    } else {
                        set.animations.push_back(a.get<std::string>());
                    }
                }
            } else if (key == "name" || key == "animations") {
                fail(where + ": " + inQuotes(key) + " has the wrong type");
                good = false;
            } else {
                fail(where + ": unknown member " + inQuotes(key));
                good = false;
            }
        }
        // Covers a missing name, an empty one and one of the wrong type; the last gets this
        // message on top of the one from the loop.
        if (set.name.empty()) {
            fail(where + " has no picture set name");
            continue;
        }
        const std::string label = "picture set " + inQuotes(set.name);
        if (!names.insert(set.name).second) {
            fail(label + " is listed twice");
            continue;
        }
        // `good` avoids a double report: a set listing only the number 5 has been reported for
        // that already and is not called empty too.
        if (good && set.animations.empty()) fail(label + " has no animations");
        std::set<std::string> unique(set.animations.begin(), set.animations.end());
        // The set drops repeats, so "A", "B", "A" leaves 2 names against 3 in the list.
        if (unique.size() != set.animations.size()) fail(label + " lists an animation twice");
        result.animations.push_back(std::move(set));
    }
    if (result.animations.empty() && result.errors.empty()) fail("the catalogue lists no picture sets");
    if (!result.errors.empty()) result.animations.clear();
    return result;
}

// Works one way only: a catalogue entry that no cat uses is no error. Each cat gets its own
// message, even if several share a missing set. A cat without a visual type looks for the empty
// name, which readAnimationCatalogue does not let into the catalogue.
std::vector<std::string> checkRosterAgainstCatalogue(const std::vector<CatRef>& cats,
                                                     const std::vector<JsonAnimations>& catalogue,
                                                     const std::string& rosterFile,
                                                     const std::string& catalogueFile) {
    std::set<std::string> sets;
    for (const auto& entry : catalogue) sets.insert(entry.name);
    std::vector<std::string> errors;
    for (const auto& cat : cats) {
        if (!sets.count(cat->visual_type))
            errors.push_back(at(rosterFile, "",
                                "cat " + std::to_string(cat->id) + " uses the picture set " +
                                    inQuotes(cat->visual_type) + ", which " + catalogueFile +
                                    " does not list"));
    }
    return errors;
}

}  // namespace pawvilla
