#pragma once
// The hotel rating: five partial ratings of at most one star each (food, interior, objects,
// visitors, capacity) whose sum, at least half a star, is the house's rating in quarter steps.
// Each part is kept once computed and recomputed only by the changes it depends on; when the
// total has moved half a star or more from the one the player last saw, the level is asked to
// show the rating popup. While "HotelStarsEnabled" is off every rating reads 0.
//
// The kept parts live in the game's context (they start empty at each launch); the rating last
// shown is stored under "last_shown_rating".
namespace pawvilla {

// The kept parts; -1 means not computed yet.
struct RatingMemory {
    float food = -1;
    float interior = -1;
    float objects = -1;
    float visitors = -1;
    float capacity = -1;
    // The total the player last saw; read from the store on first use.
    float lastShown = -1;
    bool lastShownLoaded = false;
};

class RatingCalculator {
public:
    // --- the formulas ---
    // `foodInBowls`: all food in the active level's bowls; `bestPrice`: the highest price of any
    // food kind in the catalogue; `servedPrice`: the highest price of the food kinds served in
    // the level with food left (0 when only free food is left).
    static float foodFormula(float foodInBowls, int bestPrice, int servedPrice);
    static float interiorFormula(bool startingRoom, bool expanded);
    // `items`: placed items; `large`: how many of them are large; `activityTypes`: how many
    // different activity types they have.
    static float objectsFormula(int items, int large, int activityTypes);
    // Roster cats that ever visited.
    static float visitorsFormula(int visitors);
    // Cells of all placed items.
    static float capacityFormula(int cells);
    // The sum, at least half a star, on the nearest quarter.
    static float totalFormula(float food, float interior, float objects, float visitors, float capacity);
    // The picture index (0 empty, 2 a quarter, 4 half, 6 three quarters, 8 full) of a star
    // filled to `fraction` (0 to 1).
    static int starPicture(float fraction);

    // --- the house's rating ---
    // With `recalc` (or when not computed yet) the part is computed again and the change is
    // checked; otherwise the kept value.
    static float getFoodRating(bool recalc);
    static float getInteriorRating(bool recalc);
    static float getObjectsRating(bool recalc);
    static float getVisitorsRating(bool recalc);
    static float getCapacityRating(bool recalc);
    static float getTotalRating(bool recalc);

    // Asks for the popup when the total moved half a star or more from the one last shown.
    static void checkLastShownRating();

    // The total the player last saw (-1: never); a stored value that is no number reads as -1.
    static float lastShownRating();
    static void setLastShownRating(float rating);

    static bool enabled();
    static RatingMemory& memory();
};

}  // namespace pawvilla
