#pragma once
// The hints of the level's hint list whose rule is one test or two: when each may fire, whether
// it fits the moment, and what it does once its dialog has gone. The ones with larger rules (the
// room promotion, the video offers, the daily wheel, the content packs) are in HintCatalogue.h,
// gossip in gossip/.
#include <string>

#include "game/hints/IHint.h"

namespace pawvilla {

class ComponentRegistry;

// Three hours after the first launch: keep the bowls full.
class HintFood : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
};

// Collect coins: after the first half hour, or sooner when nothing in the shop is affordable.
class HintPurrgems : public IHint {
public:
    bool currentCondition(double m) override;
};

// Once the captain's fish puzzle has been solved: more minigames come with gifts.
class HintMinigames : public IHint {
public:
    static constexpr char kFishGift[] = "FishItem";
    bool currentCondition(double m) override;
};

// While Mana (1012) visits: she leaves the heart bed, which the storage then shows.
class HintManaGift : public IHint {
public:
    static constexpr int kManaId = 1012;
    static constexpr char kGift[] = "L_HeartBed1";
    DateTime getCurrentNextFireDT(double m) override;
    void postProcessDialog() override;
};

// While CataClaus is in town ("CataClausState" 2): the present bed.
class HintSantaGift : public IHint {
public:
    static constexpr char kGift[] = "S_PresentBed1";
    DateTime getCurrentNextFireDT(double m) override;
    void postProcessDialog() override;
};

// Photograph ten different cats: starts the one-step photo tutorial.
class HintPhotoStart : public IHint {
public:
    static constexpr char kCameraHouse[] = "S_CameraHouse1";
    static constexpr int kCatsNeeded = 10;
    // Distinct cats on the photos of `folder`, but never more than the number of photos.
    static int getUniqueCatsFromPhoto(const std::string& folder);
    static int photographedCats();
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
    void postProcessDialog() override;
};

// Ten cats photographed: the camera house is the player's.
class HintPhotoEnd : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
    void postProcessDialog() override;
};

// No room expanded yet, rooms opened one by one.
class HintInteriorShop1 : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
};

// No room expanded yet, every room on offer.
class HintInteriorShopAll1 : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
};

// Every room on offer, after "InteriorAll1".
class HintInteriorShopAll2 : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
};

// Other rooms exist: some minutes after the first launch, for one of the two room offers.
class HintInteriorShopExists : public IHint {
public:
    bool allInteriorsAvailable = false;
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;

protected:
    void readFields(FieldReader& fields) override;
};

// Room extensions, with the room shop opened after the dialog.
class HintInteriorExnensions : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
    void postProcessDialog() override;
};

// A room sale ("InteriorDiscount" above 1).
class HintInteriorSale : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
    void postProcessDialog() override;
};

// The tracking permission, after an advertisement has been shown.
class HintIDFA : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
};

// The tracking permission, some hours after the first launch.
class HintIDFAAFterDelay : public IHint {
public:
    DateTime getCurrentNextFireDT(double m) override;
};

void registerHintComponents(ComponentRegistry& registry);

}  // namespace pawvilla
