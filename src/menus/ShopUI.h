#pragma once
// The shop (sort order 4): three cards of the "Classic" source and one hero core skill for coins,
// drawn at every showing from a generator seeded with the installation number, the local day of the
// year and the hour, so the offers stay for an hour and change every hour. Refresh draws a new
// installation number (free of charge); the lottery button pays 100 coins and opens the lottery.
// Back and Escape hide the shop.

#include <optional>
#include <vector>

#include "data/CardRecords.h"
#include "data/MinorData.h"
#include "engine/LocalTime.h"
#include "engine/Random.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class ShopItem;

class ShopUI : public UIWindow {
    UI_CLASS(ShopUI, UIWindow)
  public:
    static constexpr int kCardOffers = 3;
    // The offers stand in a row under m_itemShopList.
    static constexpr double kFirstOfferX = -660, kOfferStep = 440;

    // One offer as drawn: a card, or a skill, and the percent its price moves by.
    struct Offer {
        MinorDataPtr card;  // none for the skill
        std::optional<SkillData> skill;
        int percent = 0;
    };

    int SortOrder() const override { return 4; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override {}
    void OnEscape() override;

    // (installation number + day of the year) × 24 + hour.
    static int Seed(int clientID, const engine::LocalTime& now);
    // The draws, in order: three times a card index and a percent, then a skill index and a percent.
    static std::vector<Offer> DrawOffers(engine::Random& rd, const std::vector<MinorDataPtr>& cards,
                                         const std::vector<SkillData>& skills);

    // Replaces the offers with those of the current seed.
    void ShowOffers();
    void OnClickBackBtn();
    void OnClickRefreshBtn();
    void OnClickLotteryBtn();

    // The offer tiles, in the order drawn.
    std::vector<ShopItem*> items() const;

    engine::Node* m_itemShopList = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Button* m_btnRefresh = nullptr;
    engine::Button* m_btnLottery = nullptr;
    engine::Random seed;
};
