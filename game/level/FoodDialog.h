#pragma once
// The refill dialog of a bowl, opened by tapping the bowl: one page per food kind on sale, the
// bowl's fill level, and the buttons to refill the bowl (with the kind of the page shown, which
// changes the bowl's food when it is another one) or to buy a portion of a kind that has none.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Bowl;
class Button;
class Node;
class PageSnapper;
class ProgressBar;
class Text;

class FoodDialog : public Component {
public:
    // A food to show first when the dialog opens next (a reward that is a food).
    static std::string& preselectedBowlId();
    // Builds the dialog for the bowl at `spaceId` and shows it at once; null without a dialog
    // host or an interface to show it in.
    static FoodDialog* show(const std::shared_ptr<Bowl>& bowl, const std::string& spaceId);
    // The dialog on its own (tests and `show`), not yet shown.
    static std::unique_ptr<Node> build();

    // The kinds on the pages, cheapest first.
    std::vector<std::shared_ptr<Bowl>> foods;
    // The kind standing at the place (the progress bar's page).
    int activeElement = 0;

    Ref<PageSnapper> pager;
    Ref<ProgressBar> progress;
    Ref<Button> refillButton;
    Ref<Button> buyButton;
    Ref<Button> refillHintButton;
    Ref<Button> closeButton;
    Ref<Node> pagesContent;
    Ref<Text> amountText;  // "food / bowl size" over the bar

    void setItem(const std::shared_ptr<Bowl>& bowl, const std::string& spaceId);
    const std::string& spaceId() const { return spaceId_; }
    const std::shared_ptr<Bowl>& bowl() const { return bowl_; }
    int currentPage() const;

    void onPageChanged(int page);
    // Refills with the page's food; changing to another food while some is left asks first.
    void refillBowl();
    void buyFood();
    void close();

    void start() override;
    void onDestroy() override;

private:
    void refill(int page);
    void buildPages();
    float fillLevel() const;
    void showFill(float level);

    std::shared_ptr<Bowl> bowl_;
    std::string spaceId_;
    std::string refilledFood_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace pawvilla
