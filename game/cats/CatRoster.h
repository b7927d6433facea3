#pragma once
// The roster and the animation catalogue as the game holds them: read once from the resources,
// on the first question or at start-up, and kept for the life of the process. GameState's cat
// queries read from here.
//
// Resources: the roster is the text resource "cats" (assets/cats.xml), the catalogue the text
// resource "Images/Cats/cats" (assets/Images/Cats/cats.json, written by the cat generator).
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/cats/Cat.h"
#include "game/cats/CatRosterReader.h"

namespace pawvilla {

class Resources;

// What start-up throws when the cat data cannot be used; the message names the files.
class CatDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CatRoster {
public:
    static constexpr char kRosterResource[] = "cats";
    static constexpr char kCatalogueResource[] = "Images/Cats/cats";

    // Reads both files from `resources` unless they are already held, checks them against each
    // other and returns every problem (empty when the data is good). A file with a problem
    // leaves its list empty; the problems are kept and returned again by later calls.
    static const std::vector<std::string>& load(Resources& resources);
    // The same from the running engine's resources (an error when there is no engine).
    static const std::vector<std::string>& load();

    // The roster in file order, loaded on first use; empty when it could not be read.
    static const std::vector<CatRef>& cats();
    // The catalogue in file order, loaded on first use.
    static const std::vector<JsonAnimations>& animations();
    // The animations of one picture set, or null when the catalogue does not list it.
    static const std::vector<std::string>* animationsFor(const std::string& visualType);
    static bool isLoaded();

    // Forgets everything read (tests; a host never needs it).
    static void reset();

    // What was read, for a later game of the same process on the same unchanged files and in
    // the same language (the simulator opens the game at every simulated session); null unless
    // it was read without a problem.
    struct Kept;
    static std::shared_ptr<const Kept> keep();
    // The fresh roster holds what `kept` holds, as if it had read the files; the cats are shared
    // with every game they are handed to.
    static void reuse(const std::shared_ptr<const Kept>& kept);
};

// Registers the cat data as a start-up loader ("cats"): it loads the roster and the catalogue,
// and throws CatDataError naming the files when they cannot be used.
void registerCatLoaders();

}  // namespace pawvilla
