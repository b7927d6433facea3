#pragma once
// Readers for the two cat data files: the roster (XML) and the animation catalogue (JSON). They
// take the file's text and the name to report it under, and return what they read together with
// every problem found, each message starting with "<file>:<line>:" where a line is known. Any
// problem makes the whole file unusable: the result then holds no entries, never half a roster.
#include <string>
#include <string_view>
#include <vector>

#include "game/cats/Cat.h"

namespace pawvilla {

// The animations one picture set offers, as the catalogue lists them.
struct JsonAnimations {
    std::string name;                     // picture set, matched against Cat::visual_type
    std::vector<std::string> animations;  // e.g. "Animation_1"
};

struct RosterReadResult {
    std::vector<CatRef> cats;  // file order
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

struct CatalogueReadResult {
    std::vector<JsonAnimations> animations;  // file order
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// <CatCollection><cats><cat><id>1</id>...</cat>...</cats></CatCollection>. A field element left
// out keeps its default (0 or empty); unknown or repeated elements, bad numbers or enumeration
// names, a roster without cats and ids used twice are errors.
RosterReadResult readRoster(std::string_view xml, const std::string& fileName);

// {"animations": [{"name": "Cat01", "animations": ["Animation_1", ...]}, ...]}. Unknown members,
// a set without a name or without animations and a set listed twice are errors.
CatalogueReadResult readAnimationCatalogue(std::string_view text, const std::string& fileName);

// Every picture set the roster uses must have a catalogue entry.
std::vector<std::string> checkRosterAgainstCatalogue(const std::vector<CatRef>& cats,
                                                     const std::vector<JsonAnimations>& catalogue,
                                                     const std::string& rosterFile,
                                                     const std::string& catalogueFile);

}  // namespace pawvilla
