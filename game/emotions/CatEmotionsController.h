#pragma once
// The emotions of the cats visiting a level: every few seconds one cat gets a thought bubble
// (sleep, love, a wish for the best food or for a shop item). A cat keeps its emotion for the
// rest of its visit; the list survives leaving the level and closing the game
// ("saved_cat_emotions"). When the player fulfils a wish, every cat it pleases shows love.
//
// One per level scene, found through the scene (`current()`).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/data/SavedCatEmotion.h"

namespace pawvilla {

class CatImage;
class EmotionCloud;
class Node;

class CatEmotionsController : public Component {
public:
    static constexpr int kPoolSize = 20;
    // How far a cloud stands beside the cat's head.
    static constexpr float kSideOffset = 50;

    // Where the clouds live (in front of the room); made at start when not set.
    Ref<Node> emotionsParent;
    std::vector<SavedCatEmotion> savedEmotions;
    std::map<int32_t, int32_t> emotionImpressions;

    // The controller of the level on screen, if any.
    static CatEmotionsController* current();

    // One pass of the routine: picks a cat and shows its cloud.
    void showEmotion();
    // An emotion for the cat of `view`; none when it has nothing to show.
    std::optional<std::string> generateEmotion(CatImage& view);
    void createCloud(CatImage& view, const std::string& emotion);
    // The goods just placed or refilled: every cat it pleases shows love. True when one did.
    bool showTotalLove(const std::string& goods);

    void loadSavedEmotions();
    void storeSavedEmotions();
    // The ordinary cats seated in the level and showing an animation.
    std::vector<CatImage*> visitingViews() const;
    std::vector<EmotionCloud*> clouds() const;
    bool isRunning() const { return worker_.isRunning(); }

    void start() override;
    void onPause() override;
    void onResume() override;
    void onDestroy() override;

private:
    Routine emotionRoutine();
    void startWorker();
    void stopWorker();
    void releaseAllClouds();
    EmotionCloud* takeCloud();
    std::vector<std::string> todaysWishList();

    // The controller's own draws, seeded from the clock when the level opens, so that clouds
    // never shift the draws of the visits.
    Random random_;
    RoutineHandle worker_;
    std::vector<Ref<EmotionCloud>> pool_;
    bool loaded_ = false;
    bool enabled_ = false;
};

// Puts the emotion controller into every level and answers the placement's love question.
void registerCatEmotions();

}  // namespace pawvilla
