#pragma once
// The controller of the loader scene, the first scene of every start: it prepares texts,
// catalogues, remote settings and the first-launch records, waits for the item catalogue, and
// then opens the active level (or the consent screen while the terms are not accepted).
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class DateTime;
class ProgressBar;

class LevelLoader : public Component {
public:
    // Filled as loading goes on; optional.
    Ref<ProgressBar> progress;

    // Everything that needs no other scene object.
    void awake() override;
    // Everything that needs the scene's objects set up, then the item catalogue.
    void start() override;
    void update(float deltaTime) override;

    // The catalogue arrived and the next scene was asked for.
    bool isDone() const { return done_; }

    // The rating popup may be offered: not shown yet today, and no earlier than 5 in the morning.
    static bool ratingPopupDue(const DateTime& now);
    // The table to show for the device's language: "RU", "JP", else "EN".
    static std::string languageFor(const std::string& systemLanguage);

private:
    void runLoaders();
    void loadItemsThen();
    void showStartFailure();
    void itemsLoaded();
    void setProgress(float value);

    bool done_ = false;
    std::string shownFailure_;
};

}  // namespace pawvilla
